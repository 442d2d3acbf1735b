// A planetarium landscape, whatever bytes it holds. The input is a zip, read as a landscape's zip
// is, or else the text of landscape.ini followed, after its first NUL byte, by the bytes every
// other file it names holds (a point list, a texture). The landscape is read into a skyline
// within the bounds of a skyline file and a picture within the bounds of a texture, or refused
// with a message naming one of its files.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QImageReader>
#include <QString>

#include "fuzz/fuzz_check.h"
#include "fuzz/skyline_check.h"
#include "site/horizon_file.h"
#include "site/landscape.h"
#include "site/landscape_kind.h"
#include "site/landscape_textures.h"
#include "site/landscape_zip.h"

namespace {

using namespace tavrino;

// The ini, and one text for every other file.
class MemoryFiles final : public site::LandscapeFiles {
public:
    MemoryFiles(QByteArray ini, QByteArray other)
        : ini_(std::move(ini)), other_(std::move(other)) {}
    QString iniName() const override { return QStringLiteral("landscape.ini"); }
    site::FileBytes read(const QString& name, qint64 maxBytes) const override {
        site::FileBytes file;
        file.bytes = name == iniName() ? ini_ : other_;
        if (file.bytes.size() > maxBytes) {
            file.bytes.truncate(maxBytes);
            file.tooLong = true;
        }
        return file;
    }
    QString shown(const QString& name) const override { return QStringLiteral("fuzz/") + name; }
    QString shownWhole() const override { return QStringLiteral("fuzz"); }

private:
    QByteArray ini_;
    QByteArray other_;
};

void CheckLandscape(const site::Landscape& landscape) {
    if (!landscape.ok()) {
        FUZZ_CHECK(landscape.error.startsWith(QStringLiteral("fuzz")));
        FUZZ_CHECK(!landscape.surround);
        return;
    }
    FUZZ_CHECK(landscape.error.isEmpty());
    fuzz::CheckSkyline(*landscape.profile);
    if (landscape.surround) {
        const site::Surround& s = *landscape.surround;
        FUZZ_CHECK(!s.image.isNull());
        FUZZ_CHECK(s.image.width() <= site::kMaxTextureWidth);
        FUZZ_CHECK(qint64{s.image.width()} * s.image.height() <= site::kMaxTexturePixels);
        FUZZ_CHECK(s.degreesPerColumn > 0 && s.degreesPerRow > 0);
        FUZZ_CHECK(s.topAltitudeDeg <= 90 && site::AltitudeAt(s, s.image.height()) >= -90 - 1e-9);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The texture bound asks Qt for up to 512 MiB an image; a fuzzed header asks for that at
    // every turn, so the fuzzer keeps Qt's readers to less once the bound has been set.
    QString why;
    tavrino::site::DecodeTexture(QByteArray(), why);
    QImageReader::setAllocationLimit(64);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavrino;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (site::StartsAsZip(bytes)) {
        const site::ZipFiles zip = site::ZipFiles::FromBytes(bytes, QStringLiteral("fuzz.zip"));
        if (!zip.error().isEmpty()) {
            FUZZ_CHECK(zip.error().startsWith(QStringLiteral("fuzz.zip: ")));
            return 0;
        }
        CheckLandscape(site::ReadLandscapeFiles(zip));
        return 0;
    }
    const qsizetype nul = bytes.indexOf('\0');
    CheckLandscape(site::ReadLandscapeFiles(MemoryFiles(
        nul < 0 ? bytes : bytes.first(nul), nul < 0 ? QByteArray() : bytes.sliced(nul + 1))));
    return 0;
}
