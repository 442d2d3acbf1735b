#pragma once

// A photo of what surrounds the observer as a surround: a 360-degree panorama, JPEG or PNG, in
// the equirectangular projection a phone's Photo Sphere mode and every 360-degree camera save
// (azimuth across, altitude up), placed on the sky by its Photo Sphere data (photo_metadata.h)
// and the heading, levelled, and ready to be traced (trace_sky.h) and drawn.

#include <optional>

#include <QByteArray>
#include <QString>

#include "site/photo_metadata.h"
#include "site/surround.h"

namespace tavrino::site {

// The bounds a photo is held to: a larger file is refused before a byte of it is read, and a
// wider image is decoded scaled down to this width (its height in proportion), as is one of more
// pixels than a whole sphere of this width to as many, never into gigabytes. A JPEG is scaled
// row by row as it is decoded; a PNG is decoded whole first, and refused when it would take more
// than that whole sphere.
inline constexpr qint64 kMaxPhotoFileBytes = 256LL * 1024 * 1024;
inline constexpr int kMaxPhotoDecodeWidth = 16384;

// The pixel the skyline needs, degrees: the colour tracing reads the photo in cells of about
// 0.1 degree (trace_sky.h), so finer pixels of a camera's JPEG only cost time to decode.
inline constexpr double kTracingDegrees = 0.1;

struct Photo {
    // Level, in azimuth and altitude; GroundBy::Alpha when the image is transparent somewhere
    // above the horizon (its sky cut away), else GroundBy::Colour.
    Surround surround;
    // "photo NAME, heading 12.5 degrees from its Photo Sphere data" (or "as given"), with the
    // EXIF position when the photo has one.
    SkylineOrigin origin;
    PhotoMetadata metadata;
    // The heading in force, degrees: the azimuth of the full panorama's middle column.
    double headingDeg = 0;
};

// A photo as read: the photo, or why it was refused.
struct PhotoFile {
    std::optional<Photo> photo;
    QString error;  // "NAME: why"
    bool ok() const { return photo.has_value(); }
};

// Reads a photo: a regular file, a pipe or a device (read once, up to kMaxPhotoFileBytes; a
// regular file that is larger is refused before it is read). The name is opened by its bytes
// (platform/file_names.h) and shown in messages as ShownFileName shows it. headingDeg, when
// given, wins over the photo's PoseHeadingDegrees; a photo with neither is refused, the message
// naming --heading. maxWidth stands for kMaxPhotoDecodeWidth below it (a caller that only traces
// may ask for less); a JPEG is then decoded at a fraction of its size by the decoder itself,
// which is several times quicker. enoughDegrees, when above 0, lets a JPEG be decoded at the
// fewest eighths of its size (the decoder's own scaling) whose pixels are still no coarser than
// that (kTracingDegrees for the skyline alone). Refused, with the name and the reason: no JPEG or
// PNG, an image cut short or that cannot be decoded, a PNG too large to decode whole, a progressive
// JPEG of more pixels than a whole sphere of kMaxPhotoDecodeWidth, an image that is not 2:1 (within
// a pixel of half as high as wide) without Photo Sphere data to place it, Photo Sphere data that do
// not fit the image or each other, a tilt that leaves no level band.
PhotoFile ReadPhoto(const QString& path, std::optional<double> headingDeg,
                    int maxWidth = kMaxPhotoDecodeWidth, double enoughDegrees = 0);

// The same on bytes already read; name stands for the file in the messages.
PhotoFile ParsePhoto(const QByteArray& bytes, const QString& name, std::optional<double> headingDeg,
                     int maxWidth = kMaxPhotoDecodeWidth, double enoughDegrees = 0);

}  // namespace tavrino::site
