// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the game reads and replaces files that come from outside it (the store, INI files,
// skins, sounds, maps, the debug dump, record pictures, the help text).
//
// Reading opens without blocking (a named pipe has no writer to wait for), takes only regular
// files, refuses a file over the caller's bound before reading it, and tells a file that ends
// before its measured size. Replacing writes a temporary file beside the target, syncs it,
// renames it over the target and syncs the folder, so a crash leaves the old or the new file;
// the new file keeps the old one's permission bits, owner and group, and a file whose owner took
// away its write bit is never replaced.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fileio {

enum class TReadStatus {
    Ok,
    Missing,     // there is nothing at the path (or a link leads nowhere)
    NotRegular,  // a folder, a named pipe, a socket or a device
    TooLarge,    // over the caller's bound
    Failed,      // cannot be opened or read, or ended early
};

struct TReadResult {
    TReadStatus Status = TReadStatus::Failed;
    std::string Bytes;   // the whole file when Status is Ok
    std::string Reason;  // one line naming the file and what is wrong; "" when Ok
    int Error = 0;       // the system's error number where one caused it
    bool Ok() const { return Status == TReadStatus::Ok; }
};

// The whole file, when it is a regular file of at most limit bytes.
TReadResult ReadFile(const std::filesystem::path& file, std::uint64_t limit);

// What kind of thing the path names, as a reason ReadFile would give ("" for a regular file).
// Missing is reported too. The file is opened without blocking and closed again.
TReadResult CheckRegularFile(const std::filesystem::path& file);

// A regular file opened for reading at offsets, for readers that take a file in pieces.
class TReadOnlyFile {
public:
    TReadOnlyFile() = default;
    ~TReadOnlyFile();
    TReadOnlyFile(const TReadOnlyFile&) = delete;
    TReadOnlyFile& operator=(const TReadOnlyFile&) = delete;

    // Status Ok when the file is open; otherwise the reason, and nothing is open.
    TReadResult Open(const std::filesystem::path& file);
    bool IsOpen() const { return Fd >= 0; }
    std::uint64_t Size() const { return FileSize; }
    // Reads exactly size bytes at offset; "" or a one-line reason (a read error, or the file
    // ending before them).
    std::string ReadAt(std::uint64_t offset, void* buffer, std::size_t size) const;
    void Close();

private:
    int Fd = -1;
    std::uint64_t FileSize = 0;
    std::string Shown;  // the file's name as messages give it
};

// How ReplaceFile ended.
struct TReplaceResult {
    enum TKind {
        Replaced,
        WriteProtected,  // the file's owner made it read-only; nothing was written
        Refused,         // the folder or file system will not take it (no permission, read-only)
        Failed,          // any other failure; the old file is untouched
    };
    TKind Kind = Failed;
    std::string Reason;  // why it was not replaced, a short clause ("it is write-protected")
    // Set when the file was replaced but could not keep its group: a sentence for the user.
    std::string GroupNotice;
    bool Ok() const { return Kind == Replaced; }
};

// Replaces the file with bytes in one step. A symbolic link stays one: the file it leads to is
// replaced in its own folder, or created there. A new file gets newMode less the umask. Before
// writing, temporary files of this naming (".NAME.PID.N.tmp") that a process no longer running
// left in that folder are removed.
TReplaceResult ReplaceFile(const std::filesystem::path& file, std::string_view bytes,
                           mode_t newMode = 0666);

// The file a path stands for: itself, or where its symbolic links lead, whether or not that file
// exists yet; empty for a chain of links without an end.
std::filesystem::path ResolveLinks(const std::filesystem::path& file);

// The name ReplaceFile gives its temporary files in folder for target (for tests).
bool IsTemporaryName(const std::string& fileName, pid_t* owner = nullptr);

}  // namespace fileio
