#pragma once

// What a photo file says about itself beyond its pixels, read with Exiv2 from the blocks its
// container holds (photo_container.h): Google's Photo Sphere data (XMP, namespace GPano), which
// place a panorama on the sky, and the camera's EXIF position and clock, which give the place and
// let the window line a photo up with the sun.

#include <optional>

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include "site/photo_container.h"

namespace tavrino::site {

// Where the image lies in the full panorama, in the pixels of the image the camera saved: the
// full panorama is fullWidth x fullHeight (360 by 180 degrees), and the image its rectangle from
// (croppedLeft, croppedTop), croppedWidth x croppedHeight. The rectangle lies inside the
// panorama; every size is at least 1.
struct PanoramaArea {
    int fullWidth = 0;      // FullPanoWidthPixels
    int fullHeight = 0;     // FullPanoHeightPixels
    int croppedLeft = 0;    // CroppedAreaLeftPixels
    int croppedTop = 0;     // CroppedAreaTopPixels
    int croppedWidth = 0;   // CroppedAreaImageWidthPixels
    int croppedHeight = 0;  // CroppedAreaImageHeightPixels
};

// A Photo Sphere's data, as Google's documentation of the GPano namespace defines them. The pose
// is the camera's, turned first by its heading, then by its pitch, then by its roll.
struct PhotoSphere {
    // None when the data give no area: the image is then the whole panorama.
    std::optional<PanoramaArea> area;
    // PoseHeadingDegrees: the azimuth (degrees from north through east) of the full panorama's
    // middle column, -360 to 360.
    std::optional<double> headingDeg;
    // PosePitchDegrees: the altitude of the image's centre above the horizon, -90 to 90.
    double pitchDeg = 0;
    // PoseRollDegrees: as it grows, the horizon turns counter-clockwise in the image; -180 to
    // 180.
    double rollDeg = 0;
};

// The camera's clock when the photo was taken (EXIF DateTimeOriginal), and its offset from UT
// where the camera wrote one (OffsetTimeOriginal): without it, the zone of the reading is
// unknown.
struct CameraClock {
    QDate date;
    QTime time;
    std::optional<int> utcOffsetSeconds;
};

struct PhotoMetadata {
    PhotoBlocks blocks;  // the kind of image, whether it is complete, its metadata blocks
    // The Photo Sphere data, when the XMP holds any GPano value and they make sense together.
    std::optional<PhotoSphere> sphere;
    // Why GPano values present were not taken, naming the value ("CroppedAreaLeftPixels is
    // missing", "PosePitchDegrees 120 lies outside -90 to 90", "ProjectionType is 'cylindrical',
    // not equirectangular"); empty when they were, or when there are none.
    QString sphereProblem;
    // EXIF GPS: degrees, north and east positive; within -90..90 and -180..180.
    std::optional<double> latitudeDeg;
    std::optional<double> longitudeDeg;
    // EXIF GPSDateStamp with GPSTimeStamp: the satellites' time, UT.
    std::optional<QDateTime> gpsTimeUtc;
    std::optional<CameraClock> cameraClock;
};

// Reads the metadata of a JPEG or a PNG from its bytes. Never throws and never fails: what
// cannot be read is left out (EXIF values of the wrong kind, a packet Exiv2 refuses), save the
// Photo Sphere data, whose problem is said in sphereProblem, since a panorama read without them
// would be placed wrongly on the sky.
PhotoMetadata ReadPhotoMetadata(QByteArrayView bytes);

}  // namespace tavrino::site
