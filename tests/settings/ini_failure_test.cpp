// A settings file that cannot be created, read or written: one error box naming the path and the
// system's reason, no crash, and the old file kept byte for byte.

#include <QDir>
#include <QFile>

#include "settings/ini_file.h"
#include "settings_fixture.h"
#include "support/file_size_limit.h"
#include "support/read_only_file.h"

namespace tavrino::settings {
namespace {

// Checks the one error box: a beep, then "<prefix> <path>: <reason>", critical, titled "Error".
void expectOneErrorBox(const testing::FakeRuntime& runtime, const QString& prefix,
                       const QString& path, const QString& reason = QString()) {
    ASSERT_EQ(runtime.events, (std::vector<QString>{"beep", "box:Error"}));
    const QString head = prefix + QDir::toNativeSeparators(path) + QStringLiteral(": ");
    const QString& prompt = runtime.boxes[0].prompt;
    EXPECT_TRUE(prompt.startsWith(head)) << prompt.toStdString();
    EXPECT_GT(prompt.size(), head.size()) << "no reason given";
    if (!reason.isNull()) {
        EXPECT_EQ(prompt.mid(head.size()), reason);
    }
    EXPECT_EQ(runtime.boxes[0].icon, platform::Icon::Critical);
    EXPECT_EQ(runtime.boxes[0].buttons, platform::Buttons::Ok);
}

void expectDefaults(const IniValues& values) {
    EXPECT_EQ(values.ImgWidth, u"1024");
    EXPECT_EQ(values.LocationL, u"16.33");
    EXPECT_EQ(values.LocationB, u"48.25");
}

TEST_F(SettingsTest, StartupWithAFolderWhereTheFileShouldBeUsesTheDefaults) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Tavrino.INI/inside")));

    const IniValues values = ReadIniAtStartup(runtime, ProgPath);

    expectOneErrorBox(runtime, QStringLiteral("Cannot write "), iniPath());
    expectDefaults(values);
    EXPECT_EQ(QDir(iniPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"inside"});
    EXPECT_EQ(folderEntries(), QStringList{"Tavrino.INI"});
}

TEST_F(SettingsTest, StartupInAMissingFolderUsesTheDefaults) {
    const QString missing = ProgPath + QStringLiteral("gone/");

    const IniValues values = ReadIniAtStartup(runtime, missing);

    expectOneErrorBox(runtime, QStringLiteral("Cannot write "), IniPath(missing),
                      QStringLiteral("No such file or directory"));
    expectDefaults(values);
}

// Removes the settings file while the user looks at the box that says it was created.
class VanishingRuntime : public testing::FakeRuntime {
public:
    QString victim;
    platform::Answer messageBox(const QString& prompt, platform::Icon icon,
                                platform::Buttons buttons, const QString& title) override {
        QFile::remove(victim);
        return FakeRuntime::messageBox(prompt, icon, buttons, title);
    }
};

TEST_F(SettingsTest, StartupWhenTheFileVanishesTellsOnceAndUsesTheDefaults) {
    VanishingRuntime vanishing;
    vanishing.victim = iniPath();

    const IniValues values = ReadIniAtStartup(vanishing, ProgPath);

    ASSERT_EQ(vanishing.events, (std::vector<QString>{"beep", "box:Error", "beep", "box:Error"}));
    EXPECT_EQ(vanishing.boxes[0].prompt, u"INI not found. INI was created!");
    EXPECT_EQ(vanishing.boxes[1].prompt, QStringLiteral("Cannot read ") +
                                             QDir::toNativeSeparators(iniPath()) +
                                             QStringLiteral(": No such file or directory"));
    expectDefaults(values);
}

TEST_F(SettingsTest, ReadIniOfAMissingFileTellsOnceAndGivesTheEmptyText) {
    EXPECT_EQ(ReadIni(runtime, ProgPath, QStringLiteral("ImgWidth")), QString());

    expectOneErrorBox(runtime, QStringLiteral("Cannot read "), iniPath(),
                      QStringLiteral("No such file or directory"));
}

TEST_F(SettingsTest, WriteIniThatCannotFinishKeepsTheOldFile) {
    const QByteArray old = "ImgWidth = 1024\r\nLocationL = 16.33\r\nLocationB = 48.25\r\nX = 1\r\n";
    putIni(old);

    bool written = true;
    {
        // Room for part of the new file only: the disk fills up in the middle of the write.
        testing::FileSizeLimit limit(20);
        ASSERT_TRUE(limit.ok());
        written = WriteIni(runtime, ProgPath, 800, QStringLiteral("9.5"), QStringLiteral("-33.9"));
    }

    EXPECT_FALSE(written);
    expectOneErrorBox(runtime, QStringLiteral("Cannot write "), iniPath(),
                      QStringLiteral("File too large"));
    EXPECT_EQ(iniBytes(), old);
    EXPECT_EQ(folderEntries(), QStringList{"Tavrino.INI"});
}

TEST_F(SettingsTest, WriteIniOverAFolderTellsOnceAndLeavesTheFolder) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Tavrino.INI/inside")));

    EXPECT_FALSE(WriteIni(runtime, ProgPath, 800, QStringLiteral("9.5"), QStringLiteral("1")));

    expectOneErrorBox(runtime, QStringLiteral("Cannot write "), iniPath());
    EXPECT_TRUE(QFileInfo(iniPath()).isDir());
    EXPECT_EQ(folderEntries(), QStringList{"Tavrino.INI"});
}

TEST_F(SettingsTest, WriteIniIntoAMissingFolderTellsOnceAndCreatesNothing) {
    const QString missing = ProgPath + QStringLiteral("gone/");

    EXPECT_FALSE(WriteIni(runtime, missing, 800, QStringLiteral("9.5"), QStringLiteral("1")));

    expectOneErrorBox(runtime, QStringLiteral("Cannot write "), IniPath(missing),
                      QStringLiteral("No such file or directory"));
    EXPECT_TRUE(folderEntries().isEmpty());
}

TEST_F(SettingsTest, WriteIniOverAReadOnlyFileTellsOnceAndKeepsIt) {
    const QByteArray old = "ImgWidth = 2000\r\nLocationL = 1\r\nLocationB = 2\r\n";
    putIni(old);
    bool written = true;
    {
        testing::ReadOnlyFile readOnly(iniPath());
        if (!readOnly.ok()) {
            GTEST_SKIP() << readOnly.why().toStdString();
        }
        written = WriteIni(runtime, ProgPath, 800, QStringLiteral("9.5"), QStringLiteral("1"));
    }

    EXPECT_FALSE(written);
    const QString shown = QDir::toNativeSeparators(iniPath());
    expectOneErrorBox(
        runtime, QStringLiteral("Cannot write "), iniPath(),
        QStringLiteral("Existing file ") + shown + QStringLiteral(" is not writable"));
    EXPECT_EQ(iniBytes(), old);
    EXPECT_EQ(folderEntries(), QStringList{"Tavrino.INI"});
}

}  // namespace
}  // namespace tavrino::settings
