// SPDX-License-Identifier: GPL-3.0-or-later
// Applying the current player's skin to the main window: tiles, faces, digits, sounds and the
// background colour; and the skins window that chooses it.
#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QPalette>
#include <QStringList>
#include <filesystem>
#include <system_error>
#include <utility>

#include "dialogs/uSkins.h"
#include "skinfiles/SkinFolder.h"
#include "skins/SkinImages.h"
#include "sound/BuiltInSounds.h"
#include "widgets/BevelPanel.h"
#include "widgets/MessageBox.h"
#include "widgets/SpeedButton.h"
#include "widgets/StatusBar.h"
#include "window/uMain.h"

namespace {
// The palette the game's windows are drawn with; system colours are looked up in it.
const QPalette& GamePalette() {
    static const QPalette palette(Classic::BtnFace);
    return palette;
}
}  // namespace

void TfrmMain::ApplySkin() {
    OpenWAD1->setEnabled(false);
    // An open map goes first; the new game it starts still sounds like the old skin.
    CloseWAD1Click();
    CloseWAD1->setEnabled(false);
    DefaultSkinActive = false;

    const TBuiltInImages& images = BuiltInImages();
    const std::string& name = Player().SkinName;
    InvalidStrips.clear();
    switch (SkinKindOf(name)) {
        case TSkinKind::Default:
            CurrentSmilyList = &images.imgSmily;
            CurrentMinesList = &images.imgMines;
            CurrentNumbersList = &images.imgNumbers;
            DefaultSkinActive = true;
            SetSkinColor(ButtonFaceColorValue);
            break;
        case TSkinKind::Doom:
            CurrentSmilyList = &images.imgSmilyDoom;
            CurrentMinesList = &images.imgMinesDoom;
            CurrentNumbersList = &images.imgNumbers;
            ReadDoomBank();
            CurrentWaveList = &wlDoom;
            OpenWAD1->setEnabled(true);
            CloseWAD1->setEnabled(true);
            SetSkinColor(ButtonFaceColorValue);
            break;
        case TSkinKind::Folder: {
            LoadSkinBitmap(16, 16, 16, images.imgMines, CurrentMinesList, imgSkinMine, "MINES");
            LoadSkinBitmap(17, 18, 5, images.imgSmily, CurrentSmilyList, imgSkinSmile, "SMILES");
            LoadSkinBitmap(13, 23, 12, images.imgNumbers, CurrentNumbersList, imgSkinNum,
                           "NUMBERS");
            const std::string folder = SkinFolderPath(SkinsDirs, name);
            wlSkin.Clear();
            DefaultSkinActive = false;
            for (const char* file : SkinWaveFiles) AddSkinWave(SkinFilePath(folder, file));
            CurrentWaveList = &wlSkin;
            SetSkinColor(ReadSkinColorValue(SkinFilePath(folder, SkinColorFile)));
            break;
        }
    }

    RepaintField();
    // The counters take the new digits at once rather than at their next change.
    RepaintMines();
    RepaintTime();
    ShowFace(Face::Normal);

    // A player who made a broken strip hears of it once in a run; missing strips are a skin's
    // own choice and pass silently.
    QStringList notice;
    for (const std::string& strip : InvalidStrips)
        if (ReportedStrips.insert(SkinFolderPath(SkinsDirs, name) + strip).second)
            notice << QStringLiteral("Invalid %1 bitmap, defaults loaded.")
                          .arg(QString::fromStdString(strip));
    if (notice.isEmpty()) return;
    if (isVisible())
        ShowInfoBox(this, notice.join(QLatin1Char('\n')));
    else
        PendingNotices << notice.join(QLatin1Char('\n'));
}

void TfrmMain::ReadDoomBank() {
    // Read when the skin first needs it: most players never hear it, and it is the largest thing
    // the program carries.
    if (std::exchange(DoomBankRead, true)) return;
    try {
        ReadBuiltInWaves(wlDoom);
    } catch (const std::exception& e) {
        if (isVisible())
            ShowErrorBox(this, QString::fromUtf8(e.what()));
        else
            PendingErrors << QString::fromUtf8(e.what());
    }
}

void TfrmMain::LoadSkinBitmap(int tileWidth, int tileHeight, int tileCount,
                              const TImageList& defaultList, const TImageList*& currentList,
                              TImageList& skinList, const char* baseName) {
    const TSkinStrip strip{baseName, tileWidth, tileHeight, tileCount};
    const std::string folder = SkinFolderPath(SkinsDirs, Player().SkinName);
    switch (LoadSkinStrip(SkinFilePath(folder, strip.FileName()), strip, skinList)) {
        case TStripLoad::Loaded:
            currentList = &skinList;
            break;
        case TStripLoad::Invalid:
            InvalidStrips.push_back(baseName);
            currentList = &defaultList;
            break;
        case TStripLoad::Missing:
            currentList = &defaultList;
            break;
    }
}

void TfrmMain::AddSkinWave(const std::string& path) {
    std::error_code error;
    wlSkin.Add(!path.empty() && std::filesystem::exists(path, error) ? path : std::string());
}

void TfrmMain::SetSkinColor(std::int32_t color) {
    Color = ColorOfValue(color, GamePalette());
    for (TBevelPanel* panel : {pnlBla, pnlStatus, pnlGame}) {
        panel->Color = Color;
        panel->update();
    }
    sbarMain->SetColor(Color);
    // The window's own background; the menu bar keeps the game's colours.
    QPalette own = palette();
    own.setColor(QPalette::Window, Color);
    setPalette(own);
    menuBar()->setPalette(GamePalette());
}

void TfrmMain::Skins1Click() {
    TfrmSkins& skins = skinsWindow();
    skins.SkinsDirs = SkinsDirs;
    skins.SkinName = Player().SkinName;
    if (skins.exec() != QDialog::Accepted) return;
    TPlayer* player = Current();
    if (!player) return;  // nobody plays yet: there is no one to keep the choice
    player->SkinName = skins.cmbSkins->currentText().toStdString();
    ApplySkin();
}
