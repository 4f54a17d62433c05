// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: the application, the main window first, the message loop.
#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/Termination.h"
#include "app/Translations.h"
#include "app/VersionText.h"
#include "platform/MouseParams.h"
#include "platform/MouseX11.h"
#include "platform/SoundOutput.h"
#include "players/uPlayer.h"
#include "window/uMain.h"

namespace {
// The few runs that print write with stdio: <iostream> would set up its stream objects at every
// start, which touches a quarter of a MiB of the C++ library's pages the game never uses.
bool Print(std::FILE* to, const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), to) == text.size() && std::fflush(to) == 0;
}
}  // namespace

int main(int argc, char** argv) {
    // Before anything of Qt: --help and --version are answered without a display, and a refused
    // option never opens a window.
    switch (const TCommandLine line = ParseCommandLine(argc, argv); line.Action) {
        case TCommandLine::Help:
            return Print(stdout, KestroveUsage) ? 0 : 1;
        case TCommandLine::Version:
            return Print(stdout, VersionText("kestrove", KESTROVE_VERSION)) ? 0 : 1;
        case TCommandLine::Refuse:
            Print(stderr, "kestrove: " + line.Error + "\n\n" + KestroveUsage);
            return 2;
        case TCommandLine::Run:
            break;
    }
    // The few threads beside the window's (fonts, sound, clock) allocate little and seldom: one
    // heap for all keeps the memory they leave free usable by the others.
    mallopt(M_ARENA_MAX, 1);
    CatchTermination();
    // A first game's sound waits for the window's first paint (TfrmMain), and the sound library
    // loads after it, not beside the window's own start-up.
    HoldSystemSoundOutput();
    // Reading the font configuration is the longest single step before the first window can be
    // laid out, and the application's own set-up does not need it: it is read beside that set-up
    // instead of after it. Qt finds it read (and reads it itself, should this fail).
    std::jthread fontConfiguration([] { FcInit(); });
    // Whole scale factors only: 16-pixel tiles scaled by 1.5 would show uneven pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    TApplication app(argc, argv);
    // Before any window or text of the game exists; nothing is read under English or C.
    InstallTranslations();
    fontConfiguration.join();
    // Likewise the list of installed fonts, which the first layout of the menu bar waits for: it
    // is gathered while the main window is being built (the font database serialises its users).
    std::jthread fontList([] { QFontDatabase::families(); });

    std::unique_ptr<TX11MouseParams> pointer;
    // On the windows' own display connection: a second one would cost the start-up its set-up.
    if (auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>())
        pointer = TX11MouseParams::Attach(x11->display());
    if (pointer) InstallSystemMouseParams(pointer.get());
    ReadStartupMouseMetrics();

    int result = 1;
    try {
        TfrmMain frmMain;
        fontList.join();
        CloseOnTermination(&frmMain);
        frmMain.show();
        result = app.exec();
    } catch (const std::exception& e) {
        TApplication::ShowException(QString::fromUtf8(e.what()));
    }

    // Whatever the players set, the system gets its own pointer parameters back.
    SystemMouseParams().Set(StartupMouseMetrics);
    InstallSystemMouseParams(nullptr);
    return result;
}
