#include "cli/drawn_outputs.h"

#include "cli/chart_output.h"
#include "cli/image_output.h"
#include "cli/path_run.h"
#include "site/picture_reader.h"

namespace tavrino::cli {
namespace {

std::optional<QString> SaveChart(const Run& run) {
    return SaveChartOfPaths(run);
}

}  // namespace

const DrawnOutputs& LinkedDrawnOutputs() {
    static const DrawnOutputs outputs{TAVRINO_VERSION, kDrawnOutputsLayout, &SaveImage, &SaveChart,
                                      &site::ReadPictureSkyline};
    return outputs;
}

// Here rather than in path_run.cpp, so that tavrino-path, which passes its loaded outputs, does
// not link the drawing code in.
int RunCommandLine(const CommandLine& commandLine, std::FILE* out, std::FILE* err) {
    return RunCommandLine(commandLine, LinkedDrawnOutputs(), out, err);
}

}  // namespace tavrino::cli
