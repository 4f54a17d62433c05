// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's own program for the pointer settings, the one "Configure mouse..." runs.
#include <functional>
#include <string>
#include <vector>

struct TMouseSettingsProgram {
    std::string Desktop;            // XDG_CURRENT_DESKTOP name of the desktop it belongs to
    std::vector<std::string> Argv;  // the program and its arguments
};

// Every program the game knows of, in the order they are tried when the desktop in use is not
// known or has none installed.
const std::vector<TMouseSettingsProgram>& KnownMouseSettingsPrograms();

// The command to run: the program of the current desktop (a ':'-separated XDG_CURRENT_DESKTOP
// list, compared without regard to case) when it is installed, otherwise the first known one
// that is. Empty when none is installed. `installed` tells whether a program name can be run.
std::vector<std::string> MouseSettingsCommand(
    const std::string& currentDesktop, const std::function<bool(const std::string&)>& installed);
// The same for this session, looking programs up in PATH.
std::vector<std::string> MouseSettingsCommand();
