// tavrino-path's drawing module: the image and the chart, loaded by the program only for a run
// that asks for one of them (drawn_outputs_loader.cpp). Built twice: with TAVRINO_SVG_CHARTS,
// every chart format (and Qt SVG); without, PNG charts alone, so that a run without an SVG chart
// never loads Qt SVG.

#include <cstdio>
#include <optional>

#include <QGuiApplication>

#include "cli/chart_output.h"
#include "cli/drawn_outputs.h"
#include "cli/image_output.h"

namespace tavrino::cli {
namespace {

// Standard error carries tavrino-path's own lines only: Qt's notes about the session it finds
// (no runtime folder, and the like) would be read as the program's. Qt's own failures still
// show.
void QuietQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "tavrino-path: %s\n", message.toLocal8Bit().constData());
    }
}

// Setting up the platform leaves the upper halves of the processor's 256-bit vector registers in
// use on this thread (in a library it loads), and from then on every SSE instruction of ours and
// of the maths library pays for the mixed state: the sun's positions were measured five times
// slower afterwards. One vzeroupper ends that state.
void LeaveWideVectorState() {
#if defined(__x86_64__) && defined(__GNUC__)
    if (__builtin_cpu_supports("avx")) {
        asm volatile("vzeroupper");
    }
#endif
}

#if TAVRINO_SVG_CHARTS
constexpr chart::PictureRenderer kRender = &chart::RenderPicture;
#else
constexpr chart::PictureRenderer kRender =
    &chart::RenderPngPicture;  // the loader sends SVG elsewhere
#endif

// A chart's texts need fonts, which come with a QGuiApplication; it runs on the offscreen
// platform, so that no display is needed or touched, and lives only while the chart is made.
std::optional<QString> SaveChartWithFonts(const Run& run) {
    if (QGuiApplication::instance() != nullptr) {
        return SaveChartOfPaths(run, kRender);
    }
    static int argc = 3;
    static char name[] = "tavrino-path";
    static char platformOption[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* argv[] = {name, platformOption, offscreen, nullptr};
    qInstallMessageHandler(QuietQtNotes);
    QGuiApplication app(argc, argv);
    LeaveWideVectorState();
    return SaveChartOfPaths(run, kRender);
}

}  // namespace
}  // namespace tavrino::cli

extern "C" Q_DECL_EXPORT const tavrino::cli::DrawnOutputs* TavrinoDrawnOutputs() {
    using namespace tavrino::cli;
    static const DrawnOutputs outputs{TAVRINO_VERSION, kDrawnOutputsLayout, &SaveImage,
                                      &SaveChartWithFonts, nullptr};
    return &outputs;
}
