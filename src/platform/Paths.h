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

// A path's file name (after the last '/') without its last extension: everything from the
// name's last '.' on is dropped; a name without '.' comes back whole ("SKINS/Blue.old" gives
// "Blue", "a/start.wav" gives "start").
std::string FileBaseName(const std::string& path);
