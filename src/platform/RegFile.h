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
    std::string Text;
};

// Reads at most limit + 1 bytes: a huge file costs no more than that, and a Text longer than
// limit tells that the file is too large. Throws ERegistryException when the file exists but
// cannot be read.
TFileContent ReadFileBounded(const std::filesystem::path& file, std::size_t limit);

// Replaces the file with text so that a crash at any moment leaves either the old or the new
// content: writes "<file>.tmp" beside it, syncs it, renames it over the file, syncs the folder.
// When the file is a symbolic link, the file it points to is replaced and the link stays.
// The caller holds the lock, which is what makes the fixed temporary name safe. Throws
// ERegistryException and leaves the old file in place on failure.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view text);

// Renames the file to "<file>.damaged-YYYYmmdd-HHMMSS" (with "-2", "-3", ... when that name is
// taken; an earlier copy is never replaced) and returns the new name. Throws ERegistryException.
std::filesystem::path MoveAside(const std::filesystem::path& file);

// An exclusive lock on "<file>.lock", held for the object's lifetime. The lock file is left in
// place: removing it would let two processes lock two different files. Waits up to about ten
// seconds for another process, then throws ERegistryException.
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
