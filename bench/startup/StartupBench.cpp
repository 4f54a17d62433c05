// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of a program to its first painted window, and its resident memory once it is up, seen
// from outside on the X display: the game as its desktop entry starts it (--game, a command line
// run through the shell, as a launcher runs an Exec line), beside the limit proxy (--proxy, a bare
// Qt 6 window with a menu bar), the two started in turn in the same rounds.
//
// "First painted": the first damage (X Damage extension) to a top-level window of the display
// after the program was started. The damage objects are made when a top-level window is created,
// before it can be mapped, so no paint is missed. The resident memory (VmRSS) is read SettleMs
// after the first paint, when the start-up's work is done.
//
// The game starts once for each player store given (--store=NAME:FILE, copied to --store-to
// before each start), so one run compares, say, a player of the built-in skin with the sound off
// and one whose skin is a folder skin with its sounds, each beside the same proxy.
//
// Figures (medians over the rounds): game_ms, proxy_ms and ratio = game_ms / proxy_ms;
// game_rss_MiB, proxy_rss_MiB and rss_ratio. Goals: both ratios <= 1.0 for the plain player and
// <= 1.15 with sound and skins loaded.
//
// usage: kestrove_startup_bench --game=<command> --proxy=<command> --store-to=<file>
//          --store=NAME:FILE... [--rounds=N] [benchmark flags]
// (on an X display with the Damage extension; bench/startup/run.sh sets all of this up)
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr int SettleMs = 1000;
constexpr int TimeoutMs = 20000;

std::string GameCommand, ProxyCommand, StoreTarget;
std::vector<std::pair<std::string, std::string>> Stores;  // name, file
int Rounds = 10;

struct TStart {
    double Seconds = 0;  // from the start of the process to its first painted window
    double RssMiB = 0;   // resident memory SettleMs after that
};

// Windows may be gone before their damage object is made; those errors are expected.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

class TDisplay {
public:
    TDisplay() : Dpy(XOpenDisplay(nullptr)) {
        if (!Dpy) return;
        XSetErrorHandler(IgnoreXError);
        int error = 0;
        HasDamage = XDamageQueryExtension(Dpy, &DamageEvent, &error);
        XSelectInput(Dpy, DefaultRootWindow(Dpy), SubstructureNotifyMask);
        XSync(Dpy, False);
    }
    ~TDisplay() {
        if (Dpy) XCloseDisplay(Dpy);
    }
    bool Usable() const { return Dpy && HasDamage; }

    // Drops what is queued, so that a round sees only its own program's windows.
    void Drain() {
        XSync(Dpy, False);
        while (XPending(Dpy)) {
            XEvent event;
            XNextEvent(Dpy, &event);
        }
    }

    // Waits for the first damage to a top-level window created from now on; false on timeout.
    bool WaitFirstPaint(Clock::time_point deadline) {
        std::set<Window> watched;
        std::vector<Damage> damages;
        bool painted = false;
        while (!painted && Clock::now() < deadline) {
            if (!XPending(Dpy)) {
                const int fd = ConnectionNumber(Dpy);
                fd_set read;
                FD_ZERO(&read);
                FD_SET(fd, &read);
                timeval wait{0, 2000};
                select(fd + 1, &read, nullptr, nullptr, &wait);
                continue;
            }
            XEvent event;
            XNextEvent(Dpy, &event);
            if (event.type == CreateNotify) {
                const Window window = event.xcreatewindow.window;
                if (watched.insert(window).second)
                    damages.push_back(XDamageCreate(Dpy, window, XDamageReportNonEmpty));
                XFlush(Dpy);
            } else if (event.type == DamageEvent + XDamageNotify) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                painted = watched.count(damage.drawable) > 0;
            }
        }
        for (Damage damage : damages) XDamageDestroy(Dpy, damage);
        Drain();
        return painted;
    }

private:
    Display* Dpy;
    bool HasDamage = false;
    int DamageEvent = 0;
};

double RssMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

std::optional<TStart> StartOnce(TDisplay& display, const std::string& command) {
    display.Drain();
    const Clock::time_point start = Clock::now();
    const pid_t pid = Spawn(command);
    if (pid < 0) return std::nullopt;
    if (!display.WaitFirstPaint(start + std::chrono::milliseconds(TimeoutMs))) {
        Stop(pid);
        return std::nullopt;
    }
    TStart result;
    result.Seconds = std::chrono::duration<double>(Clock::now() - start).count();
    usleep(SettleMs * 1000);
    result.RssMiB = RssMiB(pid);
    Stop(pid);
    return result;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Puts the player store `file` where the game reads it.
bool PlaceStore(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ofstream out(StoreTarget, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
    return in && out.good();
}

void BM_StartToFirstPaint(benchmark::State& state, const std::string& store) {
    if (!PlaceStore(store)) {
        state.SkipWithError("the player store cannot be put in place");
        return;
    }
    TDisplay display;
    if (!display.Usable()) {
        state.SkipWithError("no X display with the Damage extension");
        return;
    }
    // One unmeasured start of each, so that both meet the same warm file cache.
    if (!StartOnce(display, ProxyCommand) || !StartOnce(display, GameCommand)) {
        state.SkipWithError("a program did not paint a window");
        return;
    }
    std::vector<double> game, proxy, gameRss, proxyRss;
    bool gameFirst = false;
    for (auto _ : state) {
        // Which of the two starts first alternates, so neither gains from the other's start.
        gameFirst = !gameFirst;
        std::optional<TStart> g, p;
        if (gameFirst) g = StartOnce(display, GameCommand);
        p = StartOnce(display, ProxyCommand);
        if (!gameFirst) g = StartOnce(display, GameCommand);
        if (!g || !p) {
            state.SkipWithError("a program did not paint a window");
            return;
        }
        state.SetIterationTime(g->Seconds);
        game.push_back(g->Seconds * 1e3);
        proxy.push_back(p->Seconds * 1e3);
        gameRss.push_back(g->RssMiB);
        proxyRss.push_back(p->RssMiB);
    }
    state.counters["game_ms"] = Median(game);
    state.counters["proxy_ms"] = Median(proxy);
    state.counters["ratio"] = Median(game) / Median(proxy);
    state.counters["game_rss_MiB"] = Median(gameRss);
    state.counters["proxy_rss_MiB"] = Median(proxyRss);
    state.counters["rss_ratio"] = Median(gameRss) / Median(proxyRss);
}

// Takes --game=, --proxy= and --rounds= out of the arguments; false when one is missing.
bool TakeArguments(int& argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--game=", 0) == 0)
            GameCommand = arg.substr(7);
        else if (arg.rfind("--proxy=", 0) == 0)
            ProxyCommand = arg.substr(8);
        else if (arg.rfind("--store-to=", 0) == 0)
            StoreTarget = arg.substr(11);
        else if (arg.rfind("--store=", 0) == 0 && arg.find(':', 8) != std::string::npos)
            Stores.emplace_back(arg.substr(8, arg.find(':', 8) - 8),
                                arg.substr(arg.find(':', 8) + 1));
        else if (arg.rfind("--rounds=", 0) == 0)
            Rounds = std::max(1, std::atoi(arg.c_str() + 9));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return !GameCommand.empty() && !ProxyCommand.empty() && !StoreTarget.empty() && !Stores.empty();
}
}  // namespace

int main(int argc, char** argv) {
    if (!TakeArguments(argc, argv)) {
        std::fprintf(stderr,
                     "usage: %s --game=<command> --proxy=<command> --store-to=<file> "
                     "--store=NAME:FILE... [--rounds=N] [benchmark flags]\n",
                     argv[0]);
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (const auto& [name, file] : Stores)
        benchmark::RegisterBenchmark(("BM_StartToFirstPaint/" + name).c_str(), BM_StartToFirstPaint,
                                     file)
            ->UseManualTime()
            ->Iterations(Rounds)
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
