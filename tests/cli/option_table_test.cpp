#include "cli/option_table.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "support/command_line.h"

namespace tavrino::cli {
namespace {

using testing::kToday;

// A value each kind takes, for the rows that take one.
QString sampleOf(const OptionRow& row) {
    switch (row.kind) {
        case ValueKind::Number:
            return QStringLiteral("1000");
        case ValueKind::Time:
            return QStringLiteral("1200");
        case ValueKind::Year:
            return QStringLiteral("2024");
        case ValueKind::Date:
            return QStringLiteral("20240621");
        case ValueKind::Zone:
            return QStringLiteral("UTC");
        case ValueKind::Choice:
            return row.choices.value(0);
        case ValueKind::OutputFile:
        case ValueKind::InputFile:
            return QStringLiteral("a.svg");
        case ValueKind::Text:
        case ValueKind::None:
            break;
    }
    return QStringLiteral("x");
}

TEST(OptionTable, EveryRowIsWhole) {
    std::set<QString> names;
    for (const OptionRow& row : OptionTable()) {
        SCOPED_TRACE(row.name.toStdString());
        EXPECT_TRUE(row.name.startsWith(u"--"));
        EXPECT_TRUE(names.insert(row.name).second) << "named twice";
        EXPECT_EQ(row.valueName.isEmpty(), row.kind == ValueKind::None);
        EXPECT_FALSE(row.help.isEmpty());
        EXPECT_EQ(row.choices.isEmpty(), row.kind != ValueKind::Choice);
        EXPECT_EQ(row.repeats, row.scope == Scope::PerPath || row.scope == Scope::AddsPaths);
        EXPECT_EQ(FindOption(row.name), &row);
        if (row.scope == Scope::PerPath) {
            EXPECT_TRUE(row.field.has_value()) << "a path value is read as its field";
        }
    }
    EXPECT_EQ(FindOption(u"-h"), FindOption(u"--help"));
    EXPECT_EQ(FindOption(u"--nothing"), nullptr);
}

// Each option's entry in --help starts with its names and value, once.
TEST(OptionTable, HelpHasEveryRowOnce) {
    const QString help = UsageText();
    for (const OptionRow& row : OptionTable()) {
        const QString entry = HelpLinesOf(row);
        EXPECT_EQ(help.count(entry), 1) << entry.toStdString();
        const QString start =
            QStringLiteral("  ") +
            (row.shortName.isEmpty() ? QString() : row.shortName + QStringLiteral(", ")) +
            row.name + (row.kind == ValueKind::None ? QString() : u' ' + row.valueName);
        EXPECT_TRUE(entry.startsWith(start + u' ')) << entry.toStdString();
    }
}

// Whatever the row, "--opt value" and "--opt=value" read the same, and a value attached to an
// option that takes none is refused.
TEST(OptionTable, BothFormsReadTheSame) {
    for (const OptionRow& row : OptionTable()) {
        SCOPED_TRACE(row.name.toStdString());
        if (row.kind == ValueKind::None) {
            EXPECT_EQ(ParseCommandLine({row.name + QStringLiteral("=1")}, kToday).error,
                      QStringLiteral("option '%1' takes no value").arg(row.name));
            continue;
        }
        const QString value = sampleOf(row);
        const QStringList tail{QStringLiteral("--date"), QStringLiteral("20240320")};
        const CommandLine apart = ParseCommandLine(QStringList{row.name, value} + tail, kToday);
        const CommandLine joined =
            ParseCommandLine(QStringList{row.name + u'=' + value} + tail, kToday);
        ASSERT_EQ(apart.action, CommandAction::Run) << apart.error.toStdString();
        ASSERT_EQ(joined.action, CommandAction::Run) << joined.error.toStdString();
        ASSERT_EQ(apart.options.paths.size(), joined.options.paths.size());
        EXPECT_EQ(apart.options.width, joined.options.width);
        EXPECT_EQ(apart.options.chartWidth, joined.options.chartWidth);
        EXPECT_EQ(apart.options.image, joined.options.image);
        EXPECT_EQ(apart.options.chart, joined.options.chart);
        EXPECT_EQ(apart.options.zone, joined.options.zone);
        for (std::size_t i = 0; i < apart.options.paths.size(); ++i) {
            const drawing::DrawInputs& a = apart.options.paths[i];
            const drawing::DrawInputs& j = joined.options.paths[i];
            EXPECT_EQ(QStringList({a.TextLocationL, a.TextLocationB, a.TextDate, a.TextTime,
                                   a.TextInterval, a.TextDuration}),
                      QStringList({j.TextLocationL, j.TextLocationB, j.TextDate, j.TextTime,
                                   j.TextInterval, j.TextDuration}));
        }
    }
}

// Every option that takes a number, today's and any added later, refuses what is none.
TEST(OptionTable, EveryNumberOptionRefusesWhatIsNone) {
    int numbers = 0;
    for (const OptionRow& row : OptionTable()) {
        if (row.kind != ValueKind::Number && row.kind != ValueKind::Time &&
            row.kind != ValueKind::Year) {
            continue;
        }
        ++numbers;
        for (const char* none : {"nan", "inf", "0x10", "", "1e"}) {
            const CommandLine parsed =
                ParseCommandLine({row.name + u'=' + QString::fromLatin1(none)}, kToday);
            EXPECT_EQ(parsed.action, CommandAction::UsageError) << row.name.toStdString() << none;
            EXPECT_TRUE(parsed.error.startsWith(QStringLiteral("option '%1' needs ").arg(row.name)))
                << parsed.error.toStdString();
            EXPECT_TRUE(
                parsed.error.endsWith(QStringLiteral(", not '%1'").arg(QLatin1String(none))))
                << parsed.error.toStdString();
        }
    }
    EXPECT_EQ(numbers,
              8);  // --lon --lat --time --interval --duration --width --chart-width --monthly
}

}  // namespace
}  // namespace tavrino::cli
