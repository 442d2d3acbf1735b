#pragma once

// Conversions between the texts the user types or the settings file holds and numbers.

#include <cstdint>
#include <optional>

#include <QString>

namespace tavrino::platform {

// Reads the leading number of a text. "." is the only decimal separator, so "16,33" reads 16.
// Blanks (space, tab, CR, LF) are skipped wherever they stand; a sign and an exponent ("1.5e3")
// are read; reading stops at the first character that does not fit. A text without a number
// gives 0. A number beyond the range of a double gives an infinity (never NaN), which then fails
// every range check; one too small gives 0.
double TextToNumber(const QString& text);

// True when TextToNumber reads the whole text as one number: it holds a digit, and nothing but
// blanks is left beside the number ("12", " -1.5e3 ", "1 6" and "1." are read whole; "", "nan",
// "inf", "0x10", "16,33", "1e" and "12abc" are not, though TextToNumber gives a value for each).
// The window reads its fields by TextToNumber alone; the command line refuses what it would read
// only in part.
bool TextReadsWhole(const QString& text);

// Writes a number so that people in the user's locale read it naturally and TextToNumber reads
// it back after the program's own "," -> "." cleaning: up to 15 significant digits, no trailing
// zeros, no grouping, ASCII digits and "-", the locale's decimal separator only when that is ","
// (otherwise "."). A pattern of zeros ("00") rounds to a whole number and writes at least that
// many digits. Infinities are written as "1E+999" and "-1E+999", which read back as themselves.
QString NumberToText(double value, const QString& pattern = QString());

// The same with an explicit decimal separator, for tests and for callers that know their locale.
QString NumberToText(double value, const QString& pattern, QChar decimalSeparator);

// Converts to a 16-bit signed integer, rounding to the nearest whole number and a half to the
// even one (1024.5 -> 1024, 1025.5 -> 1026). Empty when the rounded value lies outside
// -32768..32767 or the value is not a number.
std::optional<std::int16_t> ToInt16(double value);

}  // namespace tavrino::platform
