#pragma once
// Folders the game reads from and writes to.
#include <string>

// The executable's folder, with a trailing separator.
const std::string& ExeDir();
// The per-user data folder ($XDG_DATA_HOME/Kestrove 2000/), with a trailing separator; not created.
std::string UserDataDir();
// The per-user configuration folder ($XDG_CONFIG_HOME/Kestrove 2000/), with a trailing separator.
std::string UserConfigDir();
// Where the game writes its files: ExeDir when that folder is writable, otherwise the per-user
// data folder, created on demand.
std::string WritableDataDir();
