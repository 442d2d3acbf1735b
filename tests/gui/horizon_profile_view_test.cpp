// View > Horizon Profile on the real window: the skyline as a silhouette under the discs of the
// shown panorama, loaded through the file dialog or by a drop, refused with one box when broken,
// removed by View > No Horizon Profile, remembered between starts; the kept images, the saved
// image and the settings file never see it.

#include <cmath>

#include <QDropEvent>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

#include "gui/panorama_view.h"
#include "gui/skyline_painter.h"
#include "gui/view_menu.h"
#include "main_window_fixture.h"
#include "window/skyline_choice.h"

namespace tavrino::gui {
namespace {

using namespace testing;

// Level at 2 degrees, with a wall 30 degrees high from azimuth 70 to 100 (east): the discs of a
// June morning at Vienna stand behind it.
constexpr const char* kWall = "0 2\n70 2\n70 30\n100 30\n100 2\n";
constexpr double kWallFrom = 70;
constexpr double kWallTo = 100;

// Answers every modal box while it lives, keeping the text of each.
class BoxAnswerer {
public:
    BoxAnswerer() {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts.push_back(box->text());
                box->done(QMessageBox::Ok);
            }
        });
        timer_.start(10);
    }
    QStringList texts;

private:
    QTimer timer_;
};

class HorizonProfileViewTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        window_ = startWindow();
        attach();
    }
    void attach() {
        view_ = child<PanoramaView>(window_.get(), "Picture2");
        ASSERT_NE(view_, nullptr);
    }
    QString file(const char* name, const char* text) const {
        const QString path = dir_.filePath(QString::fromLatin1(name));
        Put(path, QByteArray(text));
        return path;
    }
    void draw(const char* date) {
        child<QLineEdit>(window_.get(), "TextDate")->setText(QString::fromLatin1(date));
        action(window_.get(), "mFDraw")->trigger();
    }
    QImage shown() const { return view_->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    const window::SkylineChoice& skyline() const { return window_->viewMenu().skyline(); }

    // Drags the files over the panorama and drops them; whether the view took the drag.
    bool drop(const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at(300, 150);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view_, &enter);
        if (!enter.isAccepted()) {
            return false;
        }
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view_, &dropped);
        return dropped.isAccepted();
    }

    std::unique_ptr<MainWindow> window_;
    PanoramaView* view_ = nullptr;
};

// The row of the skyline's edge at a column of the shown image, ratio device pixels to a pixel
// of Picture2, by the profile's own elevation.
double EdgeRow(const sky::HorizonProfile& profile, int x, double ratio) {
    return (150 - profile.elevationAt((x + 0.5) / ratio * 360.0 / 600) * 600 / 360) * ratio;
}

// At every screen scale the suite runs at (CMake runs it again at 1.5 and 2), on the shown
// image's own pixels.
TEST_F(HorizonProfileViewTest, TheSilhouetteLiesUnderTheDiscsAndGoesWithoutATrace) {
    draw("20240621");
    const double ratio = view_->devicePixelRatioF();
    const auto& panorama = window_->form().panorama();
    const QImage picture1 = panorama.Picture1.image().copy();
    const QImage picture2 = panorama.Picture2.image().convertToFormat(QImage::Format_RGB32);
    const QImage plain = shown();
    if (ratio == 1) {
        ASSERT_EQ(plain, picture2);  // one pixel of the screen per pixel
    }

    window_->viewMenu().loadSkyline(file("wall.txt", kWall));
    ASSERT_NE(view_->skyline(), nullptr);
    EXPECT_TRUE(action(window_.get(), "mVNoHorizon")->isEnabled());
    const QImage got = shown();
    ASSERT_EQ(got.size(), plain.size());
    const double margin = 2 * ratio;
    int darkened = 0;
    int discsBehind = 0;
    for (int x = 0; x < got.width(); ++x) {
        const double azimuth = (x + 0.5) / ratio * 0.6;
        if (std::abs(azimuth - kWallFrom) < 1.5 || std::abs(azimuth - kWallTo) < 1.5) {
            continue;  // the wall's sides, drawn anti-aliased
        }
        const double edge = EdgeRow(*view_->skyline(), x, ratio);
        for (int y = 0; y < got.height(); ++y) {
            const QRgb before = plain.pixel(x, y);
            const QRgb after = got.pixel(x, y);
            if (before == kWhite) {
                ASSERT_EQ(after, kWhite) << "a disc covered at " << x << "," << y;
                discsBehind += y > edge + margin;
            } else if (y < edge - margin) {
                ASSERT_EQ(after, before) << "the sky changed at " << x << "," << y;
            } else if (y > edge + margin) {
                ASSERT_NE(after, before) << "no silhouette at " << x << "," << y;
                // Dark: an earth colour, red over green over blue, far from the sun's white.
                ASSERT_LT(qRed(after), 160);
                ASSERT_GE(qRed(after), qBlue(after));
                ++darkened;
            }
        }
    }
    EXPECT_GT(darkened, 600 * 100 * ratio * ratio);
    EXPECT_GT(discsBehind, 20 * ratio * ratio);  // the morning discs behind the wall stay white
    EXPECT_EQ(panorama.Picture1.image(), picture1);
    EXPECT_EQ(panorama.Picture2.image().convertToFormat(QImage::Format_RGB32), picture2);

    action(window_.get(), "mVNoHorizon")->trigger();
    EXPECT_EQ(view_->skyline(), nullptr);
    EXPECT_FALSE(action(window_.get(), "mVNoHorizon")->isEnabled());
    EXPECT_EQ(shown(), plain);
    EXPECT_EQ(panorama.Picture1.image(), picture1);
}

// The most jagged skyline the reader accepts is laid over the panorama as any other, at one and
// at two device pixels to a pixel: its silhouette covers what lies under its lowest points.
TEST(SkylineLayerTest, AJaggedSkylineOfTheMostPointsIsLaidOver) {
    std::vector<sky::HorizonPoint> points;
    for (int k = 0; k < 100000; ++k) {
        points.push_back({k * 0.0036, k % 2 == 0 ? 0.0 : 20.0});
    }
    const sky::HorizonProfile jagged(std::move(points));
    for (const int scale : {1, 2}) {
        QImage shown(600 * scale, 300 * scale, QImage::Format_RGB32);
        shown.fill(Qt::black);
        const QImage layer = SkylineLayer(jagged, shown);
        for (const int x : {10, 150, 320, 590}) {
            EXPECT_GT(qAlpha(layer.pixel(x * scale, 170 * scale)), 100) << x << " at " << scale;
            EXPECT_EQ(qAlpha(layer.pixel(x * scale, 100 * scale)), 0) << x << " at " << scale;
        }
    }
}

TEST_F(HorizonProfileViewTest, ABrokenFileGetsOneBoxAndThePreviousProfileStays) {
    draw("20240621");
    const QString good = file("wall.txt", kWall);
    window_->viewMenu().loadSkyline(good);
    const sky::HorizonProfile* before = view_->skyline();
    ASSERT_NE(before, nullptr);
    const QImage withWall = shown();

    const QString broken = file("broken.csv", "0 2\n90 2\n180 two\n");
    BoxAnswerer boxes;
    window_->viewMenu().loadSkyline(broken);
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].startsWith(broken + QStringLiteral(":3: ")))
        << boxes.texts[0].toStdString();
    EXPECT_EQ(view_->skyline(), before);
    EXPECT_EQ(skyline().path(), good);
    EXPECT_EQ(shown(), withWall);
}

TEST_F(HorizonProfileViewTest, ADroppedFileLoadsAsTheMenusDoes) {
    const QString wall = file("wall.txt", kWall);
    EXPECT_TRUE(drop({QUrl::fromLocalFile(wall)}));
    ASSERT_NE(view_->skyline(), nullptr);
    EXPECT_EQ(skyline().path(), wall);
    EXPECT_DOUBLE_EQ(view_->skyline()->elevationAt(85), 30);

    // Two files, or something that is not a file, are not taken.
    EXPECT_FALSE(drop({QUrl::fromLocalFile(wall), QUrl::fromLocalFile(wall)}));
    EXPECT_FALSE(drop({QUrl(QStringLiteral("https://example.org/wall.txt"))}));

    // A broken file dropped: its box, and the wall stays.
    BoxAnswerer boxes;
    EXPECT_TRUE(drop({QUrl::fromLocalFile(file("bad.txt", "north 2\n"))}));
    EXPECT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(skyline().path(), wall);
}

TEST_F(HorizonProfileViewTest, TheFileDialogOffersEachFormatAndLoadsTheChosenFile) {
    const QString wall = file("wall.json", R"({"outputs": {"horizon_profile": [)"
                                           R"({"A": -180, "H_hor": 2}, {"A": -90, "H_hor": 30},)"
                                           R"({"A": 0, "H_hor": 2}]}})");
    QStringList filters;
    QString title;
    // Open may refuse while the dialog is still busy listing its folder: answer again until it
    // closes.
    QTimer answer;
    int tries = 0;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            // The whole path typed into the name field, as a user may type it: Open reads the
            // field and does not wait for the folder's listing, which selectFile() does.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                name->setText(wall);
            } else {
                dialog->selectFile(wall);
            }
            if (++tries < 200) {
                static_cast<QDialog*>(dialog)->accept();  // as its Open button does
            } else {
                static_cast<QDialog*>(dialog)->done(QDialog::Rejected);  // never wait for ever
            }
        } else if (modal != nullptr) {
            modal->close();  // a box the dialog raised over itself ("not found"): try again
        } else if (++tries > 1000) {
            answer.stop();
        }
    });
    answer.start(10);
    action(window_.get(), "mVHorizon")->trigger();
    answer.stop();
    EXPECT_EQ(title, QStringLiteral("Horizon Profile"));
    ASSERT_EQ(filters.size(), 5);
    EXPECT_TRUE(filters[0].contains(QStringLiteral("*.txt *.csv *.json")));
    EXPECT_EQ(filters.back(), QStringLiteral("All files (*)"));
    ASSERT_NE(view_->skyline(), nullptr);
    EXPECT_EQ(skyline().path(), wall);
    // PVGIS counts from south, west positive: -90 is east.
    EXPECT_DOUBLE_EQ(view_->skyline()->elevationAt(90), 30);
}

TEST_F(HorizonProfileViewTest, TheTooltipTellsWhetherTheDiscUnderThePointerIsInView) {
    draw("20240621");
    action(window_.get(), "mVGrid")->trigger();
    window_->viewMenu().loadSkyline(file("wall.txt", kWall));
    const auto tooltipAt = [this](QPoint point) {
        QHelpEvent help(QEvent::ToolTip, point, view_->mapToGlobal(point));
        QApplication::sendEvent(view_, &help);
        return QToolTip::text();
    };
    // 05:00 UT: the sun at azimuth 73, behind the wall; 12:00 UT high in the south.
    const auto centreAt = [this](int hour) {
        const auto& path = window_->form().drawnPaths().paths().back();
        const auto c = drawing::DiscCentreOn(600, 300, path.steps.at(hour).position);
        return QPointF(c.x, c.y).toPoint();
    };
    EXPECT_TRUE(tooltipAt(centreAt(5)).endsWith(QStringLiteral("\nsun behind the horizon profile")))
        << tooltipAt(centreAt(5)).toStdString();
    EXPECT_TRUE(tooltipAt(centreAt(12)).endsWith(QStringLiteral("\nsun in view")));
    EXPECT_TRUE(
        tooltipAt(QPoint(140, 140)).endsWith(QStringLiteral("\nbehind the horizon profile")));

    action(window_.get(), "mVNoHorizon")->trigger();
    EXPECT_FALSE(tooltipAt(centreAt(5)).contains(QStringLiteral("horizon profile")));
}

TEST_F(HorizonProfileViewTest, ARestartRestoresTheProfileAndAFileGoneSinceIsNamedOnce) {
    const QString wall = file("wall.txt", kWall);
    window_->viewMenu().loadSkyline(wall);
    window_.reset();
    window_ = startWindow();
    attach();
    ASSERT_NE(view_->skyline(), nullptr);
    EXPECT_EQ(skyline().path(), wall);
    window_.reset();

    ASSERT_TRUE(QFile::remove(wall));
    {
        BoxAnswerer boxes;
        window_ = startWindow();
        attach();
        ASSERT_EQ(boxes.texts.size(), 1);
        // The box shows the message's CR LF as a line break.
        EXPECT_EQ(boxes.texts[0].toStdString(), window::SkylineGoneText(wall)
                                                    .replace(platform::kCrLf, QStringLiteral("\n"))
                                                    .toStdString());
        EXPECT_EQ(view_->skyline(), nullptr);
        window_.reset();
    }
    // Forgotten: the next start says nothing.
    BoxAnswerer boxes;
    window_ = startWindow();
    attach();
    EXPECT_TRUE(boxes.texts.isEmpty());
    EXPECT_EQ(view_->skyline(), nullptr);
    window_.reset();
    EXPECT_EQ(BytesOf(dir_.path() + QStringLiteral("/Tavrino.INI")), kDefaultIni);
}

TEST_F(HorizonProfileViewTest, AltVThenHOrNReachesTheItems) {
    QMenu* mV = child<QMenu>(window_.get(), "mV");
    ASSERT_NE(mV, nullptr);
    const auto openView = [&] {
        QTest::keyClick(window_.get(), Qt::Key_V, Qt::AltModifier);
        return QTest::qWaitFor([mV] { return mV->isVisible(); }, 2000);
    };
    QString opened;
    {
        auto guard = AnswerNextModal([&](QWidget* modal) {
            opened = modal->objectName();
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        ASSERT_TRUE(openView());
        QTest::keyClick(mV, Qt::Key_H);
        EXPECT_EQ(opened, QStringLiteral("skylineDialog"));
    }
    window_->viewMenu().loadSkyline(file("wall.txt", kWall));
    ASSERT_NE(view_->skyline(), nullptr);
    window_->activateWindow();  // back from the dialog
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    ASSERT_TRUE(openView());
    QTest::keyClick(mV, Qt::Key_N);
    EXPECT_EQ(view_->skyline(), nullptr);
}

}  // namespace
}  // namespace tavrino::gui
