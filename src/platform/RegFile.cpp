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

namespace registry {
namespace {

[[noreturn]] void ThrowIo(const std::string& what, const std::filesystem::path& file, int err) {
    throw ERegistryException(what + " \"" + file.string() + "\": " + std::strerror(err) + ".");
}

class TFd {
public:
    explicit TFd(int fd) : Fd(fd) {}
    ~TFd() {
        if (Fd >= 0) ::close(Fd);
    }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    int Fd;
};

}  // namespace

TFileContent ReadFileBounded(const std::filesystem::path& file, std::size_t limit) {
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

void WriteFileAtomically(const std::filesystem::path& link, std::string_view text) {
    // A registry file that is a symbolic link (kept with the player's other settings elsewhere)
    // stays one: the file it points to is replaced, beside itself.
    std::error_code ec;
    std::filesystem::path file = link;
    if (std::filesystem::is_symlink(link, ec)) {
        std::filesystem::path target = std::filesystem::canonical(link, ec);
        if (!ec) file = std::move(target);
    }
    std::filesystem::path temp = file;
    temp += ".tmp";
    TFd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (fd.Fd < 0) ThrowIo("Cannot write the registry file", temp, errno);
    const auto fail = [&](int err) {
        ::unlink(temp.c_str());
        ThrowIo("Cannot write the registry file", file, err);
    };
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
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    TFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Fd >= 0) ::fsync(dir.Fd);
}

std::filesystem::path MoveAside(const std::filesystem::path& file) {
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
        std::filesystem::path aside = file;
        aside += suffix;
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
            return aside;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS)
            ThrowIo("Cannot move aside the damaged registry file", file, errno);
        // A file system that cannot refuse to replace: check by hand; the caller holds the lock.
        std::error_code ec;
        if (std::filesystem::exists(aside, ec) || ec) continue;
        if (::rename(file.c_str(), aside.c_str()) == 0) return aside;
        ThrowIo("Cannot move aside the damaged registry file", file, errno);
    }
    throw ERegistryException("Cannot find a free name to keep the damaged registry file \"" +
                             file.string() + "\".");
}

TFileLock::TFileLock(const std::filesystem::path& file) {
    std::filesystem::path lock = file;
    lock += ".lock";
    Descriptor = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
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
