#pragma once

// tavrino-path's side of its drawing modules (drawn_outputs_module.cpp): outputs that load the
// module a run needs the first time they are used.

#include "cli/drawn_outputs.h"

namespace tavrino::cli {

// SaveImage and SaveChartOfPaths from the module beside the program (in its own folder, as built,
// or in the library folder it is installed to): the one with SVG charts when the chart is SVG,
// else the lighter one. A module that cannot be loaded makes the output fail with a message that
// names the file, the module and the reason.
const DrawnOutputs& LoadedDrawnOutputs();

}  // namespace tavrino::cli
