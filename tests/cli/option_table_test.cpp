/*
 * Checks the option table against the code that works from it: the lookup by name, the help text
 * and the parser. Four of the tests walk OptionTable() row by row, so a row added later is checked
 * without a test of its own. SampleOf supplies the value such a row is tried with, chosen by its
 * range or kind. The last two tests use fixed options instead, for the exact bounds and messages
 * and for the zone list, which comes from a whole run of the program.
 */
#include "cli/option_table.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "support/command_line.h"

namespace tavrino::cli {
namespace {

using testing::kToday;

// A value each kind takes, for the rows that take one.
QString SampleOf(const OptionRow& row) {
    // The range goes before the kind because the general sample for a number, 1000, lies outside
    // some rows: --altitude takes -90 to 90 and so gets "90".
    if (row.range) {
        return QString::number(row.range->max);
    }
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
        // On an empty list value(0) gives an empty string instead of failing; EveryRowIsWhole is
        // what holds each Choice row to having choices.
        case ValueKind::Choice:
            return row.choices.value(0);
        case ValueKind::OutputFile:
        case ValueKind::InputFile:
            return QStringLiteral("a.svg");
        // None shares the fallback only to complete the switch: BothFormsReadTheSame moves on to
        // the next row before asking for a sample of that kind.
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
        // Comparing two truths checks both directions: a row that takes a value must name it in
        // the help, and a row that takes none must not.
        EXPECT_EQ(row.valueName.isEmpty(), row.kind == ValueKind::None);
        EXPECT_FALSE(row.help.isEmpty());
        EXPECT_EQ(row.choices.isEmpty(), row.kind != ValueKind::Choice);
        if (row.scope == Scope::PerPath || row.scope == Scope::AddsPaths) {
            EXPECT_TRUE(row.repeats);
        }
        // A whole-run option that repeats keeps every value it is given: a list.
        const bool list = std::holds_alternative<QStringList PathOptions::*>(row.target);
        // This too holds both ways, so a list as the target of a row that does not repeat, or of
        // one in another scope, fails as well.
        EXPECT_EQ(list, row.repeats && row.scope == Scope::WholeRun);
        if (row.range) {
            // Time and Year rows may therefore carry no range, although their values are numbers
            // too.
            EXPECT_EQ(row.kind, ValueKind::Number);
            EXPECT_LE(row.range->min, row.range->max);
        }
        // Addresses are compared, not contents: the lookup has to return the table's own row,
        // which is why the loop takes each row by reference.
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
        // The entry must stand in the help unchanged: wrapped or indented differently there it
        // counts 0, listed twice it counts 2.
        EXPECT_EQ(help.count(entry), 1) << entry.toStdString();
        // For a row with the short name -h, the name --help and no value this gives "  -h,
        // --help".
        const QString start =
            QStringLiteral("  ") +
            (row.shortName.isEmpty() ? QString() : row.shortName + QStringLiteral(", ")) +
            row.name + (row.kind == ValueKind::None ? QString() : u' ' + row.valueName);
        // The added space makes the last word end there; without it a longer word with the same
        // beginning would pass.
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
        const QString value = SampleOf(row);
        // This date differs from SampleOf's 20240621, so for --date itself both forms are read
        // with a second, different date after the first.
        QStringList tail{QStringLiteral("--date"), QStringLiteral("20240320")};
        if (std::holds_alternative<QStringList PathOptions::*>(row.target)) {
            tail << QStringLiteral("--events");  // the rows it adds are the events'
        }
        if (row.name == u"--heading" || row.name == u"--write-horizon") {
            tail << QStringLiteral("--horizon") << QStringLiteral("photo.jpg");  // what they serve
        }
        const CommandLine apart = ParseCommandLine(QStringList{row.name, value} + tail, kToday);
        const CommandLine joined =
            ParseCommandLine(QStringList{row.name + u'=' + value} + tail, kToday);
        ASSERT_EQ(apart.action, CommandAction::Run) << apart.error.toStdString();
        ASSERT_EQ(joined.action, CommandAction::Run) << joined.error.toStdString();
        // A difference has to end the test here, since the loop over the paths indexes the joined
        // ones by the count of the others.
        ASSERT_EQ(apart.options.paths.size(), joined.options.paths.size());
        // All these fields are compared whichever row is being tried, so a value stored under the
        // wrong option shows up too. A new whole-run field takes part once it has a line here.
        EXPECT_EQ(apart.options.width, joined.options.width);
        EXPECT_EQ(apart.options.chartWidth, joined.options.chartWidth);
        EXPECT_EQ(apart.options.image, joined.options.image);
        EXPECT_EQ(apart.options.chart, joined.options.chart);
        EXPECT_EQ(apart.options.zone, joined.options.zone);
        EXPECT_EQ(apart.options.horizon, joined.options.horizon);
        EXPECT_EQ(apart.options.altitudes, joined.options.altitudes);
        EXPECT_EQ(apart.options.azimuths, joined.options.azimuths);
        EXPECT_EQ(apart.options.observerHeight, joined.options.observerHeight);
        EXPECT_EQ(apart.options.heading, joined.options.heading);
        EXPECT_EQ(apart.options.writeHorizon, joined.options.writeHorizon);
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
    // Counts the rows that were really tried. The fixed total at the end fails when a number
    // option is added, dropped or given another kind, so the loop cannot pass by skipping rows.
    int numbers = 0;
    for (const OptionRow& row : OptionTable()) {
        if (row.kind != ValueKind::Number && row.kind != ValueKind::Time &&
            row.kind != ValueKind::Year) {
            continue;
        }
        ++numbers;
        // C's strtod would take "nan", "inf" and "0x10" whole, and the 1 of "1e"; the empty text
        // stands for "--lon=" with nothing after it.
        for (const char* none : {"nan", "inf", "0x10", "", "1e"}) {
            const CommandLine parsed =
                ParseCommandLine({row.name + u'=' + QString::fromLatin1(none)}, kToday);
            EXPECT_EQ(parsed.action, CommandAction::UsageError) << row.name.toStdString() << none;
            // Only the start and end of the message are fixed, as the words between them may
            // differ by kind: "option '--time' needs ", then anything, then ", not '1e'".
            EXPECT_TRUE(parsed.error.startsWith(QStringLiteral("option '%1' needs ").arg(row.name)))
                << parsed.error.toStdString();
            EXPECT_TRUE(
                parsed.error.endsWith(QStringLiteral(", not '%1'").arg(QLatin1String(none))))
                << parsed.error.toStdString();
        }
    }
    // --lon --lat --time --interval --duration --width --chart-width --monthly --daily
    // --altitude --azimuth --observer-height --heading
    EXPECT_EQ(numbers, 13);
}

// A number outside its row's range is refused by name with the bounds; the bounds themselves
// are taken.
TEST(OptionTable, BoundedNumbersRefuseWhatLiesOutside) {
    struct Case {
        const char* option;
        const char* taken[2];
        const char* refused;
        const char* error;
    };
    // The message repeats the value as typed: 1e5 is read as 100000, beyond 10000, yet is shown as
    // '1e5'. It is a well-formed number, so the complaint must be about the range and not the
    // form.
    const Case cases[] = {
        {"--altitude", {"-90", "90"}, "90.01", "option '--altitude' takes -90 to 90, not '90.01'"},
        {"--azimuth", {"0", "360"}, "-0.5", "option '--azimuth' takes 0 to 360, not '-0.5'"},
        {"--observer-height",
         {"0", "10000"},
         "1e5",
         "option '--observer-height' takes 0 to 10000, not '1e5'"},
    };
    for (const Case& c : cases) {
        const QString option = QString::fromLatin1(c.option);
        for (const char* taken : c.taken) {
            // The bounds belong to the range, so exactly -90 and 90 must run. Joining the value
            // with "=" keeps a leading minus from looking like another option.
            const CommandLine parsed = ParseCommandLine(
                {QStringLiteral("--events"), option + u'=' + QLatin1String(taken)}, kToday);
            EXPECT_EQ(parsed.action, CommandAction::Run) << c.option << taken;
        }
        const CommandLine refused = ParseCommandLine(
            {QStringLiteral("--events"), option + u'=' + QLatin1String(c.refused)}, kToday);
        EXPECT_EQ(refused.error.toStdString(), c.error);
    }
}

// The names the shell completion offers after --tz: the database's zones and links, and "local".
TEST(OptionTable, ListZonesPrintsWhatTzAccepts) {
    const testing::Outcome o = testing::RunInProcess("--list-zones");
    EXPECT_EQ(o.status, kExitDone);
    EXPECT_EQ(o.err, "");
    // The line breaks on both sides make each name a whole line, not part of a longer one.
    // Asia/Calcutta is a link to Asia/Kolkata in the zone database, so it shows that links are
    // listed.
    for (const char* name : {"\nEurope/Vienna\n", "\nAsia/Calcutta\n", "\nEtc/UTC\n"}) {
        EXPECT_NE(o.out.find(name), std::string::npos) << name;
    }
    // "local" must be the last line, and that line must be ended.
    EXPECT_TRUE(o.out.ends_with("\nlocal\n"));
    EXPECT_EQ(ParseCommandLine({QStringLiteral("--list-zones=x")}, kToday).error,
              QStringLiteral("option '--list-zones' takes no value"));
}

}  // namespace
}  // namespace tavrino::cli
