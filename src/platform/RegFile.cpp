// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <thread>

#include "platform/RegistryError.h"
#include "platform/UniqueFd.h"

namespace registry {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinks = 40;
constexpr const char* kCannotSave = "Changes cannot be saved.";

[[noreturn]] void ThrowIo(const std::string& what, const fs::path& file, int err) {
    throw ERegistryException(what + " \"" + file.string() + "\": " + std::strerror(err) + ".");
}

std::string Quoted(const fs::path& p) {
    std::string out = p.string();  // "\"" + ... draws a false -Wrestrict warning from g++ 12
    out.insert(out.begin(), '"');
    out += '"';
    return out;
}

// The answers of a folder or file system that will not take changes, whoever asks again.
bool IsRefusal(int err) {
    return err == EACCES || err == EPERM || err == EROFS;
}

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

std::string FolderRefusal(const fs::path& folder, int err) {
    return "The folder " + Quoted(folder) +
           " of the registry file cannot be written: " + std::strerror(err) + ".";
}

}  // namespace

TFileContent ReadFileBounded(const fs::path& file, std::size_t limit) {
    TFileContent content;
    TFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.Fd < 0) {
        if (errno == ENOENT) return content;
        ThrowIo("Cannot open the registry file", file, errno);
    }
    struct stat st;
    if (::fstat(fd.Fd, &st) != 0) ThrowIo("Cannot read the registry file", file, errno);
    if (!S_ISREG(st.st_mode))
        throw ERegistryException("The registry file \"" + file.string() +
                                 "\" is not a regular file.");
    content.Exists = true;
    char buf[64 * 1024];
    while (content.Text.size() <= limit) {
        const std::size_t want = std::min(sizeof buf, limit + 1 - content.Text.size());
        const ssize_t n = ::read(fd.Fd, buf, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowIo("Cannot read the registry file", file, errno);
        }
        if (n == 0) break;
        content.Text.append(buf, static_cast<std::size_t>(n));
    }
    return content;
}

fs::path ResolveLinks(const fs::path& file) {
    fs::path p = file;
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        struct stat st;
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::error_code ec;
        const fs::path target = fs::read_symlink(p, ec);
        if (ec)
            throw ERegistryException("Cannot read the link " + Quoted(p) + ": " + ec.message() +
                                     ".");
        p = target.is_absolute() ? target : FolderOf(p) / target;
    }
    throw ERegistryException("The registry file " + Quoted(file) +
                             " is a link that leads in a circle or through too many links.");
}

TWriteCheck CheckWritable(const fs::path& file) {
    fs::path target;
    try {
        target = ResolveLinks(file);
    } catch (const ERegistryException& e) {
        return {TWriteCheck::Unusable, e.what()};
    }
    const std::string name = "The registry file " + Quoted(file);
    struct stat st;
    if (::stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return {TWriteCheck::Unusable, name + " is not a regular file."};
        // The owner's write bit is respected even where the system would let the write through.
        if ((st.st_mode & S_IWUSR) == 0)
            return {TWriteCheck::ReadOnly, name + " is write-protected."};
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && IsRefusal(errno))
            return {TWriteCheck::ReadOnly,
                    name + " cannot be written: " + std::strerror(errno) + "."};
    } else if (errno != ENOENT) {
        return {TWriteCheck::Unusable, name + " cannot be reached: " + std::strerror(errno) + "."};
    }
    // The lock lies beside the file, the temporary copy beside the file it leads to. A folder
    // still to be created is made in the nearest one that exists.
    for (fs::path folder : {FolderOf(file), FolderOf(target)}) {
        while (::stat(folder.c_str(), &st) != 0 && errno == ENOENT && folder.has_parent_path() &&
               folder.parent_path() != folder)
            folder = folder.parent_path();
        if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;  // told on writing
        if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0 && IsRefusal(errno))
            return {TWriteCheck::ReadOnly, FolderRefusal(folder, errno)};
    }
    return {};
}

void WriteFileAtomically(const fs::path& link, std::string_view text) {
    // A registry file that is a symbolic link (kept with the player's other settings elsewhere)
    // stays one: the file it leads to is replaced, beside itself, or created there.
    const fs::path file = ResolveLinks(link);
    mode_t mode = 0600;
    struct stat st;
    if (::stat(file.c_str(), &st) == 0) mode = st.st_mode & 0777;
    fs::path temp = file;
    temp += ".tmp";
    TFd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (fd.Fd < 0) {
        const int err = errno;
        if (IsRefusal(err))
            throw ERegistryReadOnly(FolderRefusal(FolderOf(file), err), kCannotSave);
        std::string what = "Cannot write the registry file " + Quoted(link);
        if (file != link) what += ", a link to " + Quoted(file) + ",";
        if (err == ENOENT)
            what += ": the folder " + Quoted(FolderOf(file)) + " does not exist.";
        else
            what += std::string(": ") + std::strerror(err) + ".";
        throw ERegistryException(what);
    }
    const auto fail = [&](int err) {
        ::unlink(temp.c_str());
        ThrowIo("Cannot write the registry file", file, err);
    };
    // The player's own choice of who may read the file outlives the replacement.
    if (mode != 0600 && ::fchmod(fd.Fd, mode) != 0) fail(errno);
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd.Fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd.Fd) != 0) fail(errno);
    const int closed = ::close(fd.Fd);
    fd.Fd = -1;
    if (closed != 0) fail(errno);
    if (::rename(temp.c_str(), file.c_str()) != 0) fail(errno);
    // Makes the rename itself durable; some file systems cannot sync a folder, which costs only
    // durability across a power cut, never consistency, so that failure is not reported.
    TFd dir(::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Fd >= 0) ::fsync(dir.Fd);
}

fs::path MoveAside(const fs::path& file) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    for (int n = 1; n <= 100; ++n) {
        char suffix[64];
        if (n == 1)
            std::snprintf(suffix, sizeof suffix, ".damaged-%s", stamp);
        else
            std::snprintf(suffix, sizeof suffix, ".damaged-%s-%d", stamp, n);
        fs::path aside = file;
        aside += suffix;
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
            return aside;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS)
            ThrowIo("Cannot move aside the damaged registry file", file, errno);
        // A file system that cannot refuse to replace: check by hand; the caller holds the lock.
        std::error_code ec;
        if (fs::exists(aside, ec) || ec) continue;
        if (::rename(file.c_str(), aside.c_str()) == 0) return aside;
        ThrowIo("Cannot move aside the damaged registry file", file, errno);
    }
    throw ERegistryException("Cannot find a free name to keep the damaged registry file \"" +
                             file.string() + "\".");
}

TFileLock::TFileLock(const fs::path& file) {
    fs::path lock = file;
    lock += ".lock";
    Descriptor = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (Descriptor < 0 && IsRefusal(errno)) {
        const int err = errno;
        // A lock file that is there already serves as it is: flock needs no write access.
        Descriptor = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
        if (Descriptor < 0)
            throw ERegistryReadOnly(FolderRefusal(FolderOf(lock), err), kCannotSave);
    }
    if (Descriptor < 0) ThrowIo("Cannot create the lock file", lock, errno);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (::flock(Descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EINTR) continue;
        if (err == EWOULDBLOCK && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        ::close(Descriptor);
        if (err == EWOULDBLOCK)
            throw ERegistryException("The registry file \"" + file.string() +
                                     "\" stays locked by another running copy of the game.");
        ThrowIo("Cannot lock", lock, err);
    }
}

TFileLock::~TFileLock() {
    ::close(Descriptor);
}  // closing releases the lock

}  // namespace registry
