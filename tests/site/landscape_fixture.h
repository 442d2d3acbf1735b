#pragma once

// Planetarium landscapes the tests make: a folder of their own for the ini, the point lists and the
// textures (drawn here, saved as PNG), and zips written with libarchive into memory. Link
// LibArchive::LibArchive to use Zip().

#include <archive.h>
#include <archive_entry.h>

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include "support/files.h"

namespace tavrino::testing {

// A landscape's folder in a temporary folder of the test's own.
class LandscapeFolder {
public:
    LandscapeFolder() { EXPECT_TRUE(dir_.isValid()); }
    QString path() const { return dir_.path(); }
    QString path(const QString& name) const { return dir_.path() + u'/' + name; }
    void put(const QString& name, const QByteArray& bytes) const { Put(path(name), bytes); }
    void put(const QString& name, const QImage& image) const {
        ASSERT_TRUE(image.save(path(name), "PNG")) << name.toStdString();
    }

private:
    QTemporaryDir dir_;
};

// An image's PNG file.
inline QByteArray PngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A zip of these entries (name, bytes), written by libarchive into memory; a name ending in '/'
// is a folder.
inline QByteArray Zip(const std::vector<std::pair<std::string, QByteArray>>& entries) {
    std::size_t capacity = 1024 * 1024;
    for (const auto& entry : entries) {
        capacity += static_cast<std::size_t>(entry.second.size()) * 2 + 1024;
    }
    std::vector<char> out(capacity);
    std::size_t used = 0;
    archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    archive_write_open_memory(a, out.data(), out.size(), &used);
    for (const auto& [name, bytes] : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, name.c_str());
        const bool folder = !name.empty() && name.back() == '/';
        archive_entry_set_filetype(entry, folder ? AE_IFDIR : AE_IFREG);
        archive_entry_set_perm(entry, folder ? 0755 : 0644);
        archive_entry_set_size(entry, folder ? 0 : bytes.size());
        EXPECT_EQ(archive_write_header(a, entry), ARCHIVE_OK) << archive_error_string(a);
        if (!folder) {
            EXPECT_EQ(
                archive_write_data(a, bytes.constData(), static_cast<std::size_t>(bytes.size())),
                bytes.size());
        }
        archive_entry_free(entry);
    }
    archive_write_close(a);
    archive_write_free(a);
    return QByteArray(out.data(), static_cast<qsizetype>(used));
}

}  // namespace tavrino::testing
