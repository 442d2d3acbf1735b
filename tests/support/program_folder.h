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
inline void expectDefaults(const settings::IniValues& values) {
    EXPECT_EQ(values.ImgWidth, u"1024");
    EXPECT_EQ(values.LocationL, u"16.33");
    EXPECT_EQ(values.LocationB, u"48.25");
}

class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        runtime.folder = dir.path();
        ProgPath = runtime.programFolder() + QStringLiteral("/");
    }

    QString iniPath() const { return ProgPath + QStringLiteral("Tavrino.INI"); }
    QByteArray iniBytes() const { return bytesOf(iniPath()); }
    void putIni(const QByteArray& bytes) const { put(iniPath(), bytes); }
    // Everything in the program folder: shows a temporary file left behind.
    QStringList folderEntries() const { return entriesOf(dir.path()); }
    void forgetCalls() {
        runtime.boxes.clear();
        runtime.events.clear();
        runtime.beeps = 0;
    }

    QTemporaryDir dir;
    FakeRuntime runtime;
    QString ProgPath;
};

}  // namespace tavrino::testing
