// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Disk operations of the registry file: bounded reading, atomic replacement, the lock that
// serialises writers across processes, and keeping a damaged file aside.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace registry {

struct TFileContent {
    bool Exists = false;
    bool TooLarge = false;  // over the limit: Text is empty
    std::string Text;
};

// Reads the file when it holds at most limit bytes (TooLarge otherwise, without reading it).
// Throws ERegistryException when the file exists but cannot be read or is not a regular file.
TFileContent ReadFileBounded(const std::filesystem::path& file, std::size_t limit);

// Replaces the file with text so that a crash at any moment leaves either the old or the new
// content (fileio::ReplaceFile). The new file keeps the old one's permission bits, owner and group
// (0600 for a new file). When the file is a symbolic link, the file it leads to is replaced, or
// created when it does not exist yet, and the link stays. Throws ERegistryException
// (ERegistryReadOnly where the file is write-protected or the folder refuses) and leaves the old
// file in place on failure. Returns a notice for the player when the group could not be kept.
std::string WriteFileAtomically(const std::filesystem::path& file, std::string_view text);

// The file that the registry file stands for: itself, or where its symbolic links lead, whether
// or not that file exists yet. Throws ERegistryException for a chain of links without an end.
std::filesystem::path ResolveLinks(const std::filesystem::path& file);

// Whether the registry file can take changes. ReadOnly: the file is write-protected or its
// folder (or the folder its link leads to) cannot be written, for example on a read-only file
// system. Unusable: it is not a regular file, or cannot be reached. Reason is a sentence for the
// player naming the file or folder.
struct TWriteCheck {
    enum TKind { Writable, ReadOnly, Unusable };
    TKind Kind = Writable;
    std::string Reason;
};
TWriteCheck CheckWritable(const std::filesystem::path& file);

// Renames the file to "<file>.damaged-YYYYmmdd-HHMMSS" (with "-2", "-3", ... when that name is
// taken; an earlier copy is never replaced) and returns the new name. Throws ERegistryException.
std::filesystem::path MoveAside(const std::filesystem::path& file);

// An exclusive lock on "<file>.lock", held for the object's lifetime. The lock file is left in
// place: removing it would let two processes lock two different files. Waits up to about ten
// seconds for another process, then throws ERegistryException; throws ERegistryReadOnly when the
// lock file cannot be created because its folder cannot be written.
class TFileLock {
public:
    explicit TFileLock(const std::filesystem::path& file);
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

private:
    int Descriptor;
};

}  // namespace registry
