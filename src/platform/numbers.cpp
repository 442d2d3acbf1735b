#include "platform/numbers.h"

#include <charconv>  // from_chars/to_chars: locale-free
#include <cmath>
#include <limits>
#include <string>

#include <QLocale>

namespace tavrino::platform {
namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The text with its blanks taken out, cut at the first character that cannot continue a number:
// [sign] digits [. digits] [e|E [sign] digits]. Also tells where the decimal exponent of the
// leading digit lies, so that an out-of-range number can be told as too large or too small.
struct Scanned {
    std::string chars;
    bool hasDigits = false;
    long long magnitude = 0;  // decimal exponent of the first significant digit, roughly
    // Every character was part of the number (blanks aside) and the number was complete: no
    // character was left unread, and an exponent begun ("1e", "1e+") has its digits.
    bool readWhole = false;
};

Scanned Scan(const QString& text) {
    Scanned out;
    enum class State { Sign, Integer, Fraction, ExpSign, Exponent };
    State state = State::Sign;
    long long integerDigits = 0;  // significant digits before the point
    long long fractionZeros = 0;  // zeros after the point before the first significant digit
    bool significant = false;
    long long exponent = 0;
    bool exponentNegative = false;
    std::string exponentPart;
    bool stopped = false;
    for (QChar c : text) {
        if (IsBlank(c)) {
            continue;
        }
        if (state == State::Sign && (c == u'+' || c == u'-')) {
            if (c == u'-') {
                out.chars.push_back('-');
            }
            state = State::Integer;
            continue;
        }
        if (state == State::Sign) {
            state = State::Integer;
        }
        if ((state == State::Integer || state == State::Fraction) && IsDigit(c)) {
            out.hasDigits = true;
            if (c != u'0') {
                significant = true;
            }
            if (state == State::Integer && significant) {
                ++integerDigits;
            }
            if (state == State::Fraction && !significant) {
                ++fractionZeros;
            }
            out.chars.push_back(static_cast<char>(c.unicode()));
            continue;
        }
        if (state == State::Integer && c == u'.') {
            out.chars.push_back('.');
            state = State::Fraction;
            continue;
        }
        if ((state == State::Integer || state == State::Fraction) && (c == u'e' || c == u'E') &&
            out.hasDigits) {
            state = State::ExpSign;
            continue;
        }
        if (state == State::ExpSign && (c == u'+' || c == u'-')) {
            exponentNegative = c == u'-';
            state = State::Exponent;
            continue;
        }
        if ((state == State::ExpSign || state == State::Exponent) && IsDigit(c)) {
            state = State::Exponent;
            exponentPart.push_back(static_cast<char>(c.unicode()));
            // Anything past this is far beyond a double either way.
            if (exponent < 100000000) {
                exponent = exponent * 10 + (c.unicode() - u'0');
            }
            continue;
        }
        stopped = true;
        break;
    }
    const bool exponentBegun = state == State::ExpSign || state == State::Exponent;
    out.readWhole = !stopped && out.hasDigits && (!exponentBegun || !exponentPart.empty());
    if (!exponentPart.empty()) {
        out.chars += exponentNegative ? "e-" : "e";
        out.chars += exponentPart;
    }
    const long long signedExponent = exponentNegative ? -exponent : exponent;
    out.magnitude = (integerDigits > 0 ? integerDigits - 1 : -(fractionZeros + 1)) + signedExponent;
    return out;
}

}  // namespace

double TextToNumber(const QString& text) {
    const Scanned s = Scan(text);
    if (!s.hasDigits) {
        return 0;
    }
    double value = 0;
    const char* first = s.chars.data();
    const char* last = first + s.chars.size();
    const bool negative = !s.chars.empty() && s.chars.front() == '-';
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        if (s.magnitude > 0) {
            value = std::numeric_limits<double>::infinity();
        } else {
            value = 0;
        }
        if (negative) {
            value = -value;
        }
    } else if (ec != std::errc()) {
        value = 0;
    }
    // "-0" reads as plain 0, so that it is never written back with a sign.
    return value == 0 ? 0.0 : value;
}

bool TextReadsWhole(const QString& text) {
    return Scan(text).readWhole;
}

QString NumberToText(double value, const QString& pattern, QChar decimalSeparator) {
    if (std::isnan(value)) {
        return QStringLiteral("0");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("1E+999") : QStringLiteral("-1E+999");
    }
    if (!pattern.isEmpty()) {
        // A digit pattern such as "00": whole number, half away from zero, padded with zeros.
        const double whole = std::round(value);
        char buf[400];
        const auto res =
            std::to_chars(buf, buf + sizeof buf, std::fabs(whole), std::chars_format::fixed, 0);
        QString digits = QString::fromLatin1(buf, res.ptr - buf);
        const qsizetype width = pattern.count(u'0');
        if (digits.size() < width) {
            digits.prepend(QString(width - digits.size(), u'0'));
        }
        return whole < 0 ? QStringLiteral("-") + digits : digits;
    }
    if (value == 0) {
        return QStringLiteral("0");
    }
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    QString text = QString::fromLatin1(buf, res.ptr - buf);
    // "1e+20" as "1E+20"; a separator of the user's only when it is the comma we clean again.
    text.replace(u'e', u'E');
    if (decimalSeparator == u',') {
        text.replace(u'.', u',');
    }
    return text;
}

QString NumberToText(double value, const QString& pattern) {
    const QString point = QLocale().decimalPoint();
    const QChar separator = point == QStringLiteral(",") ? QChar(u',') : QChar(u'.');
    return NumberToText(value, pattern, separator);
}

std::optional<std::int16_t> ToInt16(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    double rounded = std::round(value);  // half away from zero ...
    if (std::fabs(value - std::trunc(value)) == 0.5 && std::fmod(rounded, 2) != 0) {
        rounded -= std::copysign(1.0, value);  // ... so a half goes back to the even neighbour
    }
    if (rounded < -32768 || rounded > 32767) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(rounded);
}

}  // namespace tavrino::platform
