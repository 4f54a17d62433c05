#include "window/uMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMetaObject>
#include <QMouseEvent>
#include <QShowEvent>
#include <QTimer>
#include <QWindowStateChangeEvent>
#include <utility>

#include "dialogs/SoundOptions.h"
#include "dialogs/uHiScore.h"
#include "dialogs/uSelect.h"
#include "platform/MouseParams.h"
#include "platform/Paths.h"
#include "platform/SoundOutput.h"
#include "sound/uSound.h"
#include "window/BevelPanel.h"
#include "window/BuiltInSounds.h"
#include "window/MessageBox.h"
#include "window/PaintBox.h"
#include "window/SpeedButton.h"
#include "window/StatusBar.h"
#include "window/uTimer.h"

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

    const TBuiltInImages& images = BuiltInImages();
    CurrentMinesList = &images.imgMines;
    CurrentNumbersList = &images.imgNumbers;
    CurrentSmilyList = &images.imgSmily;
    imgWAD = &images.imgWAD;

    BuildForm();
    BuildMenu();
    FormCreate();

    // Key preview: the form sees the keys of its controls before they do.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

TfrmMain::~TfrmMain() {
    if (!Closed) FormClose();
    FormDestroy();
}

void TfrmMain::FormCreate() {
    // 1. Counters of the statistics and the analysis verdict start fresh.
    Game->ReleaseCount = 1;
    Game->NotSolvable = false;
    // 2.
    FrameWidth = frameGeometry().width() - width();
    // 3. The game clock ticks on its own thread.
    GameClock = std::make_unique<TMMTimer>();
    GameClock->SetOnTimer([this] { Game->ClockTick(); });
    GameClock->SetInterval(1000);
    // 4.
    SkinsDir = ExeDir() + "SKINS/";
    // 5. GlyphBitmap is a value member; 6. the engine owns the analysis lists.
    ShowFace(Face::Normal);
    // The built-in sounds, before a player's skin can make them current.
    try {
        ReadBuiltInWaves(wlDoom);
    } catch (const std::exception& e) {
        PendingErrors << QString::fromUtf8(e.what());
    }
    // 7 and 8. Every stored player, and the last one made current with its first game. Without a
    // last player the field has no size until the player is chosen at the first activation.
    PlayerList = std::make_unique<TPlayerList>();
    frmScore = std::make_unique<TfrmScore>(this);
    frmSelect = std::make_unique<TfrmSelect>(*PlayerList, *this, this);
    frmSound = std::make_unique<TfrmSound>([this] { return Game->CurrentPlayer; }, this);
    try {
        ShowLastPlayerChoice = PlayerList->StartUp(*this);
    } catch (const std::exception& e) {
        ShowLastPlayerChoice = PlayerList->LastPlayerChoiceNeeded;
        PendingErrors << QString::fromUtf8(e.what());
    }
    if (!Game->CurrentPlayer) {
        ApplyStatusBar();
        LayoutWindow();
    }
    // 9.
    PlayTimer->start();
    // 10. The engine owns the open list and the edge list; the run clock starts at zero.
    Game->RunHours = Game->RunMinutes = Game->RunSeconds = 0;
    pbMinesPaint();
    pbTimePaint();
}

void TfrmMain::ApplyPlayerToWindow() {
    if (Game->CurrentPlayer) ::ApplyPlayerToWindow(*Game->CurrentPlayer, *this);
}

void TfrmMain::SetCurrentPlayer(TPlayer* player) {
    Game->CurrentPlayer = player;
}

void TfrmMain::SetOptionCheck(TOptionItem item, bool checked) {
    QAction* items[] = {Centerwindow1,  Marks1,        Alwaysontop1,     Clicknew1,
                        Showstatusbar1, Open8onstart1, Errorcorrection1, Solveable1};
    items[item]->setChecked(checked);
}

void TfrmMain::ApplyCustomLevel() {
    Game->ApplyCustomLevel();
}

void TfrmMain::SetCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

void TfrmMain::FormActivate() {
    frmScore->Players = PlayerList.get();
    const std::string report = PlayerList->TakeDamageReport();
    if (!report.empty()) PendingNotices << QString::fromStdString(report);
    const bool choose = std::exchange(ShowLastPlayerChoice, false);
    if (!choose && PendingErrors.isEmpty() && PendingNotices.isEmpty()) return;
    // Modal windows open once the activation has been handled, not inside it.
    QMetaObject::invokeMethod(
        this,
        [this, choose] {
            ShowPendingNotices();
            if (choose) Changeplayer1Click();
        },
        Qt::QueuedConnection);
}

void TfrmMain::ShowPendingNotices() {
    for (const QString& error : std::exchange(PendingErrors, {})) ShowErrorBox(this, error);
    for (const QString& notice : std::exchange(PendingNotices, {})) ShowInfoBox(this, notice);
}

void TfrmMain::Changeplayer1Click() {
    ::Changeplayer1Click(*frmSelect);
}

void TfrmMain::Sound1Click() {
    ::Sound1Click(*frmSound);
}

void TfrmMain::Besttimes1Click() {
    frmScore->Players = PlayerList.get();
    ::Besttimes1Click(*frmScore);
}

bool TfrmMain::FormKeyDown(int key) {
    if (key != Qt::Key_Escape) return false;
    // Hides to the tray once the tray exists; until then the window is minimised, which pauses
    // the clock as any minimise does.
    showMinimized();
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
    // An open map is released here once maps can be opened.
}

void TfrmMain::FormDestroy() {
    // The engine frees its own lists; the players go last, after the engine let go of them.
    Game->CurrentPlayer = nullptr;
    frmSound.reset();
    frmSelect.reset();
    frmScore.reset();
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
    // Queued on this window: a call still pending when the window is gone is dropped.
    QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

void TfrmMain::ShowInfo(const std::string& text) {
    ShowInfoBox(this, QString::fromStdString(text));
}

void TfrmMain::PlaySoundEvent(int event) {
    ::PlaySoundEvent(event, DefaultSkinActive, Game->Player(), *CurrentWaveList,
                     SystemSoundOutput());
}

void TfrmMain::RecordBestTime() {
    ::RecordBestTime(*Game, RecordPictureOf(*pnlBla), this);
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

void TfrmMain::Marks1Click() {
    Game->Marks1Click();
    Marks1->setChecked(Game->Player().Marks);
}

void TfrmMain::Clicknew1Click() {
    Game->Clicknew1Click();
    Clicknew1->setChecked(Game->Player().ClickStartsNewGame);
}

void TfrmMain::Errorcorrection1Click() {
    Game->Errorcorrection1Click();
    Errorcorrection1->setChecked(Game->Player().ErrorCorrection);
}

void TfrmMain::Solveable1Click() {
    Game->Solveable1Click();
    Solveable1->setChecked(Game->Player().UseSolveable);
}

void TfrmMain::Alwaysontop1Click() {
    if (TPlayer* player = Game->CurrentPlayer) player->AlwaysOnTop = !player->AlwaysOnTop;
    Alwaysontop1->setChecked(Game->Player().AlwaysOnTop);
    ApplyAlwaysOnTop();
}

// The next three take the item's new check mark (the menu has already inverted it) into the player.
void TfrmMain::Centerwindow1Click() {
    if (TPlayer* player = Game->CurrentPlayer) player->CenterWindow = Centerwindow1->isChecked();
    LayoutWindow();
}

void TfrmMain::Showstatusbar1Click() {
    if (TPlayer* player = Game->CurrentPlayer) player->StatusBar = Showstatusbar1->isChecked();
    Showstatusbar1->setChecked(Game->Player().StatusBar);
    ApplyStatusBar();
    LayoutWindow();
}

void TfrmMain::Open8onstart1Click() {
    if (TPlayer* player = Game->CurrentPlayer) player->OpenChunk = Open8onstart1->isChecked();
    Open8onstart1->setChecked(Game->Player().OpenChunk);
}

// ---- the field's mouse events: cells under the pointer, every button held ----

void TfrmMain::pbGameMouseDown(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    Game->pbGameMouseDown(ShiftOf(event), PixelToCell(p.x()), PixelToCell(p.y()));
}

void TfrmMain::pbGameMouseMove(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    Game->pbGameMouseMove(ShiftOf(event), PixelToCell(p.x()), PixelToCell(p.y()));
}

void TfrmMain::pbGameMouseUp(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    Game->pbGameMouseUp(ShiftOf(event), PixelToCell(p.x()), PixelToCell(p.y()));
}

// ---- window events ----

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    // The menu bar has the keyboard only while the player walks the menu with it: its keys,
    // Escape among them, belong to the menu and are not previewed.
    if (event->type() == QEvent::KeyPress && !qobject_cast<QMenuBar*>(watched)) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this &&
            FormKeyDown(static_cast<QKeyEvent*>(event)->key()))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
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
            Game->PauseClock();
        } else if (!minimised && Minimised) {
            Minimised = false;
            Game->ResumeClock();
        }
    } else if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        if (!Activated) {
            Activated = true;
            FrameWidth = frameGeometry().width() - width();  // the frame is known once shown
        }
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
    QTimer::singleShot(500, this, [this] {
        if (!Activated) FormActivate();
    });
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}
