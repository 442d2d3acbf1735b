#pragma once

// The paths of a run read and checked by the window's rules, with the run's other values and
// its skyline file: what a run (run.h) is made from. Checking stays apart from computing.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include <QTimeZone>

#include "cli/path_options.h"
#include "drawing/draw_checks.h"
#include "drawing/sun_path.h"
#include "site/picture_skyline.h"
#include "sky/horizon_profile.h"

namespace tavrino::cli {

struct CheckedPaths {
    std::vector<drawing::SunPath> paths;
    std::vector<drawing::DrawValues> values;  // one per path, as read
    std::int16_t width = 0;                   // the image's, in pixels
    int chartWidth = 0;                       // pixels
    std::optional<QTimeZone> zone;            // with --tz
    // With --horizon, the skyline its file holds, as the observer sees it, where it came from,
    // and for a photo or a landscape the picture on the sky (for --backdrop).
    std::optional<sky::HorizonProfile> horizon;
    site::SkylineOrigin origin;
    std::shared_ptr<const site::Surround> picture;
    double dipDeg = 0;                 // the level horizon's dip for --observer-height, degrees
    std::vector<double> altitudesDeg;  // --altitude, each given
    std::vector<double> azimuthsDeg;   // --azimuth, each given
};

// Reads a photo or a landscape given as --horizon (site::ReadPictureSkyline, from a module of its
// own in tavrino-path).
using PictureReader = site::PictureSkyline (*)(const QString& path,
                                               const site::PictureRequest& request);

// Reads and checks every path by the Draw command's rules, the width by New's, the chart width
// (kMinChartWidth to kMaxChartWidth, whole) and the zone, and reads the --horizon file: a text
// skyline here, a photo or a landscape by readPicture, whose place becomes every path's where
// neither --lon nor --lat was given. Every failed check gives its line on err, "path 2: Error in
// Loc. Lat.", paths counted from 1 in the order of their --date, a skyline file its "FILE:LINE:
// what is wrong", --backdrop over a skyline of points its own line; then nothing is returned.
std::optional<CheckedPaths> CheckPaths(const PathOptions& options, std::FILE* err,
                                       PictureReader readPicture);

}  // namespace tavrino::cli
