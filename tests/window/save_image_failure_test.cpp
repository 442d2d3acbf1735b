// A file that cannot be written: a beep and one "Error" box naming the path and the system's
// reason, the old file kept byte for byte, no temporary file left behind, and the image still
// there for another try. Each fault is real: the system refuses the write.

#include <optional>
#include <string>
#include <vector>

#include "save_fixture.h"
#include "support/file_size_limit.h"
#include "support/read_only_file.h"

namespace tavrino::window::test {
namespace {

enum class Fault { SizeLimit, FolderAtPath, MissingFolder, NameTooLong, ReadOnlyFile };

struct FaultCase {
    const char* name;
    Fault fault;
    const char* reason;  // the system's text where it is fixed, else empty
};

class SaveFaultTest : public SaveImageTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(SaveFaultTest, TellsOnceAndKeepsTheOldFileAndTheImage) {
    const FaultCase& c = GetParam();
    const QByteArray old = "an older picture";
    QString chosen = at(QStringLiteral("sky"));
    bool asked = false;
    std::optional<testing::ReadOnlyFile> readOnly;
    switch (c.fault) {
        case Fault::SizeLimit:
            // The old file is there and the user agrees to replace it; then the disk fills up.
            put(at(QStringLiteral("sky.BMP")), old);
            asked = true;
            break;
        case Fault::FolderAtPath:
            // Not a file, so there is nothing to ask about; but nothing can be written there.
            ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("sky.BMP/inside")));
            break;
        case Fault::MissingFolder:
            chosen = at(QStringLiteral("missing/sky"));
            break;
        case Fault::NameTooLong:
            chosen = at(QString(300, u'x'));
            break;
        case Fault::ReadOnlyFile:
            // The user agrees to replace a file that the system will not let anyone change.
            put(at(QStringLiteral("sky.BMP")), old);
            readOnly.emplace(at(QStringLiteral("sky.BMP")));
            if (!readOnly->ok()) {
                GTEST_SKIP() << readOnly->why().toStdString();
            }
            asked = true;
            break;
    }
    drawSomething();
    const QImage before = panorama.Picture1.image().copy();
    const QStringList entriesBefore = entriesOf(dir.path());

    if (c.fault == Fault::SizeLimit) {
        testing::FileSizeLimit limit(1000);
        ASSERT_TRUE(limit.ok());
        saveAs(chosen, {platform::Answer::Yes});
    } else if (asked) {
        saveAs(chosen, {platform::Answer::Yes});
    } else {
        saveAs(chosen);
    }

    std::vector<QString> events{"save", "beep", "box:Error"};
    if (asked) {
        events.insert(events.end(), {"beep", "box:Error"});
    }
    ASSERT_EQ(runtime.events, events);
    const testing::FakeRuntime::Box& box = runtime.boxes.back();
    const QString head = QStringLiteral("Cannot write ") +
                         QDir::toNativeSeparators(WithBmpExtension(chosen)) + QStringLiteral(": ");
    EXPECT_TRUE(box.prompt.startsWith(head)) << box.prompt.toStdString();
    const QString reason = box.prompt.mid(head.size());
    EXPECT_FALSE(reason.trimmed().isEmpty()) << box.prompt.toStdString();
    if (*c.reason != '\0') {
        EXPECT_EQ(reason.toStdString(), c.reason);
    }
    EXPECT_EQ(box.icon, platform::Icon::Critical);
    EXPECT_EQ(box.buttons, platform::Buttons::Ok);
    EXPECT_EQ(box.title, u"Error");

    EXPECT_EQ(entriesOf(dir.path()), entriesBefore);
    if (c.fault == Fault::SizeLimit || c.fault == Fault::ReadOnlyFile) {
        EXPECT_EQ(bytesOf(at(QStringLiteral("sky.BMP"))), old);
    } else if (c.fault == Fault::FolderAtPath) {
        EXPECT_EQ(entriesOf(at(QStringLiteral("sky.BMP"))), QStringList{"inside"});
    }
    EXPECT_TRUE(panorama.Picture1.image() == before);

    // Once the fault is mended, the same image saves.
    switch (c.fault) {
        case Fault::SizeLimit:
            break;  // the limit went with the first try
        case Fault::FolderAtPath:
            ASSERT_TRUE(QDir(at(QStringLiteral("sky.BMP"))).removeRecursively());
            break;
        case Fault::MissingFolder:
            ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("missing")));
            break;
        case Fault::NameTooLong:
            chosen = at(QStringLiteral("sky"));
            break;
        case Fault::ReadOnlyFile:
            readOnly.reset();
            break;
    }
    runtime.events.clear();
    saveAs(chosen, {platform::Answer::Yes});
    EXPECT_EQ(runtime.events.back(), asked ? u"box:Error" : u"save") << "an error after mending";
    EXPECT_TRUE(hasPixelsOf(WithBmpExtension(chosen), panorama.Picture1));
}

const FaultCase kFaults[] = {
    {"SizeLimit", Fault::SizeLimit, "File too large"},
    {"FolderAtPath", Fault::FolderAtPath, ""},
    {"MissingFolder", Fault::MissingFolder, "No such file or directory"},
    {"NameTooLong", Fault::NameTooLong, ""},
    {"ReadOnlyFile", Fault::ReadOnlyFile, ""},
};
INSTANTIATE_TEST_SUITE_P(Table, SaveFaultTest, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// Only a machine that could not hold even the fallback width gets here: an image that is not
// there cannot be saved, and the user is told so.
TEST_F(SaveImageTest, AMissingImageIsReportedAndWritesNothing) {
    panorama.ImgWidth = 1;
    ASSERT_FALSE(panorama.ClearImages());

    saveAs(at(QStringLiteral("sky")));

    ASSERT_EQ(runtime.events, (std::vector<QString>{"save", "beep", "box:Error"}));
    EXPECT_TRUE(runtime.boxes[0].prompt.startsWith(
        QStringLiteral("Cannot write ") + QDir::toNativeSeparators(at(QStringLiteral("sky.BMP"))) +
        QStringLiteral(": ")));
    EXPECT_TRUE(entriesOf(dir.path()).isEmpty());
}

}  // namespace
}  // namespace tavrino::window::test
