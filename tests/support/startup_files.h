#pragma once

// Settings files that a user, an editor or a broken disk can leave behind, and what start-up
// makes of each: the boxes it shows, the width it goes on with and the location it fills in.
// Every one of them must end in a usable window.

#include <cstddef>
#include <ostream>
#include <string>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tavrino::testing {

struct StartupFileCase {
    const char* name;
    QByteArray (*bytes)();
    // The prompts of the boxes in order; "<ini>" stands for the settings file's path.
    QStringList prompts;
    int width;
    const char* longitude;  // the fields after start-up
    const char* latitude;
    // The box a drawing with the fields as start-up left them shows; empty: it draws.
    const char* drawPrompt;
};

// Row names in failure reports, instead of the row's bytes.
inline void PrintTo(const StartupFileCase& c, std::ostream* out) {
    *out << c.name;
}

// A prompt as a failure report shows it: a prompt of megabytes by its start and its size.
inline std::string Shortened(const QString& text) {
    constexpr qsizetype kShown = 200;
    if (text.size() <= kShown) {
        return text.toStdString();
    }
    return text.left(kShown).toStdString() + "... (" + std::to_string(text.size()) + " characters)";
}

inline QString NotFound(const char* key) {
    return QStringLiteral("Error in INI:\r\nVariable ") + QString::fromLatin1(key) +
           QStringLiteral(" not found.");
}

inline QString WidthRefused(const QString& shown) {
    return QStringLiteral("The image width \"") + shown +
           QStringLiteral(
               "\" in <ini> is not from 600 to 6000 pixels.\r\nThe width 1024 is used instead.");
}

inline QByteArray WithDefaults(const QByteArray& width) {
    return "ImgWidth = " + width + "\r\nLocationL = 16.33\r\nLocationB = 48.25\r\n";
}

// A fixed soup of bytes, the same on every run.
inline QByteArray Junk(int size) {
    QByteArray bytes;
    bytes.reserve(size);
    unsigned state = 2024;
    for (int i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        bytes.append(static_cast<char>(state >> 24));
    }
    return bytes;
}

// Every byte of a literal, a NUL included.
template <std::size_t N>
QByteArray Raw(const char (&text)[N]) {
    return QByteArray(text, N - 1);
}

constexpr int kTenMegabytes = 10 << 20;

inline const StartupFileCase kStartupFiles[] = {
    {"BinaryJunk",
     [] { return Junk(1 << 16); },
     {NotFound("ImgWidth"), NotFound("LocationL"), NotFound("LocationB")},
     1024,
     "0",
     "0",
     ""},
    {"JunkLinesAroundTheKeys",
     [] {
         return Junk(300).replace('\r', 'x').replace('\n', 'x') + "\r\nImgWidth = 800\r\n" +
                Junk(200).replace('\r', 'x').replace('\n', 'x') +
                "\nLocationL = 9.5\rLocationB = -33.9\r\n\xFF\xFE";
     },
     {},
     800,
     "9.5",
     "-33.9",
     ""},
    {"TenMegabyteLineWithoutEnd",
     [] { return QByteArray(kTenMegabytes, 'x'); },
     {NotFound("ImgWidth"), NotFound("LocationL"), NotFound("LocationB")},
     1024,
     "0",
     "0",
     ""},
    // The box shows the start of the width only: laying out ten megabytes of text in it would
    // keep start-up busy for minutes.
    {"TenMegabyteWidth",
     [] { return WithDefaults(QByteArray(kTenMegabytes, '7')); },
     {WidthRefused(QString(40, u'7') + QStringLiteral("..."))},
     1024,
     "16.33",
     "48.25",
     ""},
    {"TenMegabyteWidthOfLetters",
     [] { return WithDefaults(QByteArray(kTenMegabytes, 'w')); },
     {WidthRefused(QString(40, u'w') + QStringLiteral("..."))},
     1024,
     "16.33",
     "48.25",
     ""},
    // Cut before a character that takes two UTF-16 units, never through it.
    {"LongWidthOfSuns",
     [] { return WithDefaults("w" + QByteArray("\xF0\x9F\x8C\x9E").repeated(1000)); },
     {WidthRefused(QStringLiteral("w") + QString::fromUtf8("\xF0\x9F\x8C\x9E").repeated(19) +
                   QStringLiteral("..."))},
     1024,
     "16.33",
     "48.25",
     ""},
    {"TenMegabyteLongitude",
     [] {
         return "ImgWidth = 800\r\nLocationL = " + QByteArray(kTenMegabytes, '1') +
                "\r\nLocationB = 48.25\r\n";
     },
     {},
     800,
     "1E+999",
     "48.25",
     "Error in Loc. Long.\r\n\r\nTry again!"},
    {"NoLineEnds",
     [] { return QByteArray("ImgWidth = 800 LocationL = 9.5 LocationB = -33.9"); },
     {NotFound("LocationL"), NotFound("LocationB")},
     800,
     "0",
     "0",
     ""},
    {"OnlyCrLineEnds",
     [] { return QByteArray("ImgWidth = 800\rLocationL = 9.5\rLocationB = -33.9\r"); },
     {},
     800,
     "9.5",
     "-33.9",
     ""},
    {"KeysInOddCase",
     [] { return QByteArray("IMGWIDTH = 800\r\nlocationl = 9.5\r\nLocationb = -33.9\r\n"); },
     {},
     800,
     "9.5",
     "-33.9",
     ""},
    {"KeysWithOddSpacing",
     [] { return QByteArray("ImgWidth  = 800\r\n LocationL = 9.5\r\nLocationB= -33.9\r\n"); },
     {NotFound("ImgWidth"), NotFound("LocationL"), NotFound("LocationB")},
     1024,
     "0",
     "0",
     ""},
    {"NulAndInvalidBytesInValues",
     [] {
         return Raw(
             "ImgWidth = 8\0"
             "00\r\nLocationL = 9\xFF"
             "5\r\nLocationB = \xC3\xA4-3\r\n");
     },
     {WidthRefused(QStringLiteral("8") + QChar(0) + QStringLiteral("00"))},
     1024,
     "9",
     "0",
     ""},
};

}  // namespace tavrino::testing
