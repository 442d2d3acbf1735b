/*
 * Reads the Draw command's texts into numbers and tests those numbers against fixed ranges.
 * ReadDrawInputs cuts the date and time by character position and takes the other four fields as
 * whole texts once their commas are points; it refuses nothing. CheckDrawValues then judges the
 * resulting DrawValues, passing the year and month results on to the day check. FieldReadsWhole is
 * a separate, stricter test of one raw text, using the same piece tables so that both agree on
 * where each number lies.
 */
#include "drawing/draw_checks.h"

#include <cmath>

#include "platform/numbers.h"

namespace tavrino::drawing {
namespace {

// The pieces a positional field is read in: characters first to last, counted from 1.
struct Piece {
    int first;
    int last;
};
constexpr Piece kDatePieces[] = {{1, 4}, {5, 6}, {7, 8}};  // year, month, day of the month
constexpr Piece kTimePieces[] = {{1, 2}, {3, 4}};          // hours, minutes

// The characters of a piece, as far as the text has them.
QString PieceText(const QString& text, Piece p) {
    // Pieces count from 1 and mid from 0, hence first - 1: for {5, 6}, mid(4, 2) takes "06" from
    // "20240621".
    return text.mid(p.first - 1, p.last - p.first + 1);
}

QString Cleaned(const QString& text, Field field, const DrawInputs& inputs) {
    QString out = text;
    out.replace(u',', u'.');
    // Calling an empty std::function throws, so a caller with no field to update is let through
    // here.
    if (inputs.WriteBack) {
        inputs.WriteBack(field, out);
    }
    return out;
}

template <std::size_t N>
bool PiecesReadWhole(const QString& text, const Piece (&pieces)[N]) {
    if (text.size() > pieces[N - 1].last) {
        return false;
    }
    // Empty pieces are tolerated as long as one piece holds text: "2024" passes as a date with
    // only its year, while "" fails.
    bool any = false;
    for (const Piece& p : pieces) {
        const QString part = PieceText(text, p);
        if (!part.isEmpty() && !platform::TextReadsWhole(part)) {
            return false;
        }
        any = any || !part.isEmpty();
    }
    return any;
}

bool IsWhole(double v) {
    return v == std::floor(v);
}

bool Outside(double v, double low, double high) {
    return v < low || v > high;
}

bool IsGregorianLeapYear(double year) {
    const auto y = static_cast<long long>(year);
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Days in the month, taken as generously as the failed checks before it require.
double LengthOfMonth(double year, double month, bool yearFailed, bool monthFailed) {
    // Must come first: a failed month may be 0 or 13, which would index outside kDays below.
    if (monthFailed) {
        return 31;
    }
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int m = static_cast<int>(month);
    if (m == 2 && (yearFailed || IsGregorianLeapYear(year))) {
        return 29;
    }
    return kDays[m - 1];
}

}  // namespace

DrawValues ReadDrawInputs(const DrawInputs& inputs) {
    using platform::TextToNumber;
    const QString latitudeText = Cleaned(inputs.TextLocationB, Field::TextLocationB, inputs);
    const QString longitudeText = Cleaned(inputs.TextLocationL, Field::TextLocationL, inputs);
    const QString intervalText = Cleaned(inputs.TextInterval, Field::TextInterval, inputs);
    const QString durationText = Cleaned(inputs.TextDuration, Field::TextDuration, inputs);

    DrawValues v;
    v.latitude = TextToNumber(latitudeText);
    v.longitude = TextToNumber(longitudeText);
    v.year = TextToNumber(PieceText(inputs.TextDate, kDatePieces[0]));
    v.month = TextToNumber(PieceText(inputs.TextDate, kDatePieces[1]));
    v.dayOfMonth = TextToNumber(PieceText(inputs.TextDate, kDatePieces[2]));
    const double minutes = TextToNumber(PieceText(inputs.TextTime, kTimePieces[1]));
    const double hours = TextToNumber(PieceText(inputs.TextTime, kTimePieces[0]));
    v.interval = TextToNumber(intervalText);
    v.duration = TextToNumber(durationText);

    // 0630 gives 6 + 30 / 60 = 6.5 hours, so day 20 becomes about 20.2708.
    const double time = hours + minutes / 60;
    v.day = v.dayOfMonth + time / 24;
    return v;
}

bool FieldReadsWhole(Field field, const QString& text) {
    switch (field) {
        case Field::TextDate:
            return PiecesReadWhole(text, kDatePieces);
        case Field::TextTime:
            return PiecesReadWhole(text, kTimePieces);
        case Field::TextLocationL:
        case Field::TextLocationB:
        case Field::TextInterval:
        case Field::TextDuration:
            break;
    }
    // Works on its own copy and never calls WriteBack, so testing a text leaves the field as
    // typed.
    QString cleanedText = text;
    cleanedText.replace(u',', u'.');
    return platform::TextReadsWhole(cleanedText);
}

QStringList CheckLocation(double longitude, double latitude) {
    QStringList errors;
    if (Outside(longitude, -180, 180)) {
        errors.append(QStringLiteral("Error in Loc. Long."));
    }
    if (Outside(latitude, -90, 90)) {
        errors.append(QStringLiteral("Error in Loc. Lat."));
    }
    return errors;
}

QStringList CheckDrawValues(const DrawValues& v) {
    QStringList errors = CheckLocation(v.longitude, v.latitude);
    // Returns the verdict as well as recording it, because the day check depends on those of the
    // year and month.
    auto check = [&errors](bool failed, const char* line) {
        if (failed) {
            errors.append(QLatin1String(line));
        }
        return failed;
    };
    const bool yearFailed =
        check(Outside(v.year, 1800, 2100) || !IsWhole(v.year), "Error in date (year)");
    const bool monthFailed =
        check(Outside(v.month, 1, 12) || !IsWhole(v.month), "Error in date (month)");
    // For 30 February 2023 the limit is 28 and this line is reported; with month 13 the limit is
    // 31, so day 31 adds no second line.
    check(Outside(v.dayOfMonth, 1, LengthOfMonth(v.year, v.month, yearFailed, monthFailed)) ||
              !IsWhole(v.dayOfMonth),
          "Error in date (day)");
    // Together with the duration's upper limit, the 0.1 floor caps a path at about 9999 / 0.1 =
    // 99990 steps.
    check(Outside(v.interval, 0.1, 9999), "Error in interval");
    check(Outside(v.duration, 1, 9999) || !IsWhole(v.duration), "Error in duration");
    return errors;
}

}  // namespace tavrino::drawing
