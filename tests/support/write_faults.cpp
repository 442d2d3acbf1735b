/*
 * Sets up a folder so that a write to path_ meets a chosen obstacle, then checks what was left
 * behind and clears the obstacle. The constructor prepares the fault, expectUntouched runs after
 * the failed write, and mend returns the path for another try. ExpectCannot checks the message
 * such a write gives.
 */
#include "support/write_faults.h"

namespace tavrino::testing {

WriteFault::WriteFault(Fault fault, const QString& folder, const QString& name,
                       const QByteArray& old)
    : fault_(fault), folder_(folder), path_(QDir(folder).filePath(name)) {
    switch (fault) {
        case Fault::MissingFolder:
            path_ = QDir(folder).filePath(QStringLiteral("missing/") + name);
            break;
        case Fault::FolderAtPath:
            // The entry inside keeps the folder from being empty, so a plain rename or rmdir
            // cannot displace it, and expectUntouched can look for it.
            ok_ = QDir(folder).mkpath(name + QStringLiteral("/inside"));
            break;
        case Fault::SizeLimitCutsShort:
        case Fault::SizeLimitZero:
            // Only the old file is prepared here; no size limit is set at this point.
            Put(path_, old);
            break;
        case Fault::NameTooLong:
            // 300 letters exceed the 255 bytes that common Linux file systems allow for one name.
            path_ = QDir(folder).filePath(QString(300, u'x') + name);
            break;
        case Fault::ReadOnlyFile:
            // The old content has to be in place before the guard is created for the file.
            Put(path_, old);
            readOnly_.emplace(path_);
            ok_ = readOnly_->ok();
            why_ = readOnly_->why();
            break;
        case Fault::ReadOnlyFolder:
            readOnlyFolder_.emplace(folder);
            // Root must be able to give up its permission override, or nothing is refused.
            ok_ = readOnlyFolder_->ok() && readOnlyFolder_->run([] {});
            why_ = readOnlyFolder_->why();
            break;
    }
}

void WriteFault::expectUntouched(const QByteArray& old) const {
    if (keepsOldFile()) {
        EXPECT_EQ(BytesOf(path_), old);
    } else if (fault_ == Fault::FolderAtPath) {
        EXPECT_EQ(EntriesOf(path_), QStringList{"inside"});
    }
}

QString WriteFault::mend(const QString& shortName) {
    switch (fault_) {
        case Fault::MissingFolder:
            // path_ already points into this folder, so it stays as it is.
            EXPECT_TRUE(QDir(folder_).mkdir(QStringLiteral("missing")));
            break;
        case Fault::FolderAtPath:
            EXPECT_TRUE(QDir(path_).removeRecursively());
            break;
        case Fault::NameTooLong:
            path_ = QDir(folder_).filePath(shortName);
            break;
        case Fault::ReadOnlyFile:
            readOnly_.reset();
            break;
        case Fault::ReadOnlyFolder:
            readOnlyFolder_.reset();
            break;
        case Fault::SizeLimitCutsShort:
        case Fault::SizeLimitZero:
            break;  // the limit went with the write
    }
    return path_;
}

void ExpectCannot(const std::optional<QString>& message, const char* prefix, const QString& path,
                  const char* reason) {
    // A failed ASSERT returns from this function, so message is not dereferenced when empty.
    ASSERT_TRUE(message.has_value()) << "no message";
    const QString head =
        QString::fromLatin1(prefix) + QDir::toNativeSeparators(path) + QStringLiteral(": ");
    EXPECT_TRUE(message->startsWith(head)) << message->toStdString();
    const QString reasonGiven = message->mid(head.size());
    EXPECT_FALSE(reasonGiven.trimmed().isEmpty()) << message->toStdString();
    // An empty reason accepts whatever non-blank text follows the head; otherwise the rest must
    // match exactly. With prefix "Cannot write " and path /tmp/a, the head is "Cannot write
    // /tmp/a: ".
    if (*reason != '\0') {
        EXPECT_EQ(reasonGiven.toStdString(), reason);
    }
}

}  // namespace tavrino::testing
