// tavrino-path's pictures module: the readers of photos and planetarium landscapes given as
// --horizon, loaded by the program only for such a file (drawn_outputs_loader.cpp), so that a run
// with a text skyline or none loads neither Qt Gui nor Exiv2 nor libarchive.

#include "cli/drawn_outputs.h"
#include "site/picture_reader.h"

extern "C" Q_DECL_EXPORT const tavrino::cli::PictureModule* TavrinoPictureModule() {
    using namespace tavrino;
    static const cli::PictureModule module{TAVRINO_VERSION, cli::kDrawnOutputsLayout,
                                           &site::ReadPictureSkyline};
    return &module;
}
