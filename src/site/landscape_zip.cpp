/*
 * Serves a landscape's files straight out of a zip. Both factories set the source and its shown
 * name, then run scan, which walks every header once, applies the refusals and settles the ini's
 * folder and the set of file names. Each read afterwards resolves its name against that folder,
 * opens the archive anew and walks it to the matching entry. A zip that scan refused keeps its
 * reason in error_, and read then yields nothing. The count of unpacked bytes carries over from
 * one read to the next.
 */
#include "site/landscape_zip.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <vector>

#include <QStringList>

#include "platform/file_names.h"

namespace tavrino::site {
namespace {

// Lets the archive be freed on every return from scan and read.
struct ArchiveFree {
    void operator()(archive* a) const { archive_read_free(a); }
};
using Archive = std::unique_ptr<archive, ArchiveFree>;

QString ArchiveError(archive* a) {
    const char* why = archive_error_string(a);
    return why ? QString::fromUtf8(why) : QStringLiteral("it is no zip that can be read");
}

// An entry's name as stored: UTF-8 where the zip says so or libarchive can tell, else its bytes.
QString EntryName(archive_entry* entry) {
    // Null when the stored name cannot be given as UTF-8; the raw bytes are then tried.
    if (const char* utf8 = archive_entry_pathname_utf8(entry)) {
        return QString::fromUtf8(utf8);
    }
    const char* raw = archive_entry_pathname(entry);
    return raw ? platform::FileNameFromNative(raw) : QString();
}

// Some zippers on Windows separate with '\'; both count as separators.
QStringList PartsOf(const QString& name) {
    QString slashes = name;
    // Empty parts are kept by the split, so callers that compare names have to drop them.
    slashes.replace(u'\\', u'/');
    return slashes.split(u'/');
}

// A name that, unpacked, would land outside the folder it is unpacked into.
bool IsUnsafe(const QString& name) {
    if (name.startsWith(u'/') || name.startsWith(u'\\')) {
        return true;
    }
    // This also catches "C:pano.png", which has no separator at all.
    if (name.size() >= 2 && name[1] == u':' && name[0].isLetter()) {
        return true;  // C:...
    }
    // Only a whole part counts: "a..b.png" passes, while "garden/../pano.png" is refused although
    // it would stay inside.
    return PartsOf(name).contains(QStringLiteral(".."));
}

// A safe name without empty or "." parts: "./garden//pano.png" is "garden/pano.png".
QString CleanName(const QString& name) {
    QStringList kept;
    for (const QString& part : PartsOf(name)) {
        if (!part.isEmpty() && part != u".") {
            kept.append(part);
        }
    }
    return kept.join(u'/');
}

}  // namespace

ZipFiles ZipFiles::FromFile(const QString& path) {
    ZipFiles zip;
    zip.path_ = path;
    zip.shownZip_ = platform::ShownFileName(path);
    // Comes last, since it reads the path and the shown name set above.
    zip.scan();
    return zip;
}

ZipFiles ZipFiles::FromBytes(const QByteArray& bytes, const QString& name) {
    ZipFiles zip;
    // The path stays empty, which is what makes OpenArchive read these bytes instead of a file.
    zip.bytes_ = bytes;
    zip.shownZip_ = name;
    zip.scan();
    return zip;
}

namespace {

// Gives an open archive, or null with the reason in why. For a zip in memory libarchive reads the
// caller's bytes in place, so they must outlive the archive.
Archive OpenArchive(const QString& path, const QByteArray& bytes, QString& why) {
    Archive a(archive_read_new());
    if (!a) {
        why = QStringLiteral("out of memory");
        return a;
    }
    archive_read_support_format_zip(a.get());
    const QByteArray native = platform::NativeFileName(path);
    const int opened = path.isEmpty()
                           ? archive_read_open_memory(a.get(), bytes.constData(),
                                                      static_cast<std::size_t>(bytes.size()))
                           : archive_read_open_filename(a.get(), native.constData(), 64 * 1024);
    if (opened != ARCHIVE_OK) {
        // The message belongs to the archive, so it is copied before the reset frees it.
        why = ArchiveError(a.get());
        a.reset();
    }
    return a;
}

}  // namespace

void ZipFiles::scan() {
    QString why;
    const Archive a = OpenArchive(path_, bytes_, why);
    if (!a) {
        error_ = QStringLiteral("%1: cannot be read as a zip: %2").arg(shownZip_, why);
        return;
    }
    qint64 declared = 0;
    int entries = 0;
    std::vector<QString> inis;
    archive_entry* entry = nullptr;
    for (;;) {
        const int next = archive_read_next_header(a.get(), &entry);
        if (next == ARCHIVE_EOF) {
            break;
        }
        // A warning still delivers a usable entry; only the codes below it are failures.
        if (next < ARCHIVE_WARN) {
            error_ = QStringLiteral("%1: cannot be read as a zip: %2")
                         .arg(shownZip_, ArchiveError(a.get()));
            return;
        }
        // Counts folders and links too, as the name check below covers them: both come before the
        // skip of what is not a regular file.
        if (++entries > kMaxZipEntries) {
            error_ =
                QStringLiteral("%1: holds more than %2 entries").arg(shownZip_).arg(kMaxZipEntries);
            return;
        }
        const QString name = EntryName(entry);
        if (IsUnsafe(name)) {
            error_ = QStringLiteral("%1: refused: the entry '%2' would unpack outside its folder")
                         .arg(shownZip_, platform::ShownFileName(name).left(200));
            return;
        }
        // A zip may leave an entry's size unstated. Such an entry adds nothing here, and read's
        // own count of the bytes bounds it instead.
        if (archive_entry_size_is_set(entry)) {
            declared += std::max<qint64>(0, archive_entry_size(entry));
        }
        if (declared > kMaxZipUnpackedBytes) {
            error_ = QStringLiteral("%1: refused: it unpacks to more than %2 GiB")
                         .arg(shownZip_)
                         .arg(kMaxZipUnpackedBytes / (1024 * 1024 * 1024));
            return;
        }
        if (archive_entry_filetype(entry) != AE_IFREG) {
            continue;
        }
        const QString clean = CleanName(name);
        // Names are stored cleaned, the form entryFor gives and read compares. A repeated name
        // merges in this set but not in inis, so a landscape.ini stored twice at the top depth
        // counts as two.
        files_.insert(clean);
        if (clean == u"landscape.ini" || clean.endsWith(u"/landscape.ini")) {
            inis.push_back(clean);
        }
    }
    if (inis.empty()) {
        error_ = QStringLiteral("%1: holds no landscape.ini").arg(shownZip_);
        return;
    }
    const auto depth = [](const QString& name) { return name.count(u'/'); };
    // Depth is the number of slashes: "landscape.ini" is 0, "garden/landscape.ini" is 1. After the
    // sort the first two settle whether the nearest is alone, and stability names them in the
    // zip's order.
    std::stable_sort(inis.begin(), inis.end(),
                     [&](const QString& a, const QString& b) { return depth(a) < depth(b); });
    if (inis.size() > 1 && depth(inis[0]) == depth(inis[1])) {
        error_ = QStringLiteral("%1: holds more than one landscape: '%2' and '%3'")
                     .arg(shownZip_, inis[0], inis[1]);
        return;
    }
    // The literal's size includes its closing zero, hence the 1 taken off: 13 characters go,
    // leaving "garden/", or nothing for an ini at the top.
    folder_ = inis[0].chopped(static_cast<qsizetype>(sizeof "landscape.ini") - 1);
}

QString ZipFiles::entryFor(const QString& name) const {
    // Tested on the name alone, because joined to the folder a leading slash would pass as an
    // empty part.
    if (name.startsWith(u'/') || name.startsWith(u'\\')) {
        return QString();
    }
    QStringList kept;
    for (const QString& part : PartsOf(folder_ + name)) {
        // Unlike an entry's name, a name from the ini may climb as long as it stays in the zip:
        // from "garden/", "../common/pano.png" is "common/pano.png", but "../../pano.png" gives an
        // empty name.
        if (part == u"..") {
            if (kept.isEmpty()) {
                return QString();
            }
            kept.removeLast();
        } else if (!part.isEmpty() && part != u".") {
            kept.append(part);
        }
    }
    return kept.join(u'/');
}

FileBytes ZipFiles::read(const QString& name, qint64 maxBytes) const {
    FileBytes result;
    const QString wanted = entryFor(name);
    if (!error_.isEmpty() || wanted.isEmpty() || !files_.count(wanted)) {
        result.error = QStringLiteral("the zip holds no such file");
        return result;
    }
    QString why;
    const Archive a = OpenArchive(path_, bytes_, why);
    archive_entry* entry = nullptr;
    // Skipped when the archive did not open; the reason is then in why.
    while (a) {
        const int next = archive_read_next_header(a.get(), &entry);
        if (next == ARCHIVE_EOF || next < ARCHIVE_WARN) {
            break;
        }
        // Cleaned as in scan, so that "./garden//pano.png" still matches. The first match wins.
        if (archive_entry_filetype(entry) != AE_IFREG || CleanName(EntryName(entry)) != wanted) {
            continue;
        }
        std::vector<char> piece(64 * 1024);
        for (;;) {
            const la_ssize_t got = archive_read_data(a.get(), piece.data(), piece.size());
            if (got < 0) {
                result.error = ArchiveError(a.get());
                return result;
            }
            if (got == 0) {
                return result;
            }
            // Added up over all reads of this object, a file read twice counting twice. The method
            // is const yet changes this, so reads of one object must not run at the same time.
            unpacked_ += got;
            if (unpacked_ > kMaxZipUnpackedBytes) {
                result.error = QStringLiteral("the zip unpacks to more than %1 GiB")
                                   .arg(kMaxZipUnpackedBytes / (1024 * 1024 * 1024));
                return result;
            }
            // With maxBytes 100000 and full pieces of 65536, the second piece finds room for
            // 34464, fills it and sets tooLong. A file of exactly maxBytes is not too long: its
            // last piece equals the room.
            const qint64 room = maxBytes - result.bytes.size();
            result.bytes.append(piece.data(), static_cast<qsizetype>(std::min<qint64>(room, got)));
            if (got > room) {
                result.tooLong = true;
                return result;
            }
        }
    }
    // Reached when the archive did not open, a header failed, or the entries ran out without a
    // match.
    result.error = a ? ArchiveError(a.get()) : why;
    return result;
}

QString ZipFiles::shown(const QString& name) const {
    const QString entry = entryFor(name);
    // A name that leads out of the zip has no entry, so it is shown as written after the folder,
    // for the message to have something to name.
    return shownZip_ + u'/' + (entry.isEmpty() ? folder_ + name : entry);
}

}  // namespace tavrino::site
