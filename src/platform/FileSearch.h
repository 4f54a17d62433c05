// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Searching a folder: the entries that match a name pattern, with their attributes, and one file
// found whatever the letter case of its name.
#include <cstdint>
#include <functional>
#include <string>

// Attribute bits of a found entry.
enum TFileAttribute : int {
    faReadOnly = 0x01,   // no write permission for this process
    faHidden = 0x02,     // the name begins with "."
    faSysFile = 0x04,    // not a regular file or folder (device, pipe, socket)
    faVolumeID = 0x08,   // never set here
    faDirectory = 0x10,  // a folder, or a link to one
    faArchive = 0x20,    // a regular file, or a link to one
};

struct TSearchRec {
    std::string Name;  // the entry's name in its folder
    int Attr = 0;      // TFileAttribute bits
    std::int64_t Size = 0;
};

using TEnumFilesCallback = std::function<void(const std::string& folder, const TSearchRec& entry)>;

// Splits mask at its last "/" into a folder (kept with its separator; "" is the working folder)
// and a name pattern ("*" any run, "?" one character, letter case ignored; "*.*" matches every
// name, also one without a dot), and calls callback for each entry of the folder, "." and ".."
// included, that matches the pattern and whose attributes include every bit of `attributes`.
// Entries come sorted by name without regard to case. A folder that cannot be read gives
// nothing; so does an empty callback.
void EnumFiles(const std::string& mask, int attributes, const TEnumFilesCallback& callback);

// The path of the entry `name` in `folder` (which ends in a separator, or is empty for the working
// folder) that is not itself a folder: the exact spelling when it exists, otherwise the first, in
// byte order, of the entries whose names differ from it only in letter case; "" when there is
// none.
std::string FindFileIgnoringCase(const std::string& folder, const std::string& name);

// The same for a folder: the path of the sub-folder `name` of `folder`, with a trailing separator,
// or "" when there is none.
std::string FindFolderIgnoringCase(const std::string& folder, const std::string& name);
