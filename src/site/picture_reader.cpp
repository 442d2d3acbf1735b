#include "site/picture_reader.h"

#include <cmath>

#include <QFileInfo>
#include <QImageReader>

#include "platform/file_names.h"
#include "site/surround.h"

namespace tavrino::site {

PictureSkyline ReadPictureSkyline(const QString& path, const PictureRequest& request) {
    PictureSkyline result;
    const QString shown = platform::ShownFileName(path);
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull()) {
        result.error = QStringLiteral("%1: not a picture that can be read: %2")
                           .arg(shown, reader.errorString());
        return result;
    }
    if (std::abs(image.width() - 2 * image.height()) > 1) {
        result.error = QStringLiteral("%1: a %2 x %3 picture is not a whole sphere (2:1)")
                           .arg(shown)
                           .arg(image.width())
                           .arg(image.height());
        return result;
    }
    if (!request.headingDeg) {
        result.error =
            QStringLiteral("%1: the photo does not say where north is; give --heading").arg(shown);
        return result;
    }
    auto surround = std::make_shared<Surround>();
    surround->image = image.convertToFormat(QImage::Format_ARGB32);
    surround->degreesPerColumn = 360.0 / image.width();
    surround->degreesPerRow = 180.0 / image.height();
    surround->leftAzimuthDeg = *request.headingDeg - 180;
    surround->groundBy = GroundBy::Alpha;
    result.profile = TraceByAlpha(*surround);
    result.origin.description = QStringLiteral("photo %1, heading %2 degrees")
                                    .arg(QFileInfo(path).fileName())
                                    .arg(*request.headingDeg);
    result.surround = std::move(surround);
    return result;
}

}  // namespace tavrino::site
