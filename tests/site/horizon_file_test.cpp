// Skyline files in our format and in PVGIS's two, and the files that are refused.

#include "site/horizon_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>

#include <string>
#include <thread>
#include <vector>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/file_names.h"
#include "sky/angles.h"
#include "sky/events.h"
#include "sky/horizon_profile.h"
#include "sky/sun.h"

namespace tavrino::site {
namespace {

// TAVRINO_SKYLINES must be defined by the build as a string literal, because QStringLiteral
// accepts nothing else. The tests add the slash before each file name themselves.
const QString kFixtures = QStringLiteral(TAVRINO_SKYLINES);

// The points of a file that was read; none for a refused one.
const std::vector<sky::HorizonPoint>& PointsOf(const SkylineFile& file) {
    // Static because the function returns a reference: a plain local vector would be gone before
    // the caller looked at it.
    static const std::vector<sky::HorizonPoint> kNone;
    return file.profile ? file.profile->points() : kNone;
}

// town.txt lists its points walking east from north, so the profile keeps the file's order.
TEST(SkylineFile, OurFormatWithEverySeparatorAndComments) {
    const SkylineFile file = ReadSkylineFile(kFixtures + QStringLiteral("/town.txt"));
    ASSERT_TRUE(file.ok()) << file.error.toStdString();
    EXPECT_EQ(file.format, SkylineFormat::Ours);
    const std::vector<sky::HorizonPoint>& points = PointsOf(file);
    // ASSERT rather than EXPECT, since the lines below index up to points[7] and must not run on a
    // shorter list.
    ASSERT_EQ(points.size(), 8u);
    // Exact comparison is fine here: 45, 8, 20 and -1.5 all have exact binary values.
    EXPECT_EQ(points[1].azimuthDeg, 45);
    EXPECT_EQ(points[1].elevationDeg, 8);
    EXPECT_EQ(points[3].elevationDeg, 20);  // after a tab
    EXPECT_EQ(points[7].elevationDeg, -1.5);
}

// PVGIS's azimuths run from south, west positive; read, they are ours, and the three files of
// one skyline give the same events on the same sun.
TEST(SkylineFile, PvgisTablesAreOurFormatTurned) {
    // This one has no ok() check of its own. If it were refused, PointsOf would give no points and
    // the ASSERT on 8 points would end the test before ours.profile is dereferenced.
    const SkylineFile ours = ReadSkylineFile(kFixtures + QStringLiteral("/town.txt"));
    const SkylineFile csv = ReadSkylineFile(kFixtures + QStringLiteral("/town_pvgis.csv"));
    const SkylineFile json = ReadSkylineFile(kFixtures + QStringLiteral("/town_pvgis.json"));
    ASSERT_TRUE(csv.ok()) << csv.error.toStdString();
    ASSERT_TRUE(json.ok()) << json.error.toStdString();
    EXPECT_EQ(csv.format, SkylineFormat::PvgisCsv);
    EXPECT_EQ(json.format, SkylineFormat::PvgisJson);
    // Point for point ours, north twice (PVGIS's -180 and 180): its east, -90, is our 90.
    const std::vector<sky::HorizonPoint>& expected = PointsOf(ours);
    ASSERT_EQ(expected.size(), 8u);
    for (const SkylineFile* other : {&csv, &json}) {
        const std::vector<sky::HorizonPoint>& points = PointsOf(*other);
        // Both north rows turn to azimuth 0: -180 + 180 = 0, and 180 + 180 = 360 is north again.
        // They stand together at the front, so the nine points are one extra north followed by our
        // eight, and expected[i] is found at points[i + 1].
        ASSERT_EQ(points.size(), 9u);
        EXPECT_EQ(points[0].azimuthDeg, 0);
        EXPECT_EQ(points[0].elevationDeg, 4.5);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(points[i + 1].azimuthDeg, expected[i].azimuthDeg) << i;
            EXPECT_EQ(points[i + 1].elevationDeg, expected[i].elevationDeg) << i;
        }
    }

    const double R = sky::Rads;
    // One sun for all three skylines, at a fixed place, so a difference in the events can come
    // from the profiles alone.
    const sky::SunAtMoment sun = [R](double d) { return sky::SunAzAlt(d, 48.25 * R, 16.33 * R); };
    const sky::HorizonProfile& a = *ours.profile;
    for (const SkylineFile* other : {&csv, &json}) {
        const sky::HorizonProfile& b = *other->profile;
        // One day in each month, near the solstices and equinoxes among them, so that the sun
        // meets the skyline at low and high paths and at changing azimuths.
        for (int month = 1; month <= 12; month += 1) {
            const double day = sky::DayNumber(2024, month, 21);
            sky::EventSearch search;
            // The search holds a pointer to the profile, not a copy, so the SkylineFile behind it
            // must outlive the calls. Below, the same search is used again with just this pointer
            // changed.
            search.horizon = &a;
            const std::vector<sky::SunEvent> expected =
                sky::FindSunEvents(sun, day, day + 1, search);
            search.horizon = &b;
            const std::vector<sky::SunEvent> got = sky::FindSunEvents(sun, day, day + 1, search);
            // Must stop the test on a mismatch: the loop indexes both lists by the same i.
            ASSERT_EQ(got.size(), expected.size()) << month;
            for (std::size_t i = 0; i < got.size(); ++i) {
                EXPECT_EQ(got[i].kind, expected[i].kind) << month;
                // Times are in days, so 1e-7 is a little under 9 milliseconds.
                EXPECT_NEAR(got[i].time, expected[i].time, 1e-7) << month;
            }
        }
    }
}

// The bytes are a std::string because the UTF-16 rows contain zero bytes, at which a C string
// would end.
struct BrokenCase {
    const char* name;
    std::string bytes;
    const char* error;  // after "f:"
};

std::string ManyPoints(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        text += std::to_string(i % 360) + " 1\n";
    }
    return text;
}

TEST(SkylineFile, BrokenFilesNameTheirLine) {
    const char* const kHeader = "A\tH_hor\tA_sun(w)\n";
    const std::vector<BrokenCase> cases = {
        {"Empty", "", "1: the file holds no point"},
        {"CommentsOnly", "# nothing\n\n", "2: the file holds no point"},
        {"OneNumber", "0 1\n10\n", "2: expected an azimuth and an elevation in degrees, not '10'"},
        {"ThreeNumbers", "10 5 3",
         "1: expected an azimuth and an elevation in degrees, not "
         "'10 5 3'"},
        {"Word", "north 5", "1: the azimuth 'north' is not a number of degrees"},
        {"DecimalComma", "10 5,5",
         "1: expected an azimuth and an elevation in degrees, not "
         "'10 5,5'"},
        {"NotANumber", "10 nan", "1: the elevation 'nan' is not a number of degrees"},
        {"Infinite", "inf 5", "1: the azimuth 'inf' is not a number of degrees"},
        {"TooHigh", "0 1\n\n10 90.5\n", "3: the elevation 90.5 lies outside -5 to 90 degrees"},
        {"TooLow", "10 -5.01", "1: the elevation -5.01 lies outside -5 to 90 degrees"},
        {"TooMany", ManyPoints(100001), "100001: more than 100000 points"},
        {"PvgisRowCut", std::string("x\n") + kHeader + "-180.0\t3\t0\n-135.0\n",
         "4: a row of the table without its A and H_hor"},
        {"PvgisTooHigh", std::string(kHeader) + "0.0\t95\t0\n",
         "2: the elevation 95 lies outside -5 to 90 degrees"},
        {"PvgisNoRows", std::string(kHeader) + "\nA: Azimuth\n", "2: the file holds no point"},
        // Inside the table a line is a row, a blank, a comment or the notes under it; anything
        // else is a mistake, never the table's end.
        {"PvgisLineThatIsNoRow", std::string(kHeader) + "-180.0\t3\t0\nsee below\n0.0\t2\t0\n",
         "3: expected a row of the table or its notes ('A: Azimuth ...'), not 'see below'"},
        {"Utf16",
         std::string("\xFF\xFE"
                     "0\0 \0"
                     "5\0",
                     8),
         "the file is UTF-16 text; save it as UTF-8 and read it again"},
        {"Utf16WithoutMark",
         std::string("0\0 \0"
                     "5\0",
                     6),
         "the file is UTF-16 text; save it as UTF-8 and read it again"},
        {"JsonCut", "{\n\"outputs\": {\n\"horizon_profile\": [",
         "3: not JSON as PVGIS writes it: "
         "unterminated array"},
        {"JsonWithoutProfile", "{\"outputs\": {}}",
         "1: no list outputs.horizon_profile in the "
         "JSON"},
        {"JsonBadPoint",
         "{\"outputs\": {\"horizon_profile\": [\n{\"A\": 0, \"H_hor\": 1},\n"
         "{\"A\": 10, \"H_hor\": \"high\"}]}}",
         "3: point 2 of horizon_profile lacks a number A or H_hor"},
    };
    for (const BrokenCase& c : cases) {
        // The bytes are parsed directly, without a file on disk; "f" is just the name that the
        // messages begin with.
        const SkylineFile file =
            ParseSkyline(QByteArray::fromStdString(c.bytes), QStringLiteral("f"));
        EXPECT_FALSE(file.profile.has_value()) << c.name;
        // An error tied to a line reads "f:3: ...", one about the whole file "f: the file is
        // UTF-16 ...". A leading digit in the expected text tells which form applies.
        const std::string separator = std::isdigit(c.error[0]) ? ":" : ": ";
        EXPECT_EQ(file.error.toStdString(), "f" + separator + c.error) << c.name;
    }
}

// Every row of a PVGIS table counts, whatever blanks and comments a hand left between them; the
// table ends at PVGIS's notes under it or at the end of the file.
TEST(SkylineFile, PvgisRowsAfterBlanksAndCommentsCount) {
    QFile fixture(kFixtures + QStringLiteral("/town_pvgis.csv"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray whole = fixture.readAll();
    const SkylineFile expected = ParseSkyline(whole, QStringLiteral("f"));
    // Also keeps the comparison below from passing on nothing, as it would if both sides were
    // refused and had no points.
    ASSERT_EQ(PointsOf(expected).size(), 9u);

    QByteArray edited = whole;
    // The fixture must contain this row exactly so, tab included. QByteArray::replace leaves the
    // bytes alone when it finds no match, and the case would then merely repeat the plain file.
    edited.replace("-90.0\t12.5", "\n# the neighbours' roof\n\n-90.0\t12.5");
    QByteArray cutNotes = whole.left(whole.indexOf("A: Azimuth"));  // a table without notes
    for (const QByteArray& bytes : {edited, cutNotes}) {
        const SkylineFile file = ParseSkyline(bytes, QStringLiteral("f"));
        ASSERT_TRUE(file.ok()) << file.error.toStdString();
        const std::vector<sky::HorizonPoint>& points = PointsOf(file);
        ASSERT_EQ(points.size(), PointsOf(expected).size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(points[i].azimuthDeg, PointsOf(expected)[i].azimuthDeg);
            EXPECT_EQ(points[i].elevationDeg, PointsOf(expected)[i].elevationDeg);
        }
    }
}

// What an editor adds is no part of the skyline: a comment naming PVGIS's columns in our own
// format, and a UTF-8 byte order mark before any of the three formats.
TEST(SkylineFile, CommentsAndByteOrderMarksChangeNothing) {
    // The column names appear twice, in a comment line and behind a point. Neither may decide the
    // format: taken for the heading of a table, they would turn this file into a PVGIS one.
    const SkylineFile commented =
        ParseSkyline("# columns: A H_hor\n0 5 # A H_hor\n180 10\n", QStringLiteral("f"));
    ASSERT_TRUE(commented.ok()) << commented.error.toStdString();
    EXPECT_EQ(commented.format, SkylineFormat::Ours);
    // The points are "0 5" and "180 10"; the comment behind the first must not count as further
    // fields.
    EXPECT_EQ(PointsOf(commented).size(), 2u);

    for (const char* name : {"/town.txt", "/town_pvgis.csv", "/town_pvgis.json"}) {
        QFile fixture(kFixtures + QString::fromLatin1(name));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        const QByteArray bytes = fixture.readAll();
        const SkylineFile plain = ParseSkyline(bytes, QStringLiteral("f"));
        // Left in place, the mark would stick to whatever comes first, such as the opening brace
        // of the JSON file, and could spoil both the choice of format and the first line.
        const SkylineFile marked = ParseSkyline("\xEF\xBB\xBF" + bytes, QStringLiteral("f"));
        ASSERT_TRUE(marked.ok()) << name << ": " << marked.error.toStdString();
        EXPECT_EQ(marked.format, plain.format) << name;
        EXPECT_EQ(PointsOf(marked).size(), PointsOf(plain).size()) << name;
    }
}

// A name that is not UTF-8 opens the very file, and messages show its bytes as \xHH.
TEST(SkylineFile, ANameThatIsNotUtf8IsOpenedByItsBytes) {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    // 0xF6 is the letter's Latin-1 byte and is not valid in UTF-8, so ordinary decoding of the
    // name would lose it. FileNameFromNative has to keep it in the QString for the file to be
    // found again.
    const QByteArray native = folder + "/H\xf6he.txt";
    const QString name = platform::FileNameFromNative(native);
    {
        // Created through C stdio, which takes the bytes as they are, so that the file's name on
        // disk does not depend on the conversion being tested.
        std::FILE* out = std::fopen(native.constData(), "w");
        ASSERT_NE(out, nullptr);
        std::fputs("0 5\n180 10\n", out);
        // Closing flushes the text; before that the reader could find an empty file.
        std::fclose(out);
    }
    const SkylineFile file = ReadSkylineFile(name);
    EXPECT_TRUE(file.ok()) << file.error.toStdString();
    EXPECT_EQ(PointsOf(file).size(), 2u);

    const QString missing = platform::FileNameFromNative(folder + "/T\xfcr.txt");
    // The byte 0xFC has to appear as the four characters \xfc. The comparison ends at "cannot be
    // read: " because the reason that follows is not part of this test.
    EXPECT_TRUE(ReadSkylineFile(missing).error.startsWith(
        dir.path() + QStringLiteral("/T\\xfcr.txt: cannot be read: ")))
        << ReadSkylineFile(missing).error.toStdString();
    ::unlink(native.constData());
}

TEST(SkylineFile, FoldersAndMissingFilesAreRefusedByName) {
    QTemporaryDir dir;
    const SkylineFile folder = ReadSkylineFile(dir.path());
    EXPECT_EQ(folder.error, dir.path() + QStringLiteral(": is a folder, not a skyline file"));
    const QString missing = dir.path() + QStringLiteral("/none.txt");
    // Here too the reason after the colon is left open; the path and the fixed words are what
    // count.
    EXPECT_TRUE(ReadSkylineFile(missing).error.startsWith(missing + QStringLiteral(": cannot be "
                                                                                   "read: ")));
}

// A pipe is read as the file it carries.
TEST(SkylineFile, APipeIsReadOnce) {
    QTemporaryDir dir;
    const QByteArray fifo = (dir.path() + QStringLiteral("/skyline")).toLocal8Bit();
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    // Opening a pipe blocks until its other end is opened too, so writer and reader need separate
    // threads. The lambda uses fifo by reference, which holds because the thread is joined before
    // fifo goes out of scope.
    std::thread writer([&fifo] {
        QFile out(QString::fromLocal8Bit(fifo));
        if (out.open(QIODevice::WriteOnly)) {
            out.write("0 5\n180 10\n");
        }
    });
    // What is taken from a pipe is gone, so the reader has to work from a single pass: looking at
    // the start to find the format and then opening the file again would lose the points.
    const SkylineFile file = ReadSkylineFile(QString::fromLocal8Bit(fifo));
    // Must come before the ASSERT: a failed ASSERT returns from the test, and destroying a thread
    // that has not been joined ends the whole program.
    writer.join();
    ASSERT_TRUE(file.ok()) << file.error.toStdString();
    EXPECT_EQ(PointsOf(file).size(), 2u);
}

}  // namespace
}  // namespace tavrino::site
