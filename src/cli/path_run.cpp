#include "cli/path_run.h"

#include <cstring>
#include <optional>
#include <vector>

#include <QByteArray>

#include "cli/csv_table.h"
#include "drawing/draw_checks.h"
#include "drawing/image_width.h"
#include "drawing/panorama.h"
#include "drawing/sun_path.h"
#include "platform/bmp.h"

namespace tavrino::cli {
namespace {

void print(std::FILE* file, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file);
}

// The checked paths, or nothing when a path or the width failed its checks (said on err).
struct Checked {
    std::vector<drawing::SunPath> paths;
    std::int16_t width = 0;
};

std::optional<Checked> check(const PathOptions& options, std::FILE* err) {
    Checked checked;
    bool refused = false;
    for (std::size_t i = 0; i < options.paths.size(); ++i) {
        const drawing::DrawValues values = drawing::ReadDrawInputs(options.paths[i]);
        const QString prefix = QStringLiteral("path %1: ").arg(i + 1);
        for (const QString& line : drawing::CheckDrawValues(values)) {
            print(err, prefix + line + u'\n');
            refused = true;
        }
        checked.paths.push_back(drawing::SunPathOf(values));
    }
    if (const auto width = drawing::ImgWidthFromText(options.width)) {
        checked.width = *width;
    } else {
        print(err, QStringLiteral("width: ") + drawing::ImgWidthRefusedText() + u'\n');
        refused = true;
    }
    if (refused) {
        return std::nullopt;
    }
    return checked;
}

// Draws every path as the window's Draw command would, one after the other on one panorama, and
// saves the full-size image. Empty on success, else the message.
std::optional<QString> drawAndSave(const Checked& checked, const QString& path) {
    drawing::Panorama panorama;
    panorama.ImgWidth = checked.width;
    if (!panorama.ClearImages()) {
        return drawing::NoMemoryForImageText(checked.width);
    }
    for (const drawing::SunPath& sunPath : checked.paths) {
        drawing::WalkSunPath(sunPath, [&panorama](double, const sky::SkyPoint& point) {
            panorama.PlotSun(point);
            return true;
        });
    }
    return platform::saveBmp(path, panorama.Picture1.image());
}

// The table is made afresh rather than kept from the drawing, so that memory stays small for
// any number of paths; the points are the same to the last bit.
// Zero when the whole table was written, else the errno of the failure.
int printTable(const Checked& checked, std::FILE* out) {
    CsvTable table(out);
    table.header();
    int pathNumber = 0;
    for (const drawing::SunPath& sunPath : checked.paths) {
        ++pathNumber;
        int step = 0;
        drawing::WalkSunPath(sunPath, [&](double counter, const sky::SkyPoint& point) {
            table.line(pathNumber, step++, counter, point);
            return true;
        });
    }
    table.finish();
    return table.errorNumber();
}

}  // namespace

int RunCommandLine(const CommandLine& commandLine, std::FILE* out, std::FILE* err) {
    switch (commandLine.action) {
        case CommandAction::Help:
            print(out, UsageText());
            return std::fflush(out) == 0 ? kExitDone : kExitNotWritten;
        case CommandAction::Version:
            print(out, QStringLiteral("tavrino-path " TAVRINO_VERSION "\n"));
            return std::fflush(out) == 0 ? kExitDone : kExitNotWritten;
        case CommandAction::UsageError:
            print(err, QStringLiteral("tavrino-path: %1 (see --help)\n").arg(commandLine.error));
            return kExitRefused;
        case CommandAction::Run:
            break;
    }

    const PathOptions& options = commandLine.options;
    const std::optional<Checked> checked = check(options, err);
    if (!checked) {
        return kExitRefused;
    }
    if (options.image) {
        if (const auto error = drawAndSave(*checked, *options.image)) {
            print(err, QStringLiteral("tavrino-path: ") + *error + u'\n');
            return kExitNotWritten;
        }
    }
    if (!options.quiet) {
        if (const int error = printTable(*checked, out)) {
            print(err, QStringLiteral("tavrino-path: Cannot write the table: %1\n")
                           .arg(QString::fromLocal8Bit(std::strerror(error))));
            return kExitNotWritten;
        }
    }
    return kExitDone;
}

}  // namespace tavrino::cli
