#pragma once

// The day's events of the sun: twilights, sunrise, noon and sunset, found on any sun that gives
// an azimuth and altitude for a moment, so that the program's own sun and the precise one share
// one finder.

#include <functional>
#include <vector>

#include "sky/calendar.h"
#include "sky/sun.h"

namespace tavrino::sky {

// In the order they come on an ordinary day. UpAllDay and DownAllDay stand for a day on which
// the sun's upper limb never crosses the horizon: it stays up (or down) the whole day.
enum class SunEventKind {
    AstronomicalDawn,
    NauticalDawn,
    CivilDawn,
    Sunrise,
    Noon,
    Sunset,
    CivilDusk,
    NauticalDusk,
    AstronomicalDusk,
    UpAllDay,
    DownAllDay,
    // Asked for by EventSearch: the sun's true centre crossing an altitude upwards or downwards,
    // the sun passing an azimuth, the sun coming into view from behind a skyline or leaving it.
    AltitudeRising,
    AltitudeSetting,
    Azimuth,
    SunAppears,
    SunDisappears,
};

// The name in tavrino-path's events table: "astronomical_dawn", ..., "up_all_day".
const char* SunEventName(SunEventKind kind);

// The altitude of the sun's centre, in degrees, that marks each crossing. Sunrise and sunset:
// the upper limb on the horizon with standard refraction, -50' (16' of semi-diameter and 34' of
// refraction); twilights: -6, -12 and -18 degrees. These already contain the refraction, so the
// events are found on the geometric altitude.
inline constexpr double kSunriseAltitudeDeg = -50.0 / 60;
inline constexpr double kCivilTwilightDeg = -6;
inline constexpr double kNauticalTwilightDeg = -12;
inline constexpr double kAstronomicalTwilightDeg = -18;

struct SunEvent {
    SunEventKind kind = SunEventKind::Noon;
    // For the timed events: the moment, in the days the sun function takes, and the sun there.
    // For UpAllDay and DownAllDay: the day's start and the sun then (not an event's moment).
    double time = 0;
    SkyPoint point;
    bool timed() const {
        return kind != SunEventKind::UpAllDay && kind != SunEventKind::DownAllDay;
    }
};

// The sun's geometric position at a moment given in days (any count of days the caller likes:
// the events come back in the same count).
using SunAtMoment = std::function<SkyPoint(double days)>;

// How close the crossings are found: a millisecond, in days.
inline constexpr double kEventPrecisionDays = 1e-3 / kSecondsPerDay;

// The events from dayStart (included) to dayEnd (not included), in days. The sun is sampled every
// ten minutes at most; the day's highest and lowest points between samples are found as well, so
// that a sun grazing a threshold between two samples is not missed; each crossing bracketed
// between two samples is then narrowed to kEventPrecisionDays by bisection, so no moment is ever
// made up: every one lies where the sun function itself crosses.
//
// Noon is the upper transit: the sun passing the meridian from east to west (the east component
// of its direction, cos(altitude) sin(azimuth), turning from positive to negative), whatever its
// altitude. A day without any sunrise or sunset gets one UpAllDay or DownAllDay event first, by
// the sun's altitude at the start; the timed events follow in time order, twilights included
// when they happen. Works at the poles and wherever the sun function gives numbers.
std::vector<SunEvent> FindSunEvents(const SunAtMoment& sunAt, double dayStart, double dayEnd);

class HorizonProfile;

// What the day's events include beyond the twilights, sunrise, noon and sunset.
struct EventSearch {
    // The observer's dip below the level horizon, degrees (HorizonDipDeg): sunrise and sunset,
    // and so UpAllDay and DownAllDay, are taken at kSunriseAltitudeDeg less the dip.
    double dipDeg = 0;
    // AltitudeRising and AltitudeSetting where the sun's centre crosses each altitude, degrees
    // (geometric: refraction is the caller's to add to the altitude).
    std::vector<double> altitudesDeg;
    // Azimuth wherever the sun passes each azimuth, degrees from north through east: none, once
    // or (in the tropics) more often a day.
    std::vector<double> azimuthsDeg;
    // SunAppears and SunDisappears at every moment the sun comes into view above the skyline or
    // leaves it (SunInView); none without a skyline. It must outlive the call.
    const HorizonProfile* horizon = nullptr;
};

// FindSunEvents and what the search asks for besides, all in one time order. The altitude rows
// are as precise as the others; the azimuth and skyline rows are searched on samples a minute
// apart at most and beside every moment the sun passes a turning point of the skyline (a peak,
// a dip, a wall's side), so that only a grazing of under a minute could be missed.
std::vector<SunEvent> FindSunEvents(const SunAtMoment& sunAt, double dayStart, double dayEnd,
                                    const EventSearch& search);

}  // namespace tavrino::sky
