#pragma once

// A skyline read from a picture (a 360-degree photo or a planetarium landscape) rather than from
// a list of points: what the readers of tavrino_site_images give the command line and the window.
// Only Qt Core and the standard library cross this line; the picture itself is held by a shared
// pointer whose deleter lives with the readers, so a program that holds it needs no Qt Gui.

#include <memory>
#include <optional>

#include <QString>

#include "sky/horizon_profile.h"

namespace tavrino::site {

struct Surround;

// Where a skyline, a place or a picture came from, for messages and for the header a skyline is
// written back with ("photo garden.jpg, heading 12.5 degrees from its Photo Sphere data").
struct SkylineOrigin {
    QString description;
    std::optional<double> latitudeDeg;  // the place the file names, if any
    std::optional<double> longitudeDeg;
};

struct PictureSkyline {
    std::optional<sky::HorizonProfile> profile;  // none when refused
    QString error;                               // the file's name and the reason
    SkylineOrigin origin;
    // The picture placed on the sky, for a chart's backdrop; none for a landscape that is a
    // point list alone.
    std::shared_ptr<const Surround> surround;
    bool ok() const { return profile.has_value(); }
};

// Whether a file given as a skyline is a picture or a landscape rather than a text skyline, by its
// content: a JPEG or PNG, a zip, a folder holding a landscape.ini, or a text with a [landscape]
// section. Reads a few bytes of a photo, and at most an ini's bound of anything else; a file that
// cannot be read is left to the text reader, which names the reason.
bool IsPictureSkyline(const QString& path);

// What a reader of pictures is asked: the heading of a photo's middle column, degrees from north
// through east, over what its Photo Sphere data say.
struct PictureRequest {
    std::optional<double> headingDeg;
};

}  // namespace tavrino::site
