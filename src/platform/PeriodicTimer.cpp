// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PeriodicTimer.h"

#include <system_error>

TPeriodicTimer::~TPeriodicTimer() {
    Stop();
    // Destroyed from within its own tick: nothing here can wait for that thread.
    if (Worker.joinable()) Worker.detach();
}

bool TPeriodicTimer::Start(std::chrono::milliseconds period, std::function<void()> tick) {
    Stop();
    if (Worker.joinable()) return false;  // still inside this timer's own tick
    if (period.count() <= 0 || !tick) return false;
    // Held while Worker is assigned: the new thread takes the lock before its first tick, so a
    // tick that looks at Worker (to stop its own timer) sees the assignment complete.
    std::lock_guard<std::mutex> guard(Lock);
    Tick = std::move(tick);
    StopRequested = false;
    try {
        Worker = std::thread(&TPeriodicTimer::Run, this, period);
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void TPeriodicTimer::Stop() {
    if (!Worker.joinable()) return;
    {
        std::lock_guard<std::mutex> guard(Lock);
        StopRequested = true;
    }
    Wake.notify_all();
    // Stopped by its own tick: the loop ends when the tick returns. The thread stays joinable so
    // that whoever stops or destroys the timer next waits for it instead of racing it.
    if (Worker.get_id() == std::this_thread::get_id()) return;
    Worker.join();
}

void TPeriodicTimer::Run(std::chrono::milliseconds period) {
    auto next = std::chrono::steady_clock::now() + period;
    std::unique_lock<std::mutex> guard(Lock);
    for (;;) {
        if (Wake.wait_until(guard, next, [this] { return StopRequested.load(); })) return;
        guard.unlock();
        Tick();
        guard.lock();
        next += period;
        // After a long stall, skip the ticks that were missed rather than firing them in a burst.
        const auto now = std::chrono::steady_clock::now();
        if (next < now) next = now + period;
    }
}
