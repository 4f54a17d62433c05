// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands that hand work to the desktop or open the small windows: hiding
// into the tray, the custom field, the help text, the mouse settings and About.
#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QWindow>

#include "dialogs/uAbout.h"
#include "dialogs/uCustom.h"
#include "dialogs/uSystemTray.h"
#include "platform/HelpFile.h"
#include "platform/MouseParams.h"
#include "platform/MouseSettings.h"
#include "platform/Paths.h"
#include "shell/HelpWindow.h"
#include "shell/ProgramIcon.h"
#include "shell/ShellOpen.h"
#include "shell/TrayIcon.h"
#include "shell/WaitForProgram.h"
#include "widgets/HandlerGuard.h"
#include "widgets/MessageBox.h"
#include "window/uMain.h"

namespace {
constexpr int TrayWatchInterval = 2000;  // ms

}  // namespace

class TfrmMain::TMainFieldHost : public TCustomFieldHost {
public:
    explicit TMainFieldHost(TfrmMain& main) : Main(main) {}
    TPlayer* CustomPlayer() override { return Main.Current(); }
    QSize MainWindowSize(int columns, int rows) const override {
        return Main.FramedSize(columns, rows);
    }
    QSize ScreenSize() const override {
        const QScreen* display = Main.screen() ? Main.screen() : QGuiApplication::primaryScreen();
        return display ? display->geometry().size() : QSize(1024, 768);
    }

private:
    TfrmMain& Main;
};

void TfrmMain::CreateShellWindows() {
    setWindowIcon(ProgramIcon());
    trayicon = new TTrayIcon(this);
    connect(trayicon, &TTrayIcon::Clicked, this,
            [this](Qt::MouseButton button) { trayiconClick(button); });
    TrayWatch = new QTimer(this);
    TrayWatch->setInterval(TrayWatchInterval);
    connect(TrayWatch, &QTimer::timeout, this, [this] { WatchTray(); });
    FindMouseSettings = [] { return MouseSettingsCommand(); };
}

TfrmCustom& TfrmMain::customWindow() {
    if (!frmCustom) {
        CustomHost = std::make_unique<TMainFieldHost>(*this);
        frmCustom = std::make_unique<TfrmCustom>(*CustomHost, this);
        PreviewKeysOf(frmCustom.get());
    }
    return *frmCustom;
}

// ---- the tray ----

void TfrmMain::HideToTray() {
    // Without a notification area a hidden window could not be brought back: it is minimised
    // instead, which pauses the clock as every minimise does.
    if (!TTrayIcon::Available()) {
        showMinimized();
        return;
    }
    // Where the window was: a window shown again is placed anew by the window manager.
    TrayReturnPosition = geometry().topLeft();
    hide();
    const TPlayer& p = Player();
    trayicon->SetHint(p.DisplayStatus ? QString::fromStdString(Game->TrayStatusText()) : QString());
    // A file without an icon would leave nothing to click in the tray: the program's icon then.
    QIcon icon;
    if (!p.UseDefaultIcon) icon = ExtractIcon(QString::fromStdString(p.IconModule));
    trayicon->SetIcon(icon.isNull() ? ProgramIcon() : icon);
    trayicon->SetActive(true);
    TrayWatch->start();
    PauseClock();
}

void TfrmMain::trayiconClick(Qt::MouseButton button) {
    if (!trayicon->Active()) return;
    if (button == Qt::RightButton && Player().RightClose) {
        TrayWatch->stop();
        trayicon->SetActive(false);
        // As "E&xit" does; a hidden window's close does not end the message loop by itself.
        if (close()) QCoreApplication::quit();
        return;
    }
    TrayWatch->stop();
    trayicon->SetActive(false);
    ResumeClock();
    // Back where it was (the middle of the screen when "Center window" put it there). A window
    // mapped again is placed as a new one by the window manager unless it asks for its place;
    // setting the geometry on the native window asks for it, even when Qt holds it unchanged.
    if (QWindow* native = windowHandle()) native->setGeometry(QRect(TrayReturnPosition, size()));
    show();
    raise();
    activateWindow();
}

// The tray went away while the window was hidden in it (its host ended): the window comes back.
void TfrmMain::WatchTray() {
    if (trayicon->Active() && !TTrayIcon::Available()) trayiconClick(Qt::LeftButton);
}

void TfrmMain::PauseClock() {
    Game->PauseClock();
}

void TfrmMain::ResumeClock() {
    Game->ResumeClock();
}

void TfrmMain::Systemtray1Click() {
    ::Systemtray1Click(systemtrayWindow());
}

// ---- the custom field ----

void TfrmMain::Custom1Click() {
    if (::Custom1Click(customWindow())) {
        ApplyCustomLevel();
        return;
    }
    // The menu has already moved the check mark; the level in use keeps it.
    const int level = Player().LastSize;
    SetLevelChecks(level <= LevelCustom ? level : LevelBeginner);
}

// ---- help, mouse, About ----

void TfrmMain::HelpTopics1Click() {
    const std::string name = HelpFileName();
    const std::string file = FindHelpFile(name, ExeDir());
    if (file.empty()) {
        QStringList folders;
        for (const std::string& dir : ShippedDirs()) folders << QString::fromStdString(dir);
        ShowErrorBox(this,
                     //: %1: the help file's name; %2: the folders searched, comma-separated.
                     tr("The help text \"%1\" was not found in the current folder nor in the "
                        "game's folders (%2).")
                         .arg(QString::fromStdString(name), folders.join(QStringLiteral(", "))));
        return;
    }
    // The desktop's viewer first; where it cannot show the text, the game's own window does.
    const QString text = QString::fromStdString(file);
    ShellOpen(text, this, Guarded(this, [this, text] { ShowHelpText(text); }));
}

TfrmHelp& TfrmMain::helpWindow() {
    if (!frmHelp) frmHelp = std::make_unique<TfrmHelp>(this);
    return *frmHelp;
}

void TfrmMain::ShowHelpText(const QString& fileName) {
    TfrmHelp& help = helpWindow();
    if (!help.LoadText(fileName)) {
        ShowErrorBox(this, tr("The help text \"%1\" could not be read.").arg(fileName));
        return;
    }
    help.show();
    help.raise();
    help.activateWindow();
}

void TfrmMain::Configuremouse1Click() {
    const std::vector<std::string> command =
        FindMouseSettings ? FindMouseSettings() : std::vector<std::string>{};
    if (command.empty())
        ShowInfoBox(this, tr("No mouse settings program was found. Install the settings of your "
                             "desktop (for example gnome-control-center, xfce4-mouse-settings or "
                             "lxinput) to set the pointer here."));
    else if (!RunAndWaitPainting(command))
        ShowErrorBox(this, tr("The mouse settings program \"%1\" could not be started.")
                               .arg(QString::fromStdString(command.front())));
    // Whatever is in force now is the player's.
    if (TPlayer* p = Current()) p->MouseMetrics = SystemMouseParams().Get();
}

void TfrmMain::AboutKestrove1Click() {
    ::AboutKestrove1Click(aboutWindow());
}
