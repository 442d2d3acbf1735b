#pragma once

// The outputs that draw: --image and --chart, the only work of tavrino-path that needs Qt Gui
// (and, for an SVG chart, Qt SVG). The program loads them from a module of its own only when a
// run asks for one (drawn_outputs_module.cpp), so that the table, the events and --help start
// with Qt Core alone; the tests and the other programs link them in (LinkedDrawnOutputs).

#include <cstddef>
#include <optional>

#include <QString>

#include "chart/chart_file.h"
#include "cli/checked_paths.h"

namespace tavrino::cli {

// What the program and a module must agree on to pass these structures between them.
inline constexpr std::size_t kDrawnOutputsLayout =
    sizeof(PathOptions) * 4096 + sizeof(CheckedPaths);

struct DrawnOutputs {
    // The program's version and kDrawnOutputsLayout as the module was built: a module of another
    // build is refused rather than handed data it would read wrongly.
    const char* version = nullptr;
    std::size_t layout = 0;
    // SaveImage and SaveChartOfPaths (image_output.h, chart_output.h): nothing on success, else
    // the message naming the file.
    std::optional<QString> (*saveImage)(const PathOptions&, const CheckedPaths&) = nullptr;
    // Makes Qt's application object for the chart's fonts when there is none.
    std::optional<QString> (*saveChart)(const PathOptions&, const CheckedPaths&) = nullptr;
};

// Both, linked into the calling program, which keeps its own application object.
const DrawnOutputs& LinkedDrawnOutputs();

// The chart's format: --chart-format, else the name's ending (the reading refused any other).
chart::ChartFormat ChartFormatOf(const PathOptions& options);

// The name of the function a drawing module exports; it returns the module's DrawnOutputs.
inline constexpr char kDrawnOutputsEntry[] = "TavrinoDrawnOutputs";
using DrawnOutputsEntry = const DrawnOutputs* (*)();

}  // namespace tavrino::cli
