// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the field, the two counters, the face, the status bar and the menu. It owns
// the engine and is its host: the engine decides, the window draws and forwards input.
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Game.h"
#include "players/PlayerList.h"
#include "skins/Skin.h"
#include "wad/MapField.h"
#include "widgets/FileDialog.h"
#include "widgets/ImageList.h"

class QAction;
class QActionGroup;
class QFileDialog;
class QMenu;
class QMouseEvent;
class QTimer;
class TBevelPanel;
class TMMTimer;
class TPaintBox;
class TShape;
class TSpeedButton;
class TStatusBar;
class TCustomFieldHost;
class TTrayIcon;
class TfrmAbout;
class TfrmHelp;
class TfrmCustom;
class TfrmMAP;
class TfrmScore;
class TfrmStatistics;
class TfrmSelect;
class TfrmSound;
class TfrmSkins;
class TfrmSystemtray;
class TKeyboardPlay;
class TMainAccessible;

class TfrmMain : public QMainWindow, public TGameHost, private TSkinHost {
    Q_OBJECT
    friend class TMainWindowProbe;  // the tests' view of the window's state

public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The engine the window hosts and the player store it applies.
    TGame& game() { return *Game; }
    TPlayerList& players() { return *PlayerList; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The options of the menu: the item, the player's field it shows, and what the window
    // does when it changes. In the order selecting a player sets their check marks.
    struct TOptionToggle {
        QAction* TfrmMain::*Item;
        bool TPlayer::*Field;
        void (TfrmMain::*Apply)();
    };
    static const TOptionToggle OptionToggles[9];
    // What the custom field window measures against the screen.
    class TMainFieldHost;

    // The other windows, each made when first asked for: making them all would cost the start-up
    // more than the main window itself.
    TfrmScore& scoreWindow();
    TfrmStatistics& statisticsWindow();
    TfrmSelect& selectWindow();
    TfrmCustom& customWindow();
    TfrmSystemtray& systemtrayWindow();
    TfrmAbout& aboutWindow();
    // The game's own window for the help text, made when the desktop first cannot show it.
    TfrmHelp& helpWindow();
    TfrmMAP& mapWindow();
    TfrmSkins& skinsWindow();
    TfrmSound& soundWindow();

    // ---- the form ----
    TBevelPanel* pnlBla = nullptr;
    TBevelPanel* pnlStatus = nullptr;
    TBevelPanel* bvlMines = nullptr;
    TPaintBox* pbMines = nullptr;
    TShape* shpStart = nullptr;
    TSpeedButton* btnStart = nullptr;
    TBevelPanel* bvlTime = nullptr;
    TPaintBox* pbTime = nullptr;
    TBevelPanel* pnlGame = nullptr;
    TPaintBox* pbGame = nullptr;
    TStatusBar* sbarMain = nullptr;
    QTimer* PlayTimer = nullptr;
    TTrayIcon* trayicon = nullptr;  // shown only while the window is hidden in the tray
    QFileDialog* od = nullptr;      // "Open WAD file", made on first use (WadFileDialog)
    QFileDialog* WadFileDialog();
    // The cell cursor and the keys that play on its cell.
    std::unique_ptr<TKeyboardPlay> Keyboard;

    // ---- the menu ----
    QMenu* Game1 = nullptr;
    QAction *New1, *Replaythisboard1, *Pause1, *Changeplayer1, *OpenWAD1, *CloseWAD1,
        *DumpDEBUGfile1, *LoadDEBUGfile1;
    QAction *Beginner1, *Intermediate1, *Expert1, *Custom1, *Marks1, *Besttimes1, *Statistics1,
        *Exit1;
    QMenu* Options1 = nullptr;
    QAction *Skins1, *Sound1, *Systemtray1, *Clicknew1, *Alwaysontop1, *Centerwindow1,
        *Showstatusbar1;
    QAction *Open8onstart1, *Errorcorrection1, *Solveable1, *Noguessing1, *Exportplayersdata1,
        *Importplayersdata1;
    QAction* Configuremouse1;
    QMenu* Zoom1 = nullptr;
    QAction *Zoom100, *Zoom200, *Zoom300, *Zoom400, *Zoomin1, *Zoomout1;
    QMenu* Help1 = nullptr;
    QAction *HelpTopics1, *AboutKestrove1;

    // ---- the players data dialogs: no question before an existing file, which need not exist
    TFileDialog sdExport{TFileDialog::dkSave, QStringLiteral("sdExport"), QStringLiteral("INI"),
                         IniFileFilter()};
    TFileDialog odIMport{TFileDialog::dkOpen, QStringLiteral("odIMport"), QStringLiteral("INI"),
                         IniFileFilter()};
    // "INI files|*.INI|All files|*.*" in the player's language.
    static QString IniFileFilter();

    QImage GlyphBitmap;  // the face last given to the start button
    // The applied skin: the lists the field, counters and face are drawn with, the waves, the
    // colour, and the SKINS folders the skins window lists.
    TSkin Skin;
    bool ShowLastPlayerChoice = false;

    // Client size (below the menu bar) that a field of n columns or rows needs.
    int FieldClientWidth(int columns) const;
    int FieldClientHeight(int rows) const;
    // The narrowest client area at which the two counters, the face and the menu titles fit
    // beside each other; a narrower field is centred in it.
    int MinClientWidth() const;
    // The client width the window takes for a field of n columns.
    int WindowClientWidth(int columns) const;
    // The whole window for a field, as the window manager frames it: the client area, the menu
    // bar, the title bar and the borders (as far as the window manager has told them).
    QSize FramedSize(int columns, int rows) const;

    // Makes the named player current through the store and applies it; false (and nothing
    // changed) for a name that selects nobody.
    bool SelectPlayer(const std::string& name);
    // Applies the current player to the window, in this order: the option check marks, always-on-
    // top, the status bar, the skin, the level (which starts a game), the caption and the pointer
    // parameters.
    void ApplyPlayerToWindow();
    void ApplyAlwaysOnTop();
    void ApplyStatusBar();
    void ApplySkin();
    void ApplyCustomLevel();
    // "Kestrove", or the current player's name followed by " - Kestrove".
    void SetCaption();

    // ---- paint handlers: each redraws its canvas under the canvas's lock ----
    void pbGamePaint();
    void pbMinesPaint();
    void pbTimePaint();

    // ---- TGameHost ----
    void DrawTile(int c, int r, int tile, bool fromWadSet) override;
    void DrawFaceOnField(int c, int r, int face) override;
    void RepaintField() override;
    void RepaintMines() override;
    void RepaintTime() override;
    void ShowFace(int face) override;
    void SetStatusText(int panel, const std::string& text) override;
    void PlaySoundEvent(int event) override;
    void ShowInfo(const std::string& text) override;
    void SetLevelChecks(int level) override;
    void LayoutWindow() override;
    void RecordBestTime() override;
    void GameEnded(bool won) override;
    bool StartGameClock() override;
    void StopGameClock() override;
    void PostToWindowThread(std::function<void()> fn) override;
    TPlayerSettings* CurrentPlayer() const override;
    bool WadOpen() const override;
    void ShapeFieldFromMap(TGame& game) override;

    // ---- the open WAD map ----
    TOpenMap OpenMap;
    // Opens the file, lets the player choose a map (the map window when there are several) and
    // selects the custom level at the map's size; a refused file is reported and leaves no map
    // open.
    void OpenWadFile(const std::string& fileName);
    // What the screen leaves for the window, for the field size of a map.
    TMapScreen MapScreen() const;

    // The store's current player, or nullptr before one is chosen; Player() gives a new player's
    // defaults then.
    TPlayer* Current() const;
    const TPlayer& Player() const;

    // ---- menu and form handlers ----
    void New1Click();
    void Replaythisboard1Click();
    void Pause1Click();
    void Skins1Click();
    void Changeplayer1Click();
    void DumpDEBUGfile1Click();
    void LoadDEBUGfile1Click();
    void OpenWAD1Click();
    void CloseWAD1Click();
    void Beginner1Click();
    void Intermediate1Click();
    void Expert1Click();
    void Marks1Click();
    void Besttimes1Click();
    void Statistics1Click();
    void Exit1Click();
    void Clicknew1Click();
    void Alwaysontop1Click();
    void Centerwindow1Click();
    void Showstatusbar1Click();
    void Open8onstart1Click();
    void Errorcorrection1Click();
    void Solveable1Click();
    void Noguessing1Click();
    void Sound1Click();
    void Exportplayersdata1Click();
    void Importplayersdata1Click();
    // One of the eight options: flips the player's field, sets the item's check mark from it and
    // runs what the option changes in the window.
    void ToggleOption(QAction* TfrmMain::*item);
    void ShowStatusBarAndLayout();
    // ---- zoom: the field, the counters, the face and the bevels at a whole factor ----
    // The current player's factor, 1 to 4.
    int Zoom() const;
    // Stores the zoom (percent) with the player and lays the window out at it.
    void SetZoom(int percent);
    void Zoomin1Click();
    void Zoomout1Click();
    // Gives the controls the factor and their sizes at it, then lays the window out.
    void ApplyZoom();
    void ZoomControls(int zoom);
    // The client area and its controls at the controls' factor, the window left as it is.
    void LayoutClient();

    // ---- the tray, the custom field, help, the mouse settings, About ----
    void HideToTray();
    void trayiconClick(Qt::MouseButton button);
    void PauseClock();
    void ResumeClock();
    void Custom1Click();
    void Systemtray1Click();
    void HelpTopics1Click();
    void Configuremouse1Click();
    void AboutKestrove1Click();
    // While the window is in the tray: brings it back should the tray have gone away.
    void WatchTray();
    // The desktop's pointer settings program that Configuremouse1Click runs; empty when none.
    std::function<std::vector<std::string>()> FindMouseSettings;

    void pbGameMouseDown(QMouseEvent* event);
    void pbGameMouseMove(QMouseEvent* event);
    void pbGameMouseUp(QMouseEvent* event);

    void FormCreate();
    void FormActivate();
    // Returns true when the key was handled here and goes no further.
    bool FormKeyDown(int key);
    void FormClose();
    void FormDestroy();

    // ---- TSkinHost ----
    void EnableOpenWad(bool enabled) override;
    void EnableCloseWad(bool enabled) override;
    void CloseWad() override;
    void ShowSkinColor(const QColor& color) override;
    void RedrawSkin() override;
    void ReportSkinError(const std::string& text) override;

    void BuildForm();
    void BuildMenu();
    // Key preview for a window made after the form: it and its controls, as the form's own.
    void PreviewKeysOf(QWidget* window);
    // One of the other windows, made with `args` the first time it is asked for, its keys
    // previewed as the form's.
    template <class TWindow, class... TArgs>
    TWindow& MadeOnFirstUse(std::unique_ptr<TWindow>& window, TArgs&&... args) {
        if (!window) {
            window = std::make_unique<TWindow>(std::forward<TArgs>(args)...);
            PreviewKeysOf(window.get());
        }
        return *window;
    }
    void AlignControls();
    // The columns the window is laid out for: the field's, or Beginner's before there is one.
    int ShownColumns() const;
    int FieldRows() const;
    void KeepOnScreen();
    // The menu bar's height on a window of this client width.
    int MenuBarHeight(int width) const;
    // Notices gathered before the window could show them (a damaged store, a failed start-up),
    // shown at the next activation.
    void ShowPendingNotices();
    void DrawCounter(TPaintBox& box, std::int64_t value);
    void PlayTimerTimer();
    // The form takes the keyboard back from a menu bar that has left its keyboard mode but kept
    // the focus (it had no widget to give it back to).
    void TakeFocusFromIdleMenuBar();
    void CreateShellWindows();
    // The help text in the game's own window, brought to the front.
    void ShowHelpText(const QString& fileName);

    std::unique_ptr<TGame> Game;
    // What assistive technology reads of the field, the counters and the face; ends before the
    // game it reads.
    std::unique_ptr<TMainAccessible> Access;
    std::unique_ptr<TMMTimer> GameClock;
    std::unique_ptr<TPlayerList> PlayerList;
    std::unique_ptr<TfrmScore> frmScore;
    std::unique_ptr<TfrmStatistics> frmStatistics;
    std::unique_ptr<TfrmSelect> frmSelect;
    std::unique_ptr<TCustomFieldHost> CustomHost;
    std::unique_ptr<TfrmCustom> frmCustom;
    std::unique_ptr<TfrmAbout> frmAbout;
    std::unique_ptr<TfrmHelp> frmHelp;
    std::unique_ptr<TfrmSystemtray> frmSystemtray;
    QTimer* TrayWatch = nullptr;  // brings the window back should the tray go away meanwhile
    QPoint TrayReturnPosition;    // the client area's place when the window went into the tray
    std::unique_ptr<TfrmSound> frmSound;
    std::unique_ptr<TfrmMAP> frmMAP;
    std::unique_ptr<TfrmSkins> frmSkins;
    QStringList PendingErrors, PendingNotices;
    QActionGroup* LevelGroup = nullptr;
    std::vector<const QImage*> ShownTiles;  // pbGamePaint's tile of every cell, reused
    // The press that resumed a paused game: it and its release go no further.
    bool ResumingPress = false;
    bool Minimised = false;  // the clock is paused while the window is minimised
    bool Closed = false;
    bool Activated = false;
    bool ShownOnce = false;
    bool PaintedOnce = false;
    qint64 LastForcedPaint = 0;  // ms; keeps the placement loop's forced paints to a frame rate
};
