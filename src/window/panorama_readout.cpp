#include "window/panorama_readout.h"

#include <cmath>

#include <QDateTime>

#include "drawing/panorama.h"
#include "platform/time_zone.h"
#include "sky/angles.h"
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
double Tenths(double v) {
    return std::round(v * 10) / 10 + 0.0;
}

QString Degrees(double v) {
    return QString::number(v, 'f', 1) + QChar(0xB0);
}

// "2024-06-21 08:00", with ":SS" only where there are seconds.
QString DateTimeText(int year, int month, int day, QTime time) {
    const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    QString text =
        QStringLiteral("%1-%2-%3 %4:%5")
            .arg(QString::number(year), two(month), two(day), two(time.hour()), two(time.minute()));
    if (time.second() != 0) {
        text += u':' + two(time.second());
    }
    return text;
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
    // The tenth is taken of the signed remainder, before the wrap: a point half a tenth west of
    // north reads 359.9, and a reading rounded up to 360 reads 0. Adding 0 turns the -0 of a
    // whole negative turn into 0.
    const double azimuth = sky::Wrap360(Tenths(std::fmod(position.azimuth, 360.0))) + 0.0;
    return QStringLiteral("Azimuth %1 (%2), altitude %3")
        .arg(Degrees(azimuth), CompassPoint(azimuth), Degrees(Tenths(position.altitude)));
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

QString DiscTimeText(const DiscRef& disc, const ReadoutZone& zone) {
    const sky::CalendarMoment m = sky::StepMoment(disc.step->dayNumber, sky::DayCount::Elapsed);
    if (!zone) {
        return DateTimeText(m.year, m.month, m.day, QTime(m.hour, m.minute, m.second)) +
               QStringLiteral(" UT");
    }
    // The same instant on the zone's clock: UT moved by the offset in force then.
    const QDateTime ut(QDate(m.year, m.month, m.day), QTime(m.hour, m.minute, m.second),
                       QTimeZone::utc());
    const int offset = zone->offsetFromUtc(ut);
    const QDateTime wall = ut.addSecs(offset);
    const QDate d = wall.date();
    return QStringLiteral("%1 %2 (UTC%3)")
        .arg(DateTimeText(d.year(), d.month(), d.day(), wall.time()), zone->abbreviation(ut),
             platform::OffsetText(offset));
}

QString InViewText(const sky::HorizonProfile& profile, SkyPosition position,
                   const std::optional<DiscRef>& disc) {
    if (disc) {
        return sky::SunInView(profile, disc->step->position)
                   ? QStringLiteral("sun in view")
                   : QStringLiteral("sun behind the horizon profile");
    }
    return position.altitude > profile.elevationAt(position.azimuth)
               ? QStringLiteral("in view")
               : QStringLiteral("behind the horizon profile");
}

QString ReadoutAt(const std::vector<drawing::DrawnPath>& paths, QPointF point,
                  const ReadoutZone& zone, const sky::HorizonProfile* profile) {
    const SkyPosition position = SkyPositionAt(point);
    QString text = PositionText(position);
    const std::optional<DiscRef> disc = NearestDisc(paths, point);
    if (disc) {
        text += QLatin1Char('\n') + DiscTimeText(*disc, zone);
    }
    if (profile) {
        text += QLatin1Char('\n') + InViewText(*profile, position, disc);
    }
    return text;
}

}  // namespace tavrino::window
