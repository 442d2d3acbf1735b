// A settings file that cannot be created, read or written: the message names the path and the
// system's reason, nothing crashes, and the old file is kept byte for byte.

#include <QDir>
#include <QFile>

#include "settings/ini_file.h"
#include "support/program_folder.h"
#include "support/write_faults.h"

namespace tavrino::settings {
namespace {

using SettingsTest = testing::ProgramFolderTest;
using testing::kDefaultIni;

using testing::expectCannot;

using testing::expectDefaults;

TEST_F(SettingsTest, EnsureWithAFolderWhereTheFileShouldBeCreatesNothing) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Tavrino.INI/inside")));

    const IniEnsured ensured = EnsureIni(ProgPath);

    EXPECT_FALSE(ensured.created);
    expectCannot(ensured.error, "Cannot write ", iniPath());
    EXPECT_EQ(QDir(iniPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"inside"});
    EXPECT_EQ(folderEntries(), QStringList{"Tavrino.INI"});
}

TEST_F(SettingsTest, EnsureInAMissingFolderSaysWhy) {
    const QString missing = ProgPath + QStringLiteral("gone/");

    const IniEnsured ensured = EnsureIni(missing);

    EXPECT_FALSE(ensured.created);
    expectCannot(ensured.error, "Cannot write ", IniPath(missing), "No such file or directory");
}

TEST_F(SettingsTest, ReadingAMissingFileSaysWhyAndGivesTheDefaults) {
    const IniReading reading = ReadIniValues(ProgPath);

    expectCannot(reading.error, "Cannot read ", iniPath(), "No such file or directory");
    expectDefaults(reading.values);
    EXPECT_TRUE(reading.missingKeys.isEmpty());
}

TEST_F(SettingsTest, ReadIniOfAMissingFileSaysWhyAndGivesTheEmptyText) {
    const IniLookup got = ReadIni(ProgPath, QStringLiteral("ImgWidth"));

    EXPECT_EQ(got.value, QString());
    expectCannot(got.error, "Cannot read ", iniPath(), "No such file or directory");
}

// One fault stands for all: the atomic writer's own test goes through the whole table.
TEST_F(SettingsTest, WriteIniThatCannotFinishKeepsTheOldFile) {
    const QByteArray old = kDefaultIni + "X = 1\r\n";
    testing::WriteFault fault(testing::Fault::SizeLimitCutsShort, dir.path(),
                              QStringLiteral("Tavrino.INI"), old);

    const std::optional<QString> error = fault.during(
        [&] { return WriteIni(ProgPath, 800, QStringLiteral("9.5"), QStringLiteral("-33.9")); });

    expectCannot(error, "Cannot write ", iniPath(), "File too large");
    EXPECT_EQ(iniBytes(), old);
    EXPECT_EQ(folderEntries(), QStringList{"Tavrino.INI"});
}

}  // namespace
}  // namespace tavrino::settings
