#include "cli/image_output.h"

#include "drawing/image_width.h"
#include "drawing/panorama.h"
#include "platform/bmp.h"

namespace tavrino::cli {

std::optional<QString> SaveImage(const PathOptions& options, const CheckedPaths& checked) {
    drawing::Panorama panorama;
    panorama.ImgWidth = checked.width;
    if (!panorama.ClearImages()) {
        return drawing::NoMemoryForImageText(checked.width);
    }
    for (std::size_t i = 0; i < checked.paths.size(); ++i) {
        WalkPath(options, checked, i, [&panorama](double, const sky::SkyPoint& point) {
            panorama.PlotSun(point);
            return true;
        });
    }
    return platform::saveBmp(*options.image, panorama.Picture1.image());
}

}  // namespace tavrino::cli
