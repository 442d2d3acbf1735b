// View > Horizon Profile's loading on a scripted runtime: a file that cannot be used gets one box
// naming FILE:LINE, and the skyline in use before stays; at a start, a remembered file gone
// since gets a box naming it, and the view starts without a skyline.

#include "window/skyline_choice.h"

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

#include "support/fake_runtime.h"
#include "support/files.h"

namespace tavrino::window {
namespace {

using testing::FakeRuntime;

// Runs load, clear and restore of a SkylineChoice on real files in a temporary folder, with a
// runtime that records boxes and beeps. Each test checks the returned bool together with the boxes
// and the profile left in use. The failure tests first load a good file, because the two calls
// differ there: a failed load keeps the skyline in use, a failed restore leaves none. Boxes pile
// up in the runtime, so they are cleared between steps.
class SkylineChoiceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString file(const char* name, const char* text) {
        const QString path = dir_.filePath(QString::fromLatin1(name));
        testing::Put(path, QByteArray(text));
        return path;
    }

    QString fifo() {
        const QString path = dir_.filePath(QStringLiteral("pipe.txt"));
        // ASSERT_EQ does not compile in a function that returns a value, so a failed mkfifo is
        // noted and the test goes on. With no writer, a plain blocking open of this pipe for
        // reading would hang.
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    }

    QTemporaryDir dir_;
    FakeRuntime runtime_;
    SkylineChoice choice_;
};

TEST_F(SkylineChoiceTest, AGoodFileIsLoadedAsItsSkyline) {
    const QString path = file("hill.txt", "0 2\n90 25\n180 2\n");
    ASSERT_TRUE(choice_.load(runtime_, path));
    ASSERT_NE(choice_.profile(), nullptr);
    EXPECT_EQ(choice_.path(), path);
    // 45 is halfway between the points at 0 and 90, so the elevation is 2 + (25 - 2) / 2 = 13.5.
    EXPECT_DOUBLE_EQ(choice_.profile()->elevationAt(45), 13.5);
    // 270 lies past the last point, on the way from 180 round to 0; both ends are at 2, so the
    // value there is 2.
    EXPECT_DOUBLE_EQ(choice_.profile()->elevationAt(270), 2);
    EXPECT_TRUE(runtime_.boxes.empty());

    choice_.clear();
    EXPECT_EQ(choice_.profile(), nullptr);
    EXPECT_TRUE(choice_.path().isEmpty());
}

TEST_F(SkylineChoiceTest, ABrokenFileGetsOneBoxAndThePreviousSkylineStays) {
    const QString good = file("good.txt", "0 5\n");
    const struct {
        const char* name;
        QString path;
        QString said;  // in the box
    } cases[] = {
        {"NotANumber", file("word.txt", "0 2\n90 high\n"), QStringLiteral("word.txt:2: ")},
        {"TooHigh", file("steep.txt", "0 2\n\n90 95\n"), QStringLiteral("steep.txt:3: ")},
        {"NoPoint", file("empty.txt", "# nothing here\n"), QStringLiteral("empty.txt")},
        {"AFolder", dir_.path(), dir_.path() + QStringLiteral(": ")},
        {"Missing", dir_.filePath(QStringLiteral("none.txt")), QStringLiteral("none.txt: ")},
        // Refused at once rather than waited on until something writes to it.
        {"APipe", fifo(), QStringLiteral("pipe.txt: is not a regular file")},
    };
    ASSERT_TRUE(choice_.load(runtime_, good));
    // Compared by address below: a failed load must leave the very same object in use, not an
    // equal copy.
    const sky::HorizonProfile* before = choice_.profile();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runtime_.boxes.clear();
        runtime_.beeps = 0;
        EXPECT_FALSE(choice_.load(runtime_, c.path));
        ASSERT_EQ(runtime_.boxes.size(), 1u);
        EXPECT_TRUE(runtime_.boxes[0].prompt.contains(c.said))
            << runtime_.boxes[0].prompt.toStdString();
        EXPECT_EQ(runtime_.boxes[0].title, QStringLiteral("Error"));
        EXPECT_EQ(runtime_.beeps, 1);
        EXPECT_EQ(choice_.profile(), before);
        EXPECT_EQ(choice_.path(), good);
        EXPECT_DOUBLE_EQ(choice_.profile()->elevationAt(123), 5);
    }
}

TEST_F(SkylineChoiceTest, AtAStartAFileGoneSinceIsNamedAndTheViewHasNoSkyline) {
    const QString gone = dir_.filePath(QStringLiteral("gone.txt"));
    // A skyline is in use first, so the null profile below shows that restore dropped it.
    ASSERT_TRUE(choice_.load(runtime_, file("other.txt", "0 5\n")));
    EXPECT_FALSE(choice_.restore(runtime_, gone));
    ASSERT_EQ(runtime_.boxes.size(), 1u);
    EXPECT_EQ(runtime_.boxes[0].prompt, SkylineGoneText(gone));
    EXPECT_TRUE(runtime_.boxes[0].prompt.contains(gone));
    EXPECT_EQ(choice_.profile(), nullptr);

    // Broken since: the reader's own box, and no skyline either.
    runtime_.boxes.clear();
    EXPECT_FALSE(choice_.restore(runtime_, file("broken.txt", "0 x\n")));
    ASSERT_EQ(runtime_.boxes.size(), 1u);
    EXPECT_TRUE(runtime_.boxes[0].prompt.contains(QStringLiteral("broken.txt:1: ")));
    EXPECT_EQ(choice_.profile(), nullptr);

    runtime_.boxes.clear();
    EXPECT_TRUE(choice_.restore(runtime_, file("there.txt", "0 5\n")));
    EXPECT_TRUE(runtime_.boxes.empty());
    EXPECT_NE(choice_.profile(), nullptr);
}

}  // namespace
}  // namespace tavrino::window
