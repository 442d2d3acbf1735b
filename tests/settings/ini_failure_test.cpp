// A settings file that cannot be created, read or written: the message names the path and the
// system's reason, nothing crashes, and the old file is kept byte for byte.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <optional>
#include <string>

#include <QDir>
#include <QFile>

#include "settings/ini_file.h"
#include "support/program_folder.h"
#include "support/read_only_folder.h"
#include "support/special_nodes.h"
#include "support/write_faults.h"

namespace tavrino::settings {
namespace {

using namespace std::string_literals;

using SettingsTest = testing::ProgramFolderTest;
using testing::kDefaultIni;

using testing::ExpectCannot;

using testing::ExpectDefaults;

TEST_F(SettingsTest, EnsureWithAFolderWhereTheFileShouldBeCreatesNothing) {
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Tavrino.INI/inside")));

    const IniEnsured ensured = EnsureIni(ProgPath);

    EXPECT_FALSE(ensured.created);
    ExpectCannot(ensured.error, "Cannot write ", iniPath());
    EXPECT_EQ(QDir(iniPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"inside"});
    EXPECT_EQ(folderEntries(), QStringList{"Tavrino.INI"});
}

TEST_F(SettingsTest, EnsureInAMissingFolderSaysWhy) {
    const QString missing = ProgPath + QStringLiteral("gone/");

    const IniEnsured ensured = EnsureIni(missing);

    EXPECT_FALSE(ensured.created);
    ExpectCannot(ensured.error, "Cannot write ", IniPath(missing), "No such file or directory");
}

TEST_F(SettingsTest, ReadingAMissingFileSaysWhyAndGivesTheDefaults) {
    const IniReading reading = ReadIniValues(ProgPath);

    ExpectCannot(reading.error, "Cannot read ", iniPath(), "No such file or directory");
    ExpectDefaults(reading.values);
    EXPECT_TRUE(reading.missingKeys.isEmpty());
}

TEST_F(SettingsTest, ReadIniOfAMissingFileSaysWhyAndGivesTheEmptyText) {
    const IniLookup got = ReadIni(ProgPath, QStringLiteral("ImgWidth"));

    EXPECT_EQ(got.value, QString());
    ExpectCannot(got.error, "Cannot read ", iniPath(), "No such file or directory");
}

// One fault stands for all: the atomic writer's own test goes through the whole table.
TEST_F(SettingsTest, WriteIniThatCannotFinishKeepsTheOldFile) {
    const QByteArray old = kDefaultIni + "X = 1\r\n";
    testing::WriteFault fault(testing::Fault::SizeLimitCutsShort, dir_.path(),
                              QStringLiteral("Tavrino.INI"), old);

    const std::optional<QString> error = fault.during(
        [&] { return WriteIni(ProgPath, 800, QStringLiteral("9.5"), QStringLiteral("-33.9")); });

    ExpectCannot(error, "Cannot write ", iniPath(), "File too large");
    EXPECT_EQ(iniBytes(), old);
    EXPECT_EQ(folderEntries(), QStringList{"Tavrino.INI"});
}

// A locked-down install: only the settings file itself may be written, its folder not.
TEST_F(SettingsTest, WriteIniInAReadOnlyFolderRewritesTheFileInPlace) {
    putIni(kDefaultIni);
    std::optional<QString> error = QStringLiteral("<not run>");
    {
        testing::ReadOnlyFolder readOnly(dir_.path());
        ASSERT_TRUE(readOnly.ok()) << readOnly.why().toStdString();
        if (!readOnly.run([&] {
                error = WriteIni(ProgPath, 800, QStringLiteral("9.5"), QStringLiteral("-33.9"));
            })) {
            GTEST_SKIP() << readOnly.why().toStdString();
        }
    }
    EXPECT_EQ(error, std::nullopt) << error->toStdString();
    EXPECT_EQ(iniBytes(), "ImgWidth = 800\r\nLocationL = 9.5\r\nLocationB = -33.9\r\n");
    EXPECT_EQ(folderEntries(), QStringList{"Tavrino.INI"});
}

// A value with a line break would put lines of its own into the file, keys among them.
TEST_F(SettingsTest, WriteIniRefusesALineBreakInAValue) {
    const struct {
        const char* longitude;
        const char* latitude;
        const char* key;
    } cases[] = {
        {"16.33\r\nImgWidth = 100\r\nx", "48.25", "LocationL"},
        {"16.33", "48.25\n16.33", "LocationB"},
        {"16.33\r", "48.25", "LocationL"},
        {"\n", "\n", "LocationL"},
    };
    putIni(kDefaultIni);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.longitude);
        const std::optional<QString> error = WriteIni(
            ProgPath, 800, QString::fromLatin1(c.longitude), QString::fromLatin1(c.latitude));
        const std::string reason = "the value of "s + c.key + " holds a line break";
        ExpectCannot(error, "Cannot write ", iniPath(), reason.c_str());
        EXPECT_EQ(iniBytes(), kDefaultIni);
    }
    EXPECT_EQ(folderEntries(), QStringList{"Tavrino.INI"});
}

// A device, a pipe or a socket where the settings file should be: neither read, written nor
// replaced; reading it says why, and start-up goes on with the defaults.
class SettingsNodeTest : public SettingsTest, public ::testing::WithParamInterface<testing::Node> {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        if (const auto why = testing::MakeNode(GetParam(), iniPath())) {
            GTEST_SKIP() << why->toStdString();
        }
        before_ = testing::IdentityOf(iniPath());
        entriesBefore_ = folderEntries();
    }
    bool isPipe() const {
        return GetParam() == testing::Node::Fifo || GetParam() == testing::Node::LinkToFifo;
    }
    void expectLeftAsItWas() {
        EXPECT_EQ(testing::IdentityOf(iniPath()), before_) << "the node was replaced";
        EXPECT_EQ(folderEntries(), entriesBefore_);
    }

    testing::NodeIdentity before_;
    QStringList entriesBefore_;
};

TEST_P(SettingsNodeTest, IsNotCreatedAndReadingItSaysWhyAndGivesTheDefaults) {
    const IniEnsured ensured = EnsureIni(ProgPath);
    EXPECT_FALSE(ensured.created);
    EXPECT_EQ(ensured.error, std::nullopt);

    // Opening a pipe for reading would wait for a writer for ever: give it one if it does.
    auto reading = std::async(std::launch::async, [this] { return ReadIniValues(ProgPath); });
    if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "reading waited on the settings file";
        testing::ReleaseFifoReader(iniPath());
        if (reading.wait_for(std::chrono::seconds(2)) != std::future_status::ready) {
            std::fprintf(stderr, "reading does not end\n");
            std::_Exit(1);
        }
    }
    const IniReading got = reading.get();

    ExpectCannot(got.error, "Cannot read ", iniPath(), "it is not a regular file");
    ExpectDefaults(got.values);
    EXPECT_TRUE(got.missingKeys.isEmpty());
    expectLeftAsItWas();
}

TEST_P(SettingsNodeTest, WriteIniRefusesIt) {
    std::optional<testing::FifoReader> reader;
    if (isPipe()) {
        reader.emplace(iniPath());  // so that a wrong write would not wait, and would show
        ASSERT_TRUE(reader->ok());
    }

    const std::optional<QString> error =
        WriteIni(ProgPath, 800, QStringLiteral("9.5"), QStringLiteral("1"));

    ExpectCannot(error, "Cannot write ", iniPath(), "it is not a regular file");
    if (reader) {
        EXPECT_EQ(reader->available(), QByteArray());
    }
    expectLeftAsItWas();
}

INSTANTIATE_TEST_SUITE_P(Table, SettingsNodeTest,
                         ::testing::Values(testing::Node::Fifo, testing::Node::NullDevice,
                                           testing::Node::Socket, testing::Node::LinkToFifo,
                                           testing::Node::LinkToNullDevice),
                         [](const auto& info) { return testing::NodeName(info.param); });

}  // namespace
}  // namespace tavrino::settings
