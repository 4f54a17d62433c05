#pragma once
// A periodic timer on its own thread. Ticks follow a steady clock without drift: each one is
// scheduled from the start time, not from the end of the previous tick.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class TPeriodicTimer {
public:
    TPeriodicTimer() = default;
    ~TPeriodicTimer() { Stop(); }
    TPeriodicTimer(const TPeriodicTimer&) = delete;
    TPeriodicTimer& operator=(const TPeriodicTimer&) = delete;

    // Starts calling tick every period on the timer's thread; false when the thread cannot start.
    bool Start(std::chrono::milliseconds period, std::function<void()> tick);
    // Stops and waits until a tick in progress has returned; safe from within a tick too.
    void Stop();
    bool Running() const { return Worker.joinable(); }

private:
    void Run(std::chrono::milliseconds period);

    std::function<void()> Tick;
    std::thread Worker;
    std::mutex Lock;
    std::condition_variable Wake;
    bool StopRequested = false;
};
