// What the end-to-end session cannot see through xdotool alone.
//
//   e2e_probe clipboard
//       Prints the text on the X clipboard (what Ctrl+C in a field or a message box put there).
//   e2e_probe image <file.bmp> <ImgWidth> <long> <lat> <date> <time> <interval> <duration> ...
//       Draws the paths of each group of six texts, in turn, on a panorama cleared at ImgWidth,
//       as the window would, and compares the full-size image with the saved file pixel by
//       pixel. The file is read by Qt's own BMP reader. Exits 0 when every pixel matches.

#include <cstdio>

#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QStringList>

#include "drawing/draw_graph.h"
#include "drawing/panorama.h"
#include "platform/numbers.h"
#include "support/fake_runtime.h"

namespace {

using namespace tavrino;

int PrintClipboard(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    std::printf("%s\n", QGuiApplication::clipboard()->text().toUtf8().constData());
    return 0;
}

int CompareImage(const QStringList& args) {
    if (args.size() < 9 || (args.size() - 3) % 6 != 0) {
        std::fprintf(stderr, "e2e_probe image: a file, a width and groups of six texts\n");
        return 2;
    }
    QImageReader reader(args[1]);
    const QImage saved = reader.read();
    if (saved.isNull()) {
        std::fprintf(stderr, "cannot read %s: %s\n", qPrintable(args[1]),
                     qPrintable(reader.errorString()));
        return 1;
    }

    drawing::Panorama panorama;
    panorama.ImgWidth = *platform::ToInt16(platform::TextToNumber(args[2]));
    if (!panorama.ClearImages()) {
        std::fprintf(stderr, "cannot make an image %s wide\n", qPrintable(args[2]));
        return 2;
    }
    for (qsizetype i = 3; i < args.size(); i += 6) {
        drawing::DrawInputs inputs;
        inputs.TextLocationL = args[i];
        inputs.TextLocationB = args[i + 1];
        inputs.TextDate = args[i + 2];
        inputs.TextTime = args[i + 3];
        inputs.TextInterval = args[i + 4];
        inputs.TextDuration = args[i + 5];
        testing::FakeRuntime runtime;
        if (drawing::DrawGraph(inputs, panorama, runtime).outcome != drawing::DrawOutcome::Drawn) {
            std::fprintf(stderr, "the texts of path %lld do not draw\n",
                         static_cast<long long>(i / 6 + 1));
            return 2;
        }
    }

    const platform::Surface& expected = panorama.Picture1;
    if (saved.width() != expected.width() || saved.height() != expected.height()) {
        std::fprintf(stderr, "%s is %d x %d, expected %d x %d\n", qPrintable(args[1]),
                     saved.width(), saved.height(), expected.width(), expected.height());
        return 1;
    }
    long differing = 0;
    long white = 0;
    for (int y = 0; y < saved.height(); ++y) {
        for (int x = 0; x < saved.width(); ++x) {
            const QRgb want = expected.pixel(x, y);
            white += want == qRgb(255, 255, 255);
            if (saved.pixel(x, y) != want) {
                if (differing++ == 0) {
                    std::fprintf(stderr, "first difference at (%d, %d): %08x, expected %08x\n", x,
                                 y, saved.pixel(x, y), want);
                }
            }
        }
    }
    std::printf("%s: %d x %d, %ld sun pixels, %ld differing\n", qPrintable(args[1]), saved.width(),
                saved.height(), white, differing);
    return differing == 0 && white > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        args << QString::fromLocal8Bit(argv[i]);
    }
    if (!args.isEmpty() && args[0] == QStringLiteral("clipboard")) {
        return PrintClipboard(argc, argv);
    }
    if (!args.isEmpty() && args[0] == QStringLiteral("image")) {
        return CompareImage(args);
    }
    std::fprintf(stderr, "usage: e2e_probe clipboard | image <file.bmp> <width> <six texts>...\n");
    return 2;
}
