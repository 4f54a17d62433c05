// SPDX-License-Identifier: GPL-3.0-or-later
// Which settings program "Configure mouse..." runs.
#include <gtest/gtest.h>

#include <set>

#include "platform/MouseSettings.h"

namespace {
using Argv = std::vector<std::string>;

TEST(MouseSettingsCommand, TheDesktopsOwnProgramFirstThenAnyInstalledOne) {
    struct Case {
        std::string Desktop;
        std::set<std::string> Installed;
        Argv Expected;
    };
    const Case cases[] = {
        {"GNOME", {"gnome-control-center", "lxinput"}, {"gnome-control-center", "mouse"}},
        {"XFCE", {"gnome-control-center", "xfce4-mouse-settings"}, {"xfce4-mouse-settings"}},
        {"xfce", {"gnome-control-center", "xfce4-mouse-settings"}, {"xfce4-mouse-settings"}},
        {"ubuntu:GNOME", {"gnome-control-center"}, {"gnome-control-center", "mouse"}},
        {"X-Cinnamon", {"cinnamon-settings"}, {"cinnamon-settings", "mouse"}},
        {"MATE", {"mate-mouse-properties", "gnome-control-center"}, {"mate-mouse-properties"}},
        {"LXDE", {"lxinput"}, {"lxinput"}},
        {"LXQt", {"lxqt-config-input", "lxinput"}, {"lxqt-config-input"}},
        {"KDE", {"kcmshell5"}, {"kcmshell5", "kcm_mouse"}},
        {"KDE", {"systemsettings", "kcmshell5"}, {"systemsettings", "kcm_mouse"}},
        // The desktop's program is missing, or the desktop is unknown: the first one installed.
        {"GNOME", {"lxinput"}, {"lxinput"}},
        {"", {"mate-mouse-properties", "xfce4-mouse-settings"}, {"xfce4-mouse-settings"}},
        {"Unheard-of", {"lxinput"}, {"lxinput"}},
        {"GNOME", {}, {}},
    };
    for (const Case& c : cases) {
        const auto installed = [&](const std::string& name) { return c.Installed.count(name) > 0; };
        EXPECT_EQ(MouseSettingsCommand(c.Desktop, installed), c.Expected) << c.Desktop;
    }
}
}  // namespace
