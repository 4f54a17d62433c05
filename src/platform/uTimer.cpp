// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/uTimer.h"

TMMTimer::TMMTimer() = default;

TMMTimer::~TMMTimer() {
    SetEnabled(false);
}

void TMMTimer::SetInterval(std::uint32_t milliseconds) {
    if (!Enabled) Interval = milliseconds;
}

void TMMTimer::SetEnabled(bool value) {
    if (value == Enabled || !OnTimer) return;
    if (value) {
        const bool started =
            Timer.Start(std::chrono::milliseconds(Interval), [this] { TimerCallback(); });
        TimerId = started ? TimerId + 1 : 0;
        Enabled = TimerId != 0;
    } else {
        Timer.Stop();
        Enabled = false;
    }
}

void TMMTimer::TimerCallback() {
    if (Busy.exchange(1) != 0) return;
    if (OnTimer) OnTimer();
    Busy.exchange(0);
}
