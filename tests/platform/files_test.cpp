/*
 * Exercises the file layer against a real temporary folder: what kind of node a path is, how text
 * is split and decoded, and how a file is replaced. Failures are provoked rather than simulated,
 * and each must give a message with the path and the reason. After a refused write the tests
 * compare the folder's entries and the old contents with what was there before. The last group
 * runs the same calls on pipes, devices and sockets, where opening or reading can block, so risky
 * calls run on a second thread with a time limit.
 */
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

using tavrino::testing::BytesOf;
using tavrino::testing::EntriesOf;
using tavrino::testing::Put;

using tavrino::testing::ExpectCannot;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString at(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir_;
};

// FileExists answers yes for the kinds RegularFile and Other, and no for Folder and Missing. An
// empty path, or one through a missing folder, is simply no.
TEST_F(FilesTest, FileExistsForAnythingButAFolder) {
    Put(at("full.ini"), "x");
    Put(at("empty.ini"), "");
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.ini")));
    ASSERT_EQ(testing::MakeNode(testing::Node::Fifo, at("pipe.bmp")), std::nullopt);
    ASSERT_EQ(testing::MakeNode(testing::Node::Socket, at("socket.bmp")), std::nullopt);
    EXPECT_TRUE(FileExists(at("full.ini")));
    EXPECT_TRUE(FileExists(at("empty.ini")));
    EXPECT_TRUE(FileExists(at("pipe.bmp")));
    EXPECT_TRUE(FileExists(at("socket.bmp")));
    EXPECT_FALSE(FileExists(at("folder.ini")));
    EXPECT_FALSE(FileExists(at("missing.ini")));
    EXPECT_FALSE(FileExists(at("missing/full.ini")));
    EXPECT_FALSE(FileExists(QString()));
    EXPECT_EQ(KindOfNode(at("full.ini")), NodeKind::RegularFile);
    EXPECT_EQ(KindOfNode(at("pipe.bmp")), NodeKind::Other);
    EXPECT_EQ(KindOfNode(at("folder.ini")), NodeKind::Folder);
    EXPECT_EQ(KindOfNode(at("missing.ini")), NodeKind::Missing);
}

// A file's bytes and the lines expected from them. std::string and std::u16string carry their
// length, so a NUL inside a case is not the end of it.
struct LinesCase {
    const char* name;
    std::string bytes;
    std::vector<std::u16string> lines;
};

class ReadTextLinesTest : public FilesTest, public ::testing::WithParamInterface<LinesCase> {};

TEST_P(ReadTextLinesTest, SplitsAndDecodes) {
    const LinesCase& c = GetParam();
    Put(at("t.ini"), QByteArray::fromStdString(c.bytes));
    const TextLines got = ReadTextLines(at("t.ini"));
    ASSERT_FALSE(got.error.has_value()) << got.error->toStdString();
    QStringList expected;
    for (const std::u16string& line : c.lines) {
        expected.append(QString::fromStdU16String(line));
    }
    EXPECT_EQ(got.lines, expected) << c.name;
}

// A CR directly before an LF is one line end with it; otherwise each ends a line by itself.
// "a\r\r\n" is therefore "a" and one empty line, while "a\n\rb" has two ends and an empty line
// between. A final line end opens no further line, so an empty file has no lines and "\r\n" has
// one. Literals such as "a\xFF" "b" are split because a hex escape would swallow the b, and the s
// suffix keeps the NUL in the last case.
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
    // 10,485,760 characters, then a short second line, which shows that the end of the long one
    // was found and nothing was cut.
    Put(at("long.ini"), line + "\r\nend");
    const TextLines got = ReadTextLines(at("long.ini"));
    ASSERT_FALSE(got.error.has_value());
    ASSERT_EQ(got.lines.size(), 2);
    EXPECT_EQ(got.lines[0].size(), line.size());
    EXPECT_EQ(got.lines[1], u"end");
}

TEST_F(FilesTest, ReadsBinaryJunkAsText) {
    QByteArray junk;
    unsigned state = 12345;
    for (int i = 0; i < (1 << 20); ++i) {
        // Unsigned arithmetic wraps, so the sequence is the same on each run, and the top byte is
        // the one taken.
        state = state * 1103515245u + 12345u;  // any fixed byte soup will do
        junk.append(static_cast<char>(state >> 24));
    }
    Put(at("junk.ini"), junk);
    const TextLines got = ReadTextLines(at("junk.ini"));
    ASSERT_FALSE(got.error.has_value());
    EXPECT_GT(got.lines.size(), 1);
    for (const QString& line : got.lines) {
        // Whatever the bytes, both characters are line ends and may not survive inside a line.
        ASSERT_FALSE(line.contains(u'\r') || line.contains(u'\n'));
    }
}

TEST_F(FilesTest, ReadFailuresNameThePathAndTheReason) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.ini")));
    // Three different causes: no such file, a folder in place of a file, and a missing folder on
    // the way. Each must return no lines along with the error.
    for (const char* name : {"missing.ini", "folder.ini", "missing/t.ini"}) {
        SCOPED_TRACE(name);
        const TextLines got = ReadTextLines(at(name));
        ASSERT_TRUE(got.error.has_value());
        EXPECT_TRUE(got.lines.isEmpty());
        ExpectCannot(got.error, "Cannot read ", at(name));
    }
    ExpectCannot(ReadTextLines(at("missing.ini")).error, "Cannot read ", at("missing.ini"),
                 "No such file or directory");
}

TEST_F(FilesTest, WriteCreatesOrReplacesTheWholeFile) {
    EXPECT_EQ(WriteFileAtomically(at("new.ini"), "abc\r\n"), std::nullopt);
    EXPECT_EQ(BytesOf(at("new.ini")), "abc\r\n");

    // The new text is shorter than the old, 5 bytes against 1000, so a write over the old contents
    // without cutting them off would show. Writing nothing must likewise leave an empty file, not
    // the old one.
    Put(at("old.ini"), QByteArray(1000, 'o'));
    EXPECT_EQ(WriteFileAtomically(at("old.ini"), "short"), std::nullopt);
    EXPECT_EQ(BytesOf(at("old.ini")), "short");

    EXPECT_EQ(WriteFileAtomically(at("old.ini"), ""), std::nullopt);
    EXPECT_EQ(BytesOf(at("old.ini")), "");

    // Nothing but the two files may remain, which catches a temporary file left by any of the
    // three writes.
    EXPECT_EQ(EntriesOf(dir_.path()), (QStringList{"new.ini", "old.ini"}));
}

// Each fault is real: the system refuses the write, as a full disk or a locked file would.
class WriteFaultTest : public FilesTest,
                       public ::testing::WithParamInterface<testing::FaultCase> {};

// Runs in three steps: set up a fault around a file with old contents, try the write while it is
// in force, then mend it and write again. The last step shows that the failed attempt left nothing
// that blocks a later one.
TEST_P(WriteFaultTest, KeepsTheOldFileLeavesNoTemporaryFileAndWritesOnceMended) {
    const testing::FaultCase& c = GetParam();
    const QByteArray old = testing::kDefaultIni;
    const QByteArray fresh(100, 'n');
    testing::WriteFault fault(c.fault, dir_.path(), QStringLiteral("t.ini"), old);
    // Some faults cannot be produced on every system or by every user; the case is then skipped
    // with the reason instead of failing.
    if (!fault.ok()) {
        GTEST_SKIP() << fault.why().toStdString();
    }
    // Taken after the fault is set up, so entries the fault itself needs are not mistaken for
    // leftovers.
    const QStringList before = EntriesOf(dir_.path());

    const std::optional<QString> error =
        fault.during([&] { return WriteFileAtomically(fault.path(), fresh); });

    testing::ExpectCannot(error, "Cannot write ", fault.path(), c.reason);
    EXPECT_EQ(EntriesOf(dir_.path()), before);
    fault.expectUntouched(old);

    const QString mended = fault.mend(QStringLiteral("t.ini"));
    EXPECT_EQ(WriteFileAtomically(mended, fresh), std::nullopt);
    EXPECT_EQ(BytesOf(mended), fresh);
}

INSTANTIATE_TEST_SUITE_P(Table, WriteFaultTest, ::testing::ValuesIn(testing::kWriteFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// A locked-down install: the folder refuses new files, the file itself may be written.
TEST_F(FilesTest, WritesInPlaceWhenTheFolderRefusesATemporaryFile) {
    Put(at("t.ini"), QByteArray(1000, 'o'));
    // Start values that match neither success nor the expected message, so a write that never ran
    // cannot pass for one that did.
    std::optional<QString> replaced = QStringLiteral("<not run>");
    std::optional<QString> created = QStringLiteral("<not run>");
    {
        testing::ReadOnlyFolder readOnly(dir_.path());
        ASSERT_TRUE(readOnly.ok()) << readOnly.why().toStdString();
        // Both writes run while the folder is read-only. The checks wait until the block has ended
        // and the guard is gone.
        if (!readOnly.run([&] {
                replaced = WriteFileAtomically(at("t.ini"), "fresh\r\n");
                created = WriteFileAtomically(at("new.ini"), "fresh\r\n");
            })) {
            GTEST_SKIP() << readOnly.why().toStdString();
        }
    }
    // The text after << is evaluated only when the check fails, and then replaced holds a message,
    // so the dereference is never made on an empty optional.
    EXPECT_EQ(replaced, std::nullopt) << replaced->toStdString();
    EXPECT_EQ(BytesOf(at("t.ini")), "fresh\r\n");
    // Writing in place needs a file that is already there. A new one needs an entry in the folder,
    // which is refused.
    ExpectCannot(created, "Cannot write ", at("new.ini"), "Permission denied");
    EXPECT_EQ(EntriesOf(dir_.path()), QStringList{"t.ini"});
}

// Devices, pipes and sockets: never removed, renamed over or replaced by a regular file.
struct NodeCase {
    // The kind of node to create at the test's path.
    testing::Node node;
    const char* writeReason;  // writing into it: empty when the bytes go in
};

// Found by GoogleTest through the argument's namespace, so a failing case prints the node's name
// instead of raw bytes.
void PrintTo(const NodeCase& c, std::ostream* out) {
    *out << testing::NodeName(c.node);
}

// Creates one node per case and records its identity and the folder's entries, so that each test
// can end with expectLeftAsItWas.
class SpecialNodeTest : public FilesTest, public ::testing::WithParamInterface<NodeCase> {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        path_ = at("node.bmp");
        // MakeNode gives a reason when the system refuses the node, and skipping in SetUp keeps
        // the test body from running.
        if (const auto why = testing::MakeNode(GetParam().node, path_)) {
            GTEST_SKIP() << why->toStdString();
        }
        before_ = testing::IdentityOf(path_);
        entriesBefore_ = EntriesOf(dir_.path());
    }
    bool isPipe() const {
        return GetParam().node == testing::Node::Fifo ||
               GetParam().node == testing::Node::LinkToFifo;
    }
    void expectLeftAsItWas() {
        // A file renamed over the node would have the same name but another identity, which the
        // list of entries alone would miss.
        EXPECT_EQ(testing::IdentityOf(path_), before_) << "the node was replaced";
        const QString target = path_ + QStringLiteral(".target");
        // QFileInfo follows links, so this asks what the target is in the end. Where nothing has
        // that name, the check passes.
        EXPECT_FALSE(QFileInfo(target).exists() && QFileInfo(target).isFile())
            << "the link's target was replaced";
        EXPECT_EQ(EntriesOf(dir_.path()), entriesBefore_);
    }

    QString path_;
    testing::NodeIdentity before_;
    QStringList entriesBefore_;
};

TEST_P(SpecialNodeTest, ExistsAndIsNeverOpenedForReading) {
    EXPECT_TRUE(FileExists(path_));
    EXPECT_EQ(KindOfNode(path_), NodeKind::Other);

    // Opening a pipe for reading would wait for a writer: give it one if it does. Reading the
    // full device never ends (it reads as endless zeros): nothing can stop that but the end.
    auto reading = std::async(std::launch::async, [this] { return ReadTextLines(path_); });
    if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "reading waited for a writer, or does not end";
        testing::ReleaseFifoReader(path_);
        if (reading.wait_for(std::chrono::seconds(2)) != std::future_status::ready) {
            std::fprintf(stderr, "reading %s does not end\n", testing::NodeName(GetParam().node));
            // Leaving normally would destroy the future, whose destructor waits for the thread
            // that never finishes. _Exit runs no destructors, so the test program ends with a
            // failure code instead of hanging.
            std::_Exit(1);
        }
    }
    const TextLines got = reading.get();
    ExpectCannot(got.error, "Cannot read ", path_, "it is not a regular file");
    expectLeftAsItWas();
}

TEST_P(SpecialNodeTest, WriteGoesIntoTheNode) {
    const QByteArray bytes = "BM image bytes\n";
    std::optional<testing::FifoReader> reader;
    if (isPipe()) {
        // The reader must be there before the write, since opening a pipe for writing waits until
        // someone reads it.
        reader.emplace(path_);
        ASSERT_TRUE(reader->ok());
    }
    const std::optional<QString> error = WriteFileAtomically(path_, bytes);
    if (*GetParam().writeReason == '\0') {
        EXPECT_EQ(error, std::nullopt) << error->toStdString();
    } else {
        ExpectCannot(error, "Cannot write ", path_, GetParam().writeReason);
    }
    if (reader) {
        // The bytes must arrive in the pipe itself; success alone would also be reported by a
        // write that went elsewhere.
        EXPECT_EQ(reader->available(), bytes);
    }
    expectLeftAsItWas();
}

TEST_P(SpecialNodeTest, WriteForTheSettingsRefusesTheNode) {
    std::optional<testing::FifoReader> reader;
    if (isPipe()) {
        reader.emplace(path_);  // so that a wrong write would not wait, and would show
        ASSERT_TRUE(reader->ok());
    }
    // Every kind of node is refused with the same reason, even those that would take the bytes,
    // and a reader on the pipe must find it empty.
    const std::optional<QString> error = WriteFileAtomically(path_, "x", OtherNodes::Refuse);
    ExpectCannot(error, "Cannot write ", path_, "it is not a regular file");
    if (reader) {
        EXPECT_EQ(reader->available(), QByteArray());
    }
    expectLeftAsItWas();
}

// The window's save: a pipe that nobody reads is refused at once, never waited for (the window
// would freeze); a pipe with a reader gets every byte, as with WriteInto. Other nodes as WriteInto.
TEST_P(SpecialNodeTest, WriteWithoutWaitingRefusesAPipeNobodyReads) {
    const QByteArray bytes = "BM image bytes\n";
    // On a second thread, because a write that wrongly waits would otherwise block the test for
    // good.
    auto writing = std::async(std::launch::async, [&] {
        return WriteFileAtomically(path_, bytes, OtherNodes::WriteIntoWithoutWaiting);
    });
    if (writing.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the write waited for a reader";
        // Opening the reading end lets a waiting writer go on, so that writing.get() below can
        // return and the failure is reported.
        testing::FifoReader release(path_);
        (void)release.available();
    }
    const std::optional<QString> error = writing.get();
    if (isPipe()) {
        ExpectCannot(error, "Cannot write ", path_, "no program is reading the pipe");
        // The same call again, now with a reader: the refusal must come from the missing reader,
        // not from the node being a pipe.
        testing::FifoReader reader(path_);
        ASSERT_TRUE(reader.ok());
        EXPECT_EQ(WriteFileAtomically(path_, bytes, OtherNodes::WriteIntoWithoutWaiting),
                  std::nullopt);
        EXPECT_EQ(reader.available(), bytes);
    } else if (*GetParam().writeReason == '\0') {
        EXPECT_EQ(error, std::nullopt) << error->toStdString();
    } else {
        ExpectCannot(error, "Cannot write ", path_, GetParam().writeReason);
    }
    expectLeftAsItWas();
}

// An empty reason means the write succeeds. The full device opens but refuses the bytes, while a
// socket cannot be opened as a file at all, hence the two different system messages. The links
// must behave as the nodes they lead to.
const NodeCase kNodes[] = {
    {testing::Node::Fifo, ""},
    {testing::Node::NullDevice, ""},
    {testing::Node::FullDevice, "No space left on device"},
    {testing::Node::Socket, "No such device or address"},
    {testing::Node::LinkToFifo, ""},
    {testing::Node::LinkToNullDevice, ""},
};
INSTANTIATE_TEST_SUITE_P(Table, SpecialNodeTest, ::testing::ValuesIn(kNodes),
                         [](const auto& info) { return testing::NodeName(info.param.node); });

}  // namespace
}  // namespace tavrino::platform
