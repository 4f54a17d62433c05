// SPDX-License-Identifier: GPL-3.0-or-later
// Efficiency, time estimate, the run clock and the status texts built from them.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Game.h"
#include "platform/Translate.h"

namespace {
// numerator / denominator (not 0) rounded to the nearest integer, an exact half to the even
// neighbour, and kept inside 32 bits. Worked on the exact fraction: a division in floating point
// lands beside some halves (23 / 40 * 100 gives 57.49999...). The callers' numerators stay within
// 2^62 and their denominators within 2^33, so nothing here overflows.
std::int32_t RoundQuotient(std::int64_t numerator, std::int64_t denominator) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    std::int64_t q = numerator / denominator;
    std::int64_t r = numerator % denominator;
    if (r < 0) {  // floor division: 0 <= r < denominator
        --q;
        r += denominator;
    }
    if (2 * r > denominator || (2 * r == denominator && q % 2 != 0)) ++q;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        q, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

std::string PadLeft(const std::string& text, int width, char fill) {
    if (width > static_cast<int>(text.size())) return std::string(width - text.size(), fill) + text;
    return text;
}

std::string IntToPadded(std::int64_t value, int width, char fill) {
    return PadLeft(std::to_string(value), width, fill);
}

std::int32_t TGame::Efficiency() const {
    if (FReleaseCount == 0) return 0;
    return RoundQuotient(std::int64_t{FUsefulClicks} * 100, FReleaseCount);
}

std::int32_t TGame::TimeEstimate() const {
    if (FMineCount == FMinesLeft) return 0;
    // MineCount / (MineCount - MinesLeft) * ElapsedSeconds, as one fraction.
    return RoundQuotient(std::int64_t{FMineCount} * FElapsedSeconds.load(),
                         std::int64_t{FMineCount} - FMinesLeft);
}

void TGame::PlayTimerTimer() {
    if (++FRunSeconds == 60) {
        FRunSeconds = 0;
        if (++FRunMinutes == 60) {
            FRunMinutes = 0;
            ++FRunHours;
        }
    }
    try {
        HostRef.SetStatusText(2, IntToPadded(FRunHours, 2, '0') + ":" +
                                     IntToPadded(FRunMinutes, 2, '0') + ":" +
                                     IntToPadded(FRunSeconds, 2, '0'));
        //: Status bar: this game's efficiency in percent (%1) and the last game's (%2).
        HostRef.SetStatusText(
            3, KsArg(KsTr("TGame", "Eff: %1% (%2)"),
                     {std::to_string(Efficiency()), std::to_string(FPrevEfficiency)}));
        //: Status bar: estimated seconds to finish (%1, three digits) and the last estimate (%2).
        HostRef.SetStatusText(
            4, KsArg(KsTr("TGame", "ETA: %1 (%2)"),
                     {IntToPadded(TimeEstimate(), 3, '0'), std::to_string(FPrevTimeEstimate)}));
    } catch (...) {
        // A status text that cannot be built leaves the panels not yet rewritten as they were.
    }
}

std::string TGame::TrayStatusText() const {
    //: The tray icon's tooltip: %1 the player's name, %2 seconds played, %3 mines left,
    //: %4 efficiency in percent, %5 estimated seconds to finish.
    return KsArg(KsTr("TGame", "%1 - Time :%2 Mines: %3 Eff: %4 ETA: %5"),
                 {Player().Name, std::to_string(FElapsedSeconds.load()), std::to_string(FMinesLeft),
                  std::to_string(Efficiency()), std::to_string(TimeEstimate())});
}
