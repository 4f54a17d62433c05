#include "window/uMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMetaObject>
#include <QMouseEvent>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include "platform/MouseParams.h"
#include "platform/Paths.h"
#include "window/uBevelPanel.h"
#include "window/uMessageBox.h"
#include "window/uPaintBox.h"
#include "window/uSpeedButton.h"
#include "window/uStatusBar.h"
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
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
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
    // 7 and 8. The player whose options the window takes, and the first game.
    SelectBuiltInPlayer();
    // 9.
    PlayTimer->start();
    // 10. The engine owns the open list and the edge list; the run clock starts at zero.
    Game->RunHours = Game->RunMinutes = Game->RunSeconds = 0;
    pbMinesPaint();
    pbTimePaint();
}

// Stands in for the player store: one player named "Player" with a new player's defaults becomes
// current, so the game can be played. The store replaces this with "LastPlayer" and SelectPlayer.
void TfrmMain::SelectBuiltInPlayer() {
    BuiltInPlayer = std::make_unique<TPlayer>("Player");
    Game->CurrentPlayer = BuiltInPlayer.get();
    ApplyPlayerToWindow();
    ShowLastPlayerChoice = false;
}

void TfrmMain::ApplyPlayerToWindow() {
    SetOptionChecks();
    ApplyAlwaysOnTop();
    ApplyStatusBar();
    // The skin comes here once skins exist; until then the built-in sets stay current.
    const TPlayer& player = Game->Player();
    if (player.LastSize == LevelCustom)
        Game->ApplyCustomLevel();
    else if (player.LastSize == LevelIntermediate)
        Game->Intermediate1Click();
    else if (player.LastSize == LevelExpert)
        Game->Expert1Click();
    else
        Game->Beginner1Click();  // also for a stored level the game does not know
    SetCaption();
    SystemMouseParams().Set(player.MouseMetrics);
}

void TfrmMain::FormActivate() {
    // The best-times window and the player selection come with the player store; with a player
    // always current there is nothing to choose yet.
    if (ShowLastPlayerChoice) ShowLastPlayerChoice = false;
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
    // "LastPlayer" and the current player are stored here once the player store exists.
    Game->StopClock();
    GameClock.reset();
    // An open map is released here once maps can be opened.
}

void TfrmMain::FormDestroy() {
    // The engine frees its own lists; the built-in player goes last, after the engine let go of it.
    Game->CurrentPlayer = nullptr;
    BuiltInPlayer.reset();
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

void TfrmMain::ShowInfo(const std::string& text) { ShowInfoBox(this, QString::fromStdString(text)); }

void TfrmMain::PlaySoundEvent(int) {
    // Silent until the sound banks exist.
}

void TfrmMain::RecordBestTime() {
    PlaySoundEvent(seVictory);
    // The won time is entered into the player's table here (with the congratulation and the
    // refreshed "H:" panel) once the best-time tables and their entry window exist.
}

void TfrmMain::SetStatusText(int panel, const std::string& text) {
    sbarMain->SetPanelText(panel, QString::fromStdString(text));
}

void TfrmMain::PlayTimerTimer() { Game->PlayTimerTimer(); }

// ---- menu handlers ----

void TfrmMain::New1Click() { Game->New1Click(); }
void TfrmMain::DumpDEBUGfile1Click() { Game->DumpDebugFile(); }
void TfrmMain::LoadDEBUGfile1Click() {}
void TfrmMain::Beginner1Click() { Game->Beginner1Click(); }
void TfrmMain::Intermediate1Click() { Game->Intermediate1Click(); }
void TfrmMain::Expert1Click() { Game->Expert1Click(); }
void TfrmMain::Exit1Click() { close(); }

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
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this && FormKeyDown(static_cast<QKeyEvent*>(event)->key())) return true;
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

void TfrmMain::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}
