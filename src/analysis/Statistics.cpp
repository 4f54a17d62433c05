// Efficiency, time estimate, the run clock and the status texts built from them.
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/Game.h"

namespace {
// Rounds half to even and keeps the result inside 32 bits.
std::int32_t RoundToInt(double value) {
    const double r = std::nearbyint(value);
    if (!(r >= std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (r > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(r);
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
    if (ReleaseCount == 0) return 0;
    return RoundToInt(static_cast<double>(UsefulClicks) / ReleaseCount * 100.0);
}

std::int32_t TGame::TimeEstimate() const {
    if (MineCount == MinesLeft) return 0;
    return RoundToInt(static_cast<double>(MineCount) / (MineCount - MinesLeft) *
                      ElapsedSeconds.load());
}

void TGame::PlayTimerTimer() {
    if (++RunSeconds == 60) {
        RunSeconds = 0;
        if (++RunMinutes == 60) {
            RunMinutes = 0;
            ++RunHours;
        }
    }
    try {
        HostRef.SetStatusText(2, IntToPadded(RunHours, 2, '0') + ":" +
                                     IntToPadded(RunMinutes, 2, '0') + ":" +
                                     IntToPadded(RunSeconds, 2, '0'));
        HostRef.SetStatusText(3, "Eff: " + std::to_string(Efficiency()) + "% (" +
                                     std::to_string(PrevEfficiency) + ")");
        HostRef.SetStatusText(4, "ETA: " + IntToPadded(TimeEstimate(), 3, '0') + " (" +
                                     std::to_string(PrevTimeEstimate) + ")");
    } catch (...) {
        // A status text that cannot be built leaves the panels not yet rewritten as they were.
    }
}

std::string TGame::TrayStatusText() const {
    return Player().Name + " - Time :" + std::to_string(ElapsedSeconds.load()) +
           " Mines: " + std::to_string(MinesLeft) + " Eff: " + std::to_string(Efficiency()) +
           " ETA: " + std::to_string(TimeEstimate());
}
