#include "platform/PeriodicTimer.h"

#include <system_error>

bool TPeriodicTimer::Start(std::chrono::milliseconds period, std::function<void()> tick) {
    Stop();
    if (period.count() <= 0 || !tick) return false;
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
    if (Worker.get_id() == std::this_thread::get_id())
        Worker.detach();  // stopped by its own tick: the loop ends when the tick returns
    else
        Worker.join();
}

void TPeriodicTimer::Run(std::chrono::milliseconds period) {
    auto next = std::chrono::steady_clock::now() + period;
    std::unique_lock<std::mutex> guard(Lock);
    for (;;) {
        if (Wake.wait_until(guard, next, [this] { return StopRequested; })) return;
        guard.unlock();
        Tick();
        guard.lock();
        next += period;
        // After a long stall, skip the ticks that were missed rather than firing them in a burst.
        const auto now = std::chrono::steady_clock::now();
        if (next < now) next = now + period;
    }
}
