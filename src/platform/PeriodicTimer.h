// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A periodic timer on its own thread. Ticks follow a steady clock without drift: each one is
// scheduled from the start time, not from the end of the previous tick.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class TPeriodicTimer {
public:
    TPeriodicTimer() = default;
    ~TPeriodicTimer();
    TPeriodicTimer(const TPeriodicTimer&) = delete;
    TPeriodicTimer& operator=(const TPeriodicTimer&) = delete;

    // Starts calling tick every period on the timer's thread; false when the thread cannot start
    // (also when called from within the timer's own tick, whose thread cannot be replaced there).
    bool Start(std::chrono::milliseconds period, std::function<void()> tick);
    // Stops and waits until a tick in progress has returned. From within a tick it only asks the
    // loop to end once the tick returns; the thread is then joined by the next Start or Stop from
    // outside, or by the destructor.
    void Stop();
    bool Running() const { return Worker.joinable() && !StopRequested; }

private:
    void Run(std::chrono::milliseconds period);

    std::function<void()> Tick;
    std::thread Worker;
    std::mutex Lock;
    std::condition_variable Wake;
    std::atomic<bool> StopRequested{false};
};
