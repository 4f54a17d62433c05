// SPDX-License-Identifier: GPL-3.0-or-later
// What the game costs the desktop while nobody plays, seen from outside through /proc: its CPU
// time (schedstat) and its wake-ups (voluntary context switches, summed over all its threads) over
// a window of --window seconds, scaled to 10 s, beside the limit proxy, a process that only sleeps,
// measured over the same window of the same run.
//
//   BM_Idle/window_up_no_game: the window up after start-up (the shipped folder skin, every
//     sound on: its "Start game" sound has played and the device had time to close).
//   BM_Idle/clock_running: a game started with a click on the field, its clock ticking.
//
// Figures: cpu_ms_per_10s, wakeups_per_10s, and the sleeping process's sleep_cpu_ms_per_10s and
// sleep_wakeups_per_10s; extra_wakeups_per_10s = the game's less the sleeper's; sound_threads,
// the SDL audio threads the game runs at the end of the window, and threads_awake, how many of
// its threads woke at all. Goals: no sound thread in either case; without a game no more than
// the status bar's one-second window timer, which runs from the window's creation on
// (extra_wakeups_per_10s <= 12, one thread awake); with the clock, its timer's tick, the time
// counter's repaint and the status bar's, with what the window system wakes for them (<= 60).
//
// usage: kestrove_idle_bench --game=<command> [--window=S] [benchmark flags]
// (on an X display; bench/idle/run.sh sets it up)
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "ChildProcess.h"

namespace {
std::string GameCommand;
double WindowSeconds = 5;

// One look at a process: CPU time, and per thread its wake-ups and its name.
struct TSample {
    double CpuSeconds = 0;
    std::map<std::string, long> Wakeups;  // by thread id
    int SoundThreads = 0;
};

TSample Look(pid_t pid) {
    TSample sample;
    const std::string proc = "/proc/" + std::to_string(pid);
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(proc + "/task", error)) {
        // Time on a CPU in nanoseconds, the first field of schedstat: finer than the clock
        // ticks of stat, which would count an idle process's few milliseconds as 0 or 10.
        std::ifstream schedstat(task.path() / "schedstat");
        double ns = 0;
        if (schedstat >> ns) sample.CpuSeconds += ns / 1e9;
        std::ifstream status(task.path() / "status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("Name:", 0) == 0 && line.find("SDLAudio") != std::string::npos)
                ++sample.SoundThreads;
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                sample.Wakeups[task.path().filename()] = std::stol(line.substr(24));
        }
    }
    return sample;
}

struct TCost {
    double CpuMs = 0, Wakeups = 0;
    int Awake = 0, SoundThreads = 0;
};

// The cost of both processes over the same window, scaled to 10 s.
std::pair<TCost, TCost> Measure(pid_t game, pid_t sleeper) {
    const TSample g0 = Look(game), s0 = Look(sleeper);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(WindowSeconds));
    const TSample g1 = Look(game), s1 = Look(sleeper);
    const double scale =
        10.0 / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto cost = [scale](const TSample& a, const TSample& b) {
        TCost c;
        c.CpuMs = (b.CpuSeconds - a.CpuSeconds) * 1000 * scale;
        for (const auto& [task, n] : b.Wakeups) {
            const auto before = a.Wakeups.find(task);
            const long woke = n - (before == a.Wakeups.end() ? 0 : before->second);
            c.Wakeups += static_cast<double>(woke) * scale;
            c.Awake += woke > 0;
        }
        c.SoundThreads = b.SoundThreads;
        return c;
    };
    return {cost(g0, g1), cost(s0, s1)};
}

// Clicks the middle of the field's top-left cell of the game's window.
bool ClickField() {
    return std::system(
               "id=$(xdotool search --onlyvisible --name 'Kestrove$' | head -1) && "
               "[ -n \"$id\" ] && xdotool mousemove --window \"$id\" 20 75 click 1") == 0;
}

void BM_Idle(benchmark::State& state, bool clock) {
    const pid_t game = Spawn(GameCommand);
    const pid_t sleeper = Spawn("sleep 1000");
    // Start-up, the "Start game" sound, and the second the device stays open after it.
    std::this_thread::sleep_for(std::chrono::seconds(5));
    if (clock) {
        if (!ClickField()) state.SkipWithError("no game window to click");
        std::this_thread::sleep_for(std::chrono::seconds(3));
    }
    TCost game10, sleep10;
    for (auto _ : state) {
        const auto [g, s] = Measure(game, sleeper);
        game10 = g;
        sleep10 = s;
        state.SetIterationTime(WindowSeconds);
    }
    Stop(sleeper);
    Stop(game);
    state.counters["cpu_ms_per_10s"] = game10.CpuMs;
    state.counters["wakeups_per_10s"] = game10.Wakeups;
    state.counters["sleep_cpu_ms_per_10s"] = sleep10.CpuMs;
    state.counters["sleep_wakeups_per_10s"] = sleep10.Wakeups;
    state.counters["extra_wakeups_per_10s"] = game10.Wakeups - sleep10.Wakeups;
    state.counters["threads_awake"] = game10.Awake;
    state.counters["sound_threads"] = game10.SoundThreads;
}
BENCHMARK_CAPTURE(BM_Idle, window_up_no_game, false)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Idle, clock_running, true)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
}  // namespace

int main(int argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--game=", 0) == 0)
            GameCommand = arg.substr(7);
        else if (arg.rfind("--window=", 0) == 0)
            WindowSeconds = std::stod(arg.substr(9));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    if (GameCommand.empty()) {
        std::fprintf(stderr, "usage: kestrove_idle_bench --game=<command> [--window=S]\n");
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
