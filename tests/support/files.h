#pragma once

// Files as tests see them: read and written with Qt directly, never through the program's own
// file services, so that a fault of those cannot hide itself.

#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace tavrino::testing {

// The settings file as the program writes it on its first start (55 bytes).
inline const QByteArray kDefaultIni =
    "ImgWidth = 1024\r\nLocationL = 16.33\r\nLocationB = 48.25\r\n";

// Every byte of the file; "<unreadable>" when it cannot be read.
inline QByteArray BytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Creates or replaces the file with exactly these bytes.
inline void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Everything in a folder, hidden files included, so that a left-over temporary file shows.
inline QStringList EntriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

}  // namespace tavrino::testing
