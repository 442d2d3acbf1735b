#pragma once

// A program folder of its own for each test, with the scripted runtime pointing at it.

#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "settings/ini_file.h"
#include "support/fake_runtime.h"

namespace tavrino::settings {

inline const QByteArray kDefaultIni =
    "ImgWidth = 1024\r\nLocationL = 16.33\r\nLocationB = 48.25\r\n";

inline QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        runtime.folder = dir.path();
        ProgPath = runtime.programFolder() + QStringLiteral("/");
    }

    QString iniPath() const { return ProgPath + QStringLiteral("Tavrino.INI"); }
    QByteArray iniBytes() const { return bytesOf(iniPath()); }
    void putIni(const QByteArray& bytes) const {
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // Everything in the program folder: shows a temporary file left behind.
    QStringList folderEntries() const {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    void forgetCalls() {
        runtime.boxes.clear();
        runtime.events.clear();
        runtime.beeps = 0;
    }

    QTemporaryDir dir;
    testing::FakeRuntime runtime;
    QString ProgPath;
};

}  // namespace tavrino::settings
