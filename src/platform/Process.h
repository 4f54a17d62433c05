// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting other programs: the desktop's settings programs and the like. Programs are looked up
// in PATH; they get the game's environment, default signal handling and none of its open files.
#include <sys/types.h>
#include <string>
#include <vector>

// Splits a command line into its words: blanks separate words, double quotes group blanks into a
// word, and a backslash takes the next character as it is.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

// Starts the program; returns its process id, or -1 when it could not be started (no such
// program, not executable, an empty command).
pid_t StartProcess(const std::vector<std::string>& argv);
// Waits until the process has ended and returns its exit status as waitpid gives it; -1 when
// there is no such child.
int WaitProcess(pid_t pid);
// Whether the process has ended, without waiting; its exit status as waitpid gives it in
// `status` then. A process that is not (or no longer) a child counts as ended, with status -1.
bool ProcessEnded(pid_t pid, int& status);

// Starts the program and waits until it ends. True when it could be started, however it ended.
bool RunAndWait(const std::vector<std::string>& argv);
bool RunAndWait(const std::string& commandLine);

// The full path of the program found in PATH (or the name itself when it holds a slash and names
// an executable file); empty when there is none.
std::string FindProgram(const std::string& name);
