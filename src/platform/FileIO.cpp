// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileIO.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <initializer_list>

#include "platform/Translate.h"
#include "platform/UniqueFd.h"

namespace fileio {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinks = 40;

// g++ 12 warns falsely about chains of operator+ on literals.
std::string Cat(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (const std::string_view part : parts) out.append(part);
    return out;
}

std::string Quoted(const fs::path& p) {
    return Cat({"\"", p.native(), "\""});
}

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// What a file that is not a regular one is, said of it (%1: the file's name, quoted).
std::string NotRegular(mode_t mode, const std::string& shown) {
    const char* pattern =
        S_ISDIR(mode)    ? KS_TRANSLATE_NOOP("FileIO", "%1 is a folder, not a regular file")
        : S_ISFIFO(mode) ? KS_TRANSLATE_NOOP("FileIO", "%1 is a named pipe, not a regular file")
        : S_ISSOCK(mode) ? KS_TRANSLATE_NOOP("FileIO", "%1 is a socket, not a regular file")
                         : KS_TRANSLATE_NOOP("FileIO", "%1 is a device, not a regular file");
    return KsArg(KsTr("FileIO", pattern), {shown});
}

TReadResult Fail(TReadStatus status, std::string reason) {
    TReadResult r;
    r.Status = status;
    r.Reason = std::move(reason);
    return r;
}

TReadResult CannotRead(const std::string& shown, int err) {
    TReadResult r =
        err == ENOENT || err == ENOTDIR
            //: A clause of a longer message; %1: a file's name, quoted.
            ? Fail(TReadStatus::Missing, KsArg(KsTr("FileIO", "%1 does not exist"), {shown}))
            //: A clause of a longer message; %1: a file's name, quoted; %2: the system's reason.
            : Fail(TReadStatus::Failed,
                   KsArg(KsTr("FileIO", "cannot read %1: %2"), {shown, std::strerror(err)}));
    r.Error = err;
    return r;
}

// Opens for reading without waiting for a writer, and checks what was opened.
TReadResult OpenChecked(const fs::path& file, const std::string& shown, int& fd,
                        std::uint64_t& size) {
    fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return CannotRead(shown, errno);
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        fd = -1;
        return CannotRead(shown, err);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        fd = -1;
        return Fail(TReadStatus::NotRegular, NotRegular(st.st_mode, shown));
    }
    size = static_cast<std::uint64_t>(st.st_size);
    TReadResult ok;
    ok.Status = TReadStatus::Ok;
    return ok;
}

std::string TooLarge(const std::string& shown, std::uint64_t limit) {
    //: A clause of a longer message; %1: a file's name, quoted; %2: a number of bytes.
    return KsArg(KsTr("FileIO", "%1 is larger than %2 bytes"), {shown, std::to_string(limit)});
}

bool IsRefusal(int err) {
    return err == EACCES || err == EPERM || err == EROFS;
}

std::atomic<unsigned> TempCounter{0};

// Temporary files of ours whose process has gone: a kill during a write leaves one behind.
void RemoveStaleTemporaries(const fs::path& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const pid_t self = ::getpid();
    const uid_t user = ::geteuid();
    while (const dirent* entry = ::readdir(dir)) {
        pid_t owner = 0;
        if (!IsTemporaryName(entry->d_name, &owner) || owner == self) continue;
        if (::kill(owner, 0) == 0 || errno != ESRCH) continue;  // alive, or not ours to know
        struct stat st;
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != user) continue;
        ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

std::string GroupName(gid_t gid) {
    if (const group* g = ::getgrgid(gid)) return g->gr_name;
    return std::to_string(gid);
}

TReplaceResult Ended(TReplaceResult::TKind kind, std::string reason) {
    TReplaceResult r;
    r.Kind = kind;
    r.Reason = std::move(reason);
    return r;
}

TReplaceResult ErrnoResult(int err) {
    return Ended(IsRefusal(err) ? TReplaceResult::Refused : TReplaceResult::Failed,
                 std::strerror(err));
}

}  // namespace

TReadResult ReadFile(const fs::path& file, std::uint64_t limit) {
    const std::string shown = Quoted(file);
    int fdNum = -1;
    std::uint64_t size = 0;
    TReadResult result = OpenChecked(file, shown, fdNum, size);
    if (!result.Ok()) return result;
    TFd fd(fdNum);
    if (size > limit) return Fail(TReadStatus::TooLarge, TooLarge(shown, limit));
    result.Bytes.resize(static_cast<std::size_t>(size));
    std::size_t got = 0;
    // One byte more than measured tells a file that grew meanwhile.
    char extra[4096];
    for (;;) {
        ssize_t n;
        if (got < result.Bytes.size())
            n = ::read(fd.Fd, result.Bytes.data() + got, result.Bytes.size() - got);
        else
            n = ::read(fd.Fd, extra, sizeof extra);
        if (n < 0) {
            if (errno == EINTR) continue;
            return CannotRead(shown, errno);
        }
        if (n == 0) break;
        if (got >= static_cast<std::size_t>(size)) {
            if (result.Bytes.size() + static_cast<std::size_t>(n) > limit)
                return Fail(TReadStatus::TooLarge, TooLarge(shown, limit));
            result.Bytes.append(extra, static_cast<std::size_t>(n));
        }
        got += static_cast<std::size_t>(n);
    }
    if (got < size)
        return Fail(TReadStatus::Failed, KsArg(KsTr("FileIO", "%1 ended after %2 of its %3 bytes"),
                                               {shown, std::to_string(got), std::to_string(size)}));
    return result;
}

TReadResult CheckRegularFile(const fs::path& file) {
    int fd = -1;
    std::uint64_t size = 0;
    TReadResult result = OpenChecked(file, Quoted(file), fd, size);
    if (fd >= 0) ::close(fd);
    return result;
}

TReadOnlyFile::~TReadOnlyFile() {
    Close();
}

void TReadOnlyFile::Close() {
    if (Fd >= 0) ::close(Fd);
    Fd = -1;
    FileSize = 0;
}

TReadResult TReadOnlyFile::Open(const fs::path& file) {
    Close();
    Shown = Quoted(file);
    return OpenChecked(file, Shown, Fd, FileSize);
}

std::string TReadOnlyFile::ReadAt(std::uint64_t offset, void* buffer, std::size_t size) const {
    auto* out = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(Fd, out + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return KsArg(KsTr("FileIO", "cannot read %1: %2"), {Shown, std::strerror(errno)});
        }
        if (n == 0)
            //: %1: a file's name, quoted; %2, %4: byte offsets; %3: a number of bytes.
            return KsArg(KsTr("FileIO", "%1 ends at byte %2, before the %3 bytes at offset %4"),
                         {Shown, std::to_string(offset + done), std::to_string(size),
                          std::to_string(offset)});
        done += static_cast<std::size_t>(n);
    }
    return {};
}

fs::path ResolveLinks(const fs::path& file) {
    fs::path p = file;
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        struct stat st;
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::error_code ec;
        const fs::path target = fs::read_symlink(p, ec);
        if (ec) return {};
        p = target.is_absolute() ? target : FolderOf(p) / target;
    }
    return {};
}

bool IsTemporaryName(const std::string& name, pid_t* owner) {
    // ".NAME.PID.N.tmp"
    constexpr std::string_view suffix = ".tmp";
    if (name.size() < 1 + 1 + 2 + 2 + suffix.size() || name[0] != '.' || !name.ends_with(suffix))
        return false;
    const std::string_view body(name.data(), name.size() - suffix.size());
    const std::size_t counterDot = body.rfind('.');
    if (counterDot == std::string_view::npos || counterDot + 1 == body.size()) return false;
    const std::size_t pidDot = body.rfind('.', counterDot - 1);
    if (pidDot == std::string_view::npos || pidDot < 2 || pidDot + 1 == counterDot) return false;
    const auto digits = [](std::string_view s) {
        for (const char c : s)
            if (c < '0' || c > '9') return false;
        return s.size() <= 10;
    };
    const std::string_view pid = body.substr(pidDot + 1, counterDot - pidDot - 1);
    if (!digits(pid) || !digits(body.substr(counterDot + 1))) return false;
    if (owner) *owner = static_cast<pid_t>(std::stoll(std::string(pid)));
    return true;
}

TReplaceResult ReplaceFile(const fs::path& given, std::string_view bytes, mode_t newMode) {
    const fs::path file = ResolveLinks(given);
    if (file.empty())
        //: Why a file could not be saved, a clause: "it" is the file.
        return Ended(TReplaceResult::Failed,
                     KsTr("FileIO", "its links lead in a circle or through too many"));
    struct stat st;
    const bool exists = ::stat(file.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) return ErrnoResult(errno);
    if (exists && !S_ISREG(st.st_mode))
        return Ended(TReplaceResult::Failed, KsTr("FileIO", "it is not a regular file"));
    // The owner's write bit is respected even where the folder would let a rename through.
    if (exists && (st.st_mode & S_IWUSR) == 0)
        return Ended(TReplaceResult::WriteProtected, KsTr("FileIO", "it is write-protected"));

    const fs::path folder = FolderOf(file);
    RemoveStaleTemporaries(folder);
    const std::string base = file.filename().string().substr(0, 160);
    fs::path temp;
    int fdNum = -1;
    for (int attempt = 0; attempt < 100 && fdNum < 0; ++attempt) {
        temp = folder / Cat({".", base, ".", std::to_string(::getpid()), ".",
                             std::to_string(TempCounter++), ".tmp"});
        fdNum =
            ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : newMode);
        if (fdNum < 0 && errno != EEXIST) {
            if (errno == ENOENT)
                return Ended(
                    TReplaceResult::Failed,
                    KsArg(KsTr("FileIO", "the folder %1 does not exist"), {Quoted(folder)}));
            return ErrnoResult(errno);
        }
    }
    if (fdNum < 0)
        return Ended(TReplaceResult::Failed, KsTr("FileIO", "no free name for a temporary file"));
    TFd fd(fdNum);
    const auto fail = [&](int err) {
        ::unlink(temp.c_str());
        return ErrnoResult(err);
    };
    TReplaceResult result;
    if (exists) {
        struct stat made;
        if (::fstat(fd.Fd, &made) != 0) return fail(errno);
        // The owner changes only where permitted (root saving someone else's file); the group
        // can be kept by any member of it, and the user hears when it could not be.
        if (made.st_uid != st.st_uid && ::fchown(fd.Fd, st.st_uid, static_cast<gid_t>(-1)) != 0) {
        }
        if (made.st_gid != st.st_gid && ::fchown(fd.Fd, static_cast<uid_t>(-1), st.st_gid) != 0)
            result.GroupNotice =
                //: %1: the file's name, quoted; %2, %3: the names of user groups.
                KsArg(KsTr("FileIO",
                           "The file %1 was saved, but it could not keep its group "
                           "\"%2\"; it now belongs to group \"%3\"."),
                      {Quoted(given), GroupName(st.st_gid), GroupName(made.st_gid)});
        // After the owner and group: changing them clears the set-id bits.
        if (::fchmod(fd.Fd, st.st_mode & 07777) != 0) return fail(errno);
    }
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd.Fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd.Fd) != 0) return fail(errno);
    const int closed = ::close(fd.Fd);
    fd.Fd = -1;
    if (closed != 0) return fail(errno);
    if (::rename(temp.c_str(), file.c_str()) != 0) return fail(errno);
    // Makes the rename itself durable; a folder that cannot be synced costs only durability
    // across a power cut, never consistency, so that is not reported.
    TFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Fd >= 0) ::fsync(dir.Fd);
    result.Kind = TReplaceResult::Replaced;
    return result;
}

}  // namespace fileio
