#pragma once

// A program folder of its own for each test, with the scripted runtime pointing at it, and the
// settings file in it.

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "settings/ini_file.h"
#include "support/fake_runtime.h"
#include "support/files.h"

namespace tavrino::testing {

// The values of the default settings file, as start-up goes on with them.
inline void ExpectDefaults(const settings::IniValues& values) {
    EXPECT_EQ(values.ImgWidth, u"1024");
    EXPECT_EQ(values.LocationL, u"16.33");
    EXPECT_EQ(values.LocationB, u"48.25");
}

class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        runtime_.folder = dir_.path();
        ProgPath = runtime_.programFolder() + QStringLiteral("/");
    }

    QString iniPath() const { return ProgPath + QStringLiteral("Tavrino.INI"); }
    QByteArray iniBytes() const { return BytesOf(iniPath()); }
    void putIni(const QByteArray& bytes) const { Put(iniPath(), bytes); }
    // Everything in the program folder: shows a temporary file left behind.
    QStringList folderEntries() const { return EntriesOf(dir_.path()); }
    void forgetCalls() {
        runtime_.boxes.clear();
        runtime_.events.clear();
        runtime_.beeps = 0;
    }

    QTemporaryDir dir_;
    FakeRuntime runtime_;
    QString ProgPath;
};

}  // namespace tavrino::testing
