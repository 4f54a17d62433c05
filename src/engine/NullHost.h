// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A host that shows and plays nothing: for tools and benchmarks that run the engine without a
// window. Work posted to the window thread runs at once, since such users have only one thread.
#include "engine/GameHost.h"

class TNullHost : public TGameHost {
public:
    void DrawTile(int, int, int, bool) override {}
    void DrawFaceOnField(int, int, int) override {}
    void RepaintField() override {}
    void RepaintMines() override {}
    void RepaintTime() override {}
    void ShowFace(int) override {}
    void SetStatusText(int, const std::string&) override {}
    void PlaySoundEvent(int) override {}
    void ShowInfo(const std::string&) override {}
    void SetLevelChecks(int) override {}
    void LayoutWindow() override {}
    void RecordBestTime() override {}
    bool StartGameClock() override { return true; }
    void StopGameClock() override {}
    void PostToWindowThread(std::function<void()> fn) override { fn(); }
    TPlayerSettings* CurrentPlayer() const override { return Player; }

    TPlayerSettings* Player = nullptr;  // not owned
};
