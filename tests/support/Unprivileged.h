// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a piece of a test in a child process that file permissions bind. Root writes into folders
// and files whatever their modes say, so under root the child becomes the user "nobody" first
// and the folder the test works in is handed to that user.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <string>

namespace unprivileged {

inline constexpr uid_t kNobody = 65534;
inline constexpr const char* kCannotDrop = "(cannot give up root)";

// fn's result, or a description of how the child failed; kCannotDrop when the child could not
// give up root, which the caller treats as a reason to skip.
inline std::string Run(const std::filesystem::path& dir, const std::function<std::string()>& fn) {
    if (::geteuid() == 0) {
        std::error_code ec;
        [[maybe_unused]] int ignored = ::chown(dir.c_str(), kNobody, kNobody);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ec))
            ignored = ::lchown(entry.path().c_str(), kNobody, kNobody);
    }
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "(no pipe)";
    const pid_t pid = ::fork();
    if (pid < 0) return "(no fork)";
    if (pid == 0) {
        ::close(pipeFds[0]);
        std::string result;
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            result = kCannotDrop;
        } else {
            try {
                result = fn();
            } catch (const std::exception& e) {
                result = std::string("(thrown) ") + e.what();
            } catch (...) {
                result = "(thrown)";
            }
        }
        for (std::size_t done = 0; done < result.size();) {
            const ssize_t n = ::write(pipeFds[1], result.data() + done, result.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;)
        out.append(buf, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status)) return "(the child died) " + out;
    return out;
}

}  // namespace unprivileged
