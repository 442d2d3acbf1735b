#include "cli/image_output.h"

#include <vector>

#include "drawing/image_width.h"
#include "drawing/panorama.h"
#include "platform/bmp.h"

namespace tavrino::cli {
namespace {

constexpr std::size_t kDiscBatch = std::size_t{1} << 17;

}  // namespace

std::optional<QString> SaveImage(const Run& run) {
    drawing::Panorama panorama;
    panorama.ImgWidth = run.imageWidth();
    if (!panorama.ClearImages()) {
        return drawing::NoMemoryForImageText(run.imageWidth());
    }
    // Paths are drawn together, up to a large batch, so that many short paths still give the
    // two threads enough discs to share; the batch bounds the memory for any number of paths.
    std::vector<sky::SkyPoint> batch;
    for (std::size_t i = 0; i < run.size(); ++i) {
        const std::vector<sky::SkyPoint> positions = run.points(i).positions;
        batch.insert(batch.end(), positions.begin(), positions.end());
        if (batch.size() >= kDiscBatch) {
            panorama.PlotSuns(batch);
            batch.clear();
        }
    }
    panorama.PlotSuns(batch);
    return platform::SaveBmp(*run.options().image, panorama.Picture1.image());
}

}  // namespace tavrino::cli
