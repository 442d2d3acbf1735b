#include "platform/files.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/files.h"
#include "support/read_only_folder.h"
#include "support/special_nodes.h"
#include "support/write_faults.h"

namespace tavrino::platform {
namespace {

using namespace std::string_literals;

using tavrino::testing::bytesOf;
using tavrino::testing::entriesOf;
using tavrino::testing::put;

using tavrino::testing::expectCannot;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString at(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
};

TEST_F(FilesTest, FileExistsForAnythingButAFolder) {
    put(at("full.ini"), "x");
    put(at("empty.ini"), "");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.ini")));
    ASSERT_EQ(testing::makeNode(testing::Node::Fifo, at("pipe.bmp")), std::nullopt);
    ASSERT_EQ(testing::makeNode(testing::Node::Socket, at("socket.bmp")), std::nullopt);
    EXPECT_TRUE(fileExists(at("full.ini")));
    EXPECT_TRUE(fileExists(at("empty.ini")));
    EXPECT_TRUE(fileExists(at("pipe.bmp")));
    EXPECT_TRUE(fileExists(at("socket.bmp")));
    EXPECT_FALSE(fileExists(at("folder.ini")));
    EXPECT_FALSE(fileExists(at("missing.ini")));
    EXPECT_FALSE(fileExists(at("missing/full.ini")));
    EXPECT_FALSE(fileExists(QString()));
    EXPECT_EQ(nodeKind(at("full.ini")), NodeKind::RegularFile);
    EXPECT_EQ(nodeKind(at("pipe.bmp")), NodeKind::Other);
    EXPECT_EQ(nodeKind(at("folder.ini")), NodeKind::Folder);
    EXPECT_EQ(nodeKind(at("missing.ini")), NodeKind::Missing);
}

struct LinesCase {
    const char* name;
    std::string bytes;
    std::vector<std::u16string> lines;
};

class ReadTextLinesTest : public FilesTest, public ::testing::WithParamInterface<LinesCase> {};

TEST_P(ReadTextLinesTest, SplitsAndDecodes) {
    const LinesCase& c = GetParam();
    put(at("t.ini"), QByteArray::fromStdString(c.bytes));
    const TextLines got = readTextLines(at("t.ini"));
    ASSERT_FALSE(got.error.has_value()) << got.error->toStdString();
    QStringList expected;
    for (const std::u16string& line : c.lines) {
        expected.append(QString::fromStdU16String(line));
    }
    EXPECT_EQ(got.lines, expected) << c.name;
}

const LinesCase kLines[] = {
    {"CrLf", "a\r\nb\r\n", {u"a", u"b"}},
    {"Lf", "a\nb\n", {u"a", u"b"}},
    {"LoneCr", "a\rb\r", {u"a", u"b"}},
    {"MixedEnds", "a\r\nb\nc\rd", {u"a", u"b", u"c", u"d"}},
    {"LastLineWithoutEnd", "a\r\nb", {u"a", u"b"}},
    {"EmptyFile", "", {}},
    {"OneLineEnd", "\r\n", {u""}},
    {"EmptyLinesKept", "a\r\n\r\n\nb", {u"a", u"", u"", u"b"}},
    {"CrThenCrLf", "a\r\r\n", {u"a", u""}},
    {"LfThenCr", "a\n\rb", {u"a", u"", u"b"}},
    {"BlanksKept", "  x = 1  \r\n", {u"  x = 1  "}},
    {"Utf8", "Wien \xC3\xBC \xE2\x82\xAC \xF0\x9F\x8C\x9E", {u"Wien \u00FC \u20AC \U0001F31E"}},
    {"ByteOrderMarkSkipped", "\xEF\xBB\xBFImgWidth = 1\r\n", {u"ImgWidth = 1"}},
    {"InvalidByte",
     "a\xFF"
     "b",
     {u"a\uFFFDb"}},
    {"Latin1Byte",
     "M\xFC"
     "nchen",
     {u"M\uFFFDnchen"}},
    {"CutSequenceAtEnd", "a\xC3", {u"a\uFFFD"}},
    {"NulKept", "a\0b\r\n"s, {u"a\0b"s}},
};
INSTANTIATE_TEST_SUITE_P(Table, ReadTextLinesTest, ::testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilesTest, ReadsATenMegabyteLine) {
    const QByteArray line(10 << 20, 'x');
    put(at("long.ini"), line + "\r\nend");
    const TextLines got = readTextLines(at("long.ini"));
    ASSERT_FALSE(got.error.has_value());
    ASSERT_EQ(got.lines.size(), 2);
    EXPECT_EQ(got.lines[0].size(), line.size());
    EXPECT_EQ(got.lines[1], u"end");
}

TEST_F(FilesTest, ReadsBinaryJunkAsText) {
    QByteArray junk;
    unsigned state = 12345;
    for (int i = 0; i < (1 << 20); ++i) {
        state = state * 1103515245u + 12345u;  // any fixed byte soup will do
        junk.append(static_cast<char>(state >> 24));
    }
    put(at("junk.ini"), junk);
    const TextLines got = readTextLines(at("junk.ini"));
    ASSERT_FALSE(got.error.has_value());
    EXPECT_GT(got.lines.size(), 1);
    for (const QString& line : got.lines) {
        ASSERT_FALSE(line.contains(u'\r') || line.contains(u'\n'));
    }
}

TEST_F(FilesTest, ReadFailuresNameThePathAndTheReason) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.ini")));
    for (const char* name : {"missing.ini", "folder.ini", "missing/t.ini"}) {
        SCOPED_TRACE(name);
        const TextLines got = readTextLines(at(name));
        ASSERT_TRUE(got.error.has_value());
        EXPECT_TRUE(got.lines.isEmpty());
        expectCannot(got.error, "Cannot read ", at(name));
    }
    expectCannot(readTextLines(at("missing.ini")).error, "Cannot read ", at("missing.ini"),
                 "No such file or directory");
}

TEST_F(FilesTest, WriteCreatesOrReplacesTheWholeFile) {
    EXPECT_EQ(writeFileAtomically(at("new.ini"), "abc\r\n"), std::nullopt);
    EXPECT_EQ(bytesOf(at("new.ini")), "abc\r\n");

    put(at("old.ini"), QByteArray(1000, 'o'));
    EXPECT_EQ(writeFileAtomically(at("old.ini"), "short"), std::nullopt);
    EXPECT_EQ(bytesOf(at("old.ini")), "short");

    EXPECT_EQ(writeFileAtomically(at("old.ini"), ""), std::nullopt);
    EXPECT_EQ(bytesOf(at("old.ini")), "");

    EXPECT_EQ(entriesOf(dir.path()), (QStringList{"new.ini", "old.ini"}));
}

// Each fault is real: the system refuses the write, as a full disk or a locked file would.
class WriteFaultTest : public FilesTest,
                       public ::testing::WithParamInterface<testing::FaultCase> {};

TEST_P(WriteFaultTest, KeepsTheOldFileLeavesNoTemporaryFileAndWritesOnceMended) {
    const testing::FaultCase& c = GetParam();
    const QByteArray old = testing::kDefaultIni;
    const QByteArray fresh(100, 'n');
    testing::WriteFault fault(c.fault, dir.path(), QStringLiteral("t.ini"), old);
    if (!fault.ok()) {
        GTEST_SKIP() << fault.why().toStdString();
    }
    const QStringList before = entriesOf(dir.path());

    const std::optional<QString> error =
        fault.during([&] { return writeFileAtomically(fault.path(), fresh); });

    testing::expectCannot(error, "Cannot write ", fault.path(), c.reason);
    EXPECT_EQ(entriesOf(dir.path()), before);
    fault.expectUntouched(old);

    const QString mended = fault.mend(QStringLiteral("t.ini"));
    EXPECT_EQ(writeFileAtomically(mended, fresh), std::nullopt);
    EXPECT_EQ(bytesOf(mended), fresh);
}

INSTANTIATE_TEST_SUITE_P(Table, WriteFaultTest, ::testing::ValuesIn(testing::kWriteFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// A locked-down install: the folder refuses new files, the file itself may be written.
TEST_F(FilesTest, WritesInPlaceWhenTheFolderRefusesATemporaryFile) {
    put(at("t.ini"), QByteArray(1000, 'o'));
    std::optional<QString> replaced = QStringLiteral("<not run>");
    std::optional<QString> created = QStringLiteral("<not run>");
    {
        testing::ReadOnlyFolder readOnly(dir.path());
        ASSERT_TRUE(readOnly.ok()) << readOnly.why().toStdString();
        if (!readOnly.run([&] {
                replaced = writeFileAtomically(at("t.ini"), "fresh\r\n");
                created = writeFileAtomically(at("new.ini"), "fresh\r\n");
            })) {
            GTEST_SKIP() << readOnly.why().toStdString();
        }
    }
    EXPECT_EQ(replaced, std::nullopt) << replaced->toStdString();
    EXPECT_EQ(bytesOf(at("t.ini")), "fresh\r\n");
    expectCannot(created, "Cannot write ", at("new.ini"), "Permission denied");
    EXPECT_EQ(entriesOf(dir.path()), QStringList{"t.ini"});
}

// Devices, pipes and sockets: never removed, renamed over or replaced by a regular file.
struct NodeCase {
    testing::Node node;
    const char* writeReason;  // writing into it: empty when the bytes go in
};

void PrintTo(const NodeCase& c, std::ostream* out) {
    *out << testing::nodeName(c.node);
}

class SpecialNodeTest : public FilesTest, public ::testing::WithParamInterface<NodeCase> {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        path = at("node.bmp");
        if (const auto why = testing::makeNode(GetParam().node, path)) {
            GTEST_SKIP() << why->toStdString();
        }
        before = testing::identityOf(path);
        entriesBefore = entriesOf(dir.path());
    }
    bool isPipe() const {
        return GetParam().node == testing::Node::Fifo ||
               GetParam().node == testing::Node::LinkToFifo;
    }
    void expectLeftAsItWas() {
        EXPECT_EQ(testing::identityOf(path), before) << "the node was replaced";
        const QString target = path + QStringLiteral(".target");
        EXPECT_FALSE(QFileInfo(target).exists() && QFileInfo(target).isFile())
            << "the link's target was replaced";
        EXPECT_EQ(entriesOf(dir.path()), entriesBefore);
    }

    QString path;
    testing::NodeIdentity before;
    QStringList entriesBefore;
};

TEST_P(SpecialNodeTest, ExistsAndIsNeverOpenedForReading) {
    EXPECT_TRUE(fileExists(path));
    EXPECT_EQ(nodeKind(path), NodeKind::Other);

    // Opening a pipe for reading would wait for a writer: give it one if it does. Reading the
    // full device never ends (it reads as endless zeros): nothing can stop that but the end.
    auto reading = std::async(std::launch::async, [this] { return readTextLines(path); });
    if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "reading waited for a writer, or does not end";
        testing::releaseFifoReader(path);
        if (reading.wait_for(std::chrono::seconds(2)) != std::future_status::ready) {
            std::fprintf(stderr, "reading %s does not end\n", testing::nodeName(GetParam().node));
            std::_Exit(1);
        }
    }
    const TextLines got = reading.get();
    expectCannot(got.error, "Cannot read ", path, "it is not a regular file");
    expectLeftAsItWas();
}

TEST_P(SpecialNodeTest, WriteGoesIntoTheNode) {
    const QByteArray bytes = "BM image bytes\n";
    std::optional<testing::FifoReader> reader;
    if (isPipe()) {
        reader.emplace(path);
        ASSERT_TRUE(reader->ok());
    }
    const std::optional<QString> error = writeFileAtomically(path, bytes);
    if (*GetParam().writeReason == '\0') {
        EXPECT_EQ(error, std::nullopt) << error->toStdString();
    } else {
        expectCannot(error, "Cannot write ", path, GetParam().writeReason);
    }
    if (reader) {
        EXPECT_EQ(reader->available(), bytes);
    }
    expectLeftAsItWas();
}

TEST_P(SpecialNodeTest, WriteForTheSettingsRefusesTheNode) {
    std::optional<testing::FifoReader> reader;
    if (isPipe()) {
        reader.emplace(path);  // so that a wrong write would not wait, and would show
        ASSERT_TRUE(reader->ok());
    }
    const std::optional<QString> error = writeFileAtomically(path, "x", OtherNodes::Refuse);
    expectCannot(error, "Cannot write ", path, "it is not a regular file");
    if (reader) {
        EXPECT_EQ(reader->available(), QByteArray());
    }
    expectLeftAsItWas();
}

// The window's save: a pipe that nobody reads is refused at once, never waited for (the window
// would freeze); a pipe with a reader gets every byte, as with WriteInto. Other nodes as WriteInto.
TEST_P(SpecialNodeTest, WriteWithoutWaitingRefusesAPipeNobodyReads) {
    const QByteArray bytes = "BM image bytes\n";
    auto writing = std::async(std::launch::async, [&] {
        return writeFileAtomically(path, bytes, OtherNodes::WriteIntoWithoutWaiting);
    });
    if (writing.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the write waited for a reader";
        testing::FifoReader release(path);
        (void)release.available();
    }
    const std::optional<QString> error = writing.get();
    if (isPipe()) {
        expectCannot(error, "Cannot write ", path, "no program is reading the pipe");
        testing::FifoReader reader(path);
        ASSERT_TRUE(reader.ok());
        EXPECT_EQ(writeFileAtomically(path, bytes, OtherNodes::WriteIntoWithoutWaiting),
                  std::nullopt);
        EXPECT_EQ(reader.available(), bytes);
    } else if (*GetParam().writeReason == '\0') {
        EXPECT_EQ(error, std::nullopt) << error->toStdString();
    } else {
        expectCannot(error, "Cannot write ", path, GetParam().writeReason);
    }
    expectLeftAsItWas();
}

const NodeCase kNodes[] = {
    {testing::Node::Fifo, ""},
    {testing::Node::NullDevice, ""},
    {testing::Node::FullDevice, "No space left on device"},
    {testing::Node::Socket, "No such device or address"},
    {testing::Node::LinkToFifo, ""},
    {testing::Node::LinkToNullDevice, ""},
};
INSTANTIATE_TEST_SUITE_P(Table, SpecialNodeTest, ::testing::ValuesIn(kNodes),
                         [](const auto& info) { return testing::nodeName(info.param.node); });

}  // namespace
}  // namespace tavrino::platform
