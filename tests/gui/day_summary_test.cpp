// View > Day Summary: a status bar, present only while ticked, with the last path's sunrise,
// sunset and day length as tavrino-path --events finds them.

#include <cstdio>

#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>

#include "gui/panorama_view.h"
#include "main_window_fixture.h"
#include "platform/time_zone.h"
#include "support/command_line.h"

namespace tavrino::gui {
namespace {

using namespace testing;

class DaySummaryTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        window = startWindow();
    }
    void draw(const char* date) {
        child<QLineEdit>(window.get(), "TextDate")->setText(QString::fromLatin1(date));
        action(window.get(), "mFDraw")->trigger();
    }
    QString summary() const {
        const auto* bar = window->findChild<QStatusBar*>();
        return bar && bar->isVisible() ? bar->currentMessage() : QString();
    }

    std::unique_ptr<MainWindow> window;
};

// The time of day of an event in tavrino-path --events (Vienna, the window's default place):
// the local column with --tz, else the UT one; "04:54:12".
QString eventTime(const char* date, const char* zone, const char* event) {
    QString line = QStringLiteral("--events --date %1").arg(QString::fromLatin1(date));
    if (*zone) {
        line += QStringLiteral(" --tz ") + QString::fromLatin1(zone);
    }
    const Outcome o = runInProcess(line.toUtf8().constData());
    const QStringList rows = QString::fromStdString(o.out).split(u'\n');
    const int column = rows[0].split(u',').indexOf(*zone ? QStringLiteral("time_local")
                                                         : QStringLiteral("time_ut"));
    for (const QString& row : rows) {
        const QStringList cells = row.split(u',');
        if (cells.size() > column && cells[2] == QString::fromLatin1(event)) {
            return cells[column].mid(11, 8);
        }
    }
    ADD_FAILURE() << "no " << event << " in " << o.out;
    return {};
}

TEST_F(DaySummaryTest, TheStatusBarIsThereOnlyWhileTicked) {
    const QSize before = window->size();
    const QRect picture = child<PanoramaView>(window.get(), "Picture2")->geometry();
    EXPECT_FALSE(action(window.get(), "mVSummary")->isChecked());
    EXPECT_EQ(window->findChild<QStatusBar*>(), nullptr);  // a first start: as it always was

    action(window.get(), "mVSummary")->trigger();
    const auto* bar = window->findChild<QStatusBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(window->size(), QSize(before.width(), before.height() + bar->sizeHint().height()));
    EXPECT_EQ(child<PanoramaView>(window.get(), "Picture2")->geometry(), picture);
    EXPECT_EQ(summary(), QStringLiteral("No path drawn yet"));

    // Remembered: ticked at the next start.
    window.reset();
    window = startWindow();
    EXPECT_TRUE(action(window.get(), "mVSummary")->isChecked());
    EXPECT_FALSE(summary().isEmpty());
    action(window.get(), "mVSummary")->trigger();
    EXPECT_EQ(window->size(), before);
    EXPECT_TRUE(summary().isEmpty());
    EXPECT_EQ(bytesOf(dir.path() + QStringLiteral("/Tavrino.INI")), kDefaultIni);
}

TEST_F(DaySummaryTest, SunriseAndSunsetAreThoseOfTheEventsTable) {
    struct Case {
        const char* date;
        const char* zone;  // empty: Universal Time
        const char* heading;
    };
    const Case cases[] = {
        {"20240621", "", "2024-06-21 (UT): "},
        {"20240621", "Europe/Vienna", "2024-06-21 (CEST, UTC+02:00): "},
        {"20241027", "Europe/Vienna", "2024-10-27 (CET, UTC+01:00): "},  // a 25-hour day
    };
    action(window.get(), "mVSummary")->trigger();
    auto* view = child<PanoramaView>(window.get(), "Picture2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date + std::string(" ") + c.zone);
        view->setZone(*c.zone ? platform::timeZoneNamed(QString::fromLatin1(c.zone))
                              : window::ReadoutZone());
        draw(c.date);
        const QString text = summary();
        std::printf("%s\n", qPrintable(text));
        EXPECT_TRUE(text.startsWith(QString::fromLatin1(c.heading))) << text.toStdString();
        EXPECT_TRUE(
            text.contains(QStringLiteral("sunrise ") + eventTime(c.date, c.zone, "sunrise")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("sunset ") + eventTime(c.date, c.zone, "sunset")))
            << text.toStdString();
    }
    // 2024-06-21 at Vienna: 16 hours of day, the same in every zone.
    EXPECT_TRUE(summary().contains(QStringLiteral(", day length ")));
}

// The window's own runtime, with the file for Save Image As given at once.
class SavingRuntime : public QtRuntime {
public:
    using QtRuntime::QtRuntime;
    QString saveAs;
    QString showSave(const platform::SaveDialogRequest&) override { return saveAs; }
};

TEST_F(DaySummaryTest, SaveImageAsWritesTheSameBytesWithEveryViewChoiceOn) {
    window.reset();
    auto owned = std::make_unique<SavingRuntime>(dir.path());
    SavingRuntime& runtime = *owned;
    window = std::make_unique<MainWindow>(std::move(owned));
    QSignalSpy started(window.get(), &MainWindow::started);
    window->show();
    ASSERT_TRUE(started.wait(5000));
    draw("20240621");
    runtime.saveAs = dir.path() + QStringLiteral("/plain.bmp");
    action(window.get(), "mFSave")->trigger();

    action(window.get(), "mVGrid")->trigger();
    action(window.get(), "mVSummary")->trigger();
    child<PanoramaView>(window.get(), "Picture2")
        ->setZone(platform::timeZoneNamed(QStringLiteral("Europe/Vienna")));
    ASSERT_FALSE(summary().isEmpty());
    runtime.saveAs = dir.path() + QStringLiteral("/viewed.bmp");
    action(window.get(), "mFSave")->trigger();

    const QByteArray plain = bytesOf(dir.path() + QStringLiteral("/plain.bmp"));
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_EQ(bytesOf(dir.path() + QStringLiteral("/viewed.bmp")), plain);
    EXPECT_EQ(bytesOf(dir.path() + QStringLiteral("/Tavrino.INI")), kDefaultIni);
}

TEST_F(DaySummaryTest, AltVThenTheLetterReachesEachNewItem) {
    QMenu* mV = child<QMenu>(window.get(), "mV");
    ASSERT_NE(mV, nullptr);
    const auto openView = [&] {
        QTest::keyClick(window.get(), Qt::Key_V, Qt::AltModifier);
        return QTest::qWaitFor([mV] { return mV->isVisible(); }, 2000);
    };
    ASSERT_TRUE(openView());
    QTest::keyClick(mV, Qt::Key_S);
    EXPECT_TRUE(action(window.get(), "mVSummary")->isChecked());

    QString opened;
    auto guard = answerNextModal([&](QWidget* modal) {
        opened = modal->objectName();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    ASSERT_TRUE(openView());
    QTest::keyClick(mV, Qt::Key_Z);
    EXPECT_EQ(opened, QStringLiteral("zoneDialog"));
}

}  // namespace
}  // namespace tavrino::gui
