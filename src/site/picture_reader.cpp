/*
 * Turns a picture file into a skyline by one of two paths: a recognised landscape brings its own
 * profile, while any other file is read as a photo and its profile traced from the decoded
 * picture.
 */
#include "site/picture_reader.h"

#include <utility>

#include "site/landscape.h"
#include "site/landscape_kind.h"
#include "site/photo.h"
#include "site/surround.h"
#include "site/trace_sky.h"

namespace tavrino::site {

PictureSkyline ReadPictureSkyline(const QString& path, const PictureRequest& request) {
    PictureSkyline result;
    // The request's heading goes to the photo path alone; a landscape is read without it.
    if (RecogniseLandscape(path) != LandscapeKind::None) {
        Landscape landscape = ReadLandscape(path);
        if (!landscape.ok()) {
            // The profile stays unset on this return, which is what makes the result's ok() false.
            result.error = landscape.error;
            return result;
        }
        result.profile = std::move(landscape.profile);
        result.origin = std::move(landscape.origin);
        if (landscape.surround) {
            result.surround = std::make_shared<const Surround>(std::move(*landscape.surround));
        }
        return result;
    }
    // The skyline and the chart's backdrop come from one decoding, so that a run with --backdrop
    // traces the same skyline as one without.
    PhotoFile file = ReadPhoto(path, request.headingDeg, kMaxPhotoDecodeWidth, kTracingDegrees);
    if (!file.ok()) {
        result.error = file.error;
        return result;
    }
    Photo& photo = *file.photo;
    // Tracing has to come before the surround is moved into the shared pointer below, since it
    // reads the same object.
    result.profile = TraceSkyline(photo.surround);
    result.origin = std::move(photo.origin);
    result.surround = std::make_shared<const Surround>(std::move(photo.surround));
    return result;
}

}  // namespace tavrino::site
