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

    // ---- the form ----
    using TfrmMain::btnStart;
    using TfrmMain::bvlMines;
    using TfrmMain::bvlTime;
    using TfrmMain::GlyphBitmap;
    using TfrmMain::Keyboard;
    using TfrmMain::odIMport;
    using TfrmMain::OpenMap;
    using TfrmMain::pbGame;
    using TfrmMain::pbMines;
    using TfrmMain::pbTime;
    using TfrmMain::PlayTimer;
    using TfrmMain::pnlBla;
    using TfrmMain::pnlGame;
    using TfrmMain::pnlStatus;
    using TfrmMain::sbarMain;
    using TfrmMain::shpStart;
    using TfrmMain::trayicon;
    // ---- the menu ----
    using TfrmMain::AboutKestrove1;
    using TfrmMain::Alwaysontop1;
    using TfrmMain::Beginner1;
    using TfrmMain::Besttimes1;
    using TfrmMain::Centerwindow1;
    using TfrmMain::Changeplayer1;
    using TfrmMain::Clicknew1;
    using TfrmMain::CloseWAD1;
    using TfrmMain::Configuremouse1;
    using TfrmMain::Custom1;
    using TfrmMain::DumpDEBUGfile1;
    using TfrmMain::Errorcorrection1;
    using TfrmMain::Exit1;
    using TfrmMain::Expert1;
    using TfrmMain::Exportplayersdata1;
    using TfrmMain::Game1;
    using TfrmMain::Help1;
    using TfrmMain::HelpTopics1;
    using TfrmMain::Importplayersdata1;
    using TfrmMain::Intermediate1;
    using TfrmMain::LoadDEBUGfile1;
    using TfrmMain::Marks1;
    using TfrmMain::New1;
    using TfrmMain::Noguessing1;
    using TfrmMain::Open8onstart1;
    using TfrmMain::OpenWAD1;
    using TfrmMain::Options1;
    using TfrmMain::Pause1;
    using TfrmMain::Replaythisboard1;
    using TfrmMain::Showstatusbar1;
    using TfrmMain::Skins1;
    using TfrmMain::Solveable1;
    using TfrmMain::Sound1;
    using TfrmMain::Statistics1;
    using TfrmMain::Systemtray1;
    using TfrmMain::Zoom1;
    using TfrmMain::Zoom100;
    using TfrmMain::Zoom200;
    using TfrmMain::Zoom300;
    using TfrmMain::Zoom400;
    using TfrmMain::Zoomin1;
    using TfrmMain::Zoomout1;
    // ---- operations and handlers ----
    using TfrmMain::aboutWindow;
    using TfrmMain::ApplyCustomLevel;
    using TfrmMain::ApplySkin;
    using TfrmMain::Current;
    using TfrmMain::customWindow;
    using TfrmMain::FindMouseSettings;
    using TfrmMain::FormActivate;
    using TfrmMain::helpWindow;
    using TfrmMain::HideToTray;
    using TfrmMain::mapWindow;
    using TfrmMain::MinClientWidth;
    using TfrmMain::New1Click;
    using TfrmMain::OpenWadFile;
    using TfrmMain::Player;
    using TfrmMain::scoreWindow;
    using TfrmMain::SelectPlayer;
    using TfrmMain::selectWindow;
    using TfrmMain::skinsWindow;
    using TfrmMain::soundWindow;
    using TfrmMain::statisticsWindow;
    using TfrmMain::systemtrayWindow;
    using TfrmMain::trayiconClick;
    using TfrmMain::WatchTray;
    // ---- painting ----
    using TfrmMain::DrawFaceOnField;
    using TfrmMain::pbGamePaint;
    using TfrmMain::RepaintField;
    using TfrmMain::RepaintMines;
    using TfrmMain::RepaintTime;
    using TfrmMain::ShowFace;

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
