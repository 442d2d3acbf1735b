#include "window/panorama_readout.h"

#include <cmath>

#include "drawing/panorama.h"
#include "sky/calendar.h"
#include "sky/compass.h"
#include "sky/projection.h"

namespace tavrino::window {
namespace {

// The panorama's projection on Picture2: a whole turn across its width, the same upwards, the
// horizon across its middle.
constexpr double kPixelsPerTurn = drawing::kPicture2Width;
constexpr double kHorizonY = drawing::kPicture2Height / 2.0;

// Rounded to one decimal, never "-0.0".
double tenths(double v) {
    return std::round(v * 10) / 10 + 0.0;
}

QString degrees(double v) {
    return QString::number(v, 'f', 1) + QChar(0xB0);
}

}  // namespace

SkyPosition SkyPositionAt(QPointF point) {
    const sky::SkyDirection d =
        sky::FromPlane(sky::Projection::Panorama,
                       {point.x() / kPixelsPerTurn, (kHorizonY - point.y()) / kPixelsPerTurn});
    return {d.azimuthDeg, d.altitudeDeg};
}

QString CompassPoint(double azimuth) {
    const std::string_view point = sky::CompassPoint(azimuth);
    return QString::fromLatin1(point.data(), static_cast<qsizetype>(point.size()));
}

QString PositionText(SkyPosition position) {
    double azimuth = tenths(std::fmod(position.azimuth, 360.0));
    if (azimuth < 0) {
        azimuth = tenths(azimuth + 360);
    }
    if (azimuth >= 360) {
        azimuth = 0;
    }
    return QStringLiteral("Azimuth %1 (%2), altitude %3")
        .arg(degrees(azimuth), CompassPoint(azimuth), degrees(tenths(position.altitude)));
}

std::optional<DiscRef> NearestDisc(const std::vector<drawing::DrawnPath>& paths, QPointF point,
                                   double reach) {
    std::optional<DiscRef> nearest;
    double best = reach * reach;
    for (const drawing::DrawnPath& path : paths) {
        for (const drawing::DrawnStep& step : path.steps) {
            const drawing::DiscCentre c = drawing::DiscCentreOn(
                drawing::kPicture2Width, drawing::kPicture2Height, step.position);
            const double dx = c.x - point.x();
            const double dy = c.y - point.y();
            const double d2 = dx * dx + dy * dy;
            if (d2 <= best) {  // a later disc as near wins: it lies on top
                best = d2;
                nearest = DiscRef{&path, &step};
            }
        }
    }
    return nearest;
}

QString DiscTimeText(const DiscRef& disc) {
    const sky::CalendarMoment m = sky::StepMoment(disc.step->dayNumber, sky::DayCount::Elapsed);
    const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    QString text =
        QStringLiteral("%1-%2-%3 %4:%5")
            .arg(QString::number(m.year), two(m.month), two(m.day), two(m.hour), two(m.minute));
    if (m.second != 0) {
        text += u':' + two(m.second);
    }
    return text + QStringLiteral(" UT");
}

QString ReadoutAt(const std::vector<drawing::DrawnPath>& paths, QPointF point) {
    QString text = PositionText(SkyPositionAt(point));
    if (const std::optional<DiscRef> disc = NearestDisc(paths, point)) {
        text += QLatin1Char('\n') + DiscTimeText(*disc);
    }
    return text;
}

}  // namespace tavrino::window
