// The settings file as start-up reads it, whatever bytes it holds: the file is read, split into
// lines and decoded, the three keys are looked up and their values read as numbers.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include <QFile>
#include <QTemporaryDir>

#include "fuzz/fuzz_check.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "settings/ini_file.h"
#include "support/fake_runtime.h"
#include "window/startup.h"

namespace {

using namespace tavrino;

const QString kKeys[] = {QStringLiteral("ImgWidth"), QStringLiteral("LocationL"),
                         QStringLiteral("LocationB")};

bool HoldsLineEnd(const QString& text) {
    return text.contains(u'\r') || text.contains(u'\n');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    const QString ProgPath = folder.path() + QStringLiteral("/");
    const QString path = settings::IniPath(ProgPath);
    {
        // A fresh file each time: cutting the old one short makes some file systems (ext4) flush
        // it to disk first, which would slow every run down to the disk's pace.
        QFile::remove(path);
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
                   static_cast<qint64>(size));
    }

    const platform::TextLines file = platform::ReadTextLines(path);
    FUZZ_CHECK(!file.error);
    // Every line end is taken out, and no more lines come out than the bytes could end.
    FUZZ_CHECK(file.lines.size() <= static_cast<qsizetype>(size));
    for (const QString& line : file.lines) {
        FUZZ_CHECK(!HoldsLineEnd(line));
    }

    testing::FakeRuntime runtime;
    runtime.folder = folder.path();
    const settings::IniValues values = window::ReadSettingsAtStartup(runtime, ProgPath);
    const QString found[] = {values.ImgWidth, values.LocationL, values.LocationB};

    // The file exists, so nothing is created or refused: the only boxes are one "not found" per
    // empty value, in the order of the keys, each after its beep.
    std::size_t box = 0;
    for (int i = 0; i < 3; ++i) {
        FUZZ_CHECK(found[i] == settings::FindIniValue(file.lines, kKeys[i]));
        FUZZ_CHECK(!HoldsLineEnd(found[i]));
        if (found[i].isEmpty()) {
            FUZZ_CHECK(box < runtime.boxes.size());
            FUZZ_CHECK(runtime.boxes[box].prompt == QStringLiteral("Error in INI:\r\nVariable ") +
                                                        kKeys[i] + QStringLiteral(" not found."));
            ++box;
        }
    }
    FUZZ_CHECK(box == runtime.boxes.size());
    FUZZ_CHECK(runtime.beeps == static_cast<int>(box));

    // Start-up's reading of the values: a width is a 16-bit number or refused, the location
    // a number, and none of them NaN.
    const double width = platform::TextToNumber(values.ImgWidth);
    FUZZ_CHECK(!std::isnan(width));
    (void)platform::ToInt16(width);
    for (const QString& location : {values.LocationL, values.LocationB}) {
        const double degrees = platform::TextToNumber(location);
        FUZZ_CHECK(!std::isnan(degrees));
        FUZZ_CHECK(!platform::NumberToText(degrees).isEmpty());
    }

    // The file is only read: it still holds the bytes it was given.
    QFile again(path);
    FUZZ_CHECK(again.open(QIODevice::ReadOnly));
    FUZZ_CHECK(again.readAll() ==
               QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
