// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The applied skin: the tile, digit and face lists the window draws with, the wave list its sound
// events play from, the open map's tile set and the background colour. The window holds one and
// asks it; what applying a skin changes in the window goes through TSkinHost.
#include <QColor>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sound/WaveList.h"
#include "widgets/ImageList.h"

// What applying a skin asks of the window it dresses, implemented by that window.
class TSkinHost {
public:
    // The menu's "Open WAD..." and "Close WAD" commands.
    virtual void EnableOpenWad(bool enabled) = 0;
    virtual void EnableCloseWad(bool enabled) = 0;
    // The Close WAD command: releases an open map and starts a new game; nothing without a map.
    virtual void CloseWad() = 0;
    // The background of the window and its panels.
    virtual void ShowSkinColor(const QColor& color) = 0;
    // The field, the counters and the face, drawn again with the skin's lists.
    virtual void RedrawSkin() = 0;
    // A fault of the built-in bank, to be shown as an error.
    virtual void ReportSkinError(const std::string& text) = 0;

protected:
    ~TSkinHost() = default;
};

class TSkin {
public:
    // The built-in "<Default>" lists, silent, on the button face, until a skin is applied.
    TSkin();

    // The SKINS folders, in the order their skins take precedence.
    void SetSkinsDirs(std::vector<std::string> dirs) { SkinsDirs = std::move(dirs); }
    const std::vector<std::string>& Dirs() const { return SkinsDirs; }

    // Applies skin `name` in seven steps: the WAD commands off, an open map closed, the lists,
    // waves and colour of the skin set, and the window redrawn. Returns the names of the strips
    // of a skin folder that were unusable and not reported before in this run ("MINES", ...);
    // missing strips are a skin's own choice and are not among them.
    std::vector<std::string> ApplySkin(const std::string& name, TSkinHost& host);

    // ---- what the window draws and plays with ----
    const TImageList& Mines() const { return *CurrentMinesList; }
    const TImageList& Numbers() const { return *CurrentNumbersList; }
    const TImageList& Smily() const { return *CurrentSmilyList; }
    const TImageList& Wad() const { return *imgWAD; }
    TWaveList& Waves() { return *CurrentWaveList; }
    bool IsDefault() const { return DefaultSkinActive; }

private:
    friend class TSkinProbe;

    // Loads strip `baseName` of the skin folder into skinList and makes it current, or makes
    // defaultList current when the strip is missing or unusable.
    void LoadSkinBitmap(int tileWidth, int tileHeight, int tileCount, const TImageList& defaultList,
                        const TImageList*& currentList, TImageList& skinList, const char* baseName);
    // Reads the built-in bank into wlDoom unless that was done; a damaged bank is reported.
    void ReadDoomBank(TSkinHost& host);
    // Appends the wave file at path to wlSkin, or an empty wave when there is none.
    void AddSkinWave(const std::string& path);
    // The background of the window and its panels, from a colour value of a skin.
    void SetSkinColor(std::int32_t color, TSkinHost& host);

    const TImageList* CurrentMinesList = nullptr;
    const TImageList* CurrentNumbersList = nullptr;
    const TImageList* CurrentSmilyList = nullptr;
    const TImageList* imgWAD = nullptr;
    TImageList imgSkinMine, imgSkinNum, imgSkinSmile;  // the strips of a skin folder
    TWaveList wlDoom, wlSkin;  // wlDoom is read from the program when "<Doom>" is first applied
    bool DoomBankRead = false;
    TWaveList* CurrentWaveList = nullptr;
    bool DefaultSkinActive = false;
    QColor Color;  // the window's background, as the skin gives it
    std::vector<std::string> SkinsDirs;
    std::string SkinName;                    // the skin being applied
    std::vector<std::string> InvalidStrips;  // found by the application under way
    std::set<std::string> ReportedStrips;    // strip files the player has been told about
};
