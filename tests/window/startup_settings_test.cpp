// The settings part of start-up as the user sees it: which boxes come, in which order, and after
// what happened to the file.

#include <QDir>
#include <QFile>

#include "support/program_folder.h"
#include "support/special_nodes.h"
#include "support/write_faults.h"
#include "window/startup.h"

namespace tavrino::window {
namespace {

using testing::kDefaultIni;
using StartupSettingsTest = testing::ProgramFolderTest;

// Checks the one error box: a beep, then "<prefix><path>: <reason>", critical, titled "Error".
void ExpectOneErrorBox(const testing::FakeRuntime& runtime, const char* prefix, const QString& path,
                       const char* reason = "") {
    ASSERT_EQ(runtime.events, (std::vector<QString>{"beep", "box:Error"}));
    testing::ExpectCannot(runtime.boxes[0].prompt, prefix, path, reason);
    EXPECT_EQ(runtime.boxes[0].icon, platform::Icon::Critical);
    EXPECT_EQ(runtime.boxes[0].buttons, platform::Buttons::Ok);
}

using testing::ExpectDefaults;

// Notes what the settings file holds at the moment of each beep, so that a test sees whether
// the file was complete before the user was told about it.
class WatchingRuntime : public testing::FakeRuntime {
public:
    QString watched;
    std::vector<QByteArray> fileAtBeeps;
    void beep() override {
        fileAtBeeps.push_back(testing::BytesOf(watched));
        FakeRuntime::beep();
    }
};

TEST_F(StartupSettingsTest, FirstStartWritesTheDefaultFileBeforeTellingTheUser) {
    WatchingRuntime watching;
    watching.watched = iniPath();

    const settings::IniValues values = ReadSettingsAtStartup(watching, ProgPath);

    EXPECT_EQ(iniBytes(), kDefaultIni);
    ASSERT_EQ(watching.fileAtBeeps.size(), 1u);
    EXPECT_EQ(watching.fileAtBeeps[0], kDefaultIni);
    EXPECT_EQ(watching.events, (std::vector<QString>{"beep", "box:Error"}));
    ASSERT_EQ(watching.boxes.size(), 1u);
    EXPECT_EQ(watching.boxes[0].prompt, u"INI not found. INI was created!");
    EXPECT_EQ(watching.boxes[0].icon, platform::Icon::Critical);
    EXPECT_EQ(watching.boxes[0].buttons, platform::Buttons::Ok);
    EXPECT_EQ(watching.boxes[0].title, u"Error");
    ExpectDefaults(values);
    EXPECT_EQ(folderEntries(), QStringList{"Tavrino.INI"});
}

TEST_F(StartupSettingsTest, SecondStartShowsNothing) {
    ReadSettingsAtStartup(runtime_, ProgPath);
    forgetCalls();

    const settings::IniValues values = ReadSettingsAtStartup(runtime_, ProgPath);

    EXPECT_TRUE(runtime_.events.empty());
    EXPECT_EQ(iniBytes(), kDefaultIni);
    ExpectDefaults(values);
}

TEST_F(StartupSettingsTest, AnEmptyFileIsKeptAndEachKeyIsReportedInOrder) {
    putIni("");

    const settings::IniValues values = ReadSettingsAtStartup(runtime_, ProgPath);

    EXPECT_EQ(iniBytes(), "");
    ASSERT_EQ(runtime_.boxes.size(), 3u);
    EXPECT_EQ(runtime_.boxes[0].prompt, u"Error in INI:\r\nVariable ImgWidth not found.");
    EXPECT_EQ(runtime_.boxes[1].prompt, u"Error in INI:\r\nVariable LocationL not found.");
    EXPECT_EQ(runtime_.boxes[2].prompt, u"Error in INI:\r\nVariable LocationB not found.");
    for (const auto& box : runtime_.boxes) {
        EXPECT_EQ(box.icon, platform::Icon::Critical);
        EXPECT_EQ(box.buttons, platform::Buttons::Ok);
        EXPECT_EQ(box.title, u"Error");
    }
    EXPECT_EQ(runtime_.events, (std::vector<QString>{"beep", "box:Error", "beep", "box:Error",
                                                     "beep", "box:Error"}));
    EXPECT_TRUE(values.ImgWidth.isEmpty());
    EXPECT_TRUE(values.LocationL.isEmpty());
    EXPECT_TRUE(values.LocationB.isEmpty());
}

TEST_F(StartupSettingsTest, AFolderWhereTheFileShouldBeIsToldOnceAndGivesTheDefaults) {
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Tavrino.INI/inside")));

    const settings::IniValues values = ReadSettingsAtStartup(runtime_, ProgPath);

    ExpectOneErrorBox(runtime_, "Cannot write ", iniPath());
    ExpectDefaults(values);
    EXPECT_EQ(folderEntries(), QStringList{"Tavrino.INI"});
}

TEST_F(StartupSettingsTest, AMissingFolderIsToldOnceAndGivesTheDefaults) {
    const QString missing = ProgPath + QStringLiteral("gone/");

    const settings::IniValues values = ReadSettingsAtStartup(runtime_, missing);

    ExpectOneErrorBox(runtime_, "Cannot write ", settings::IniPath(missing),
                      "No such file or directory");
    ExpectDefaults(values);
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

TEST_F(StartupSettingsTest, AFileThatVanishesIsToldOnceAndGivesTheDefaults) {
    VanishingRuntime vanishing;
    vanishing.victim = iniPath();

    const settings::IniValues values = ReadSettingsAtStartup(vanishing, ProgPath);

    ASSERT_EQ(vanishing.events, (std::vector<QString>{"beep", "box:Error", "beep", "box:Error"}));
    EXPECT_EQ(vanishing.boxes[0].prompt, u"INI not found. INI was created!");
    EXPECT_EQ(vanishing.boxes[1].prompt, QStringLiteral("Cannot read ") +
                                             QDir::toNativeSeparators(iniPath()) +
                                             QStringLiteral(": No such file or directory"));
    ExpectDefaults(values);
}

// A named pipe where the settings file should be: one box, the defaults, and the pipe left as it
// was (neither waited on nor replaced). The other nodes are the settings layer's table.
TEST_F(StartupSettingsTest, APipeWhereTheFileShouldBeIsToldOnceAndLeftAsItWas) {
    ASSERT_EQ(testing::MakeNode(testing::Node::Fifo, iniPath()), std::nullopt);
    const testing::NodeIdentity before = testing::IdentityOf(iniPath());

    const settings::IniValues values = ReadSettingsAtStartup(runtime_, ProgPath);

    ExpectOneErrorBox(runtime_, "Cannot read ", iniPath(), "it is not a regular file");
    ExpectDefaults(values);
    EXPECT_EQ(testing::IdentityOf(iniPath()), before);
    EXPECT_EQ(folderEntries(), QStringList{"Tavrino.INI"});
}

}  // namespace
}  // namespace tavrino::window
