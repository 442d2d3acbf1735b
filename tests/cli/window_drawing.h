#pragma once

// What the window's own code makes of the same inputs: the Draw command run on a panorama with
// a scripted runtime, path after path, as a user would press Draw after each date.

#include <vector>

#include <QByteArray>

#include "drawing/draw_graph.h"
#include "drawing/panorama.h"
#include "platform/bmp.h"
#include "support/drawing_inputs.h"
#include "support/fake_runtime.h"

namespace tavrino::testing {

struct WindowDrawing {
    std::vector<int> points;  // discs per path
    QByteArray bmp;           // Picture1 as Save image writes it
};

inline WindowDrawing DrawnByTheWindow(const std::vector<drawing::DrawInputs>& paths,
                                      std::int16_t imgWidth) {
    drawing::Panorama panorama;
    panorama.ImgWidth = imgWidth;
    panorama.ClearImages();
    FakeRuntime runtime;
    WindowDrawing drawn;
    for (const drawing::DrawInputs& in : paths) {
        const drawing::DrawResult result = drawing::DrawGraph(in, panorama, runtime);
        drawn.points.push_back(result.outcome == drawing::DrawOutcome::Drawn ? result.points : -1);
    }
    drawn.bmp = platform::EncodeBmp(panorama.Picture1.image());
    return drawn;
}

}  // namespace tavrino::testing
