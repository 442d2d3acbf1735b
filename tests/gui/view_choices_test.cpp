// The View menu's choices, remembered between starts in the user's configuration folder and
// never in the settings file.

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>

#include "gui/panorama_view.h"
#include "main_window_fixture.h"

namespace tavrino::gui {
namespace {

using namespace testing;

class ViewChoicesTest : public MainWindowTest {
protected:
    QString viewFile() const { return config_.path() + QStringLiteral("/tavrino/view.conf"); }
    QString iniFile() const { return dir_.path() + QStringLiteral("/Tavrino.INI"); }
    static bool gridTicked(MainWindow& window) {
        return child<PanoramaView>(&window, "Picture2")->showsGridAndLabels();
    }
};

TEST_F(ViewChoicesTest, AFirstStartIsUntickedAndLeavesNoFileBehind) {
    auto window = startWindow();
    EXPECT_FALSE(action(window.get(), "mVGrid")->isChecked());
    window.reset();
    EXPECT_FALSE(QFile::exists(viewFile()));
    EXPECT_EQ(EntriesOf(config_.path()), QStringList());
    EXPECT_EQ(BytesOf(iniFile()), kDefaultIni);
}

TEST_F(ViewChoicesTest, ARestartRestoresGridAndLabelsAndTheSettingsFileStaysAsItWas) {
    auto window = startWindow();
    action(window.get(), "mVGrid")->trigger();
    window.reset();
    ASSERT_TRUE(QFile::exists(viewFile()));

    window = startWindow();
    EXPECT_TRUE(action(window.get(), "mVGrid")->isChecked());
    EXPECT_TRUE(gridTicked(*window));
    action(window.get(), "mVGrid")->trigger();  // unticked again
    window.reset();

    window = startWindow();
    EXPECT_FALSE(action(window.get(), "mVGrid")->isChecked());
    window.reset();
    EXPECT_EQ(BytesOf(iniFile()), kDefaultIni);
    EXPECT_EQ(EntriesOf(dir_.path()), QStringList{QStringLiteral("Tavrino.INI")});
}

TEST_F(ViewChoicesTest, DeletingTheFileBringsBackTheFirstStart) {
    auto window = startWindow();
    action(window.get(), "mVGrid")->trigger();
    window.reset();
    ASSERT_TRUE(QFile::remove(viewFile()));
    window = startWindow();
    EXPECT_FALSE(action(window.get(), "mVGrid")->isChecked());
}

TEST_F(ViewChoicesTest, AnUnreadableFileStartsAsAFirstStart) {
    // Not an INI file at all: QSettings reads nothing from it, and the window starts as usual.
    QDir().mkpath(config_.path() + QStringLiteral("/tavrino"));
    Put(viewFile(), QByteArray("\x00\xff[View\nGridAndLabels=\x01", 24));
    auto window = startWindow();
    EXPECT_FALSE(action(window.get(), "mVGrid")->isChecked());
}

// A choice that cannot be remembered is said once: a file where the configuration folder should
// be gets one box naming view.conf and the reason, and the window goes on; later choices of the
// same run stay quiet, and the file in the way is left as it was.
TEST_F(ViewChoicesTest, AFolderThatCannotBeWrittenGetsOneBox) {
    const QString inTheWay = config_.path() + QStringLiteral("/tavrino");
    Put(inTheWay, "not a folder\n");
    auto window = startWindow();
    QStringList texts;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, &answerer, [&texts] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts << box->text();
            box->done(QMessageBox::Ok);
        }
    });
    answerer.start(10);
    action(window.get(), "mVGrid")->trigger();
    action(window.get(), "mVSummary")->trigger();
    action(window.get(), "mVGrid")->trigger();
    answerer.stop();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(
        texts[0],
        QStringLiteral("Cannot write %1/view.conf: %1 is a file, not a folder").arg(inTheWay));
    EXPECT_TRUE(action(window.get(), "mVSummary")->isChecked()) << "the choice still holds";
    EXPECT_EQ(BytesOf(inTheWay), QByteArray("not a folder\n"));
}

}  // namespace
}  // namespace tavrino::gui
