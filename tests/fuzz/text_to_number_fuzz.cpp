// TextToNumber on any text a user can type or a settings file can hold.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include <QString>

#include "fuzz/fuzz_check.h"
#include "platform/numbers.h"

using tavrino::platform::NumberToText;
using tavrino::platform::TextToNumber;
using tavrino::platform::ToInt16;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const double value = TextToNumber(text);

    // Never NaN, which would slip through every range check; never -0, which would be written
    // back with a sign.
    FUZZ_CHECK(!std::isnan(value));
    FUZZ_CHECK(value != 0 || !std::signbit(value));

    // Reading stops at the first character that cannot continue a number, and so at the end of
    // the text: a letter after it changes nothing.
    FUZZ_CHECK(TextToNumber(text + u'x') == value);

    // What the program writes reads back as the same number, to its 15 significant digits; the
    // infinities exactly.
    const double again = TextToNumber(NumberToText(value, QString(), u'.'));
    if (std::isinf(value)) {
        FUZZ_CHECK(again == value);
    } else {
        FUZZ_CHECK(std::fabs(again - value) <= std::fabs(value) * 1e-14);
    }
    const double viaComma = [&] {
        QString written = NumberToText(value, QString(), u',');
        written.replace(u',', u'.');  // the program's own cleaning before it reads a field
        return TextToNumber(written);
    }();
    FUZZ_CHECK(viaComma == again);

    // The settings file's width goes through ToInt16: in range or refused, never wrapped.
    if (const auto width = ToInt16(value)) {
        FUZZ_CHECK(std::fabs(*width - value) <= 0.5);
    } else {
        FUZZ_CHECK(!(std::fabs(value) < 32767.5));
    }
    return 0;
}
