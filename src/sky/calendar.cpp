#include "sky/calendar.h"

#include <cmath>

#include "sky/sun.h"

namespace tavrino::sky {

double GregorianDayNumber(double dayNumber) {
    // The day a moment belongs to starts at 00:00 UT, half a day before the count's whole number.
    const double dayStart = std::floor(dayNumber + 0.5) - 0.5;
    if (dayStart < DayNumber(1800, 3, 1)) {
        return dayNumber + 2;
    }
    if (dayStart < DayNumber(1900, 3, 1)) {
        return dayNumber + 1;
    }
    if (dayStart >= DayNumber(2100, 3, 1)) {
        return dayNumber - 1;
    }
    return dayNumber;
}

}  // namespace tavrino::sky
