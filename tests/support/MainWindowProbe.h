// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window as the tests see it: the window itself, with its form, menu, lists and the
// applied skin's state reachable under the names the window gives them. Tests make this instead
// of a TfrmMain; it adds no behaviour.
#include "SkinProbe.h"
#include "window/uMain.h"

class TMainWindowProbe : public TfrmMain {
public:
    using TfrmMain::TfrmMain;

    // ---- the applied skin ----
    TSkinProbe SkinState{Skin};
    const TImageList*& CurrentMinesList = SkinState.CurrentMinesList;
    const TImageList*& CurrentNumbersList = SkinState.CurrentNumbersList;
    const TImageList*& CurrentSmilyList = SkinState.CurrentSmilyList;
    const TImageList*& imgWAD = SkinState.imgWAD;
    TImageList& imgSkinMine = SkinState.imgSkinMine;
    TImageList& imgSkinNum = SkinState.imgSkinNum;
    TImageList& imgSkinSmile = SkinState.imgSkinSmile;
    TWaveList& wlDoom = SkinState.wlDoom;
    TWaveList& wlSkin = SkinState.wlSkin;
    TWaveList*& CurrentWaveList = SkinState.CurrentWaveList;
    bool& DefaultSkinActive = SkinState.DefaultSkinActive;
    std::vector<std::string>& SkinsDirs = SkinState.SkinsDirs;
};
