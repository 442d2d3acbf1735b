#pragma once

// Where a planetarium landscape's files are: beside its landscape.ini in a folder, or in the
// folder of a zip that holds it (landscape_zip.h). Files are named as the ini names them,
// relative to the ini's folder.

#include <QByteArray>
#include <QString>

namespace tavrino::site {

// A file read whole, or why not.
struct FileBytes {
    QByteArray bytes;
    QString error;         // the reason alone ("No such file or directory"); empty when read
    bool tooLong = false;  // it runs on past the bound it was read with; bytes holds the bound
    bool ok() const { return error.isEmpty() && !tooLong; }
};

class LandscapeFiles {
public:
    virtual ~LandscapeFiles() = default;
    // The name of the ini, relative to its folder.
    virtual QString iniName() const = 0;
    // The bytes of a file, up to maxBytes.
    virtual FileBytes read(const QString& name, qint64 maxBytes) const = 0;
    // The file as messages name it: its path, or the zip's and its path inside.
    virtual QString shown(const QString& name) const = 0;
    // What holds the landscape, as its description names it ("garden.zip").
    virtual QString shownWhole() const = 0;
};

// The files of a folder on disk, opened by the bytes of their names (platform/file_names.h).
// Regular files and pipes are read; a folder is refused.
class FolderFiles final : public LandscapeFiles {
public:
    // folder: the ini's folder ("." or empty for the current one); iniName: the ini's file name;
    // given: the path the user named, the folder or the ini, for the landscape's description.
    FolderFiles(const QString& folder, const QString& iniName, const QString& given);
    QString iniName() const override { return iniName_; }
    FileBytes read(const QString& name, qint64 maxBytes) const override;
    QString shown(const QString& name) const override;
    QString shownWhole() const override;

private:
    QString pathOf(const QString& name) const;

    QString folder_;
    QString iniName_;
    QString given_;
};

}  // namespace tavrino::site
