// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls and menu, and how its size follows the field.
#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "widgets/BevelPanel.h"
#include "widgets/DialogFrame.h"
#include "widgets/HandlerGuard.h"
#include "widgets/PaintBox.h"
#include "widgets/SpeedButton.h"
#include "widgets/StatusBar.h"
#include "window/KeyboardPlay.h"
#include "window/MainAccessible.h"
#include "window/uMain.h"

namespace {
constexpr int StatusPanelHeight = 43;  // pnlStatus
constexpr int StatusBarHeight = 19;    // sbarMain
constexpr int StatusBarStretch = 85;   // percent of the normal width
constexpr int CounterWidth = 42, CounterHeight = 25;
constexpr int CounterTop = 9, CounterMargin = 10;
constexpr int ShapeSize = 24, ShapeTop = 10;
constexpr int ButtonSize = 22, ButtonTop = 11;
// Between each counter and the face on the narrowest window: the space they keep on a Beginner
// field, the narrowest of the specified layouts.
constexpr int CounterFaceGap = 6;

template <typename T>
T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
}  // namespace

void TfrmMain::BuildForm() {
    pnlBla = Named(new TBevelPanel(this), "pnlBla");
    pnlBla->SetBevel(TBevelCut::Raised, TBevelCut::None, 3, 3);
    setCentralWidget(pnlBla);

    pnlStatus = Named(new TBevelPanel(pnlBla), "pnlStatus");
    pnlStatus->SetBevel(TBevelCut::None, TBevelCut::Lowered, 2, 3);

    bvlMines = Named(new TBevelPanel(pnlStatus), "bvlMines");
    bvlMines->SetBevel(TBevelCut::Lowered, TBevelCut::None, 1, 0);
    bvlMines->setGeometry(CounterMargin, CounterTop, CounterWidth, CounterHeight);
    pbMines = Named(new TPaintBox(bvlMines), "pbMines");
    pbMines->setGeometry(bvlMines->ClientRect());

    shpStart = Named(new TShape(pnlStatus), "shpStart");
    shpStart->setGeometry(0, ShapeTop, ShapeSize, ShapeSize);
    btnStart = Named(new TSpeedButton(pnlStatus), "btnStart");
    btnStart->setGeometry(0, ButtonTop, ButtonSize, ButtonSize);
    connect(btnStart, &QAbstractButton::clicked, this, Guarded(this, [this] { New1Click(); }));

    bvlTime = Named(new TBevelPanel(pnlStatus), "bvlTime");
    bvlTime->SetBevel(TBevelCut::Lowered, TBevelCut::None, 1, 0);
    bvlTime->setGeometry(0, CounterTop, CounterWidth, CounterHeight);
    pbTime = Named(new TPaintBox(bvlTime), "pbTime");
    pbTime->setGeometry(bvlTime->ClientRect());

    pnlGame = Named(new TBevelPanel(pnlBla), "pnlGame");
    pnlGame->SetBevel(TBevelCut::None, TBevelCut::Lowered, 3, 3);
    pbGame = Named(new TPaintBox(pnlGame), "pbGame");
    pbGame->OnMouseDown =
        Guarded<QMouseEvent*>(this, [this](QMouseEvent* e) { pbGameMouseDown(e); });
    pbGame->OnMouseMove =
        Guarded<QMouseEvent*>(this, [this](QMouseEvent* e) { pbGameMouseMove(e); });
    pbGame->OnMouseUp = Guarded<QMouseEvent*>(this, [this](QMouseEvent* e) { pbGameMouseUp(e); });
    Access =
        std::make_unique<TMainAccessible>(*Game, *pbGame, *pbMines, *pbTime, *btnStart, *pnlStatus);

    // The field, the counters and the face are a picture of the board, not text: a right-to-left
    // language leaves them as they are (the menus and dialogs around them follow it).
    pnlStatus->setLayoutDirection(Qt::LeftToRight);
    pnlGame->setLayoutDirection(Qt::LeftToRight);

    sbarMain = Named(new TStatusBar(pnlBla), "sbarMain");
    sbarMain->resize(sbarMain->width(), StatusBarHeight);
    // The panels are narrow; a condensed face of the window's font lets their usual texts fit.
    QFont narrow = font();
    narrow.setStretch(StatusBarStretch);
    sbarMain->setFont(narrow);
    sbarMain->SetPanels({{34, {}},
                         {38, {}},
                         {60, QStringLiteral("00:00:00")},
                         //: Status bar before the first second of play: efficiency in percent.
                         {70, tr("Eff: 90%")},
                         //: Status bar before the first second of play: estimated seconds left.
                         {160, tr("ETA: 999")}});

    PlayTimer = Named(new QTimer(this), "PlayTimer");
    PlayTimer->setInterval(1000);
    connect(PlayTimer, &QTimer::timeout, this, Guarded(this, [this] { PlayTimerTimer(); }));

    for (TPaintBox* box : {pbMines, pbTime}) {
        box->SetCanvasSize(box->width(), box->height());
        box->Canvas.fill(Qt::black);
    }
}

void TfrmMain::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mnuMain"));
    // Each item carries its name; an item without a handler belongs to a feature not yet built
    // and stays disabled.
    auto item = [this](QMenu* menu, const char* name, const char* caption, QKeySequence shortcut,
                       void (TfrmMain::*handler)(), bool checkable = false) {
        QAction* action = menu->addAction(tr(caption));
        action->setObjectName(QString::fromLatin1(name));
        if (!shortcut.isEmpty()) action->setShortcut(shortcut);
        action->setCheckable(checkable);
        if (handler)
            connect(action, &QAction::triggered, this,
                    Guarded(this, [this, handler] { (this->*handler)(); }));
        else
            action->setEnabled(false);
        addAction(action);  // shortcuts work while the menu is closed
        return action;
    };
    auto separator = [](QMenu* menu) { menu->addSeparator(); };

    Game1 = Named(bar->addMenu(tr("&Game")), "Game1");
    New1 = item(Game1, "New1", QT_TR_NOOP("&New"), QKeySequence(Qt::Key_F2), &TfrmMain::New1Click);
    Replaythisboard1 = item(Game1, "Replaythisboard1", QT_TR_NOOP("&Replay this board"),
                            QKeySequence(Qt::CTRL | Qt::Key_R), &TfrmMain::Replaythisboard1Click);
    // Shown as offered only once there is a board to play again; the shortcut asks the game,
    // which does nothing without one.
    Pause1 = item(Game1, "Pause1", QT_TR_NOOP("Pa&use"), QKeySequence(Qt::Key_P),
                  &TfrmMain::Pause1Click, true);
    Pause1->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
    // Both shown as offered only when they can act; their shortcuts ask the game, which does
    // nothing when they cannot.
    connect(Game1, &QMenu::aboutToShow, this, [this] {
        Replaythisboard1->setEnabled(Game->CanReplay());
        Pause1->setEnabled(Game->CanPause() || Game->Paused());
        Pause1->setChecked(Game->Paused());
    });
    connect(Game1, &QMenu::aboutToHide, this, [this] {
        Replaythisboard1->setEnabled(true);
        Pause1->setEnabled(true);
    });
    Changeplayer1 = item(Game1, "Changeplayer1", QT_TR_NOOP("Change &player..."),
                         QKeySequence(Qt::Key_F3), &TfrmMain::Changeplayer1Click);
    OpenWAD1 = item(Game1, "OpenWAD1", QT_TR_NOOP("&Open WAD..."),
                    QKeySequence(Qt::CTRL | Qt::Key_W), &TfrmMain::OpenWAD1Click);
    CloseWAD1 = item(Game1, "CloseWAD1", QT_TR_NOOP("Clo&se WAD"), {}, &TfrmMain::CloseWAD1Click);
    // Offered under "<Doom>" only (ApplySkin).
    OpenWAD1->setEnabled(false);
    CloseWAD1->setEnabled(false);
    separator(Game1);
    DumpDEBUGfile1 = item(Game1, "DumpDEBUGfile1", QT_TR_NOOP("&Dump DEBUG file"), {},
                          &TfrmMain::DumpDEBUGfile1Click);
    LoadDEBUGfile1 = item(Game1, "LoadDEBUGfile1", QT_TR_NOOP("&Load DEBUG file"), {},
                          &TfrmMain::LoadDEBUGfile1Click);
    LoadDEBUGfile1->setVisible(false);
    separator(Game1);
    Beginner1 = item(Game1, "Beginner1", QT_TR_NOOP("&Beginner"),
                     QKeySequence(Qt::CTRL | Qt::Key_B), &TfrmMain::Beginner1Click, true);
    Intermediate1 = item(Game1, "Intermediate1", QT_TR_NOOP("&Intermediate"),
                         QKeySequence(Qt::CTRL | Qt::Key_I), &TfrmMain::Intermediate1Click, true);
    Expert1 = item(Game1, "Expert1", QT_TR_NOOP("&Expert"), QKeySequence(Qt::CTRL | Qt::Key_E),
                   &TfrmMain::Expert1Click, true);
    Custom1 = item(Game1, "Custom1", QT_TR_NOOP("&Custom..."), QKeySequence(Qt::CTRL | Qt::Key_C),
                   &TfrmMain::Custom1Click, true);
    // One group whose marks the level operations set; check marks, not radio dots, as the
    // other options show.
    LevelGroup = new QActionGroup(this);
    LevelGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (QAction* level : {Beginner1, Intermediate1, Expert1, Custom1})
        LevelGroup->addAction(level);
    Beginner1->setChecked(true);
    separator(Game1);
    Marks1 = item(Game1, "Marks1", QT_TR_NOOP("&Marks (?)"), {}, &TfrmMain::Marks1Click, true);
    separator(Game1);
    Besttimes1 = item(Game1, "Besttimes1", QT_TR_NOOP("Best &Times..."),
                      QKeySequence(Qt::CTRL | Qt::Key_T), &TfrmMain::Besttimes1Click);
    Statistics1 = item(Game1, "Statistics1", QT_TR_NOOP("St&atistics..."),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), &TfrmMain::Statistics1Click);
    separator(Game1);
    Exit1 = item(Game1, "Exit1", QT_TR_NOOP("E&xit"), {}, &TfrmMain::Exit1Click);

    Options1 = Named(bar->addMenu(tr("&Options")), "Options1");
    Skins1 = item(Options1, "Skins1", QT_TR_NOOP("&Skins..."), QKeySequence(Qt::CTRL | Qt::Key_S),
                  &TfrmMain::Skins1Click);
    Sound1 = item(Options1, "Sound1", QT_TR_NOOP("Soun&d..."), QKeySequence(Qt::CTRL | Qt::Key_D),
                  &TfrmMain::Sound1Click);
    Systemtray1 = item(Options1, "Systemtray1", QT_TR_NOOP("System &tray..."), {},
                       &TfrmMain::Systemtray1Click);
    separator(Options1);
    Clicknew1 = item(Options1, "Clicknew1", QT_TR_NOOP("Double&click for new game"), {},
                     &TfrmMain::Clicknew1Click, true);
    Alwaysontop1 = item(Options1, "Alwaysontop1", QT_TR_NOOP("&Always on top"), {},
                        &TfrmMain::Alwaysontop1Click, true);
    Centerwindow1 = item(Options1, "Centerwindow1", QT_TR_NOOP("Center &window"), {},
                         &TfrmMain::Centerwindow1Click, true);
    Showstatusbar1 = item(Options1, "Showstatusbar1", QT_TR_NOOP("Show status &bar"), {},
                          &TfrmMain::Showstatusbar1Click, true);
    Open8onstart1 = item(Options1, "Open8onstart1", QT_TR_NOOP("&Open 5% on start"), {},
                         &TfrmMain::Open8onstart1Click, true);
    Errorcorrection1 = item(Options1, "Errorcorrection1", QT_TR_NOOP("E&rror correction"), {},
                            &TfrmMain::Errorcorrection1Click, true);
    Solveable1 = item(Options1, "Solveable1", QT_TR_NOOP("Sa&ve if not solveable"), {},
                      &TfrmMain::Solveable1Click, true);
    Noguessing1 = item(Options1, "Noguessing1", QT_TR_NOOP("&No guessing"), {},
                       &TfrmMain::Noguessing1Click, true);
    Zoom1 = Named(Options1->addMenu(tr("&Zoom")), "Zoom1");
    Zoom100 = item(Zoom1, "Zoom100", QT_TR_NOOP("&100%"), QKeySequence(Qt::CTRL | Qt::Key_0),
                   nullptr, true);
    Zoom200 = item(Zoom1, "Zoom200", QT_TR_NOOP("&200%"), {}, nullptr, true);
    Zoom300 = item(Zoom1, "Zoom300", QT_TR_NOOP("&300%"), {}, nullptr, true);
    Zoom400 = item(Zoom1, "Zoom400", QT_TR_NOOP("&400%"), {}, nullptr, true);
    int percent = 100;
    for (QAction* zoom : {Zoom100, Zoom200, Zoom300, Zoom400}) {
        zoom->setEnabled(true);
        connect(zoom, &QAction::triggered, this,
                Guarded(this, [this, percent] { SetZoom(percent); }));
        percent += 100;
    }
    separator(Zoom1);
    Zoomin1 = item(Zoom1, "Zoomin1", QT_TR_NOOP("Zoom &in"), QKeySequence(Qt::CTRL | Qt::Key_Plus),
                   &TfrmMain::Zoomin1Click);
    Zoomin1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus),
                           QKeySequence(Qt::CTRL | Qt::Key_Equal),
                           QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)});
    Zoomout1 = item(Zoom1, "Zoomout1", QT_TR_NOOP("Zoom &out"),
                    QKeySequence(Qt::CTRL | Qt::Key_Minus), &TfrmMain::Zoomout1Click);
    Zoomout1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Minus),
         QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)});
    Zoom100->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_0),
                           QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0)});
    separator(Options1);
    Exportplayersdata1 = item(Options1, "Exportplayersdata1", QT_TR_NOOP("&Export players data..."),
                              {}, &TfrmMain::Exportplayersdata1Click);
    Importplayersdata1 = item(Options1, "Importplayersdata1", QT_TR_NOOP("&Import players data..."),
                              {}, &TfrmMain::Importplayersdata1Click);
    separator(Options1);
    Configuremouse1 = item(Options1, "Configuremouse1", QT_TR_NOOP("Configure mouse..."), {},
                           &TfrmMain::Configuremouse1Click);

    Help1 = Named(bar->addMenu(tr("&Help")), "Help1");
    HelpTopics1 =
        item(Help1, "HelpTopics1", QT_TR_NOOP("&Help Topics"), {}, &TfrmMain::HelpTopics1Click);
    separator(Help1);
    AboutKestrove1 = item(Help1, "AboutKestrove1", QT_TR_NOOP("&About Kestrove"), {},
                          &TfrmMain::AboutKestrove1Click);
}

int TfrmMain::FieldClientWidth(int columns) const {
    return pbGame->Zoom() * 16 * columns + 2 * pnlBla->FrameInset() + 2 * pnlGame->FrameInset();
}

int TfrmMain::FieldClientHeight(int rows) const {
    return pbGame->Zoom() * (16 * rows + StatusPanelHeight) + 2 * pnlBla->FrameInset() +
           2 * pnlGame->FrameInset() + (Player().StatusBar ? StatusBarHeight : 0);
}

int TfrmMain::MinClientWidth() const {
    // Both counters with their margins and the face between them, as far apart as on Beginner.
    const int counters =
        2 * pnlBla->FrameInset() +
        pbGame->Zoom() * (2 * (CounterMargin + CounterWidth + CounterFaceGap) + ShapeSize);
    // The menu titles on one line, none behind the menu bar's extension button.
    const QMenuBar* bar = menuBar();
    int titles = 0;
    for (QAction* title : bar->actions())
        if (title->isVisible()) titles = std::max(titles, bar->actionGeometry(title).right() + 1);
    titles += bar->style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar);
    return std::max(counters, titles);
}

int TfrmMain::WindowClientWidth(int columns) const {
    return std::max(FieldClientWidth(columns), MinClientWidth());
}

int TfrmMain::MenuBarHeight(int width) const {
    const int height = menuBar()->heightForWidth(width);
    return height > 0 ? height : menuBar()->sizeHint().height();
}

QSize TfrmMain::FramedSize(int columns, int rows) const {
    const int width = WindowClientWidth(columns);
    // The frame's parts: its outer size minus the window's own.
    const QSize frame = frameGeometry().size() - geometry().size();
    return {width + frame.width(), MenuBarHeight(width) + FieldClientHeight(rows) + frame.height()};
}

// pnlStatus at the top, sbarMain at the bottom when shown, pnlGame in what is left, pbGame
// filling pnlGame. A field narrower than the window sits in its middle.
void TfrmMain::AlignControls() {
    const QRect client = pnlBla->ClientRect();
    const int statusHeight = pnlStatus->Zoom * StatusPanelHeight;
    pnlStatus->setGeometry(client.left(), client.top(), client.width(), statusHeight);
    int bottom = client.top() + client.height();
    if (!sbarMain->isHidden()) {
        bottom -= StatusBarHeight;
        sbarMain->setGeometry(client.left(), bottom, client.width(), StatusBarHeight);
    }
    const int gameTop = client.top() + statusHeight;
    const int gameWidth =
        std::min(client.width(), FieldClientWidth(ShownColumns()) - 2 * pnlBla->FrameInset());
    pnlGame->setGeometry(client.left() + (client.width() - gameWidth) / 2, gameTop, gameWidth,
                         std::max(bottom - gameTop, 0));
    pbGame->setGeometry(pnlGame->ClientRect());
}

// Until a player is chosen the field has no size; the window then keeps the look of an empty
// Beginner field instead of shrinking to its frame.
int TfrmMain::ShownColumns() const {
    return !Current() && Game->FieldWidth() == 0 ? 8 : Game->FieldWidth();
}

int TfrmMain::FieldRows() const {
    return !Current() && Game->FieldWidth() == 0 ? 8 : Game->FieldHeight();
}

void TfrmMain::LayoutWindow() {
    LayoutClient();
    // The menu bar may wrap on a narrow window: that changes the window's height, never the
    // client area below it.
    setFixedSize(pnlBla->width(), MenuBarHeight(pnlBla->width()) + pnlBla->height());
    if (Centerwindow1->isChecked())
        CentreOnScreen(*this);
    else
        KeepOnScreen();
}

void TfrmMain::LayoutClient() {
    // A narrow field gets the width the counters, the face and the menu titles need.
    pnlBla->setFixedSize(WindowClientWidth(ShownColumns()), FieldClientHeight(FieldRows()));
    AlignControls();
    if (pbGame->SetCanvasSize(16 * Game->FieldWidth(), 16 * Game->FieldHeight())) pbGamePaint();
    if (Keyboard) Keyboard->FieldResized();
    Access->FieldChanged();

    const int zoom = pbGame->Zoom();
    shpStart->move(pnlStatus->width() / 2 - shpStart->width() / 2, zoom * ShapeTop);
    btnStart->move(pnlStatus->width() / 2 - btnStart->width() / 2, zoom * ButtonTop);
    bvlTime->move(pnlStatus->width() - bvlTime->width() - zoom * CounterMargin, zoom * CounterTop);
}

// A window grown past the screen's right or bottom edge moves back onto it, as far as it fits.
void TfrmMain::KeepOnScreen() {
    if (!isVisible()) return;
    const QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!display) return;
    const QRect area = display->geometry();
    const QRect frame(frameGeometry().topLeft(), FramedSize(ShownColumns(), FieldRows()));
    const int left =
        std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top()) move(left, top);
}

void TfrmMain::ApplyAlwaysOnTop() {
    const bool onTop = Player().AlwaysOnTop;
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown) show();  // changing the flags hides the window
}

void TfrmMain::ApplyStatusBar() {
    sbarMain->setVisible(Player().StatusBar);
    AlignControls();
}

void TfrmMain::SetCaption() {
    const TPlayer* player = Current();
    //: The main window's caption while a player plays; %1: the player's name.
    setWindowTitle(player ? tr("%1 - Kestrove").arg(QString::fromStdString(player->Name))
                          : QStringLiteral("Kestrove"));
}

void TfrmMain::SetLevelChecks(int level) {
    QAction* items[4] = {Beginner1, Intermediate1, Expert1, Custom1};
    for (int i = 0; i < 4; ++i) items[i]->setChecked(i == level);
}

// ---- zoom ----

int TfrmMain::Zoom() const {
    return ZoomFactor(Player());
}

void TfrmMain::ZoomControls(int zoom) {
    for (TBevelPanel* panel : {pnlBla, pnlStatus, bvlMines, bvlTime, pnlGame}) {
        panel->Zoom = zoom;
        panel->update();
    }
    for (TPaintBox* box : {pbMines, pbTime, pbGame}) box->SetZoom(zoom);
    btnStart->Zoom = shpStart->Zoom = zoom;
    bvlMines->setGeometry(zoom * CounterMargin, zoom * CounterTop, zoom * CounterWidth,
                          zoom * CounterHeight);
    bvlTime->resize(zoom * CounterWidth, zoom * CounterHeight);
    pbMines->setGeometry(bvlMines->ClientRect());
    pbTime->setGeometry(bvlTime->ClientRect());
    shpStart->resize(zoom * ShapeSize, zoom * ShapeSize);
    btnStart->resize(zoom * ButtonSize, zoom * ButtonSize);
    btnStart->update();
    shpStart->update();
}

void TfrmMain::ApplyZoom() {
    const int zoom = Zoom();
    QAction* items[4] = {Zoom100, Zoom200, Zoom300, Zoom400};
    for (int i = 0; i < 4; ++i) items[i]->setChecked(i + 1 == zoom);
    ZoomControls(zoom);
    LayoutWindow();
}

void TfrmMain::SetZoom(int percent) {
    if (TPlayer* player = Current()) player->Zoom = percent;
    ApplyZoom();
}

void TfrmMain::Zoomin1Click() {
    SetZoom(100 * std::min(Zoom() + 1, 4));
}

void TfrmMain::Zoomout1Click() {
    SetZoom(100 * std::max(Zoom() - 1, 1));
}
