#include "sky/calendar.h"

#include <cmath>

#include "sky/sun.h"

namespace tavrino::sky {
namespace {

// The whole days GregorianDayNumber adds to a day number.
int GregorianShiftDays(double dayNumber) {
    // The day a moment belongs to starts at 00:00 UT, half a day before the count's whole number.
    const double dayStart = std::floor(dayNumber + 0.5) - 0.5;
    if (dayStart < DayNumber(1800, 3, 1)) {
        return 2;
    }
    if (dayStart < DayNumber(1900, 3, 1)) {
        return 1;
    }
    if (dayStart >= DayNumber(2100, 3, 1)) {
        return -1;
    }
    return 0;
}

}  // namespace

double GregorianDayNumber(double dayNumber) {
    return dayNumber + GregorianShiftDays(dayNumber);
}

long long InstantSeconds(double dayNumber, DayCount count) {
    // Day numbers count from noon; the seconds from the midnight before.
    const auto seconds =
        static_cast<long long>(std::floor(dayNumber * kSecondsPerDay + (kSecondsPerDay / 2 + 0.5)));
    if (count == DayCount::Typed) {
        // Whole days added to the rounded seconds, so that the time of day stays as typed.
        return seconds + GregorianShiftDays(dayNumber) * kSecondsPerDay;
    }
    return seconds;
}

CalendarMoment CalendarMomentOf(long long seconds) {
    const long long days = FloorDiv(seconds, kSecondsPerDay);
    const long long ofDay = seconds - days * kSecondsPerDay;

    // Years counted from 1 March put the leap day at the end of each; 400 years are 146,097 days
    // and begin on 1 March 2000, 60 days after 1 January 2000.
    constexpr long long kDaysPerEra = 146097;
    const long long fromMarch2000 = days - 60;
    const long long era = FloorDiv(fromMarch2000, kDaysPerEra);
    const long long dayOfEra = fromMarch2000 - era * kDaysPerEra;  // 0 .. 146096
    const long long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months from March: 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 31 and what is left of February.
    const long long monthFromMarch = (5 * dayOfYear + 2) / 153;

    CalendarMoment m;
    m.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    m.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    m.year = static_cast<int>(2000 + 400 * era + yearOfEra + (m.month <= 2 ? 1 : 0));
    m.hour = static_cast<int>(ofDay / 3600);
    m.minute = static_cast<int>(ofDay / 60 % 60);
    m.second = static_cast<int>(ofDay % 60);
    return m;
}

}  // namespace tavrino::sky
