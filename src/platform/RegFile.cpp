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

#include "platform/FileIO.h"
#include "platform/RegistryError.h"
#include "platform/Translate.h"
#include "platform/UniqueFd.h"

namespace registry {
namespace {

namespace fs = std::filesystem;

std::string CannotSave() {
    return KsTr("Registry", "Changes cannot be saved.");
}

// pattern: a whole sentence with %1 for the file's name and %2 for the system's reason.
[[noreturn]] void ThrowIo(const char* pattern, const fs::path& file, int err) {
    throw ERegistryException(KsArg(KsTr("Registry", pattern), {file.string(), std::strerror(err)}));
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

std::string FolderRefusal(const fs::path& folder, const std::string& reason);

std::string FolderRefusal(const fs::path& folder, int err) {
    return FolderRefusal(folder, std::string(std::strerror(err)));
}

std::string FolderRefusal(const fs::path& folder, const std::string& reason) {
    //: %1: a folder's name, quoted; %2: the system's reason.
    return KsArg(KsTr("Registry", "The folder %1 of the registry file cannot be written: %2."),
                 {Quoted(folder), reason});
}

}  // namespace

TFileContent ReadFileBounded(const fs::path& file, std::size_t limit) {
    TFileContent content;
    fileio::TReadResult read = fileio::ReadFile(file, limit);
    switch (read.Status) {
        case fileio::TReadStatus::Ok:
            content.Exists = true;
            content.Text = std::move(read.Bytes);
            return content;
        case fileio::TReadStatus::Missing:
            return content;
        case fileio::TReadStatus::TooLarge:
            content.Exists = content.TooLarge = true;
            return content;
        case fileio::TReadStatus::NotRegular:
            throw ERegistryException(KsArg(
                KsTr("Registry", "The registry file %1 is not a regular file."), {Quoted(file)}));
        case fileio::TReadStatus::Failed:
            break;
    }
    //: %1: why, a clause naming the file.
    throw ERegistryException(
        KsArg(KsTr("Registry", "Cannot read the registry file: %1."), {read.Reason}));
}

fs::path ResolveLinks(const fs::path& file) {
    fs::path target = fileio::ResolveLinks(file);
    if (target.empty())
        throw ERegistryException(KsArg(
            KsTr(
                "Registry",
                "The registry file %1 is a link that leads in a circle or through too many links."),
            {Quoted(file)}));
    return target;
}

TWriteCheck CheckWritable(const fs::path& file) {
    fs::path target;
    try {
        target = ResolveLinks(file);
    } catch (const ERegistryException& e) {
        return {TWriteCheck::Unusable, e.what()};
    }
    const std::string name = Quoted(file);
    struct stat st;
    if (::stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return {TWriteCheck::Unusable,
                    KsArg(KsTr("Registry", "The registry file %1 is not a regular file."), {name})};
        // The owner's write bit is respected even where the system would let the write through.
        if ((st.st_mode & S_IWUSR) == 0)
            return {TWriteCheck::ReadOnly,
                    KsArg(KsTr("Registry", "The registry file %1 is write-protected."), {name})};
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && IsRefusal(errno))
            //: %1: the file's name, quoted; %2: the system's reason.
            return {TWriteCheck::ReadOnly,
                    KsArg(KsTr("Registry", "The registry file %1 cannot be written: %2."),
                          {name, std::strerror(errno)})};
    } else if (errno != ENOENT) {
        //: %1: the file's name, quoted; %2: the system's reason.
        return {TWriteCheck::Unusable,
                KsArg(KsTr("Registry", "The registry file %1 cannot be reached: %2."),
                      {name, std::strerror(errno)})};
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

std::string WriteFileAtomically(const fs::path& link, std::string_view text) {
    // A registry file that is a symbolic link (kept with the player's other settings elsewhere)
    // stays one: the file it leads to is replaced, beside itself, or created there.
    const fs::path file = ResolveLinks(link);
    const fileio::TReplaceResult result = fileio::ReplaceFile(link, text, 0600);
    switch (result.Kind) {
        case fileio::TReplaceResult::Replaced:
            return result.GroupNotice;
        case fileio::TReplaceResult::WriteProtected:
            throw ERegistryReadOnly(
                KsArg(KsTr("Registry", "The registry file %1 is write-protected."), {Quoted(link)}),
                CannotSave());
        case fileio::TReplaceResult::Refused:
            throw ERegistryReadOnly(FolderRefusal(FolderOf(file), result.Reason), CannotSave());
        case fileio::TReplaceResult::Failed:
            break;
    }
    if (file != link)
        //: %1: the link's name, %2: the file it leads to, both quoted; %3: the reason.
        throw ERegistryException(
            KsArg(KsTr("Registry", "Cannot write the registry file %1, a link to %2,: %3."),
                  {Quoted(link), Quoted(file), result.Reason}));
    //: %1: the file's name, quoted; %2: the reason.
    throw ERegistryException(KsArg(KsTr("Registry", "Cannot write the registry file %1: %2."),
                                   {Quoted(link), result.Reason}));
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
            ThrowIo(KS_TRANSLATE_NOOP("Registry",
                                      "Cannot move aside the damaged registry file \"%1\": %2."),
                    file, errno);
        // A file system that cannot refuse to replace: check by hand; the caller holds the lock.
        std::error_code ec;
        if (fs::exists(aside, ec) || ec) continue;
        if (::rename(file.c_str(), aside.c_str()) == 0) return aside;
        ThrowIo(KS_TRANSLATE_NOOP("Registry",
                                  "Cannot move aside the damaged registry file \"%1\": %2."),
                file, errno);
    }
    throw ERegistryException(
        KsArg(KsTr("Registry", "Cannot find a free name to keep the damaged registry file \"%1\"."),
              {file.string()}));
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
            throw ERegistryReadOnly(FolderRefusal(FolderOf(lock), err), CannotSave());
    }
    if (Descriptor < 0)
        ThrowIo(KS_TRANSLATE_NOOP("Registry", "Cannot create the lock file \"%1\": %2."), lock,
                errno);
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
            throw ERegistryException(KsArg(
                KsTr("Registry",
                     "The registry file \"%1\" stays locked by another running copy of the game."),
                {file.string()}));
        ThrowIo(KS_TRANSLATE_NOOP("Registry", "Cannot lock \"%1\": %2."), lock, err);
    }
}

TFileLock::~TFileLock() {
    ::close(Descriptor);
}  // closing releases the lock

}  // namespace registry
