// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <algorithm>
#include <iterator>
#include <string_view>

const char* const KestroveUsage =
    "Usage: kestrove [QT-OPTION...]\n"
    "       kestrove --help | --version\n"
    "\n"
    "Kestrove 2000, a mine-clearing game with a deduction analysis, named players and best\n"
    "times. It takes no arguments of its own; players, settings and best times are kept in\n"
    "~/.config/Kestrove 2000/registry.reg.\n"
    "\n"
    "Options:\n"
    "  -h, --help           print this text and exit\n"
    "  --version            print the version and the licence and exit\n"
    "\n"
    "Qt's own options, among them:\n"
    "  -platform NAME       the display platform: xcb (X11), wayland, offscreen, ...\n"
    "  -display DISPLAY     the X display to open\n"
    "  -style NAME          the widget style (Fusion, Windows, ...)\n"
    "  -stylesheet FILE     a style sheet for the windows\n"
    "  -qwindowgeometry G   the main window's place, as WIDTHxHEIGHT+X+Y\n"
    "  -reverse             lay the windows out right to left\n"
    "\n"
    "Exit status: 0 when done, 2 for an option it does not know.\n"
    "See kestrove(6) for the game itself.\n";

namespace {
// The options QGuiApplication, QApplication and the platform plugins read from the command line
// and remove from it, with whether a value follows. Qt reads them with one dash or two.
struct TQtOption {
    std::string_view Name;
    bool TakesValue;
};
constexpr TQtOption QtOptions[] = {
    {"platform", true},    {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},      {"display", true},            {"name", true},
    {"qwindowgeometry", true}, {"geometry", true},       {"qwindowtitle", true},
    {"title", true},       {"qwindowicon", true},        {"icon", true},
    {"session", true},     {"style", true},              {"stylesheet", true},
    {"reverse", false},    {"widgetcount", false},       {"sync", false},
    {"nograb", false},     {"dograb", false},            {"testability", false},
    {"visual", true},
};
// Qt also takes these in the form -name=value.
constexpr std::string_view QtJoinedOptions[] = {"style", "stylesheet", "qmljsdebugger"};

TCommandLine Refused(std::string reason) {
    return {TCommandLine::Refuse, std::move(reason)};
}
}  // namespace

TCommandLine ParseCommandLine(int argc, const char* const* argv) {
    TCommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            // The first of --help and --version decides; what follows it is not looked at.
            if (line.Action == TCommandLine::Run) line.Action = TCommandLine::Help;
            continue;
        }
        if (arg == "--version") {
            if (line.Action == TCommandLine::Run) line.Action = TCommandLine::Version;
            continue;
        }
        if (arg.size() < 2 || arg[0] != '-')
            return Refused("unexpected argument '" + std::string(arg) + "'");
        std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
        const auto joined = name.find('=');
        if (joined != std::string_view::npos) {
            const std::string_view stem = name.substr(0, joined);
            if (std::find(std::begin(QtJoinedOptions), std::end(QtJoinedOptions), stem) !=
                std::end(QtJoinedOptions))
                continue;
            return Refused("unknown option '" + std::string(arg) + "'");
        }
        const auto option = std::find_if(std::begin(QtOptions), std::end(QtOptions),
                                          [&](const TQtOption& o) { return o.Name == name; });
        if (option == std::end(QtOptions)) return Refused("unknown option '" + std::string(arg) + "'");
        if (option->TakesValue) {
            if (i + 1 >= argc) return Refused("option '" + std::string(arg) + "' needs a value");
            ++i;
        }
    }
    return line;
}
