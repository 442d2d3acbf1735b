// View > Grid and Labels and the shown panorama at the screen's resolution, on the real window.
// The suite runs once per screen scale (QT_SCALE_FACTOR 1, 1.5 and 2, set by CMake): every
// expectation follows from the view's own device pixel ratio.

#include <cmath>
#include <cstdio>

#include <QHelpEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolTip>

#include "gui/panorama_view.h"
#include "main_window_fixture.h"
#include "support/disc_shape.h"
#include "window/panorama_readout.h"

namespace tavrino::gui {
namespace {

using namespace testing;

class GridLabelsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        window_ = startWindow();
        view_ = child<PanoramaView>(window_.get(), "Picture2");
        grid_ = action(window_.get(), "mVGrid");
        ASSERT_NE(view_, nullptr);
        ASSERT_NE(grid_, nullptr);
        ratio_ = view_->devicePixelRatioF();
        std::printf("device pixel ratio %.2f\n", ratio_);
    }

    // One day at Vienna from 00:00 UT, hourly.
    void draw(const char* date) {
        child<QLineEdit>(window_.get(), "TextDate")->setText(QString::fromLatin1(date));
        action(window_.get(), "mFDraw")->trigger();
    }

    QImage shown() const { return view_->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The tooltip the view shows for a help event at that point.
    QString tooltipAt(QPoint point) {
        QHelpEvent help(QEvent::ToolTip, point, view_->mapToGlobal(point));
        QApplication::sendEvent(view_, &help);
        return QToolTip::text();
    }

    void moveTo(QPoint point) {
        QMouseEvent move(QEvent::MouseMove, QPointF(point), QPointF(view_->mapToGlobal(point)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view_, &move);
    }

    // The centre on Picture2 of the first drawn disc at that UT time of day ("08:00").
    QPointF centreAt(const char* time) const {
        for (const auto& path : window_->form().drawnPaths().paths()) {
            for (const auto& step : path.steps) {
                if (path.timeOf(step).toString(QStringLiteral("HH:mm")) ==
                    QString::fromLatin1(time)) {
                    const auto c = drawing::DiscCentreOn(600, 300, step.position);
                    return {c.x, c.y};
                }
            }
        }
        ADD_FAILURE() << "no disc at " << time;
        return {};
    }

    std::unique_ptr<MainWindow> window_;
    PanoramaView* view_ = nullptr;
    QAction* grid_ = nullptr;
    double ratio_ = 1;
};

TEST_F(GridLabelsTest, ShownPixelsAreThePanoramaAtTheScreensResolution) {
    draw("20240621");
    const QImage got = shown();
    const QImage picture2 = window_->form().panorama().Picture2.image();
    ASSERT_EQ(got.size(), QSize(std::lround(600 * ratio_), std::lround(300 * ratio_)));
    if (ratio_ == 1) {
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 600; ++x) {
                ASSERT_EQ(got.pixel(x, y), picture2.pixel(x, y)) << x << "," << y;
            }
        }
    }
    // Discs grow with the screen's pixels, a disc's worth of pixels ratio squared times...
    const double grown = static_cast<double>(WhitePixels(got)) / WhitePixels(picture2);
    EXPECT_GT(grown, 0.8 * ratio_ * ratio_);
    EXPECT_LT(grown, 1.2 * ratio_ * ratio_);
    // ...and each stays round: the one of noon, on its own in the sky.
    const QPointF noon = centreAt("12:00") * ratio_;
    EXPECT_TRUE(tavrino::testing::IsRoundDisc(
        [&got](int x, int y) {
            return got.valid(x, y) && (got.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
        },
        noon.x(), noon.y(), 3 * ratio_));
}

TEST_F(GridLabelsTest, GridAndLabelsLeaveTheImagesAndTheSettingsAsTheyWere) {
    EXPECT_FALSE(grid_->isChecked());
    draw("20240621");
    const auto& panorama = window_->form().panorama();
    const QImage picture1 = panorama.Picture1.image().copy();
    const QImage picture2 = panorama.Picture2.image().copy();
    const QImage plain = shown();

    QTest::keyClick(window_.get(), Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(grid_->isChecked());
    const QImage overlaid = shown();
    EXPECT_NE(overlaid, plain);
    tooltipAt(QPoint(300, 100));
    moveTo(QPoint(200, 120));
    view_->setFocus();
    QTest::keyClick(view_, Qt::Key_Left);
    QTest::keyClick(view_, Qt::Key_Left);

    QTest::keyClick(window_.get(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(grid_->isChecked());
    EXPECT_EQ(shown(), plain);
    EXPECT_EQ(panorama.Picture1.image(), picture1);
    EXPECT_EQ(panorama.Picture2.image(), picture2);
    EXPECT_EQ(panorama.Picture1.image().colorTable(), picture1.colorTable());

    QFile ini(dir_.path() + QStringLiteral("/Tavrino.INI"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(),
              QByteArray("ImgWidth = 1024\r\nLocationL = 16.33\r\nLocationB = 48.25\r\n"));
}

TEST_F(GridLabelsTest, TooltipReadsThePositionAndTheTimeOfTheDiscUnderThePointer) {
    draw("20240621");
    EXPECT_EQ(tooltipAt(QPoint(225, 111)), QStringLiteral("reduced size image"));

    grid_->setChecked(true);
    EXPECT_EQ(tooltipAt(QPoint(225, 111)),
              QString::fromUtf8("Azimuth 135.0° (SE), altitude 23.4°"));
    // Two pixels right of and one below the centre of the disc of 08:00 UT.
    const QPoint nearDisc = (centreAt("08:00") + QPointF(2, 1)).toPoint();
    const QString expected = window::ReadoutAt(window_->form().drawnPaths().paths(), nearDisc);
    EXPECT_TRUE(expected.endsWith(QStringLiteral("\n2024-06-21 08:00 UT")))
        << expected.toStdString();
    EXPECT_EQ(tooltipAt(nearDisc), expected);
    // The tooltip follows the pointer. The moves are handed to the view itself: a scripted
    // move through the screen lands elsewhere at a scale factor other than 1.
    EXPECT_TRUE(view_->hasMouseTracking());
    moveTo(QPoint(450, 200));
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8("Azimuth 270.0° (W), altitude -30.0°"));
    moveTo(nearDisc);
    EXPECT_EQ(QToolTip::text(), expected);

    grid_->setChecked(false);
    EXPECT_FALSE(view_->hasMouseTracking());
    EXPECT_EQ(view_->toolTip(), QStringLiteral("reduced size image"));
    EXPECT_EQ(tooltipAt(nearDisc), QStringLiteral("reduced size image"));
}

TEST_F(GridLabelsTest, NewClearsTheHourLabelsWithTheImages) {
    grid_->setChecked(true);
    const QImage before = shown();
    draw("20240621");
    draw("20241221");
    EXPECT_EQ(window_->form().drawnPaths().paths().size(), 2u);
    EXPECT_NE(shown(), before);
    const QPoint nearDisc = centreAt("08:00").toPoint();
    EXPECT_TRUE(tooltipAt(nearDisc).endsWith(QStringLiteral(" UT")));

    const auto answering = AnswerNextModal([](QWidget* modal) {
        if (auto* dialog = qobject_cast<QInputDialog*>(modal)) {
            dialog->setTextValue(QStringLiteral("1024"));
            dialog->accept();
        }
    });
    action(window_.get(), "mFNew")->trigger();
    EXPECT_TRUE(window_->form().drawnPaths().paths().empty());
    EXPECT_FALSE(tooltipAt(nearDisc).contains(QStringLiteral("UT")));
    EXPECT_EQ(shown(), before);
}

TEST_F(GridLabelsTest, ArrowKeysMoveACrosshairWhosePositionTheTooltipReads) {
    view_->setFocus();
    QTest::keyClick(view_, Qt::Key_Right);
    EXPECT_FALSE(view_->showsCrosshair());  // unticked: the keys do nothing here

    grid_->setChecked(true);
    const QImage without = shown();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPointF at;
        const char* tip;
    } steps[] = {
        // The first key shows the crosshair in the middle, on the southern horizon.
        {Qt::Key_Right, Qt::NoModifier, {300, 150}, "Azimuth 180.0° (S), altitude 0.0°"},
        {Qt::Key_Right, Qt::NoModifier, {301, 150}, "Azimuth 180.6° (S), altitude 0.0°"},
        {Qt::Key_Up, Qt::ShiftModifier, {301, 140}, "Azimuth 180.6° (S), altitude 6.0°"},
        {Qt::Key_Left, Qt::ShiftModifier, {291, 140}, "Azimuth 174.6° (S), altitude 6.0°"},
        {Qt::Key_Down, Qt::NoModifier, {291, 141}, "Azimuth 174.6° (S), altitude 5.4°"},
    };
    for (const auto& s : steps) {
        QTest::keyClick(view_, s.key, s.modifiers);
        EXPECT_TRUE(view_->showsCrosshair());
        EXPECT_EQ(view_->crosshair(), s.at);
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8(s.tip));
    }
    EXPECT_NE(shown(), without);
    // It stops at the image's edges.
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(view_, Qt::Key_Up, Qt::ShiftModifier);
    }
    EXPECT_EQ(view_->crosshair(), QPointF(291, 0));
}

TEST_F(GridLabelsTest, TheViewMenuIsReachedByItsAccessKeys) {
    QMenu* mV = child<QMenu>(window_.get(), "mV");
    ASSERT_NE(mV, nullptr);
    EXPECT_EQ(mV->title(), QStringLiteral("&View"));
    QTest::keyClick(window_.get(), Qt::Key_V, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([mV] { return mV->isVisible(); }, 2000));
    QTest::keyClick(mV, Qt::Key_G);
    EXPECT_TRUE(grid_->isChecked());
    EXPECT_FALSE(mV->isVisible());
}

}  // namespace
}  // namespace tavrino::gui
