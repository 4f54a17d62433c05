// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the whole field, beside what one copy of a picture of the same size costs.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QPainter>
#include <chrono>
#include <memory>

#include "../../tests/ui/StoreSeed.h"
#include "MainWindowProbe.h"
#include "app/Application.h"
#include "widgets/PaintBox.h"

namespace {
// A window with a custom field of size × size cells, a first area opened and some flags set,
// so the paint meets every kind of tile.
std::unique_ptr<TMainWindowProbe> FieldWindow(int size) {
    SeedPlayerStore();
    auto form = std::make_unique<TMainWindowProbe>();
    TGame& game = form->game();
    TPlayer& player = *form->players().CurrentPlayer;
    player.CustomWidth = player.CustomHeight = size;
    player.CustomNum = size * size / 6;
    game.ApplyCustomLevel();
    game.SeedRandom(1);
    game.pbGameMouseDown(ssLeft, size / 2, size / 2);
    game.pbGameMouseUp(0, size / 2, size / 2);
    for (int c = 0; c < size; c += 3) game.pbGameMouseDown(ssRight, c, c % size);
    return form;
}

// The limit proxy: one drawImage of a picture as large as the field's canvas.
double ProxySeconds(const QSize& size) {
    QImage target(size, QImage::Format_RGB32), picture(size, QImage::Format_RGB32);
    target.fill(Qt::black);
    picture.fill(Qt::gray);
    QPainter painter(&target);
    double best = 1e9;
    for (int round = 0; round < 30; ++round) {
        QElapsedTimer timer;
        timer.start();
        painter.drawImage(0, 0, picture);
        best = std::min(best, timer.nsecsElapsed() / 1e9);
    }
    benchmark::DoNotOptimize(target.constBits());
    return best;
}

void BM_pbGamePaint(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    auto form = FieldWindow(size);
    const double proxy = ProxySeconds(form->pbGame->Canvas.size());
    double best = 1e9;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        form->pbGamePaint();
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(form->pbGame->Canvas.constBits());
    }
    // Best against best: both sides measured the same way, in the same run.
    state.counters["ratio"] = best / proxy;
    state.counters["proxy_us"] = proxy * 1e6;
    state.counters["paint_us"] = best * 1e6;
}
BENCHMARK(BM_pbGamePaint)->Arg(128)->Unit(benchmark::kMillisecond);

// A first release on a nearly empty 128 × 128 field: the flood fill draws every cell one by one,
// each asking for its own screen update.
void BM_OpenWholeField(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    SeedPlayerStore();
    auto form = std::make_unique<TMainWindowProbe>();
    form->show();
    TGame& game = form->game();
    TPlayer& player = *form->players().CurrentPlayer;
    player.CustomWidth = player.CustomHeight = size;
    player.CustomNum = 1;
    for (auto _ : state) {
        state.PauseTiming();
        game.ApplyCustomLevel();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        game.pbGameMouseDown(ssLeft, 0, 0);
        game.pbGameMouseUp(0, 0, 0);
        QCoreApplication::processEvents();  // the updates reach the screen
    }
}
BENCHMARK(BM_OpenWholeField)->Arg(128)->Unit(benchmark::kMillisecond);

// From creating the main window to its field's first paint on the screen.
void BM_StartToFirstPaint(benchmark::State& state) {
    SeedPlayerStore();
    for (auto _ : state) {
        TMainWindowProbe form;
        form.show();
        while (form.pbGame->PaintCount() == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.PauseTiming();
        form.close();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstPaint)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
