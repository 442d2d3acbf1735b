// A settings file that cannot be created, read or written: one error box naming the path and the
// system's reason, no crash, and the old file kept byte for byte.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <optional>

#include <QDir>
#include <QFile>

#include "settings/ini_file.h"
#include "settings_fixture.h"
#include "support/file_size_limit.h"
#include "support/read_only_file.h"
#include "support/read_only_folder.h"
#include "support/special_nodes.h"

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
    EXPECT_EQ(runtime.boxes[0].style, 16);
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
    int messageBox(const QString& prompt, int style, const QString& title) override {
        QFile::remove(victim);
        return FakeRuntime::messageBox(prompt, style, title);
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

// A locked-down install: only the settings file itself may be written, its folder not.
TEST_F(SettingsTest, WriteIniInAReadOnlyFolderRewritesTheFileInPlace) {
    putIni(kDefaultIni);
    bool written = false;
    {
        testing::ReadOnlyFolder readOnly(dir.path());
        ASSERT_TRUE(readOnly.ok()) << readOnly.why().toStdString();
        if (!readOnly.run([&] {
                written = WriteIni(runtime, ProgPath, 800, QStringLiteral("9.5"),
                                   QStringLiteral("-33.9"));
            })) {
            GTEST_SKIP() << readOnly.why().toStdString();
        }
    }
    EXPECT_TRUE(written);
    EXPECT_TRUE(runtime.events.empty());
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
        forgetCalls();
        EXPECT_FALSE(WriteIni(runtime, ProgPath, 800, QString::fromLatin1(c.longitude),
                              QString::fromLatin1(c.latitude)));
        expectOneErrorBox(
            runtime, QStringLiteral("Cannot write "), iniPath(),
            QStringLiteral("the value of %1 holds a line break").arg(QString::fromLatin1(c.key)));
        EXPECT_EQ(iniBytes(), kDefaultIni);
    }
    EXPECT_EQ(folderEntries(), QStringList{"Tavrino.INI"});
}

// A device, a pipe or a socket where the settings file should be: neither read, written nor
// replaced; one box says why, and start-up goes on with the defaults.
class SettingsNodeTest : public SettingsTest, public ::testing::WithParamInterface<testing::Node> {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        if (const auto why = testing::makeNode(GetParam(), iniPath())) {
            GTEST_SKIP() << why->toStdString();
        }
        before = testing::identityOf(iniPath());
        entriesBefore = folderEntries();
    }
    bool isPipe() const {
        return GetParam() == testing::Node::Fifo || GetParam() == testing::Node::LinkToFifo;
    }
    void expectLeftAsItWas() {
        EXPECT_EQ(testing::identityOf(iniPath()), before) << "the node was replaced";
        EXPECT_EQ(folderEntries(), entriesBefore);
    }

    testing::NodeIdentity before;
    QStringList entriesBefore;
};

TEST_P(SettingsNodeTest, StartupTellsOnceAndUsesTheDefaults) {
    // Opening a pipe for reading would wait for a writer for ever: give it one if it does.
    auto starting =
        std::async(std::launch::async, [this] { return ReadIniAtStartup(runtime, ProgPath); });
    if (starting.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "start-up waited on the settings file";
        testing::releaseFifoReader(iniPath());
        if (starting.wait_for(std::chrono::seconds(2)) != std::future_status::ready) {
            std::fprintf(stderr, "start-up does not end\n");
            std::_Exit(1);
        }
    }
    const IniValues values = starting.get();

    expectOneErrorBox(runtime, QStringLiteral("Cannot read "), iniPath(),
                      QStringLiteral("it is not a regular file"));
    expectDefaults(values);
    expectLeftAsItWas();
}

TEST_P(SettingsNodeTest, SaveOptionsRefusesIt) {
    std::optional<testing::FifoReader> reader;
    if (isPipe()) {
        reader.emplace(iniPath());  // so that a wrong write would not wait, and would show
        ASSERT_TRUE(reader->ok());
    }

    EXPECT_FALSE(WriteIni(runtime, ProgPath, 800, QStringLiteral("9.5"), QStringLiteral("1")));

    expectOneErrorBox(runtime, QStringLiteral("Cannot write "), iniPath(),
                      QStringLiteral("it is not a regular file"));
    if (reader) {
        EXPECT_EQ(reader->available(), QByteArray());
    }
    expectLeftAsItWas();
}

INSTANTIATE_TEST_SUITE_P(Table, SettingsNodeTest,
                         ::testing::Values(testing::Node::Fifo, testing::Node::NullDevice,
                                           testing::Node::Socket, testing::Node::LinkToFifo,
                                           testing::Node::LinkToNullDevice),
                         [](const auto& info) { return testing::nodeName(info.param); });

}  // namespace
}  // namespace tavrino::settings
