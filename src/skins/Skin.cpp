// SPDX-License-Identifier: GPL-3.0-or-later
// Applying a skin: tiles, faces, digits, sounds and the background colour.
#include "skins/Skin.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "skinfiles/SkinFolder.h"
#include "skins/SkinImages.h"
#include "sound/BuiltInSounds.h"
#include "widgets/BevelPanel.h"

TSkin::TSkin() {
    const TBuiltInImages& images = BuiltInImages();
    CurrentMinesList = &images.imgMines;
    CurrentNumbersList = &images.imgNumbers;
    CurrentSmilyList = &images.imgSmily;
    imgWAD = &images.imgWAD;
    imgSkinSmile = images.imgSmily;  // until a skin folder gives faces of its own
    CurrentWaveList = &wlSkin;
    Color = Classic::BtnFace;
}

std::vector<std::string> TSkin::ApplySkin(const std::string& name, TSkinHost& host) {
    host.EnableOpenWad(false);
    // An open map goes first; the new game it starts still sounds like the old skin.
    host.CloseWad();
    host.EnableCloseWad(false);
    DefaultSkinActive = false;

    const TBuiltInImages& images = BuiltInImages();
    SkinName = name;
    InvalidStrips.clear();
    switch (SkinKindOf(name)) {
        case TSkinKind::Default:
            CurrentSmilyList = &images.imgSmily;
            CurrentMinesList = &images.imgMines;
            CurrentNumbersList = &images.imgNumbers;
            DefaultSkinActive = true;
            SetSkinColor(ButtonFaceColorValue, host);
            break;
        case TSkinKind::Doom:
            CurrentSmilyList = &images.imgSmilyDoom;
            CurrentMinesList = &images.imgMinesDoom;
            CurrentNumbersList = &images.imgNumbers;
            ReadDoomBank(host);
            CurrentWaveList = &wlDoom;
            host.EnableOpenWad(true);
            host.EnableCloseWad(true);
            SetSkinColor(ButtonFaceColorValue, host);
            break;
        case TSkinKind::Folder: {
            const TSkinStrip& mines = MinesStrip;
            const TSkinStrip& smiles = SmilesStrip;
            const TSkinStrip& numbers = NumbersStrip;
            LoadSkinBitmap(mines.TileWidth, mines.TileHeight, mines.TileCount, images.imgMines,
                           CurrentMinesList, imgSkinMine, mines.BaseName);
            LoadSkinBitmap(smiles.TileWidth, smiles.TileHeight, smiles.TileCount, images.imgSmily,
                           CurrentSmilyList, imgSkinSmile, smiles.BaseName);
            LoadSkinBitmap(numbers.TileWidth, numbers.TileHeight, numbers.TileCount,
                           images.imgNumbers, CurrentNumbersList, imgSkinNum, numbers.BaseName);
            const std::string folder = SkinFolderPath(SkinsDirs, name);
            wlSkin.Clear();
            DefaultSkinActive = false;
            for (const char* file : SkinWaveFiles) AddSkinWave(SkinFilePath(folder, file));
            CurrentWaveList = &wlSkin;
            SetSkinColor(ReadSkinColorValue(SkinFilePath(folder, SkinColorFile)), host);
            break;
        }
    }

    host.RedrawSkin();

    // A player who made a broken strip hears of it once in a run.
    std::vector<std::string> report;
    for (const std::string& strip : InvalidStrips)
        if (ReportedStrips.insert(SkinFolderPath(SkinsDirs, name) + strip).second)
            report.push_back(strip);
    return report;
}

void TSkin::ReadDoomBank(TSkinHost& host) {
    // Read when the skin first needs it: most players never hear it, and it is the largest thing
    // the program carries.
    if (std::exchange(DoomBankRead, true)) return;
    try {
        ReadBuiltInWaves(wlDoom);
    } catch (const std::exception& e) {
        host.ReportSkinError(e.what());
    }
}

void TSkin::LoadSkinBitmap(int tileWidth, int tileHeight, int tileCount,
                           const TImageList& defaultList, const TImageList*& currentList,
                           TImageList& skinList, const char* baseName) {
    const TSkinStrip strip{baseName, tileWidth, tileHeight, tileCount};
    const std::string folder = SkinFolderPath(SkinsDirs, SkinName);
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

void TSkin::AddSkinWave(const std::string& path) {
    std::error_code error;
    wlSkin.Add(!path.empty() && std::filesystem::exists(path, error) ? path : std::string());
}

void TSkin::SetSkinColor(std::int32_t color, TSkinHost& host) {
    Color = ColorOfValue(color, GamePalette());
    host.ShowSkinColor(Color);
}
