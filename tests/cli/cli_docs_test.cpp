// tavrino-path's manual page and bash completion, as made from the option table: complete, clean
// for the formatter, and completing what a user types.

#include "cli/cli_docs.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "cli/option_table.h"

namespace tavrino::cli {
namespace {

// What a program prints on both streams for the input, or nothing with the reason it did not run.
struct Ran {
    bool started = false;
    QString output;
};

// Feeds the input to the program and collects what it prints. The exit status is not kept, so
// callers judge a run by started and the text alone.
Ran RunWith(const QString& program, const QStringList& arguments, const QByteArray& input,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    // With both streams in one, an error message lands in output, and a test that compares output
    // exactly fails on it.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Ran ran;
    if (!process.waitForStarted()) {
        return ran;
    }
    process.write(input);
    // A program that reads standard input to its end, as groff does here, would wait for more if
    // the channel stayed open.
    process.closeWriteChannel();
    process.waitForFinished();
    ran.started = true;
    ran.output = QString::fromUtf8(process.readAll());
    return ran;
}

// The user's guide, docs/cli.md, as the option table has it: its synopsis made from the table,
// every option in its table of options, and each default the help names ("(16.33)") there too.
TEST(UsersGuide, FollowsTheOptionTable) {
    QFile file(QStringLiteral(TAVRINO_SOURCE_DIR "/docs/cli.md"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString guide = QString::fromUtf8(file.readAll());
    const qsizetype usage = guide.indexOf(QStringLiteral("## Usage\n\n```\n"));
    ASSERT_GE(usage, 0);
    // The first fence after the heading opens the block; from is the character after that fence's
    // line, so the text compared runs up to the closing fence and includes the last line's
    // newline.
    const qsizetype from = guide.indexOf(u'\n', guide.indexOf(QStringLiteral("```"), usage)) + 1;
    EXPECT_EQ(guide.mid(from, guide.indexOf(QStringLiteral("```"), from) - from).toStdString(),
              Synopsis().toStdString())
        << "docs/cli.md's synopsis, made anew: print cli::Synopsis()";

    // Matches a number alone in parentheses: "(16.33)" gives 16.33, while parentheses that hold
    // words give nothing. Only the first match in a row's help counts as its default.
    static const QRegularExpression kDefault(QStringLiteral("\\((-?[0-9][0-9.]*)\\)"));
    const QStringList tableLines =
        guide.split(u'\n').filter(QRegularExpression(QStringLiteral("^\\| `")));
    for (const OptionRow& row : OptionTable()) {
        // The name must follow a backtick and end at a space or a backtick, so an option is not
        // taken as found in the line of a longer name that begins with it.
        const auto line = std::find_if(tableLines.begin(), tableLines.end(), [&](const QString& l) {
            return l.contains(u'`' + row.name + u' ') || l.contains(u'`' + row.name + u'`');
        });
        // This has to stop the test before line is dereferenced below.
        ASSERT_NE(line, tableLines.end()) << row.name.toStdString() << " not in docs/cli.md";
        const QRegularExpressionMatch given = kDefault.match(row.help.join(u' '));
        if (given.hasMatch()) {
            // The table's line starts with a bar, so splitting gives an empty part 0, the option
            // as part 1 and the default as part 2. A line with too few cells gives an empty string
            // and fails the comparison.
            EXPECT_EQ(line->split(u'|').value(2).trimmed(), given.captured(1))
                << row.name.toStdString();
        }
    }
}

TEST(ManPage, NamesEveryOptionAndSection) {
    const QString page = ManPage(QStringLiteral("1.0"), QStringLiteral("2026-12-15"));
    for (const OptionRow& row : OptionTable()) {
        // The page writes each hyphen as \- so that roff sets a minus sign that can be copied and
        // searched: --tz becomes \-\-tz.
        QString roffName = row.name;
        roffName.replace(u'-', QStringLiteral("\\-"));
        // The option must stand directly under its .TP, as the tag of its paragraph. For a row
        // with a short name the text expected is fixed at -h, so a different short name needs a
        // change here.
        EXPECT_TRUE(
            page.contains(QStringLiteral(".TP\n") +
                          (row.shortName.isEmpty() ? QString() : QStringLiteral("\\fB\\-h\\fR, ")) +
                          QStringLiteral("\\fB") + roffName + QStringLiteral("\\fR")))
            << row.name.toStdString();
    }
    for (const char* section :
         {".SH NAME", ".SH SYNOPSIS", ".SH DESCRIPTION", ".SH OPTIONS", ".SH ENVIRONMENT",
          ".SH EXIT STATUS", ".SH FILES", ".SH EXAMPLES"}) {
        EXPECT_TRUE(page.contains(QLatin1String(section))) << section;
    }
    EXPECT_TRUE(
        page.contains(QStringLiteral(".SH ENVIRONMENT\n.TP\n.B TAVRINO_THREADS\nkeeps all")))
        << "the variable, then what its values do";
    for (const char* status : {".B 0\ndone.", ".B 1\nthe image", ".B 2\na usage error"}) {
        EXPECT_TRUE(page.contains(QLatin1String(status))) << status;
    }
}

// groff in its strictest mode and man as a reader runs it both take the page without a word.
TEST(ManPage, FormatsWithoutWarnings) {
    const QByteArray page = ManPage(QStringLiteral("1.0"), QStringLiteral("2026-12-15")).toUtf8();
    const QString groff = QStandardPaths::findExecutable(QStringLiteral("groff"));
    const QString man = QStandardPaths::findExecutable(QStringLiteral("man"));
    if (groff.isEmpty() || man.isEmpty()) {
        GTEST_SKIP() << "groff or man is not installed (tools/deps.sh installs them)";
    }
    // -ww turns on all warnings and -z drops the formatted page, so whatever is left in the output
    // is a complaint.
    const Ran strict = RunWith(groff, {"-ww", "-z", "-man"}, page);
    ASSERT_TRUE(strict.started);
    EXPECT_EQ(strict.output.toStdString(), "");

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tavrino-path.1"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(page) == page.size());
    // Closing flushes the page to disk before man opens it by its path.
    file.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A fixed width and locale keep the result from depending on the terminal and language of
    // whoever runs the test.
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // The order of the redirections matters: standard error first goes where standard output
    // points, to the pipe, and only then is the page itself thrown away. The other way round, the
    // warnings would vanish too.
    const Ran shown =
        RunWith(QStringLiteral("sh"),
                {"-c", QStringLiteral("man --warnings -l '%1' 2>&1 >/dev/null").arg(path)}, {},
                environment);
    ASSERT_TRUE(shown.started);
    EXPECT_EQ(shown.output.toStdString(), "");
}

struct CompletionCase {
    const char* name;
    std::vector<std::string> words;  // after the program; the last is the word being completed
    const char* expected;            // COMPREPLY, one per line
};

// Gives each case a directory of its own with the completion script and two empty files to offer,
// both starting with s. The script's own name starts with t, so completing s leaves it out.
class CompletionTest : public ::testing::TestWithParam<CompletionCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QFile script(dir_.filePath(QStringLiteral("tavrino-path.bash")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script reaches the disk when its QFile is destroyed at the end of SetUp, before the
        // test's body sources it.
        script.write(BashCompletion().toUtf8());
        QFile(dir_.filePath(QStringLiteral("sky.png"))).open(QIODevice::WriteOnly);
        QFile(dir_.filePath(QStringLiteral("sun.bmp"))).open(QIODevice::WriteOnly);
    }
    QTemporaryDir dir_;
};

// The completion function run as bash runs it: the words, the index of the word being completed.
TEST_P(CompletionTest, Offers) {
    const CompletionCase& c = GetParam();
    // The program is word 0, so the number of words after it is also the index of the last one:
    // --tz loc gives COMP_CWORD 2. The quotes keep an empty word as an element of the array.
    QString words = QStringLiteral("'%1'").arg(QStringLiteral(TAVRINO_PATH_PROGRAM));
    for (const std::string& word : c.words) {
        words += QStringLiteral(" '%1'").arg(QString::fromStdString(word));
    }
    // The cd makes file names complete from the case's directory. The steps are joined by &&, so
    // the reply is printed only if _tavrino_path returns 0; sort takes in printf's lines alone and
    // frees the test from the order of the offers.
    const QString script =
        QStringLiteral(
            "cd '%1' && source ./tavrino-path.bash && COMP_WORDS=(%2) && "
            "COMP_CWORD=%3 && _tavrino_path && printf '%s\\n' \"${COMPREPLY[@]}\" | sort")
            .arg(dir_.path(), words)
            .arg(c.words.size());
    const Ran ran = RunWith(QStringLiteral("bash"), {"-c", script}, {});
    ASSERT_TRUE(ran.started) << "no bash";
    // An empty reply prints one empty line.
    EXPECT_EQ(ran.output == u"\n" ? std::string() : ran.output.toStdString(), c.expected);
}

// The expected lines stand in sorted order. Where = is a word of its own, the reply is the value
// alone, as in Etc/UTC; where option and value are one word, the reply repeats the whole of it, as
// in --chart-format=svg.
const CompletionCase kCompletions[] = {
    {"AnOption", {"--chart-f"}, "--chart-format\n"},
    {"OptionsFromTheStart", {"--p"}, "--precise\n--projection\n"},
    {"AChoice", {"--chart-format", ""}, "png\nsvg\n"},
    {"AZoneOfTheDatabase", {"--tz", "Europe/Vien"}, "Europe/Vienna\n"},
    {"ALinkOfTheDatabase", {"--tz", "Asia/Calc"}, "Asia/Calcutta\n"},
    {"LocalToo", {"--tz", "loc"}, "local\n"},
    {"AfterTheEqualsWordBashSplitsOff", {"--tz", "=", "Etc/UT"}, "Etc/UTC\n"},
    {"AttachedInOneWord", {"--chart-format=s"}, "--chart-format=svg\n"},
    {"FilesForAFileOption", {"--date", "20240621", "--image", "s"}, "sky.png\nsun.bmp\n"},
    {"NothingForANumber", {"--lat", ""}, ""},
    {"SunOptionsBesideTheChartsOne", {"--a"}, "--above-horizon\n--altitude\n--azimuth\n"},
    {"FilesForTheSkyline", {"--horizon", "s"}, "sky.png\nsun.bmp\n"},
    {"NothingForAHeight", {"--observer-height", "=", ""}, ""},
    {"TheChartsHoursBesideTheSkyline", {"--ho"}, "--horizon\n--hour-lines\n"},
};
// The case's name becomes part of the test's name, so it must be unique in the table and hold no
// spaces or hyphens.
INSTANTIATE_TEST_SUITE_P(Table, CompletionTest, ::testing::ValuesIn(kCompletions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrino::cli
