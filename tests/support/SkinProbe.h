// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tests' view of an applied skin's state: its lists, waves and colour under their own names.
#include "skins/Skin.h"

class TSkinProbe {
public:
    explicit TSkinProbe(TSkin& skin)
        : CurrentMinesList(skin.CurrentMinesList),
          CurrentNumbersList(skin.CurrentNumbersList),
          CurrentSmilyList(skin.CurrentSmilyList),
          imgWAD(skin.imgWAD),
          imgSkinMine(skin.imgSkinMine),
          imgSkinNum(skin.imgSkinNum),
          imgSkinSmile(skin.imgSkinSmile),
          wlDoom(skin.wlDoom),
          wlSkin(skin.wlSkin),
          CurrentWaveList(skin.CurrentWaveList),
          DefaultSkinActive(skin.DefaultSkinActive),
          Color(skin.Color),
          SkinsDirs(skin.SkinsDirs) {}

    const TImageList*& CurrentMinesList;
    const TImageList*& CurrentNumbersList;
    const TImageList*& CurrentSmilyList;
    const TImageList*& imgWAD;
    TImageList& imgSkinMine;
    TImageList& imgSkinNum;
    TImageList& imgSkinSmile;
    TWaveList& wlDoom;
    TWaveList& wlSkin;
    TWaveList*& CurrentWaveList;
    bool& DefaultSkinActive;
    QColor& Color;
    std::vector<std::string>& SkinsDirs;
};
