// A file that cannot be written: a beep and one "Error" box naming the path and the system's
// reason, the old file kept byte for byte, no temporary file left behind, and the image still
// there for another try. Each fault is real: the system refuses the write.

#include <optional>
#include <string>
#include <vector>

#include "save_fixture.h"
#include "support/write_faults.h"

namespace tavrino::window {
namespace {

using namespace testing;

// One fault stands for all (the atomic writer's own test goes through the whole table): the
// disk fills up while an older picture is replaced, after the user agreed to replace it.
TEST_F(SaveImageTest, AFailedWriteIsToldOnceAndKeepsTheOldFileAndTheImage) {
    const QByteArray old = "an older picture";
    testing::WriteFault fault(testing::Fault::SizeLimitCutsShort, dir_.path(),
                              QStringLiteral("sky.BMP"), old);
    const QString chosen = at(QStringLiteral("sky"));
    drawSomething();
    const QImage before = panorama_.Picture1.image().copy();
    const QStringList entriesBefore = EntriesOf(dir_.path());

    fault.during([&] { saveAs(chosen, {platform::Answer::Yes}); });

    ASSERT_EQ(runtime_.events,
              (std::vector<QString>{"save", "beep", "box:Error", "beep", "box:Error"}));
    const testing::FakeRuntime::Box& box = runtime_.boxes.back();
    testing::ExpectCannot(box.prompt, "Cannot write ", WithBmpExtension(chosen), "File too large");
    EXPECT_EQ(box.icon, platform::Icon::Critical);
    EXPECT_EQ(box.buttons, platform::Buttons::Ok);
    EXPECT_EQ(box.title, u"Error");
    EXPECT_EQ(EntriesOf(dir_.path()), entriesBefore);
    fault.expectUntouched(old);
    EXPECT_TRUE(panorama_.Picture1.image() == before);

    // Once the fault is gone, the same image saves.
    runtime_.events.clear();
    saveAs(chosen, {platform::Answer::Yes});
    EXPECT_EQ(runtime_.events.back(), u"box:Error") << "the overwrite question, then nothing";
    EXPECT_TRUE(HasPixelsOf(WithBmpExtension(chosen), panorama_.Picture1));
}

// Only a machine that could not hold even the fallback width gets here: an image that is not
// there cannot be saved, and the user is told so.
TEST_F(SaveImageTest, AMissingImageIsReportedAndWritesNothing) {
    panorama_.ImgWidth = 1;
    ASSERT_FALSE(panorama_.ClearImages());

    saveAs(at(QStringLiteral("sky")));

    ASSERT_EQ(runtime_.events, (std::vector<QString>{"save", "beep", "box:Error"}));
    EXPECT_TRUE(runtime_.boxes[0].prompt.startsWith(
        QStringLiteral("Cannot write ") + QDir::toNativeSeparators(at(QStringLiteral("sky.BMP"))) +
        QStringLiteral(": ")));
    EXPECT_TRUE(EntriesOf(dir_.path()).isEmpty());
}

}  // namespace
}  // namespace tavrino::window
