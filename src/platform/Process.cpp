// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

extern char** environ;

std::vector<std::string> SplitCommandLine(const std::string& commandLine) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    for (std::size_t i = 0; i < commandLine.size(); ++i) {
        const char c = commandLine[i];
        if (c == '\\' && i + 1 < commandLine.size()) {
            word += commandLine[++i];
            inWord = true;
        } else if (c == '"') {
            quoted = !quoted;
            inWord = true;  // "" is an empty word
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\n')) {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(std::move(word));
    return words;
}

pid_t StartProcess(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return -1;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // The child starts clean: every signal at its default and none blocked (the game catches
    // some for its own shutdown), and no descriptor of the game's beyond the standard three.
    posix_spawnattr_t attr;
    if (posix_spawnattr_init(&attr) != 0) return -1;
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    posix_spawn_file_actions_t files;
    if (posix_spawn_file_actions_init(&files) != 0) {
        posix_spawnattr_destroy(&attr);
        return -1;
    }
    posix_spawn_file_actions_addclosefrom_np(&files, 3);

    pid_t pid = -1;
    const int error = posix_spawnp(&pid, args[0], &files, &attr, args.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);
    return error == 0 ? pid : -1;
}

int WaitProcess(pid_t pid) {
    if (pid <= 0) return -1;
    int status = 0;
    for (;;) {
        const pid_t got = waitpid(pid, &status, 0);
        if (got == pid) return status;
        if (got < 0 && errno != EINTR) return -1;
    }
}

bool ProcessEnded(pid_t pid, int& status) {
    status = -1;
    if (pid <= 0) return true;
    int got = 0;
    for (;;) {
        const pid_t result = waitpid(pid, &got, WNOHANG);
        if (result == 0) return false;
        if (result == pid) {
            status = got;
            return true;
        }
        if (errno != EINTR) return true;
    }
}

bool RunAndWait(const std::vector<std::string>& argv) {
    const pid_t pid = StartProcess(argv);
    if (pid < 0) return false;
    WaitProcess(pid);
    return true;
}

bool RunAndWait(const std::string& commandLine) {
    return RunAndWait(SplitCommandLine(commandLine));
}

namespace {
bool IsProgram(const std::string& file) {
    struct stat info {};
    return stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           access(file.c_str(), X_OK) == 0;
}
}  // namespace

std::string FindProgram(const std::string& name) {
    if (name.empty()) return {};
    if (name.find('/') != std::string::npos) return IsProgram(name) ? name : "";
    const char* path = std::getenv("PATH");
    std::string dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        // An empty entry stands for the current folder.
        const std::string candidate =
            (end > start ? dirs.substr(start, end - start) : std::string(".")) + "/" + name;
        if (IsProgram(candidate)) return candidate;
        start = end + 1;
    }
    return {};
}
