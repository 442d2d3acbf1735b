// What the window's views on the panorama cost, for the largest path (interval 0.1 h over
// 9999 h: 99,991 discs) and for a year of monthly paths (12 days, hourly):
// - drawing with the window's listeners (the list of drawn paths and the display at ratio 2)
//   against drawing on the two images alone;
// - drawing the display afresh at another ratio, as a move to another screen does;
// - painting Grid and Labels over a display of ratio 2;
// - the tooltip's readout at one point (a disc searched among all drawn);
// - painting the shown display (Picture2 at ratio 1) whole, as each repaint of the window does,
//   through Qt's own drawImage and through DrawKeptImage's bands.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "drawing/draw_graph.h"
#include "gui/overlay_painter.h"
#include "gui/picture_view.h"
#include "quiet_runtime.h"
#include "window/display_panorama.h"
#include "window/drawn_paths.h"
#include "window/panorama_readout.h"

namespace {

using namespace tavrino;

using bench::QuietRuntime;

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

drawing::DrawInputs PathOf(const char* date, const char* interval, const char* duration) {
    drawing::DrawInputs in;
    in.TextLocationL = QStringLiteral("16.33");
    in.TextLocationB = QStringLiteral("48.25");
    in.TextDate = QString::fromLatin1(date);
    in.TextTime = QStringLiteral("0000");
    in.TextInterval = QString::fromLatin1(interval);
    in.TextDuration = QString::fromLatin1(duration);
    return in;
}

// The window's panorama with its two listeners, cleared at width 6000.
struct Window {
    Window() {
        display.setRatio(2);
        panorama.ImgWidth = 6000;
        panorama.ClearImages();
    }
    void drawLargest() {
        drawing::DrawGraph(PathOf("20050720", "0.1", "9999"), panorama, runtime, &drawn);
    }
    void drawMonthly() {
        for (int month = 1; month <= 12; ++month) {
            const QByteArray date = QStringLiteral("2024%1")
                                        .arg(month, 2, 10, QLatin1Char('0'))
                                        .append(QStringLiteral("21"))
                                        .toLatin1();
            drawing::DrawGraph(PathOf(date.constData(), "1", "24"), panorama, runtime, &drawn);
        }
    }
    QuietRuntime runtime;
    drawing::Panorama panorama;
    window::DrawnPaths drawn{panorama};
    window::DisplayPanorama display{panorama};
};

void BM_LargestDrawingWithTheWindowsViews(benchmark::State& state) {
    drawing::Panorama alone;
    alone.ImgWidth = 6000;
    alone.ClearImages();
    QuietRuntime runtime;
    double imagesOnly = 1e9;
    double withViews = 1e9;
    for (auto _ : state) {
        double t0 = ThreadSeconds();
        drawing::DrawGraph(PathOf("20050720", "0.1", "9999"), alone, runtime);
        imagesOnly = std::min(imagesOnly, ThreadSeconds() - t0);
        Window window;
        t0 = ThreadSeconds();
        window.drawLargest();
        withViews = std::min(withViews, ThreadSeconds() - t0);
        state.SetIterationTime(ThreadSeconds() - t0);
    }
    state.counters["images_only_ms"] = imagesOnly * 1e3;
    state.counters["with_views_ms"] = withViews * 1e3;
    state.counters["ratio"] = withViews / imagesOnly;
}
BENCHMARK(BM_LargestDrawingWithTheWindowsViews)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void BM_DisplayAtANewRatio(benchmark::State& state) {
    Window window;
    window.drawLargest();
    bool two = true;
    for (auto _ : state) {
        two = !two;
        window.display.setRatio(two ? 2 : 1.5);
    }
}
BENCHMARK(BM_DisplayAtANewRatio)->Unit(benchmark::kMillisecond);

void BM_GridAndLabels(benchmark::State& state) {
    Window window;
    if (state.range(0) == 0) {
        window.drawMonthly();
    } else {
        window.drawLargest();
    }
    QImage image(1200, 600, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    for (auto _ : state) {
        image.fill(Qt::black);
        QPainter painter(&image);
        gui::PaintGridAndLabels(painter, window.drawn.paths());
    }
    state.counters["discs"] = window.drawn.stepCount();
}
BENCHMARK(BM_GridAndLabels)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TooltipReadout(benchmark::State& state) {
    Window window;
    window.drawLargest();
    for (auto _ : state) {
        benchmark::DoNotOptimize(window::ReadoutAt(window.drawn.paths(), QPointF(225, 111)));
    }
    state.counters["discs"] = window.drawn.stepCount();
}
BENCHMARK(BM_TooltipReadout)->Unit(benchmark::kMillisecond);

// Arg 0: Qt's drawImage, which converts the whole indexed image on its thread pool first; 1: the
// band path. Real time, since Qt's conversion runs on other threads while this one waits.
void BM_PaintShownDisplay(benchmark::State& state) {
    Window window;
    window.drawMonthly();
    const QImage shown = window.panorama.Picture2.image();
    QImage target(shown.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&target);
        if (state.range(0) == 0) {
            painter.drawImage(shown.rect(), shown);
        } else {
            gui::DrawKeptImage(painter, shown, shown.rect());
        }
    }
}
BENCHMARK(BM_PaintShownDisplay)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Painting text needs a font database: a GUI application without a screen of its own.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
