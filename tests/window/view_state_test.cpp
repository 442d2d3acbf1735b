// The View menu's state without a widget: what a first start holds, what is remembered in
// view.conf between starts, the day summary and when it is found again, the skyline in use, and
// the one box for a view.conf that cannot be written.

#include "window/view_state.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/draw_fixture.h"
#include "support/files.h"
#include "window/day_summary.h"
#include "window/drawn_paths.h"

namespace tavrino::window {
namespace {

using testing::Put;

class ViewStateTest : public testing::DrawTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    }
    QString viewFile() const { return config_.path() + QStringLiteral("/tavrino/view.conf"); }
    QString skylineFile(const char* name, const QByteArray& text) const {
        const QString path = config_.path() + u'/' + QString::fromLatin1(name);
        Put(path, text);
        return path;
    }
    void draw(const char* date) {
        drawing::DrawInputs in = inputs();
        in.TextDate = QString::fromLatin1(date);
        drawing::DrawGraph(in, panorama_, runtime_, &drawn_);
    }

    QTemporaryDir config_;
    DrawnPaths drawn_{panorama_};
};

TEST_F(ViewStateTest, AFirstStartHoldsNothingAndEachChoiceIsRememberedAsMade) {
    {
        ViewState state(runtime_);
        EXPECT_FALSE(state.gridAndLabels());
        EXPECT_FALSE(state.daySummary());
        EXPECT_EQ(state.zoneName(), QString());
        EXPECT_FALSE(state.zone().has_value());
        EXPECT_EQ(state.skyline().profile(), nullptr);
        EXPECT_FALSE(QFile::exists(viewFile())) << "nothing written until a choice is made";

        state.setGridAndLabels(true);
        state.setDaySummary(true);
        state.setTimeZone(QStringLiteral("Europe/Vienna"));
        EXPECT_TRUE(state.zone().has_value());
        ASSERT_TRUE(state.loadSkyline(skylineFile("wall.txt", "0 2\n90 30\n")));
    }
    ViewState again(runtime_);
    EXPECT_TRUE(again.gridAndLabels());
    EXPECT_TRUE(again.daySummary());
    EXPECT_EQ(again.zoneName(), QStringLiteral("Europe/Vienna"));
    EXPECT_EQ(again.skyline().profile(), nullptr) << "the skyline waits for the window";
    again.restoreSkyline();
    ASSERT_NE(again.skyline().profile(), nullptr);
    EXPECT_DOUBLE_EQ(again.skyline().profile()->elevationAt(90), 30);
    EXPECT_TRUE(runtime_.boxes.empty());

    // A zone the system does not know (any more) is Universal Time, and is remembered so.
    again.setTimeZone(QStringLiteral("Nowhere/Atlantis"));
    EXPECT_EQ(again.zoneName(), QString());
    EXPECT_EQ(ViewState(runtime_).zoneName(), QString());
}

// The summary follows the last path, in the zone and over the skyline in use, and is the very
// text DaySummaryText gives; another path, zone or skyline finds it again.
TEST_F(ViewStateTest, TheDaySummaryFollowsTheLastPathTheZoneAndTheSkyline) {
    ViewState state(runtime_);
    EXPECT_EQ(state.daySummaryText(drawn_), QStringLiteral("No path drawn yet"));
    draw("20240621");
    EXPECT_EQ(state.daySummaryText(drawn_), DaySummaryText(drawn_.paths().back(), {}));
    draw("20241221");
    const QString winter = state.daySummaryText(drawn_);
    EXPECT_TRUE(winter.startsWith(QStringLiteral("2024-12-21 (UT): "))) << winter.toStdString();

    state.setTimeZone(QStringLiteral("Europe/Vienna"));
    EXPECT_TRUE(state.daySummaryText(drawn_).startsWith(QStringLiteral("2024-12-21 (CET, ")));
    ASSERT_TRUE(state.loadSkyline(skylineFile("low.txt", "0 1\n")));
    EXPECT_EQ(state.daySummaryText(drawn_).count(u'\n'), 1) << "a second line with a skyline";
    // The same file read again may hold another skyline: found again.
    const QString high = skylineFile("low.txt", "0 45\n");
    ASSERT_TRUE(state.loadSkyline(high));
    EXPECT_TRUE(state.daySummaryText(drawn_).endsWith(QStringLiteral("no direct sun")))
        << state.daySummaryText(drawn_).toStdString();
    state.clearSkyline();
    EXPECT_EQ(state.daySummaryText(drawn_).count(u'\n'), 0);
}

// A broken file leaves the skyline in use as it was, after one box; a remembered file gone since
// gets its box at the start and is forgotten.
TEST_F(ViewStateTest, ASkylineThatCannotBeUsedGetsOneBox) {
    {
        ViewState state(runtime_);
        const QString wall = skylineFile("wall.txt", "0 2\n90 30\n");
        ASSERT_TRUE(state.loadSkyline(wall));
        EXPECT_FALSE(state.loadSkyline(skylineFile("bad.txt", "north 5\n")));
        ASSERT_EQ(runtime_.boxes.size(), 1u);
        EXPECT_TRUE(runtime_.boxes[0].prompt.endsWith(
            QStringLiteral("bad.txt:1: the azimuth 'north' is not a number of degrees")));
        EXPECT_EQ(state.skyline().path(), wall);
        ASSERT_TRUE(QFile::remove(wall));
    }
    runtime_.boxes.clear();
    ViewState restarted(runtime_);
    restarted.restoreSkyline();
    ASSERT_EQ(runtime_.boxes.size(), 1u);
    EXPECT_EQ(restarted.skyline().profile(), nullptr);
    ViewState later(runtime_);
    later.restoreSkyline();
    EXPECT_EQ(runtime_.boxes.size(), 1u) << "forgotten after its box";
}

// A file where the configuration folder should be: the first choice of the run gets one box
// naming view.conf and the reason, the others none, and every choice still holds for the run.
TEST_F(ViewStateTest, AViewFileThatCannotBeWrittenGetsOneBoxARun) {
    const QString inTheWay = config_.path() + QStringLiteral("/tavrino");
    Put(inTheWay, "not a folder\n");
    ViewState state(runtime_);
    state.setGridAndLabels(true);
    state.setDaySummary(true);
    state.setTimeZone(QStringLiteral("Europe/Vienna"));
    ASSERT_EQ(runtime_.boxes.size(), 1u);
    EXPECT_EQ(
        runtime_.boxes[0].prompt,
        QStringLiteral("Cannot write %1/view.conf: %1 is a file, not a folder").arg(inTheWay));
    EXPECT_EQ(runtime_.beeps, 1);
    EXPECT_TRUE(state.gridAndLabels());
    EXPECT_TRUE(state.daySummary());
    EXPECT_EQ(state.zoneName(), QStringLiteral("Europe/Vienna"));
}

}  // namespace
}  // namespace tavrino::window
