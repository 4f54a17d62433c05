// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game clock's timer: a periodic tick on its own thread; a tick that comes while the
// previous one is still being handled is dropped.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>

#include "platform/PeriodicTimer.h"

class TMMTimer {
public:
    TMMTimer();
    ~TMMTimer();

    void SetOnTimer(std::function<void()> handler) { OnTimer = std::move(handler); }
    // Takes effect only while the timer is not enabled.
    void SetInterval(std::uint32_t milliseconds);
    void SetEnabled(bool value);
    bool GetEnabled() const { return Enabled; }
    std::uint32_t GetInterval() const { return Interval; }

    // The tick as the platform timer calls it; public so tests can drive overlapping ticks.
    void TimerCallback();

private:
    std::uint32_t Interval = 1000;
    std::array<std::uint32_t, 2> TimeCaps{1,
                                          1000000};  // minimum and maximum period; kept, not used
    bool Enabled = false;
    std::uint32_t TimerId = 0;
    std::function<void()> OnTimer;
    std::atomic<std::int32_t> Busy{0};
    TPeriodicTimer Timer;
};
