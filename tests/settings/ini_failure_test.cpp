// A settings file that cannot be created, read or written: the message names the path and the
// system's reason, nothing crashes, and the old file is kept byte for byte.

#include <QDir>
#include <QFile>

#include "settings/ini_file.h"
#include "support/file_size_limit.h"
#include "support/program_folder.h"
#include "support/read_only_file.h"

namespace tavrino::settings {
namespace {

using SettingsTest = testing::ProgramFolderTest;
using testing::kDefaultIni;

// Checks "<prefix><path>: <reason>"; an empty reason only asks for one.
void expectMessage(const std::optional<QString>& message, const QString& prefix,
                   const QString& path, const QString& reason = QString()) {
    ASSERT_TRUE(message.has_value());
    const QString head = prefix + QDir::toNativeSeparators(path) + QStringLiteral(": ");
    EXPECT_TRUE(message->startsWith(head)) << message->toStdString();
    EXPECT_GT(message->size(), head.size()) << "no reason given";
    if (!reason.isNull()) {
        EXPECT_EQ(message->mid(head.size()), reason);
    }
}

void expectDefaults(const IniValues& values) {
    EXPECT_EQ(values.ImgWidth, u"1024");
    EXPECT_EQ(values.LocationL, u"16.33");
    EXPECT_EQ(values.LocationB, u"48.25");
}

TEST_F(SettingsTest, EnsureWithAFolderWhereTheFileShouldBeCreatesNothing) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Tavrino.INI/inside")));

    const IniEnsured ensured = EnsureIni(ProgPath);

    EXPECT_FALSE(ensured.created);
    expectMessage(ensured.error, QStringLiteral("Cannot write "), iniPath());
    EXPECT_EQ(QDir(iniPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"inside"});
    EXPECT_EQ(folderEntries(), QStringList{"Tavrino.INI"});
}

TEST_F(SettingsTest, EnsureInAMissingFolderSaysWhy) {
    const QString missing = ProgPath + QStringLiteral("gone/");

    const IniEnsured ensured = EnsureIni(missing);

    EXPECT_FALSE(ensured.created);
    expectMessage(ensured.error, QStringLiteral("Cannot write "), IniPath(missing),
                  QStringLiteral("No such file or directory"));
}

TEST_F(SettingsTest, ReadingAMissingFileSaysWhyAndGivesTheDefaults) {
    const IniReading reading = ReadIniValues(ProgPath);

    expectMessage(reading.error, QStringLiteral("Cannot read "), iniPath(),
                  QStringLiteral("No such file or directory"));
    expectDefaults(reading.values);
    EXPECT_TRUE(reading.missingKeys.isEmpty());
}

TEST_F(SettingsTest, ReadIniOfAMissingFileSaysWhyAndGivesTheEmptyText) {
    const IniLookup got = ReadIni(ProgPath, QStringLiteral("ImgWidth"));

    EXPECT_EQ(got.value, QString());
    expectMessage(got.error, QStringLiteral("Cannot read "), iniPath(),
                  QStringLiteral("No such file or directory"));
}

TEST_F(SettingsTest, WriteIniThatCannotFinishKeepsTheOldFile) {
    const QByteArray old = "ImgWidth = 1024\r\nLocationL = 16.33\r\nLocationB = 48.25\r\nX = 1\r\n";
    putIni(old);

    std::optional<QString> error;
    {
        // Room for part of the new file only: the disk fills up in the middle of the write.
        testing::FileSizeLimit limit(20);
        ASSERT_TRUE(limit.ok());
        error = WriteIni(ProgPath, 800, QStringLiteral("9.5"), QStringLiteral("-33.9"));
    }

    expectMessage(error, QStringLiteral("Cannot write "), iniPath(),
                  QStringLiteral("File too large"));
    EXPECT_EQ(iniBytes(), old);
    EXPECT_EQ(folderEntries(), QStringList{"Tavrino.INI"});
}

TEST_F(SettingsTest, WriteIniOverAFolderLeavesTheFolder) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Tavrino.INI/inside")));

    const auto error = WriteIni(ProgPath, 800, QStringLiteral("9.5"), QStringLiteral("1"));

    expectMessage(error, QStringLiteral("Cannot write "), iniPath());
    EXPECT_TRUE(QFileInfo(iniPath()).isDir());
    EXPECT_EQ(folderEntries(), QStringList{"Tavrino.INI"});
}

TEST_F(SettingsTest, WriteIniIntoAMissingFolderCreatesNothing) {
    const QString missing = ProgPath + QStringLiteral("gone/");

    const auto error = WriteIni(missing, 800, QStringLiteral("9.5"), QStringLiteral("1"));

    expectMessage(error, QStringLiteral("Cannot write "), IniPath(missing),
                  QStringLiteral("No such file or directory"));
    EXPECT_TRUE(folderEntries().isEmpty());
}

TEST_F(SettingsTest, WriteIniOverAReadOnlyFileKeepsIt) {
    const QByteArray old = "ImgWidth = 2000\r\nLocationL = 1\r\nLocationB = 2\r\n";
    putIni(old);
    std::optional<QString> error;
    {
        testing::ReadOnlyFile readOnly(iniPath());
        if (!readOnly.ok()) {
            GTEST_SKIP() << readOnly.why().toStdString();
        }
        error = WriteIni(ProgPath, 800, QStringLiteral("9.5"), QStringLiteral("1"));
    }

    const QString shown = QDir::toNativeSeparators(iniPath());
    expectMessage(error, QStringLiteral("Cannot write "), iniPath(),
                  QStringLiteral("Existing file ") + shown + QStringLiteral(" is not writable"));
    EXPECT_EQ(iniBytes(), old);
    EXPECT_EQ(folderEntries(), QStringList{"Tavrino.INI"});
}

}  // namespace
}  // namespace tavrino::settings
