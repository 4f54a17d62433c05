// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MouseSettings.h"

#include <cstdlib>

#include "platform/CaseFold.h"
#include "platform/Process.h"

const std::vector<TMouseSettingsProgram>& KnownMouseSettingsPrograms() {
    static const std::vector<TMouseSettingsProgram> programs = {
        {"GNOME", {"gnome-control-center", "mouse"}},
        {"KDE", {"systemsettings", "kcm_mouse"}},
        {"KDE", {"systemsettings5", "kcm_mouse"}},
        {"KDE", {"kcmshell6", "kcm_mouse"}},
        {"KDE", {"kcmshell5", "kcm_mouse"}},
        {"XFCE", {"xfce4-mouse-settings"}},
        {"X-Cinnamon", {"cinnamon-settings", "mouse"}},
        {"MATE", {"mate-mouse-properties"}},
        {"LXQt", {"lxqt-config-input"}},
        {"LXDE", {"lxinput"}},
        {"Budgie", {"gnome-control-center", "mouse"}},
        {"Unity", {"gnome-control-center", "mouse"}},
    };
    return programs;
}

std::vector<std::string> MouseSettingsCommand(
    const std::string& currentDesktop, const std::function<bool(const std::string&)>& installed) {
    const auto& programs = KnownMouseSettingsPrograms();
    std::size_t start = 0;
    while (start < currentDesktop.size()) {
        std::size_t end = currentDesktop.find(':', start);
        if (end == std::string::npos) end = currentDesktop.size();
        const std::string folded = text::FoldCase(currentDesktop.substr(start, end - start));
        for (const auto& p : programs)
            if (text::FoldCase(p.Desktop) == folded && installed(p.Argv[0])) return p.Argv;
        start = end + 1;
    }
    for (const auto& p : programs)
        if (installed(p.Argv[0])) return p.Argv;
    return {};
}

std::vector<std::string> MouseSettingsCommand() {
    const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
    return MouseSettingsCommand(desktop ? desktop : "",
                                [](const std::string& name) { return !FindProgram(name).empty(); });
}
