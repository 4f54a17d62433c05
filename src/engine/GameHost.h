// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the engine asks of the screen, the speakers, the clock and the player.
// The main window implements it; tests implement it with a recorder.
#include <functional>
#include <string>

class TGame;
struct TPlayerSettings;

class TGameHost {
public:
    virtual ~TGameHost() = default;

    // Draw one tile at cell (c, r) at once; fromWadSet picks the map tile set.
    virtual void DrawTile(int c, int r, int tile, bool fromWadSet) = 0;
    // Draw face image `face` onto the field at cell (c, r) (the sign of activity while placing).
    virtual void DrawFaceOnField(int c, int r, int face) = 0;
    virtual void RepaintField() = 0;
    virtual void RepaintMines() = 0;
    virtual void RepaintTime() = 0;
    // Show face image i on the start button and repaint it.
    virtual void ShowFace(int face) = 0;
    virtual void SetStatusText(int panel, const std::string& text) = 0;
    virtual void PlaySoundEvent(int event) = 0;
    // How the rules raise a sound event: whatever goes wrong in sound ends there, in silence,
    // so a rule never stops half done (a flag counted but not drawn, a loss not revealed, a won
    // game not entered).
    void RaiseSoundEvent(int event) noexcept {
        try {
            PlaySoundEvent(event);
        } catch (...) {
        }
    }
    // A modal information box with OK; returns when it is closed.
    virtual void ShowInfo(const std::string& text) = 0;
    // Check the level item of `level` (0..3) and clear the other three.
    virtual void SetLevelChecks(int level) = 0;
    virtual void LayoutWindow() = 0;
    // Enters the won game's time (raises "Victory", records, congratulates, refreshes "H:").
    virtual void RecordBestTime() = 0;

    // The game ended, won or lost, once per game and only after its first release; the game's
    // state is already gsWon or gsLost, the time and the field are final.
    virtual void GameEnded(bool /*won*/) {}

    // The game clock. StartGameClock returns false when the platform timer could not start.
    virtual bool StartGameClock() = 0;
    virtual void StopGameClock() = 0;
    // Runs fn on the window thread later (queued); called from the clock's thread.
    virtual void PostToWindowThread(std::function<void()> fn) = 0;

    // The current player (not owned), or nullptr before one is chosen. The engine asks for it
    // whenever it reads a setting and never keeps it.
    virtual TPlayerSettings* CurrentPlayer() const = 0;

    // Map shaping: while a map is open, new fields take its outline and mines.
    virtual bool WadOpen() const { return false; }
    virtual void ShapeFieldFromMap(TGame&) {}
};
