// Where the settings file lies: beside the program, but for an installed program without a file
// beside it, in the user's configuration folder.

#include "settings/ini_place.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "settings/ini_file.h"
#include "support/files.h"

namespace tavrino::settings {
namespace {

// A temporary tree standing for the system: an installed bin folder, a build folder, the
// user's configuration folder.
class IniPlaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        for (const char* name : {"usr/bin", "build/src/app", "home/.config"}) {
            ASSERT_TRUE(QDir(root_.path()).mkpath(QString::fromLatin1(name)));
        }
    }
    QString at(const QString& name) const { return root_.filePath(name); }
    void putIniIn(const QString& folder) const {
        testing::Put(QDir(folder).filePath(kIniFileName), testing::kDefaultIni);
    }

    QTemporaryDir root_;
};

TEST_F(IniPlaceTest, ChoosesTheFolderByWhereTheProgramLiesAndWhatLiesBesideIt) {
    const QString installed = at("usr/bin");
    const QString config = at("home/.config/tavrino");
    struct Row {
        const char* name;
        QString program;
        bool iniBeside;
        QString expected;
    };
    ASSERT_TRUE(QFile::link(installed, at("bin")));  // the merged /bin -> /usr/bin
    const Row rows[] = {
        {"build folder, first start", at("build/src/app"), false, at("build/src/app")},
        {"build folder with its file", at("build/src/app"), true, at("build/src/app")},
        {"installed, first start", installed, false, config},
        {"installed, a file put beside it", installed, true, installed},
        {"installed, named with a trailing slash", installed + "/", false, config},
        {"installed, reached through a link", at("bin"), false, config},
        {"installed, named with a detour", at("usr/bin/../bin"), false, config},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(QDir(installed).filePath(kIniFileName));
        QFile::remove(QDir(at("build/src/app")).filePath(kIniFileName));
        if (row.iniBeside) {
            putIniIn(row.program);
        }
        EXPECT_EQ(ChooseIniFolder(row.program, installed, config), row.expected);
    }
}

TEST_F(IniPlaceTest, AFolderNamedLikeTheFileDoesNotKeepTheInstalledProgramThere) {
    ASSERT_TRUE(QDir(at("usr/bin")).mkdir(kIniFileName));
    EXPECT_EQ(ChooseIniFolder(at("usr/bin"), at("usr/bin"), at("cfg")), at("cfg"));
}

TEST_F(IniPlaceTest, FoldersThatDoNotExistAreNeverTheInstalledOne) {
    // Two missing folders have equal (empty) canonical paths; that must not make them one.
    EXPECT_EQ(ChooseIniFolder(at("gone/bin"), at("missing/bin"), at("cfg")), at("gone/bin"));
    EXPECT_EQ(ChooseIniFolder(at("build/src/app"), at("missing/bin"), at("cfg")),
              at("build/src/app"));
}

// The user's configuration folder comes from the environment as the desktop defines it; HOME
// is what differs between root and an ordinary user. Restores both afterwards.
class UserConfigTest : public IniPlaceTest {
protected:
    void SetUp() override {
        IniPlaceTest::SetUp();
        oldHome_ = qgetenv("HOME");
        oldXdg_ = qgetenv("XDG_CONFIG_HOME");
        hadXdg_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("HOME", at("home").toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
    }
    void TearDown() override {
        qputenv("HOME", oldHome_);
        if (hadXdg_) {
            qputenv("XDG_CONFIG_HOME", oldXdg_);
        } else {
            qunsetenv("XDG_CONFIG_HOME");
        }
    }

    QByteArray oldHome_;
    QByteArray oldXdg_;
    bool hadXdg_ = false;
};

TEST_F(UserConfigTest, TheInstalledProgramGetsTavrinoUnderTheHomesConfigFolderCreated) {
    const QString expected = at("home/.config/tavrino");
    EXPECT_EQ(UserConfigFolder(), expected);
    ASSERT_FALSE(QFileInfo::exists(expected));

    EXPECT_EQ(IniFolder(at("usr/bin"), at("usr/bin")), expected);

    EXPECT_TRUE(QFileInfo(expected).isDir());
    EXPECT_TRUE(testing::EntriesOf(at("usr/bin")).isEmpty());
}

TEST_F(UserConfigTest, XdgConfigHomeWinsOverHomeAndMissingParentsAreCreated) {
    qputenv("XDG_CONFIG_HOME", at("xdg/deep").toLocal8Bit());

    EXPECT_EQ(IniFolder(at("usr/bin"), at("usr/bin")), at("xdg/deep/tavrino"));

    EXPECT_TRUE(QFileInfo(at("xdg/deep/tavrino")).isDir());
    EXPECT_FALSE(QFileInfo::exists(at("home/.config/tavrino")));
}

TEST_F(UserConfigTest, AWritableInstalledFolderStillGetsNothingBesideTheProgram) {
    // root may write into /usr/bin; the place must not depend on that.
    ASSERT_TRUE(QFileInfo(at("usr/bin")).isWritable());
    EXPECT_EQ(IniFolder(at("usr/bin"), at("usr/bin")), at("home/.config/tavrino"));
}

TEST_F(UserConfigTest, AProgramElsewhereCreatesNoConfigFolder) {
    EXPECT_EQ(IniFolder(at("build/src/app"), at("usr/bin")), at("build/src/app"));
    EXPECT_EQ(IniFolder(at("build/src/app")), at("build/src/app"));  // the real install folder
    EXPECT_FALSE(QFileInfo::exists(at("home/.config/tavrino")));
}

TEST(InstalledProgramFolderTest, IsTheAbsoluteBinFolderOfThePrefix) {
    const QString folder = InstalledProgramFolder();
    EXPECT_TRUE(QDir::isAbsolutePath(folder)) << folder.toStdString();
}

}  // namespace
}  // namespace tavrino::settings
