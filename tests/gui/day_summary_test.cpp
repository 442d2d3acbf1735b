// View > Day Summary: a status bar, present only while ticked, with the last path's sunrise,
// sunset and day length as tavrino-path --events finds them.

#include <cstdio>

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "gui/panorama_view.h"
#include "gui/view_menu.h"
#include "main_window_fixture.h"
#include "platform/time_zone.h"
#include "sky/angles.h"
#include "sky/calendar.h"
#include "sky/horizon_profile.h"
#include "support/command_line.h"
#include "window/day_summary.h"

namespace tavrino::gui {
namespace {

using namespace testing;

// Drives a real main window through its menu actions and checks the status bar's text against
// independent results: the command line tool run in-process, and a stepwise walk through the sun's
// positions. SetUp provides a started window, which some tests replace to try a restart or another
// runtime. The usual path is to tick the summary item, choose a zone or skyline, call draw() with
// a date and read summary() straight after. Two free functions make the sides comparable: one
// takes an event's clock time from the tool's table, the other turns a time in the summary into
// seconds.
class DaySummaryTest : public MainWindowTest {
protected:
    // GoogleTest calls only this override, so the base fixture's own set-up has to be called here,
    // before a window is started.
    void SetUp() override {
        MainWindowTest::SetUp();
        window_ = startWindow();
    }
    // The date is eight digits, year first. The tests read the summary with no wait in between, so
    // they rely on the drawing being done when trigger() returns.
    void draw(const char* date) {
        child<QLineEdit>(window_.get(), "TextDate")->setText(QString::fromLatin1(date));
        action(window_.get(), "mFDraw")->trigger();
    }
    // An empty result means that the bar is missing or hidden, its label is missing, or the label
    // has no text. The widgets are looked up afresh on each call, because toggling the menu item
    // and replacing the window change what there is to find.
    QString summary() const {
        const auto* bar = window_->findChild<QStatusBar*>();
        const auto* text = window_->findChild<QLabel*>(QStringLiteral("daySummaryText"));
        return bar && bar->isVisible() && text ? text->text() : QString();
    }

    // Owned here. A test that wants a second window resets this first, so that the old window is
    // gone before the new one is built.
    std::unique_ptr<MainWindow> window_;
};

// The time of day of an event in tavrino-path --events (Vienna, the window's default place):
// the local column with --tz, else the UT one; "04:54:12".
QString EventTime(const char* date, const char* zone, const char* event) {
    QString line = QStringLiteral("--events --date %1").arg(QString::fromLatin1(date));
    if (*zone) {
        line += QStringLiteral(" --tz ") + QString::fromLatin1(zone);
    }
    const Outcome o = RunInProcess(line.toUtf8().constData());
    const QStringList rows = QString::fromStdString(o.out).split(u'\n');
    const int column = rows[0].split(u',').indexOf(*zone ? QStringLiteral("time_local")
                                                         : QStringLiteral("time_ut"));
    for (const QString& row : rows) {
        const QStringList cells = row.split(u',');
        // The size test comes first and drops short rows, such as the empty one that split()
        // yields after the last line end, before a cell is indexed. The header row stays in the
        // loop, but its third cell is a column name and matches no event.
        if (cells.size() > column && cells[2] == QString::fromLatin1(event)) {
            // Ten characters of date and one separator come before the time, so 11 is where the
            // eight characters of "04:54:12" begin.
            return cells[column].mid(11, 8);
        }
    }
    // The empty string returned next could still satisfy a caller's contains(), which would then
    // look for the bare word "sunrise "; the failure recorded here fails the test regardless.
    ADD_FAILURE() << "no " << event << " in " << o.out;
    return {};
}

TEST_F(DaySummaryTest, TheStatusBarIsThereOnlyWhileTicked) {
    const QSize before = window_->size();
    const QRect picture = child<PanoramaView>(window_.get(), "Picture2")->geometry();
    EXPECT_FALSE(action(window_.get(), "mVSummary")->isChecked());
    EXPECT_EQ(window_->findChild<QStatusBar*>(), nullptr);  // a first start: as it always was

    action(window_.get(), "mVSummary")->trigger();
    const auto* bar = window_->findChild<QStatusBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    // The bar's height is added to the window rather than taken from the picture, whose geometry
    // must stay as it was.
    EXPECT_EQ(window_->size(), QSize(before.width(), before.height() + bar->sizeHint().height()));
    EXPECT_EQ(child<PanoramaView>(window_.get(), "Picture2")->geometry(), picture);
    EXPECT_EQ(summary(), QStringLiteral("No path drawn yet"));

    // Remembered: ticked at the next start.
    window_.reset();
    window_ = startWindow();
    EXPECT_TRUE(action(window_.get(), "mVSummary")->isChecked());
    EXPECT_FALSE(summary().isEmpty());
    action(window_.get(), "mVSummary")->trigger();
    EXPECT_EQ(window_->size(), before);
    EXPECT_TRUE(summary().isEmpty());
    // After a tick, a restart and an untick, the settings file holds exactly its default bytes.
    EXPECT_EQ(BytesOf(dir_.path() + QStringLiteral("/Tavrino.INI")), kDefaultIni);
}

TEST_F(DaySummaryTest, SunriseAndSunsetAreThoseOfTheEventsTable) {
    struct Case {
        const char* date;
        const char* zone;  // empty: Universal Time
        const char* heading;
    };
    // On 2024-10-27 Vienna goes from UTC+02:00 back to UTC+01:00 during the night, so the day has
    // both offsets; the heading is expected to name the later one.
    const Case cases[] = {
        {"20240621", "", "2024-06-21 (UT): "},
        {"20240621", "Europe/Vienna", "2024-06-21 (CEST, UTC+02:00): "},
        {"20241027", "Europe/Vienna", "2024-10-27 (CET, UTC+01:00): "},  // a 25-hour day
    };
    // Ticked once, outside the loop: the action toggles, so a second trigger would take the bar
    // away again.
    action(window_.get(), "mVSummary")->trigger();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date + std::string(" ") + c.zone);
        window_->viewMenu().useTimeZone(QString::fromLatin1(c.zone));
        draw(c.date);
        const QString text = summary();
        std::printf("%s\n", qPrintable(text));
        EXPECT_TRUE(text.startsWith(QString::fromLatin1(c.heading))) << text.toStdString();
        EXPECT_TRUE(
            text.contains(QStringLiteral("sunrise ") + EventTime(c.date, c.zone, "sunrise")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("sunset ") + EventTime(c.date, c.zone, "sunset")))
            << text.toStdString();
    }
    // 2024-06-21 at Vienna: 16 hours of day, the same in every zone.
    EXPECT_TRUE(summary().contains(QStringLiteral(", day length ")));
}

// A date the zone's clocks skipped has no day to sum up: the summary says so, with and without a
// profile, and the next date is a whole day again.
TEST_F(DaySummaryTest, ADateTheZoneSkippedIsNamedAsSuch) {
    action(window_.get(), "mVSummary")->trigger();
    // Samoa moved across the date line at the end of 29 December 2011, from UTC-10 to UTC+14, so
    // 30 December never occurred on its clocks.
    window_->viewMenu().useTimeZone(QStringLiteral("Pacific/Apia"));
    const QString skipped =
        QStringLiteral("2011-12-30 does not exist in Pacific/Apia: its clocks skipped that day");
    draw("20111230");
    EXPECT_EQ(summary(), skipped);
    // No skyline is loaded in the window, so the case with a profile is tried by calling the text
    // function directly on the path just drawn.
    const sky::HorizonProfile level(0);
    EXPECT_EQ(window::DaySummaryText(window_->form().drawnPaths().paths().back(),
                                     window_->viewMenu().state().zone(), &level),
              skipped);
    draw("20111231");
    EXPECT_TRUE(summary().contains(QStringLiteral("sunrise "))) << summary().toStdString();
}

// "HH:MM:SS" after the words in the text, as seconds of the day; -1 when missing.
int SecondsAfter(const QString& text, const QString& words) {
    // The words must include their trailing space, so that the eight characters after them are the
    // time: "04:54:12" gives 4 * 3600 + 54 * 60 + 12 = 17652.
    const qsizetype at = text.indexOf(words);
    if (at < 0) {
        return -1;
    }
    const QTime t = QTime::fromString(text.mid(at + words.size(), 8), QStringLiteral("HH:mm:ss"));
    return t.isValid() ? t.msecsSinceStartOfDay() / 1000 : -1;
}

// With a horizon profile, the first and last direct sun and its hours: checked against a walk of
// the day ten seconds a step, asking the in-view rule at each (Vienna, its local day in summer).
TEST_F(DaySummaryTest, WithAProfileTheDirectSunIsThatOfAWalkThroughTheDay) {
    struct Case {
        const char* name;
        const char* profile;
    };
    // Each line is an azimuth and an elevation in degrees. A repeated azimuth makes an upright
    // edge: at 70 the wall rises from 2 to 30, and at 100 it drops back to 2.
    const Case cases[] = {
        {"AWallInTheEast", "0 2\n70 2\n70 30\n100 30\n100 2\n"},
        {"HillsAllRound", "0 4.5\n45 8\n90 12.5\n135 20\n180 6\n225 3.5\n270 0\n315 -1.5\n"},
    };
    action(window_.get(), "mVSummary")->trigger();
    window_->viewMenu().useTimeZone(QStringLiteral("Europe/Vienna"));
    draw("20240621");
    // Nothing is drawn inside the loop, so this one header serves both profiles.
    const auto& header = window_->form().drawnPaths().paths().back().header;
    const int oneLine = window_->height();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir_.filePath(QString::fromLatin1(c.name) + QStringLiteral(".txt"));
        Put(file, QByteArray(c.profile));
        window_->viewMenu().loadSkyline(file);
        const sky::HorizonProfile* profile = window_->viewMenu().skyline().profile();
        ASSERT_NE(profile, nullptr);
        const QString text = summary();
        std::printf("%s\n", qPrintable(text));
        // The direct sun on a second line: the window grows by it, and the bar fits it all.
        EXPECT_EQ(text.count(u'\n'), 1);
        const auto* bar = window_->findChild<QStatusBar*>();
        EXPECT_GT(window_->height(), oneLine);
        EXPECT_EQ(window_->height(), window_->centralWidget()->height() +
                                         window_->menuBar()->height() + bar->height());
        const auto* label = window_->findChild<QLabel*>(QStringLiteral("daySummaryText"));
        EXPECT_LE(label->sizeHint().width(), bar->width()) << "cut off at the right";

        // 2024-06-20 22:00 UT to 2024-06-21 22:00 UT, the day on Vienna's summer clock.
        constexpr int kStep = 10;
        // Times here are in days, and 2.0 / 24 is the two hours by which Vienna's summer clock is
        // ahead of UT. A date in winter would need another offset.
        const double dayStart = header.midnight - 2.0 / 24;
        // Both count seconds from local midnight, which on a day without a clock change equals the
        // time of day that SecondsAfter returns.
        int first = -1;
        int last = -1;
        int inView = 0;
        for (int s = 0; s < 86400; s += kStep) {
            const double d = dayStart + s / 86400.0;
            const sky::SkyPoint sun =
                sky::SunAzAlt(d, header.latitude * sky::Rads, header.longitude * sky::Rads);
            if (sky::SunInView(*profile, sun)) {
                first = first < 0 ? s : first;
                last = s;
                ++inView;
            }
        }
        // Without this, a sun never in view would leave first and last at -1, the same value
        // SecondsAfter gives for missing words, and the comparisons would pass on nothing.
        ASSERT_GT(inView, 0);
        // The walk can meet the first sun up to one step late, and the summary shows whole
        // seconds, hence a tolerance of 10 + 1.
        EXPECT_NEAR(SecondsAfter(text, QStringLiteral("first direct sun ")), first, kStep + 1);
        EXPECT_NEAR(SecondsAfter(text, QStringLiteral("last direct sun ")), last, kStep + 1);
        // The leading comma keeps this from matching inside "first direct sun " or "last direct
        // sun ".
        const qsizetype at = text.indexOf(QStringLiteral(", direct sun "));
        ASSERT_GE(at, 0) << text.toStdString();
        // 13 is the length of ", direct sun ". Split at spaces, "13 h 42 min" has the hours at
        // index 0 and the minutes at 2.
        const QStringList hm = text.mid(at + 13).split(u' ');  // "13 h 42 min"
        ASSERT_GE(hm.size(), 3);
        // For example, 13 * 60 + 42 = 822 minutes corresponds to 4932 steps in view. The tolerance
        // covers the wording in whole minutes and the walk's error at the ends of each stretch of
        // sun.
        EXPECT_NEAR(hm[0].toInt() * 60 + hm[2].toInt(), inView * kStep / 60.0, 1.5);
        // The sunrise and sunset before it are those of the day without a profile.
        EXPECT_TRUE(text.contains(QStringLiteral("sunrise ") +
                                  EventTime("20240621", "Europe/Vienna", "sunrise")));
    }

    // At Vienna the sun climbs to about 65 degrees at most, so a skyline at 80 hides it all day.
    Put(dir_.filePath(QStringLiteral("walls.txt")), "0 80\n");
    window_->viewMenu().loadSkyline(dir_.filePath(QStringLiteral("walls.txt")));
    EXPECT_TRUE(summary().endsWith(QStringLiteral("\nno direct sun"))) << summary().toStdString();
    action(window_.get(), "mVNoHorizon")->trigger();
    EXPECT_FALSE(summary().contains(QStringLiteral("direct sun")));
    EXPECT_EQ(window_->height(), oneLine);
    EXPECT_TRUE(summary().contains(QStringLiteral("day length")));
}

// The same day by tavrino-path --sun-hours --horizon: the first and last sun on the zone's clock
// and the minutes of direct sun, as the summary words them.
TEST_F(DaySummaryTest, WithAProfileTheDirectSunIsThatOfTheSunHoursTable) {
    const QString file = dir_.filePath(QStringLiteral("wall.txt"));
    // In June the sun rises near azimuth 53, before the wall that starts at 70, so the first sun
    // is followed by a gap that the minutes must leave out. In December it rises near 127 and sets
    // near 233, between the two walls.
    Put(file, "0 2\n70 2\n70 30\n100 30\n100 2\n240 2\n240 20\n260 20\n260 2\n");
    action(window_.get(), "mVSummary")->trigger();
    window_->viewMenu().useTimeZone(QStringLiteral("Europe/Vienna"));
    window_->viewMenu().loadSkyline(file);
    for (const char* date : {"20240621", "20241221", "20240331"}) {  // the last one 23 hours
        SCOPED_TRACE(date);
        draw(date);
        const QString text = summary();
        std::printf("%s\n", qPrintable(text));
        // Passed as a list, the file's path stays one argument whatever characters it holds.
        const Outcome o =
            RunInProcess(QStringList{QStringLiteral("--sun-hours"), QStringLiteral("--horizon"),
                                     file, QStringLiteral("--tz"), QStringLiteral("Europe/Vienna"),
                                     QStringLiteral("--date"), QString::fromLatin1(date)});
        ASSERT_EQ(o.status, 0) << o.err;
        // Trimming removes the last line end, which would otherwise add an empty third row to the
        // header and the day's row.
        const QStringList rows = QString::fromStdString(o.out).trimmed().split(u'\n');
        ASSERT_EQ(rows.size(), 2) << o.out;
        const QStringList names = rows[0].split(u',');
        const QStringList cells = rows[1].split(u',');
        const auto cell = [&](const char* name) {
            // An unknown name gives index -1, for which value() returns an empty string instead of
            // reading out of range.
            return cells.value(names.indexOf(QString::fromLatin1(name)));
        };
        EXPECT_TRUE(
            text.contains(QStringLiteral("first direct sun ") + cell("first_sun_local").mid(11, 8)))
            << text.toStdString() << "\n"
            << o.out;
        EXPECT_TRUE(
            text.contains(QStringLiteral("last direct sun ") + cell("last_sun_local").mid(11, 8)))
            << text.toStdString() << "\n"
            << o.out;
        const qsizetype at = text.indexOf(QStringLiteral(", direct sun "));
        ASSERT_GE(at, 0);
        const QStringList hm = text.mid(at + 13).split(u' ');  // "13 h 42 min"
        ASSERT_GE(hm.size(), 3);
        // The summary's whole minutes may lie half a minute from the table's figure; the rest is a
        // small margin.
        EXPECT_NEAR(hm[0].toInt() * 60 + hm[2].toInt(), cell("direct_sun_minutes").toDouble(),
                    0.55);
    }
}

// The window's own runtime, with the file for Save Image As given at once.
class SavingRuntime : public QtRuntime {
public:
    using QtRuntime::QtRuntime;
    QString saveAs;
    // Answers without opening a dialog, so the save action runs through unattended. The test sets
    // saveAs before each save.
    QString showSave(const platform::SaveDialogRequest&) override { return saveAs; }
};

TEST_F(DaySummaryTest, SaveImageAsWritesTheSameBytesWithEveryViewChoiceOn) {
    window_.reset();
    auto owned = std::make_unique<SavingRuntime>(dir_.path());
    // Taken before the pointer is moved into the window, which owns the runtime from then on; the
    // reference is good only while that window lives.
    SavingRuntime& runtime = *owned;
    window_ = std::make_unique<MainWindow>(std::move(owned));
    QSignalSpy started(window_.get(), &MainWindow::started);
    window_->show();
    // wait() counts only a signal that arrives while it runs, so this relies on started() coming
    // from the event loop after show() has returned.
    ASSERT_TRUE(started.wait(5000));
    draw("20240621");
    runtime.saveAs = dir_.path() + QStringLiteral("/plain.bmp");
    action(window_.get(), "mFSave")->trigger();

    action(window_.get(), "mVGrid")->trigger();
    action(window_.get(), "mVSummary")->trigger();
    window_->viewMenu().useTimeZone(QStringLiteral("Europe/Vienna"));
    Put(dir_.filePath(QStringLiteral("hill.txt")), "0 2\n90 25\n180 2\n");
    window_->viewMenu().loadSkyline(dir_.filePath(QStringLiteral("hill.txt")));
    // Shows that the skyline and the summary really took effect; otherwise equal files would prove
    // nothing.
    ASSERT_NE(child<PanoramaView>(window_.get(), "Picture2")->skyline(), nullptr);
    ASSERT_TRUE(summary().contains(QStringLiteral("direct sun")));
    runtime.saveAs = dir_.path() + QStringLiteral("/viewed.bmp");
    action(window_.get(), "mFSave")->trigger();

    const QByteArray plain = BytesOf(dir_.path() + QStringLiteral("/plain.bmp"));
    // Two unreadable or empty files would also compare equal, so the first must hold something.
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_EQ(BytesOf(dir_.path() + QStringLiteral("/viewed.bmp")), plain);
    EXPECT_EQ(BytesOf(dir_.path() + QStringLiteral("/Tavrino.INI")), kDefaultIni);
}

TEST_F(DaySummaryTest, AltVThenTheLetterReachesEachNewItem) {
    QMenu* mV = child<QMenu>(window_.get(), "mV");
    ASSERT_NE(mV, nullptr);
    // Waits up to two seconds for the menu to appear, since the next key goes to the menu itself
    // and needs it open.
    const auto openView = [&] {
        QTest::keyClick(window_.get(), Qt::Key_V, Qt::AltModifier);
        return QTest::qWaitFor([mV] { return mV->isVisible(); }, 2000);
    };
    ASSERT_TRUE(openView());
    QTest::keyClick(mV, Qt::Key_S);
    EXPECT_TRUE(action(window_.get(), "mVSummary")->isChecked());

    QString opened;
    // Set up before the key that opens the dialog, because the dialog has to be answered while
    // that key is still being handled: its name is checked on the very next line.
    auto guard = AnswerNextModal([&](QWidget* modal) {
        opened = modal->objectName();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    ASSERT_TRUE(openView());
    QTest::keyClick(mV, Qt::Key_Z);
    EXPECT_EQ(opened, QStringLiteral("zoneDialog"));
}

}  // namespace
}  // namespace tavrino::gui
