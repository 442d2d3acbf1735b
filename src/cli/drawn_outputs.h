#pragma once

// The outputs that draw: --image and --chart, the only work of tavrino-path that needs Qt Gui
// (and, for an SVG chart, Qt SVG). The program loads them from a module of its own only when a
// run asks for one (drawn_outputs_module.cpp), so that the table, the events and --help start
// with Qt Core alone; the tests and the other programs link them in (LinkedDrawnOutputs).

#include <cstddef>
#include <optional>

#include <QString>

#include "chart/chart_file.h"
#include "cli/run.h"

namespace tavrino::cli {

// The program hands a module its run by reference, so both must lay the run out alike. A module
// of the same version built with other settings (another build folder's, a sanitizer's) may not:
// the sizes of what is handed over, both in one number, tell most such modules apart before
// anything is read wrongly.
inline constexpr std::size_t kDrawnOutputsLayout = sizeof(PathOptions) * 4096 + sizeof(Run);

struct DrawnOutputs {
    // The program's version and kDrawnOutputsLayout as the module was built: a module of another
    // build is refused rather than handed data it would read wrongly.
    const char* version = nullptr;
    std::size_t layout = 0;
    // SaveImage and SaveChartOfPaths (image_output.h, chart_output.h): nothing on success, else
    // the message naming the file.
    std::optional<QString> (*saveImage)(const Run&) = nullptr;
    // Makes Qt's application object for the chart's fonts when there is none.
    std::optional<QString> (*saveChart)(const Run&) = nullptr;
    // Reads a photo or a landscape given as --horizon; from a module of its own in tavrino-path
    // (pictures_module.cpp), which brings Exiv2 and libarchive, so that a run with a text
    // skyline or none loads neither.
    PictureReader readPicture = nullptr;
};

// What the pictures module gives: the same checks of its build, and its reader.
struct PictureModule {
    const char* version = nullptr;
    std::size_t layout = 0;
    PictureReader readPicture = nullptr;
};
inline constexpr char kPictureModuleEntry[] = "TavrinoPictureModule";
using PictureModuleEntry = const PictureModule* (*)();

// All three, linked into the calling program, which keeps its own application object.
const DrawnOutputs& LinkedDrawnOutputs();

// The chart's format: --chart-format, else the name's ending (the reading refused any other).
chart::ChartFormat ChartFormatOf(const PathOptions& options);

// The name of the function a drawing module exports; it returns the module's DrawnOutputs.
inline constexpr char kDrawnOutputsEntry[] = "TavrinoDrawnOutputs";
using DrawnOutputsEntry = const DrawnOutputs* (*)();

}  // namespace tavrino::cli
