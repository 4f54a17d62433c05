// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The programs a benchmark measures from outside, started through the shell (so a command line
// with arguments works as typed) and ended with SIGTERM.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

// Starts `command` in a child that the shell replaces by it, so the pid is the program's own.
inline pid_t Spawn(const std::string& command) {
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string line = "exec " + command;
        execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Ends the child and waits for it.
inline void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}
