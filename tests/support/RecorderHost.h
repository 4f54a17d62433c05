// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A TGameHost that records what the engine asks of the window, for tests.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "players/uPlayer.h"

struct TDrawnTile {
    int C, R, Tile;
    bool Wad;
    bool operator==(const TDrawnTile&) const = default;
};

class TRecorderHost : public TGameHost {
public:
    void DrawTile(int c, int r, int tile, bool fromWadSet) override {
        Drawn.push_back({c, r, tile, fromWadSet});
    }
    void DrawFaceOnField(int c, int r, int face) override {
        FacesOnField.push_back({c, r, face, false});
    }
    void RepaintField() override { ++FieldRepaints; }
    void RepaintMines() override { ++MinesRepaints; }
    void RepaintTime() override { ++TimeRepaints; }
    void ShowFace(int face) override { Faces.push_back(face); }
    void SetStatusText(int panel, const std::string& text) override {
        Status[panel] = text;
        ClockRunningAtStatus[panel] = ClockRunning;
    }
    void PlaySoundEvent(int event) override { Sounds.push_back(event); }
    void ShowInfo(const std::string& text) override {
        Infos.push_back(text);
        FieldRepaintsAtInfo.push_back(FieldRepaints);
    }
    void SetLevelChecks(int level) override { CheckedLevel = level; }
    void LayoutWindow() override { ++Layouts; }
    void RecordBestTime() override {
        ++BestTimeRecords;
        PlaySoundEvent(seVictory);
    }
    bool StartGameClock() override {
        ClockRunning = ClockStarts;
        return ClockStarts;
    }
    void StopGameClock() override { ClockRunning = false; }
    void PostToWindowThread(std::function<void()> fn) override { Posted.push_back(std::move(fn)); }
    TPlayerSettings* CurrentPlayer() const override { return Player; }

    void RunPosted() {
        auto posted = std::move(Posted);
        Posted.clear();
        for (auto& fn : posted) fn();
    }
    void Forget() {
        Drawn.clear();
        FacesOnField.clear();
        Faces.clear();
        Sounds.clear();
        Infos.clear();
        FieldRepaintsAtInfo.clear();
        FieldRepaints = MinesRepaints = TimeRepaints = 0;
    }

    std::vector<TDrawnTile> Drawn, FacesOnField;
    std::vector<int> Faces, Sounds;
    std::vector<std::string> Infos;
    std::vector<int> FieldRepaintsAtInfo;
    std::map<int, std::string> Status;
    std::map<int, bool>
        ClockRunningAtStatus;  // whether the clock ran when the panel was last written
    std::vector<std::function<void()>> Posted;
    int FieldRepaints = 0, MinesRepaints = 0, TimeRepaints = 0, Layouts = 0, BestTimeRecords = 0;
    int CheckedLevel = -1;
    TPlayerSettings* Player = nullptr;  // the current player; not owned
    bool ClockRunning = false;
    bool ClockStarts = true;  // set false to simulate a platform timer that cannot start
};
