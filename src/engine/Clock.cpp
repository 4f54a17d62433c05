// SPDX-License-Identifier: GPL-3.0-or-later
// The game clock as the engine sees it.
#include "engine/Game.h"
#include "platform/Translate.h"

// The running state is the engine's own: a platform timer that fails to start leaves the time
// counter standing still, but the game still counts as started, so the next release is not
// taken for a first release (which would place the mines again).
void TGame::StartClock() {
    ClockOn = true;
    HostRef.StartGameClock();
}

void TGame::StopClock() {
    ClockOn = false;
    HostRef.StopGameClock();
}

void TGame::PauseClock() {
    if (FPaused) return;
    ClockWasRunning = ClockOn;
    StopClock();
}

void TGame::ResumeClock() {
    if (FPaused) return;
    if (ClockWasRunning) StartClock();
}

bool TGame::CanPause() const {
    // A restored position counts as under way from its start: its clock runs without a first
    // release.
    return !FPaused && (FirstReleaseDone || ClockOn) && FGameState == gsPlaying;
}

void TGame::Pause() {
    if (!CanPause()) return;
    PauseClock();
    FPaused = true;
    //: Status bar, short: the game is paused.
    ShowNote(KS_TRANSLATE_NOOP("TGame", "Paused"));
    HostRef.RepaintField();
}

void TGame::Resume() {
    if (!FPaused) return;
    FPaused = false;
    RestoreNote();
    HostRef.RepaintField();
    ResumeClock();
}

void TGame::ClockTick() {
    const std::int32_t seconds = FElapsedSeconds.fetch_add(1) + 1;
    const std::uint32_t game = GameSerial.load();
    HostRef.PostToWindowThread([this, seconds, game] {
        HostRef.RepaintTime();
        CheckBestTimeSound(seconds, game);
    });
}

// Runs on the window thread; a tick of a game that has since been replaced is ignored.
void TGame::CheckBestTimeSound(std::int32_t seconds, std::uint32_t game) {
    if (game != GameSerial.load()) return;
    const int level = Player().LastSize;
    if (level == LevelCustom || level > LevelCustom) return;
    const TPlayerSettings* player = CurrentPlayer();
    const TScore* first = GetScore(player, level, 0);
    const TScore* tenth = GetScore(player, level, 9);
    if ((first && seconds == first->Score) || (tenth && seconds == tenth->Score))
        HostRef.RaiseSoundEvent(seBestTimes);
}
