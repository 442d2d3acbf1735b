#pragma once

// The paths drawn since the last clearing, as data. The window keeps them beside its images so
// that what is shown over the panorama (hour labels, the time of a disc under the pointer) can be
// painted and read from the paths themselves, never from the pixels.

#include <vector>

#include "drawing/drawn_path.h"
#include "drawing/panorama.h"

namespace tavrino::window {

// The list, emptied with the images: it listens to the panorama for the clearings and to the
// Draw command for the paths and their steps.
class DrawnPaths : public drawing::PanoramaListener, public drawing::DrawListener {
public:
    // Listens to the panorama from now on, until destroyed; the panorama must outlive it.
    explicit DrawnPaths(drawing::Panorama& panorama) : listening_(panorama, *this) {}

    const std::vector<drawing::DrawnPath>& paths() const { return paths_; }
    int stepCount() const;

    // A new path; its steps follow. A path cleared away while it was being drawn (New during an
    // animated drawing's wait) starts again with the steps drawn after the clearing, just as the
    // images show them; another path begun meanwhile keeps its own steps.
    void pathBegun(const drawing::PathHeader& header) override;
    void stepDrawn(const drawing::PathHeader& header, const drawing::DrawnStep& step) override;

    void imagesCleared() override { paths_.clear(); }
    void sunPlotted(const sky::SkyPoint&) override {}

private:
    drawing::PanoramaListening listening_;
    std::vector<drawing::DrawnPath> paths_;
};

}  // namespace tavrino::window
