// View > Time Zone: the hour labels and the tooltip's times on the zone's clock, picked in a
// searchable list, remembered between starts; the fields and the images stay Universal Time.

#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QToolTip>

#include "chart/chart_adapter.h"
#include "chart/chart_hours.h"
#include "chart/chart_layout.h"
#include "gui/overlay_painter.h"
#include "gui/panorama_view.h"
#include "gui/zone_dialog.h"
#include "main_window_fixture.h"
#include "platform/time_zone.h"
#include "support/disc_shape.h"

namespace tavrino::gui {
namespace {

using namespace testing;

class TimeZoneViewTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        window_ = startWindow();
        view_ = child<PanoramaView>(window_.get(), "Picture2");
        ASSERT_NE(view_, nullptr);
    }

    // One day at Vienna from 00:00 UT, hourly.
    void draw(const char* date) {
        child<QLineEdit>(window_.get(), "TextDate")->setText(QString::fromLatin1(date));
        action(window_.get(), "mFDraw")->trigger();
    }

    // Opens View > Time Zone, types into its filter line and presses Enter; what the dialog
    // showed, for the caller to look at.
    QStringList pickZone(const QString& typed) {
        QStringList rows;
        auto guard = AnswerNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<ZoneDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            auto* list = child<QListWidget>(dialog, "zoneList");
            for (int i = 0; i < list->count(); ++i) {
                rows << list->item(i)->text();
            }
            auto* filter = child<QLineEdit>(dialog, "zoneFilter");
            QTest::keyClicks(filter, typed);
            QTest::keyClick(filter, Qt::Key_Return);
            if (dialog->isVisible()) {  // nothing matched: the dialog stays until cancelled
                QTest::keyClick(filter, Qt::Key_Escape);
            }
        });
        action(window_.get(), "mVZone")->trigger();
        return rows;
    }

    QString tooltipAt(QPoint point) {
        QHelpEvent help(QEvent::ToolTip, point, view_->mapToGlobal(point));
        QApplication::sendEvent(view_, &help);
        return QToolTip::text();
    }

    // The centre on Picture2 of the n-th disc drawn.
    QPoint centreOf(std::size_t n) const {
        const auto& step = window_->form().drawnPaths().paths().back().steps.at(n);
        const auto c = drawing::DiscCentreOn(600, 300, step.position);
        return QPointF(c.x, c.y).toPoint();
    }

    // The hour labels the overlay puts beside the discs, in order.
    QStringList hourLabels() const {
        const auto paths = chart::ChartPathsOf(window_->form().drawnPaths().paths());
        const chart::ChartOptions options = OverlayOptions(view_->zone());
        const chart::ChartLayout layout =
            chart::LayoutChart(QRectF(0, 0, 600, 300), paths, options);
        QStringList texts;
        for (const chart::HourLabel& label : chart::PlaceHourLabels(paths, layout, options)) {
            texts << label.text;
        }
        return texts;
    }

    std::unique_ptr<MainWindow> window_;
    PanoramaView* view_ = nullptr;
};

TEST_F(TimeZoneViewTest, TheListOffersThisComputersZoneUniversalTimeAndEveryName) {
    const QStringList rows = pickZone(QStringLiteral("vienna"));
    ASSERT_GT(rows.size(), 400);
    // This computer's zone first where it names one, then Universal Time, then the database.
    const int ut = rows.indexOf(ZoneDialog::universalTimeCaption());
    EXPECT_TRUE(ut == 0 || (ut == 1 && rows[0].endsWith(QStringLiteral("(this computer's zone)"))))
        << ut;
    for (const char* name : {"Europe/Vienna", "US/Eastern", "Asia/Calcutta", "Etc/GMT-14"}) {
        EXPECT_TRUE(rows.contains(QString::fromLatin1(name))) << name;  // links too
    }
    EXPECT_EQ(rows.size() - ut - 1, platform::TimeZoneNames().size());
    ASSERT_TRUE(view_->zone().has_value());
    EXPECT_EQ(platform::TimeZoneName(*view_->zone()), QStringLiteral("Europe/Vienna"));

    // Typed with a space for the underscore; and a name that matches nothing changes nothing.
    pickZone(QStringLiteral("new york"));
    EXPECT_EQ(platform::TimeZoneName(*view_->zone()), QStringLiteral("America/New_York"));
    pickZone(QStringLiteral("Atlantis"));
    EXPECT_EQ(platform::TimeZoneName(*view_->zone()), QStringLiteral("America/New_York"));
    pickZone(QStringLiteral("universal time"));
    EXPECT_FALSE(view_->zone().has_value());
}

TEST_F(TimeZoneViewTest, AJunePathReadsCentralEuropeanSummerTime) {
    draw("20240621");
    action(window_.get(), "mVGrid")->trigger();
    const QPoint disc8 = centreOf(8);  // 08:00 UT
    const QImage utShown = view_->grab().toImage();
    const QStringList utHours = hourLabels();
    EXPECT_TRUE(tooltipAt(disc8).endsWith(QStringLiteral("\n2024-06-21 08:00 UT")));
    ASSERT_TRUE(utHours.contains(QStringLiteral("8")));

    pickZone(QStringLiteral("Europe/Vienna"));
    EXPECT_TRUE(tooltipAt(disc8).endsWith(QStringLiteral("\n2024-06-21 10:00 CEST (UTC+02:00)")))
        << tooltipAt(disc8).toStdString();
    // Every label two hours on: what read 8 reads 10, at the same place.
    QStringList shifted;
    for (const QString& h : utHours) {
        shifted << QString::number((h.toInt() + 2) % 24);
    }
    EXPECT_EQ(hourLabels(), shifted);
    EXPECT_NE(view_->grab().toImage(), utShown);
    // The fields and the kept images are Universal Time as before.
    EXPECT_EQ(window_->text(window::Field::TextTime), QStringLiteral("0000"));

    pickZone(QStringLiteral("universal"));
    EXPECT_EQ(view_->grab().toImage(), utShown);
}

TEST_F(TimeZoneViewTest, TheHoursJumpWhereDaylightSavingTimeChangesInsideAPath) {
    pickZone(QStringLiteral("Europe/Vienna"));
    action(window_.get(), "mVGrid")->trigger();
    struct Case {
        const char* date;
        const char* first;   // the disc of 00:00 UT
        const char* second;  // the disc of 01:00 UT
    };
    const Case cases[] = {
        {"20240331", "2024-03-31 01:00 CET (UTC+01:00)", "2024-03-31 03:00 CEST (UTC+02:00)"},
        {"20241027", "2024-10-27 02:00 CEST (UTC+02:00)", "2024-10-27 02:00 CET (UTC+01:00)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        draw(c.date);
        const auto& paths = window_->form().drawnPaths().paths();
        window::DiscRef first{&paths.back(), &paths.back().steps.at(0)};
        window::DiscRef second{&paths.back(), &paths.back().steps.at(1)};
        EXPECT_EQ(window::DiscTimeText(first, view_->zone()), QString::fromLatin1(c.first));
        EXPECT_EQ(window::DiscTimeText(second, view_->zone()), QString::fromLatin1(c.second));
    }
}

TEST_F(TimeZoneViewTest, TheZoneIsRememberedAndTheSettingsFileStaysAsItWas) {
    pickZone(QStringLiteral("Asia/Calcutta"));
    window_.reset();
    window_ = startWindow();
    view_ = child<PanoramaView>(window_.get(), "Picture2");
    ASSERT_TRUE(view_->zone().has_value());
    EXPECT_EQ(platform::TimeZoneName(*view_->zone()), QStringLiteral("Asia/Calcutta"));
    EXPECT_EQ(BytesOf(dir_.path() + QStringLiteral("/Tavrino.INI")), kDefaultIni);
}

}  // namespace
}  // namespace tavrino::gui
