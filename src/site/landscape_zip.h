#pragma once

// A planetarium landscape's .zip as published: usually one folder holding landscape.ini and its
// textures. The zip is read with libarchive into memory, one file at a time as the landscape asks
// for it; nothing is ever unpacked to disk.

#include <set>

#include <QByteArray>
#include <QString>

#include "site/landscape_files.h"

namespace tavrino::site {

// The bounds a zip is held to: what it unpacks to, all its entries together, and their number.
inline constexpr qint64 kMaxZipUnpackedBytes = qint64{1024} * 1024 * 1024;
inline constexpr int kMaxZipEntries = 100000;

// The files of the folder inside a zip that holds landscape.ini: of all the entries named
// landscape.ini, the one nearest the top; two at that depth are refused. The whole zip is refused
// when any entry's name is unsafe (a leading '/' or '\', a drive letter, a ".." part), when its
// entries declare more than kMaxZipUnpackedBytes together or are more than kMaxZipEntries, and a
// read stops when the bytes actually unpacked pass kMaxZipUnpackedBytes. Entries that are not
// regular files (folders, links) are never read.
class ZipFiles final : public LandscapeFiles {
public:
    // The zip at path, opened by the bytes of its name.
    static ZipFiles FromFile(const QString& path);
    // A zip in memory; name stands for it in messages.
    static ZipFiles FromBytes(const QByteArray& bytes, const QString& name);

    // Why the zip is refused ("garden.zip: ..."); empty when its landscape.ini was found.
    const QString& error() const { return error_; }

    QString iniName() const override { return QStringLiteral("landscape.ini"); }
    FileBytes read(const QString& name, qint64 maxBytes) const override;
    // "garden.zip/garden/pano.png": the zip, then the entry's name inside it.
    QString shown(const QString& name) const override;
    QString shownWhole() const override { return shownZip_; }

private:
    ZipFiles() = default;
    void scan();
    // The entry's name for a name the ini gives, relative to the ini's folder; empty when it
    // leads out of the zip.
    QString entryFor(const QString& name) const;

    QString path_;  // the zip on disk, or empty for one in memory
    QByteArray bytes_;
    QString shownZip_;
    QString folder_;  // the folder of landscape.ini inside the zip: "" or "garden/"
    std::set<QString> files_;
    mutable qint64 unpacked_ = 0;
    QString error_;
};

}  // namespace tavrino::site
