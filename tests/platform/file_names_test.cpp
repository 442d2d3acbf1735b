/*
 * Checks that a file name can carry bytes that are not valid UTF-8 without losing any. The first
 * part turns bytes into a name and back, and compares the form shown in messages. The second part
 * does the same on a real disk: it writes, replaces and fails under such names, then looks at the
 * folder through native calls, since Qt's own listing cannot spell them. The last test asks when
 * two paths mean the same file.
 */
#include "platform/file_names.h"

#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/files.h"
#include "support/native_names.h"

namespace tavrino::platform {
namespace {

// One name as raw bytes and as UTF-16 text for messages. The bytes come from a C string literal,
// so a case cannot hold a NUL.
struct BytesCase {
    const char* name;
    std::string bytes;
    const char16_t* shown;
};

class NativeNameTest : public ::testing::TestWithParam<BytesCase> {};

// Every name comes back as the very bytes it was made from; only kept bytes need the system's
// own calls, and a message shows each of them as \xHH.
TEST_P(NativeNameTest, GivesTheVeryBytesBack) {
    const BytesCase& c = GetParam();
    const QByteArray bytes = QByteArray::fromStdString(c.bytes);
    const QString name = FileNameFromNative(bytes);
    EXPECT_EQ(NativeFileName(name), bytes);
    EXPECT_EQ(ShownFileName(name), QString::fromUtf16(c.shown));
    // Bytes count as kept exactly when a plain UTF-8 round trip changes them. "\x80" decodes to
    // U+FFFD, which encodes as ef bf bd, so it is kept; "dir/a.png" survives the trip and is not.
    EXPECT_EQ(KeepsNativeBytes(name), QString::fromUtf8(bytes).toUtf8() != bytes);
}

const BytesCase kNames[] = {
    {"Ascii", "dir/a.png", u"dir/a.png"},
    {"Utf8", "Wien/\xc3\xa4\xe2\x82\xac\xf0\x9f\x8c\x9e.svg", u"Wien/ä€🌞.svg"},
    {"Latin1Byte", "a\xff.png", u"a\\xff.png"},
    {"LoneContinuation", "\x80", u"\\x80"},
    {"CutSequence", "a\xe2\x82.png", u"a\\xe2\\x82.png"},
    {"Overlong", "\xc0\xaf", u"\\xc0\\xaf"},
    {"EncodedSurrogate", "\xed\xb2\x80", u"\\xed\\xb2\\x80"},
    {"BeyondUnicode", "\xf4\x90\x80\x80", u"\\xf4\\x90\\x80\\x80"},
    {"KeptByteThenCharacter", "\xff\xf0\x9f\x8c\x9e", u"\\xff🌞"},
};
INSTANTIATE_TEST_SUITE_P(Table, NativeNameTest, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.name); });

class NativeFilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // Runs before dir_ is destroyed, so entries with undecodable names are dealt with while the
    // folder is still there.
    void TearDown() override { testing::RemoveNativeEntries(dir_.path()); }
    QString at(const char* bytes) const {
        // The folder is encoded to bytes first, so the join happens in bytes and the whole path is
        // converted once.
        return FileNameFromNative(QFile::encodeName(dir_.path()) + '/' + bytes);
    }
    QTemporaryDir dir_;
};

// Qt would write "a\xef\xbf\xbd.png" for "a\xff.png": the file is made, and replaced, under the
// name it was given, and nothing else is left in the folder.
TEST_F(NativeFilesTest, WritesUnderTheVeryBytes) {
    const QString name = at("a\xff.png");
    ASSERT_EQ(WriteFileAtomically(name, "first"), std::nullopt);
    ASSERT_EQ(WriteFileAtomically(name, "second"), std::nullopt);
    EXPECT_EQ(testing::NativeEntriesOf(dir_.path()), std::vector<std::string>{"a\xff.png"});
    QFile file;
    // Opened through fopen with the native bytes, because QFile given a plain name would look for
    // another one. AutoCloseHandle hands the FILE to Qt to close.
    ASSERT_TRUE(file.open(std::fopen(NativeFileName(name).constData(), "rb"), QIODevice::ReadOnly,
                          QFileDevice::AutoCloseHandle));
    EXPECT_EQ(file.readAll(), "second");
    EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("a\uFFFD.png"))));
}

TEST_F(NativeFilesTest, FailuresNameTheBytesAndLeaveNothing) {
    const QString inMissing = at("missing\xfe/a.png");
    EXPECT_EQ(
        WriteFileAtomically(inMissing, "x"),
        QStringLiteral("Cannot write %1: No such file or directory").arg(ShownFileName(inMissing)));
    const QString folder = at("folder\xfe.png");
    ASSERT_EQ(::mkdir(NativeFileName(folder).constData(), 0700), 0);
    EXPECT_EQ(WriteFileAtomically(folder, "x"),
              QStringLiteral("Cannot write %1: Is a directory").arg(ShownFileName(folder)));
    // Only files are listed, so the folder made above does not count, while a leftover temporary
    // file would, hidden or not.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList());
}

TEST_F(NativeFilesTest, SameFileByNodeFolderOrPath) {
    const QString file = dir_.filePath(QStringLiteral("x.bmp"));
    ASSERT_EQ(WriteFileAtomically(file, "x"), std::nullopt);
    ASSERT_TRUE(QFile::link(file, dir_.filePath(QStringLiteral("link.svg"))));
    // A link to the folder itself, so here/x.bmp is a second path to x.bmp.
    ASSERT_TRUE(QFile::link(dir_.path(), dir_.filePath(QStringLiteral("here"))));
    EXPECT_TRUE(SameFile(file, dir_.filePath(QStringLiteral("link.svg"))));
    EXPECT_TRUE(SameFile(file, dir_.filePath(QStringLiteral("here/x.bmp"))));
    // Not there yet: the same name in the same folder, whichever way the folder is reached.
    EXPECT_TRUE(SameFile(dir_.filePath(QStringLiteral("new.png")),
                         dir_.filePath(QStringLiteral("here/new.png"))));
    EXPECT_FALSE(SameFile(dir_.filePath(QStringLiteral("new.png")),
                          dir_.filePath(QStringLiteral("new.svg"))));
    EXPECT_FALSE(SameFile(file, dir_.filePath(QStringLiteral("new.png"))));
    EXPECT_TRUE(SameFile(at("a\xff.png"), at("a\xff.png")));
    // Neither file exists, so the names decide. Both bytes would decode to U+FFFD, and the names
    // would agree if the bytes were lost.
    EXPECT_FALSE(SameFile(at("a\xff.png"), at("a\xfe.png")));
    // Nowhere at all: compared as absolute paths.
    EXPECT_TRUE(SameFile(QStringLiteral("/nowhere/a/../b.png"), QStringLiteral("/nowhere/b.png")));
}

}  // namespace
}  // namespace tavrino::platform
