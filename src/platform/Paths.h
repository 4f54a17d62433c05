// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Folders the game reads from and writes to.
//
// A copy run from where it was built keeps everything beside the executable (ExeDir). An
// installed copy finds its shipped files (help text, SKINS) in <exe>/../share/kestrove/, writes
// what it makes into the per-user data folder, and lists skins from the per-user SKINS folder
// as well as the shipped one (skinfiles/SkinFolder.h finds and lists the skins in those folders).
#include <string>
#include <vector>

// The executable's folder, with a trailing separator.
const std::string& ExeDir();
// The per-user data folder ($XDG_DATA_HOME/Kestrove 2000/), with a trailing separator; not created.
std::string UserDataDir();
// The per-user configuration folder ($XDG_CONFIG_HOME/Kestrove 2000/), with a trailing separator.
std::string UserConfigDir();

// The installed data folder of a copy whose executable lies in exeDir: exeDir/../share/kestrove/,
// normalised, with a trailing separator.
std::string InstalledDataDir(const std::string& exeDir = ExeDir());
// True when exeDir belongs to an installed copy: its installed data folder exists.
bool IsInstalledCopy(const std::string& exeDir = ExeDir());

// Where shipped files are looked for, in this order: the executable's folder, then the installed
// data folder. Each with a trailing separator.
std::vector<std::string> ShippedDirs(const std::string& exeDir = ExeDir());
// The shipped file or folder `name` (e.g. "kestrove.txt", "SKINS") from the first of ShippedDirs
// that holds it; when none does, exeDir + name, so a message names the usual place.
std::string ShippedFile(const std::string& name, const std::string& exeDir = ExeDir());

// Where the game writes its files: ExeDir when that folder is writable and not part of an
// installed copy, otherwise the per-user data folder, created on demand.
std::string WritableDataDir();

// The SKINS folders, in the order their skins take precedence, each with a trailing separator;
// a folder in the list need not exist. A copy that writes beside its executable has the one
// beside it (or in the installed data folder); a copy that writes into the per-user data folder
// has that folder's SKINS/ first, then the shipped one.
std::vector<std::string> SkinFolders(const std::string& exeDir = ExeDir());

// A path's file name (after the last '/') without its last extension: everything from the
// name's last '.' on is dropped; a name without '.' comes back whole ("SKINS/Blue.old" gives
// "Blue", "a/start.wav" gives "start").
std::string FileBaseName(const std::string& path);
