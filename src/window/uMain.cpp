// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/uMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMetaObject>
#include <QMouseEvent>
#include <QShowEvent>
#include <QTimer>
#include <QWindowStateChangeEvent>
#include <utility>

#include "dialogs/SoundOptions.h"
#include "dialogs/uAbout.h"
#include "dialogs/uCustom.h"
#include "dialogs/uHiScore.h"
#include "dialogs/uMAP.h"
#include "dialogs/uSelect.h"
#include "dialogs/uSkins.h"
#include "dialogs/uStatistics.h"
#include "dialogs/uSystemTray.h"
#include "platform/MouseParams.h"
#include "platform/Paths.h"
#include "platform/SoundOutput.h"
#include "platform/uTimer.h"
#include "players/GameStatistics.h"
#include "players/WonGame.h"
#include "shell/HelpWindow.h"
#include "sound/uSound.h"
#include "widgets/BevelPanel.h"
#include "widgets/DialogFrame.h"
#include "widgets/HandlerGuard.h"
#include "widgets/MessageBox.h"
#include "widgets/PaintBox.h"
#include "widgets/SpeedButton.h"
#include "widgets/StatusBar.h"
#include "window/KeyboardPlay.h"
#include "window/MainAccessible.h"

const TfrmMain::TOptionToggle TfrmMain::OptionToggles[9] = {
    {&TfrmMain::Centerwindow1, &TPlayer::CenterWindow, &TfrmMain::LayoutWindow},
    {&TfrmMain::Marks1, &TPlayer::Marks, nullptr},
    {&TfrmMain::Alwaysontop1, &TPlayer::AlwaysOnTop, &TfrmMain::ApplyAlwaysOnTop},
    {&TfrmMain::Clicknew1, &TPlayer::ClickStartsNewGame, nullptr},
    {&TfrmMain::Showstatusbar1, &TPlayer::StatusBar, &TfrmMain::ShowStatusBarAndLayout},
    {&TfrmMain::Open8onstart1, &TPlayer::OpenChunk, nullptr},
    {&TfrmMain::Errorcorrection1, &TPlayer::ErrorCorrection, nullptr},
    {&TfrmMain::Solveable1, &TPlayer::UseSolveable, nullptr},
    {&TfrmMain::Noguessing1, &TPlayer::NoGuess, nullptr},
};

namespace {
TShiftState ShiftOf(const QMouseEvent* event) {
    const Qt::MouseButtons held = event->buttons();
    TShiftState shift = 0;
    if (held & Qt::LeftButton) shift |= ssLeft;
    if (held & Qt::RightButton) shift |= ssRight;
    if (held & Qt::MiddleButton) shift |= ssMiddle;
    return shift;
}
}  // namespace

TfrmMain::TfrmMain(QWidget* parent)
    : QMainWindow(parent), Game(std::make_unique<TGame>(static_cast<TGameHost&>(*this))) {
    setObjectName(QStringLiteral("frmMain"));
    // A single, fixed border with a system menu and a minimise box; no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    setFont(font);
    setPalette(QPalette(Classic::BtnFace));
    SetCaption();

    BuildForm();
    BuildMenu();
    FormCreate();

    // The form holds the keyboard focus itself (none of its controls takes it), so the menu bar,
    // which hands the focus back to whoever had it when its keyboard mode began, has someone to
    // hand it to, and a click on the field brings the keys back too.
    setFocusPolicy(Qt::StrongFocus);
    // Key preview: the form sees the keys of its controls before they do.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);

    Keyboard = std::make_unique<TKeyboardPlay>(
        *pbGame, [this] { return QSize(Game->FieldWidth(), Game->FieldHeight()); },
        [] { return QGuiApplication::mouseButtons() != Qt::NoButton; },
        // The field's own guarded handlers: what a key's click throws ends in the error box.
        [this](QMouseEvent* e) { pbGame->OnMouseDown(e); },
        [this](QMouseEvent* e) { pbGame->OnMouseUp(e); });
    Keyboard->OnCursorChanged = [this] { Access->CursorChanged(); };
    Access->SetKeyboard(Keyboard.get());
}

TfrmMain::~TfrmMain() {
    if (!Closed) FormClose();
    FormDestroy();
}

void TfrmMain::FormCreate() {
    // The statistics counters and the analysis verdict start fresh.
    Game->ResetStatistics();
    // The game clock ticks on its own thread.
    GameClock = std::make_unique<TMMTimer>();
    GameClock->SetOnTimer([this] { Game->ClockTick(); });
    GameClock->SetInterval(1000);
    // Where the skins are looked for: beside the program, or in an installed copy's per-user and
    // shipped SKINS folders.
    Skin.SetSkinsDirs(SkinFolders());
    // The start button shows the normal face; the engine owns the analysis lists.
    ShowFace(Face::Normal);
    // Every stored player, and the last one made current and applied, which starts its first
    // game. Without a last player the field has no size until the player is chosen at the first
    // activation.
    PlayerList = std::make_unique<TPlayerList>();
    CreateShellWindows();
    try {
        ShowLastPlayerChoice = PlayerList->StartUp();
    } catch (const std::exception& e) {
        ShowLastPlayerChoice = PlayerList->LastPlayerChoiceNeeded;
        PendingErrors << QString::fromUtf8(e.what());
    }
    try {
        ApplyPlayerToWindow();
    } catch (const std::exception& e) {
        PendingErrors << QString::fromUtf8(e.what());
    }
    if (!Current()) {
        ApplyStatusBar();
        LayoutWindow();
    }
    // The status bar's one-second timer.
    PlayTimer->start();
    pbMinesPaint();
    pbTimePaint();
}

bool TfrmMain::SelectPlayer(const std::string& name) {
    if (!PlayerList->SelectPlayer(name)) return false;
    ApplyPlayerToWindow();
    return true;
}

void TfrmMain::ApplyPlayerToWindow() {
    const TPlayer* p = Current();
    if (!p) return;
    for (const TOptionToggle& option : OptionToggles)
        (this->*option.Item)->setChecked(p->*option.Field);
    ApplyAlwaysOnTop();
    ApplyStatusBar();
    ApplySkin();
    ApplyZoom();
    switch (p->LastSize) {
        case LevelIntermediate:
            Intermediate1Click();
            break;
        case LevelExpert:
            Expert1Click();
            break;
        case LevelCustom:
            ApplyCustomLevel();
            break;
        default:
            Beginner1Click();
            break;
    }
    SetCaption();
    SystemMouseParams().Set(p->MouseMetrics);
}

TPlayer* TfrmMain::Current() const {
    return PlayerList ? PlayerList->CurrentPlayer : nullptr;
}

const TPlayer& TfrmMain::Player() const {
    return PlayerOrDefaults<TPlayer>(Current());
}

TPlayerSettings* TfrmMain::CurrentPlayer() const {
    return Current();
}

void TfrmMain::ApplyCustomLevel() {
    Game->ApplyCustomLevel();
}

void TfrmMain::FormActivate() {
    if (frmScore) frmScore->SetPlayers(PlayerList.get());
    const std::string report = PlayerList->TakeDamageReport();
    if (!report.empty()) PendingNotices << QString::fromStdString(report);
    const bool choose = std::exchange(ShowLastPlayerChoice, false);
    if (!choose && PendingErrors.isEmpty() && PendingNotices.isEmpty()) return;
    // Modal windows open once the activation has been handled, not inside it.
    QMetaObject::invokeMethod(this,
                              Guarded(this,
                                      [this, choose] {
                                          ShowPendingNotices();
                                          if (choose) Changeplayer1Click();
                                      }),
                              Qt::QueuedConnection);
}

void TfrmMain::ShowPendingNotices() {
    for (const QString& error : std::exchange(PendingErrors, {})) ShowErrorBox(this, error);
    for (const QString& notice : std::exchange(PendingNotices, {})) ShowInfoBox(this, notice);
}

void TfrmMain::PreviewKeysOf(QWidget* window) {
    window->installEventFilter(this);
    for (QWidget* child : window->findChildren<QWidget*>()) child->installEventFilter(this);
}

TfrmScore& TfrmMain::scoreWindow() {
    TfrmScore& score = MadeOnFirstUse(frmScore, this);
    score.SetPlayers(PlayerList.get());
    return score;
}

TfrmStatistics& TfrmMain::statisticsWindow() {
    return MadeOnFirstUse(frmStatistics, *PlayerList, this);
}

TfrmSelect& TfrmMain::selectWindow() {
    return MadeOnFirstUse(
        frmSelect, *PlayerList, [this](const std::string& name) { return SelectPlayer(name); },
        this);
}

TfrmSound& TfrmMain::soundWindow() {
    return MadeOnFirstUse(
        frmSound, [this] { return Current(); }, this);
}

TfrmSkins& TfrmMain::skinsWindow() {
    return MadeOnFirstUse(frmSkins, this);
}

TfrmMAP& TfrmMain::mapWindow() {
    return MadeOnFirstUse(frmMAP, this);
}

TfrmAbout& TfrmMain::aboutWindow() {
    return MadeOnFirstUse(frmAbout, this);
}

TfrmSystemtray& TfrmMain::systemtrayWindow() {
    return MadeOnFirstUse(
        frmSystemtray, [this] { return Current(); }, this);
}

void TfrmMain::Changeplayer1Click() {
    ::Changeplayer1Click(selectWindow());
}

void TfrmMain::Sound1Click() {
    ::Sound1Click(soundWindow());
}

void TfrmMain::Besttimes1Click() {
    TfrmScore& score = scoreWindow();
    score.SetPlayers(PlayerList.get());
    ::Besttimes1Click(score);
}

bool TfrmMain::FormKeyDown(int key) {
    if (key != Qt::Key_Escape) return false;
    HideToTray();
    return true;
}

void TfrmMain::FormClose() {
    if (Closed) return;
    Closed = true;
    PlayTimer->stop();
    try {
        PlayerList->Close();
    } catch (const std::exception& e) {
        ShowErrorBox(this, QString::fromUtf8(e.what()));
    }
    Game->StopClock();
    GameClock.reset();
    OpenMap.Release();  // without a new game
}

void TfrmMain::FormDestroy() {
    // The cell cursor paints over the field; it goes first.
    pbGame->OnPaintOver = nullptr;
    Keyboard.reset();
    // The engine frees its own lists; the players go last. Once they are gone the engine sees no
    // current player.
    frmSound.reset();
    frmSystemtray.reset();
    frmAbout.reset();
    frmHelp.reset();
    frmCustom.reset();
    frmSkins.reset();
    frmMAP.reset();
    frmSelect.reset();
    frmScore.reset();
    frmStatistics.reset();
    PlayerList.reset();
}

// ---- engine host: clock, messages, sound, the won game ----

bool TfrmMain::StartGameClock() {
    if (!GameClock) return false;
    GameClock->SetEnabled(true);
    return GameClock->GetEnabled();
}

void TfrmMain::StopGameClock() {
    if (GameClock) GameClock->SetEnabled(false);
}

void TfrmMain::PostToWindowThread(std::function<void()> fn) {
    // Queued on this window: a call still pending when the window is gone is dropped. The call is
    // guarded once it runs here, on the window's thread.
    QMetaObject::invokeMethod(
        this, [this, fn = std::move(fn)] { RunGuarded(this, fn); }, Qt::QueuedConnection);
}

void TfrmMain::ShowInfo(const std::string& text) {
    ShowInfoBox(this, QString::fromStdString(text));
}

void TfrmMain::PlaySoundEvent(int event) {
    // Never throws (uSound.h): the rules that raise the event go on whatever happens in sound.
    ::PlaySoundEvent(event, Skin.IsDefault(), Player(), Skin.Waves(), SystemSoundOutput());
}

void TfrmMain::RecordBestTime() {
    // The picture is of the window as the game draws it, without the keyboard's cell cursor that
    // the screen shows over the field.
    const TSaveRecordPicture picture = [this, save = RecordPictureOf(*pnlBla)](
                                           const std::string& name, int level,
                                           std::int32_t seconds) {
        struct TWithoutCursor {
            TPaintBox& Box;
            std::function<void(QPainter&)> Over = std::exchange(Box.OnPaintOver, nullptr);
            ~TWithoutCursor() { Box.OnPaintOver = std::move(Over); }
        } hidden{*pbGame};
        // Taken at 100% whatever the zoom: the controls go back to it for the picture only.
        struct TActualSize {
            TfrmMain& Main;
            const int Zoom = Main.pbGame->Zoom();
            explicit TActualSize(TfrmMain& main) : Main(main) {
                if (Zoom > 1) Main.ZoomControls(1), Main.LayoutClient();
            }
            ~TActualSize() {
                if (Zoom > 1) Main.ZoomControls(Zoom), Main.LayoutClient();
            }
        } actual{*this};
        save(name, level, seconds);
    };
    RecordWonGame(*Game, Current(), NowAsDayCount(), picture, [this](const std::string& error) {
        ShowErrorBox(this, QString::fromStdString(error));
    });
}

void TfrmMain::GameEnded(bool won) {
    try {
        RecordEndedGame(*PlayerList, *Game, won, NowAsDayCount());
    } catch (const std::exception& e) {
        // The game stays in memory and goes with the next write.
        ShowErrorBox(this, QString::fromUtf8(e.what()));
    }
}

void TfrmMain::Statistics1Click() {
    statisticsWindow().exec();
}

void TfrmMain::SetStatusText(int panel, const std::string& text) {
    sbarMain->SetPanelText(panel, QString::fromStdString(text));
}

void TfrmMain::PlayTimerTimer() {
    Game->PlayTimerTimer();
}

// ---- menu handlers ----

void TfrmMain::New1Click() {
    Game->New1Click();
}

void TfrmMain::Replaythisboard1Click() {
    Game->ReplayBoard();
}

void TfrmMain::Pause1Click() {
    if (Game->Paused())
        Game->Resume();
    else
        Game->Pause();
    // Whatever the menu did to the check mark, the game decides it.
    Pause1->setChecked(Game->Paused());
}
void TfrmMain::DumpDEBUGfile1Click() {
    Game->DumpDebugFile();
}
void TfrmMain::LoadDEBUGfile1Click() {}
void TfrmMain::Beginner1Click() {
    Game->Beginner1Click();
}
void TfrmMain::Intermediate1Click() {
    Game->Intermediate1Click();
}
void TfrmMain::Expert1Click() {
    Game->Expert1Click();
}
void TfrmMain::Exit1Click() {
    close();
}

// The eight options, each a one-line wrapper of the option table.
void TfrmMain::Marks1Click() {
    ToggleOption(&TfrmMain::Marks1);
}
void TfrmMain::Clicknew1Click() {
    ToggleOption(&TfrmMain::Clicknew1);
}
void TfrmMain::Alwaysontop1Click() {
    ToggleOption(&TfrmMain::Alwaysontop1);
}
void TfrmMain::Centerwindow1Click() {
    ToggleOption(&TfrmMain::Centerwindow1);
}
void TfrmMain::Showstatusbar1Click() {
    ToggleOption(&TfrmMain::Showstatusbar1);
}
void TfrmMain::Open8onstart1Click() {
    ToggleOption(&TfrmMain::Open8onstart1);
}
void TfrmMain::Errorcorrection1Click() {
    ToggleOption(&TfrmMain::Errorcorrection1);
}
void TfrmMain::Solveable1Click() {
    ToggleOption(&TfrmMain::Solveable1);
}
void TfrmMain::Noguessing1Click() {
    ToggleOption(&TfrmMain::Noguessing1);
}

void TfrmMain::ToggleOption(QAction* TfrmMain::*item) {
    for (const TOptionToggle& option : OptionToggles) {
        if (option.Item != item) continue;
        // Whatever the menu did to the check mark, the player's field decides it.
        if (TPlayer* player = Current()) player->*option.Field = !(player->*option.Field);
        (this->*item)->setChecked(Player().*option.Field);
        if (option.Apply) (this->*option.Apply)();
        return;
    }
}

void TfrmMain::ShowStatusBarAndLayout() {
    ApplyStatusBar();
    LayoutWindow();
}

// ---- the field's mouse events: cells under the pointer, every button held ----

void TfrmMain::pbGameMouseDown(QMouseEvent* event) {
    // A press may soon be followed by a wave: the sound device opens in the background, so the
    // release's sound need not wait for it. With nothing to be heard ("<Default>", or the sound
    // off) the sound library is not even loaded; the alert of a best time loads it when the
    // clock gets there.
    if (!Skin.IsDefault() && Player().SoundON) PrepareSystemSoundOutput();
    // A fresh press: the resuming press's release went astray.
    if (ResumingPress && event->buttons() == event->button()) ResumingPress = false;
    // A paused field takes one click only: the one that resumes the game.
    if (Game->Paused()) {
        ResumingPress = true;
        Game->Resume();
        Pause1->setChecked(false);
    }
    if (ResumingPress) return;
    const QPoint p = event->position().toPoint();
    Game->pbGameMouseDown(ShiftOf(event), PixelToCell(p.x() / pbGame->Zoom()),
                          PixelToCell(p.y() / pbGame->Zoom()));
}

void TfrmMain::pbGameMouseMove(QMouseEvent* event) {
    if (ResumingPress) return;
    const QPoint p = event->position().toPoint();
    Game->pbGameMouseMove(ShiftOf(event), PixelToCell(p.x() / pbGame->Zoom()),
                          PixelToCell(p.y() / pbGame->Zoom()));
}

void TfrmMain::pbGameMouseUp(QMouseEvent* event) {
    if (ResumingPress) {
        ResumingPress = event->buttons() != Qt::NoButton;
        return;
    }
    const QPoint p = event->position().toPoint();
    Game->pbGameMouseUp(ShiftOf(event), PixelToCell(p.x() / pbGame->Zoom()),
                        PixelToCell(p.y() / pbGame->Zoom()));
}

// ---- window events ----

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    // The menu bar has the keyboard only while the player walks the menu with it: its keys,
    // Escape among them, belong to the menu and are not previewed. Once a key has ended that
    // walk, the keys are the form's again.
    if (watched == menuBar() && event->type() == QEvent::KeyPress)
        QMetaObject::invokeMethod(this, Guarded(this, [this] { TakeFocusFromIdleMenuBar(); }),
                                  Qt::QueuedConnection);
    if (event->type() == QEvent::KeyPress && !qobject_cast<QMenuBar*>(watched)) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (FormKeyDown(key->key()) || (Keyboard && Keyboard->KeyPress(*key))) return true;
        }
    }
    // Once the window has painted for the first time, a sound asked for meanwhile may load the
    // sound library.
    if (watched == this && event->type() == QEvent::Paint && !std::exchange(PaintedOnce, true))
        QMetaObject::invokeMethod(
            this, [] { ReleaseSystemSoundOutput(); }, Qt::QueuedConnection);
    // A menu that pops up takes the pointer, and the release of a button held over the field.
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason)
        Game->EndPress();
    // The next press of a mouse button in the window hides the keyboard's cell cursor.
    if (event->type() == QEvent::MouseButtonPress && Keyboard) Keyboard->Hide();
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::TakeFocusFromIdleMenuBar() {
    if (menuBar()->hasFocus() && !menuBar()->activeAction() && !QApplication::activePopupWidget())
        setFocus(Qt::MenuBarFocusReason);
}

void TfrmMain::keyPressEvent(QKeyEvent* event) {
    if (!FormKeyDown(event->key())) QMainWindow::keyPressEvent(event);
}

void TfrmMain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        // Seconds spent minimised do not count.
        const bool minimised = windowState().testFlag(Qt::WindowMinimized);
        if (minimised && !Minimised) {
            Minimised = true;
            Game->EndPress();
            PauseClock();
        } else if (!minimised && Minimised) {
            Minimised = false;
            ResumeClock();
        }
    } else if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        // Another window has the input now, and with it the release of a button held here.
        Game->EndPress();
    } else if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        if (!Activated) {
            Activated = true;
            // The frame is known once shown: a window centred before it was placed its client
            // area, not its frame, in the middle.
            if (Centerwindow1->isChecked()) CentreOnScreen(*this);
        }
        if (!QApplication::focusWidget()) setFocus(Qt::ActiveWindowFocusReason);
        FormActivate();
    }
    QMainWindow::changeEvent(event);
}

// A desktop without a window manager never activates the window; the first showing then stands
// in for the first activation, so the player is still asked who plays.
void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (Activated || ShownOnce) return;
    ShownOnce = true;
    QTimer::singleShot(500, this, Guarded(this, [this] {
                           // A window that has not painted by now (hidden, or on a display that
                           // paints nothing) keeps its sounds waiting no longer.
                           ReleaseSystemSoundOutput();
                           if (!Activated) FormActivate();
                       }));
}

// A hidden window gets no release of a button held over its field.
void TfrmMain::hideEvent(QHideEvent* event) {
    Game->EndPress();
    QMainWindow::hideEvent(event);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}
