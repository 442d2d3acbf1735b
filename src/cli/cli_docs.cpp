/*
 * Writes three texts from the option table and the --help texts: the manual page, the synopsis and
 * the bash completion. ManPage strings together sections, and the helpers above it first flatten
 * the --help text, then escape it with Roff, and only then put font and paragraph markup around
 * it; escaping finished markup would spoil its backslashes. Synopsis and BashCompletion use the
 * table's texts unescaped. Nothing is kept between calls, and the order of the table's rows sets
 * the order of the options in all three.
 */
#include "cli/cli_docs.h"

#include <QRegularExpression>
#include <QStringList>

#include "cli/option_table.h"
#include "cli/usage_text.h"
#include "platform/time_zone.h"
#include "platform/work_split.h"

namespace tavrino::cli {
namespace {

using namespace Qt::Literals::StringLiterals;

// Text as roff takes it: backslashes escaped, every dash typed as such a minus sign (\-: in an
// option, a number, a file name), a hyphen only inside a word of prose ("360-degree"), and no
// line starting with a control character.
QString Roff(const QString& text) {
    // In "--sun-hours" the first dash starts a word and sets typed, so the dash before "hours"
    // becomes \- as well. In "360-degree" the dash follows a digit and precedes a letter, so it
    // stays a hyphen. In "2005-07-20" digits follow the dashes, so both become \-.
    QString out;
    bool typed = false;  // the current word begins with a dash: an option, a negative number
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A space, an opening parenthesis or a quote ends the typed word, so that an option does
        // not turn the hyphens of the prose after it into minus signs.
        if (c.isSpace() || c == u'(' || c == u'\'' || c == u'"') {
            typed = false;
        }
        if (c == u'\\') {
            out += u"\\e"_s;
        } else if (c == u'-') {
            const bool wordStart = i == 0 || !text[i - 1].isLetterOrNumber();
            typed = typed || wordStart;
            const bool hyphen = !typed && i + 1 < text.size() && text[i + 1].isLetter();
            out += hyphen ? u"-"_s : u"\\-"_s;
        } else {
            out += c;
        }
    }
    // Only the start of the whole text is guarded, with a mark of no width. ManPage counts on this
    // when it passes paragraphs already joined by .PP lines, which must stay requests.
    if (out.startsWith(u'.') || out.startsWith(u'\'')) {
        out.prepend(u"\\&"_s);
    }
    return out;
}

// Lines of --help as one paragraph of running text.
QString Joined(const QStringList& lines) {
    // Trimming drops the indentation of --help, so one space is left between lines.
    QStringList words;
    for (const QString& line : lines) {
        words << line.trimmed();
    }
    return words.join(u' ');
}

// The paragraphs of a --help text: runs of lines between blank ones.
QStringList ParagraphsOf(const QString& text) {
    // "a\nb\n\nc" gives the two paragraphs "a b" and "c".
    QStringList paragraphs;
    for (const QString& block : text.split(u"\n\n"_s, Qt::SkipEmptyParts)) {
        paragraphs << Joined(block.split(u'\n', Qt::SkipEmptyParts));
    }
    return paragraphs;
}

// A new group needs a title here and a place in the list in OptionsSection, or its options are
// left out of the page.
QString GroupTitle(OptionGroup group) {
    switch (group) {
        case OptionGroup::Path:
            return u"Paths"_s;
        case OptionGroup::Output:
            return u"Image, table and time"_s;
        case OptionGroup::Chart:
            return u"Chart"_s;
        case OptionGroup::Sun:
            return u"Sun"_s;
        case OptionGroup::Program:
            return u"Program"_s;
    }
    return {};
}

QString OptionsSection() {
    QString text = u".SH OPTIONS\n"_s;
    for (OptionGroup group : {OptionGroup::Path, OptionGroup::Output, OptionGroup::Chart,
                              OptionGroup::Sun, OptionGroup::Program}) {
        text += u".SS \"%1\"\n"_s.arg(GroupTitle(group));
        // The whole table is walked once per group, so rows of a group may lie scattered in it and
        // still keep their order.
        for (const OptionRow& row : OptionTable()) {
            if (row.group != group) {
                continue;
            }
            QString names =
                row.shortName.isEmpty() ? QString() : u"\\fB%1\\fR, "_s.arg(Roff(row.shortName));
            // For --lon DEGREES this gives \fB\-\-lon\fR \fIDEGREES\fR.
            names += u"\\fB%1\\fR"_s.arg(Roff(row.name));
            if (!row.valueName.isEmpty()) {
                names += u" \\fI%1\\fR"_s.arg(Roff(row.valueName));
            }
            // The full stop is added here, so the help in the table has to end without one. Plain
            // joining also keeps a percent sign in the help from being taken for a place marker.
            text += u".TP\n"_s + names + u'\n' + Roff(Joined(row.help)) + u".\n"_s;
            // The scope is asked before repeats, so a row gets at most one of these sentences.
            // Their dashes are escaped by hand, as they do not pass through Roff.
            if (row.scope == Scope::PerPath) {
                text +=
                    u"It holds for every \\fB\\-\\-date\\fR after it; given again, for "
                    u"those after that.\n"_s;
            } else if (row.scope == Scope::AddsPaths) {
                text += u"May be given more than once: each adds its paths.\n"_s;
            } else if (row.repeats) {
                text += u"May be given more than once: each adds its rows.\n"_s;
            }
        }
    }
    return text;
}

// "Exit status: 0 done; 1 ...; 2 ..." as a list of statuses.
QString ExitStatusSection() {
    QString text = u".SH EXIT STATUS\n"_s;
    QString statuses = Joined(UsageExitStatus().split(u'\n', Qt::SkipEmptyParts));
    statuses.remove(QRegularExpression(u"^Exit status: "_s));
    // A semicolon ends a status only when a digit and a space follow: "0 done; 1 a; b; 2 c." gives
    // "done", "a; b" and "c". The last one is found by the final full stop, so the text must end
    // with it. Statuses are single digits.
    static const QRegularExpression status(u"(\\d) (.*?)(?:; (?=\\d )|\\.$)"_s);
    for (auto it = status.globalMatch(statuses); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        text += u".TP\n.B %1\n%2.\n"_s.arg(m.captured(1), Roff(m.captured(2)));
    }
    return text;
}

// A command in lines short enough for 80 columns, continued by a backslash as in a shell.
QString Example(const QString& what, const QStringList& command) {
    QStringList lines;
    for (const QString& line : command) {
        lines << Roff(line);
    }
    // The continuation is added after each line is escaped, and \e prints as a backslash. Between
    // .EX and .EE lines are not refilled, so the breaks stay where the list has them.
    return u".PP\n%1\n.PP\n.RS\n.EX\n%2\n.EE\n.RE\n"_s.arg(Roff(what), lines.join(u" \\e\n    "_s));
}

}  // namespace

QString Synopsis() {
    const QString start = u"tavrino-path "_s;
    // As wide as the program's name and its space, so continued lines start under the first
    // option.
    const QString indent(start.size(), u' ');
    QStringList lines{start};
    for (const OptionRow& row : OptionTable()) {
        QString item = u"["_s + (row.shortName.isEmpty() ? QString() : row.shortName + u'|') +
                       row.name + (row.valueName.isEmpty() ? QString() : u' ' + row.valueName) +
                       u']';
        if (row.repeats && row.scope != Scope::PerPath) {
            item += u"..."_s;  // each one adds paths or rows; a path's value holds till the next
        }
        QString& line = lines.last();
        // A line longer than the indent already holds an item. An item too long for any line is
        // still put on an empty one, so no line is left bare. With 80 columns used, an item of 19
        // fits exactly (80 + 1 + 19 = 100) and one of 20 starts a new line. The reference is not
        // used after the append, which may move the list's strings.
        if (line.size() > indent.size() && line.size() + 1 + item.size() > 100) {
            lines << indent + item;
        } else {
            line += (line.size() > indent.size() ? u" "_s : QString()) + item;
        }
    }
    return lines.join(u'\n') + u'\n';
}

QString ManPage(const QString& version, const QString& date) {
    QStringList intro = ParagraphsOf(UsageIntro());
    // Needs at least one paragraph in UsageIntro. The pattern takes off "Usage:" and the two words
    // after it, and leaves a text of another shape unchanged.
    intro.first().remove(QRegularExpression(u"^Usage: \\S+ \\S+ "_s));  // the synopsis
    QString text = u".\\\" Made from tavrino-path's option table; edit src/cli, not this file.\n"_s;
    // The date comes first in the title line, though ManPage takes the version first. Both are
    // filled in by one call, so a marker inside one of them is not replaced again.
    text += u".TH TAVRINO\\-PATH 1 \"%1\" \"Tavrino %2\" \"User Commands\"\n"_s.arg(date, version);
    // Left-aligned and unhyphenated, so that no option name is split across lines.
    text += u".ad l\n.nh\n"_s;
    text +=
        u".SH NAME\ntavrino\\-path \\- the apparent path of the sun as a table, an image or a "
        u"chart\n.SH SYNOPSIS\n.B tavrino\\-path\n[\\fIOPTION\\fR]...\n.SH DESCRIPTION\n"_s;
    text += Roff(intro.join(u"\n.PP\n"_s)) + u'\n';
    text += OptionsSection();
    text += u".SH OUTPUT\n"_s + Roff(ParagraphsOf(UsageColumns()).join(u"\n.PP\n"_s)) + u'\n';
    // The variable's name is the heading of the entry, so the start of the text that names it
    // again, up to "=1 ", is cut off.
    text +=
        u".SH ENVIRONMENT\n.TP\n.B %1\n"_s.arg(Roff(QLatin1String(platform::kThreadsVariable))) +
        Roff(Joined(UsageEnvironment()
                        .remove(QRegularExpression(u"^Environment: \\S+=1 "_s))
                        .split(u'\n', Qt::SkipEmptyParts))) +
        u'\n';
    text += ExitStatusSection();
    text +=
        u".SH FILES\n.TP\n.I %1/tzdata.zi\nThe names of the system's time zones, which "
        u"\\fB\\-\\-tz\\fR accepts and \\fB\\-\\-list\\-zones\\fR prints.\n"_s.arg(
            QLatin1String(platform::kZoneInfoFolder));
    text += u".SH EXAMPLES\n"_s;
    text += Example(u"The sun's position at 10:00 UT in Vienna on 2005-07-20:"_s,
                    {u"tavrino-path --time 1000 --duration 1 --date 20050720"_s});
    text += Example(u"An equinox and both solstices drawn into one image, without the table:"_s,
                    {u"tavrino-path --date 20240320 --date 20240621 --date 20241221"_s,
                     u"--image chart.bmp --quiet"_s});
    text += Example(
        u"A chart of the 21st of every month of 2024, its hours in Vienna's time:"_s,
        {u"tavrino-path --monthly 2024 --tz Europe/Vienna"_s, u"--chart year.png --quiet"_s});
    text += Example(u"The day's twilights, sunrise, noon and sunset at Tromso:"_s,
                    {u"tavrino-path --events --lat 69.65 --lon 18.96 --date 20241221"_s});
    text += Example(
        u"Every day's hours of direct sun in 2024 behind the skyline in garden.txt, as a chart:"_s,
        {u"tavrino-path --horizon garden.txt --sun-hours --daily 2024"_s,
         u"--chart sun-hours.png --quiet"_s});
    text += Example(u"Golden and blue hour: the sun's centre at -6, -4 and 6 degrees:"_s,
                    {u"tavrino-path --events --altitude -6 --altitude -4 --altitude 6"_s,
                     u"--tz Europe/Vienna --date 20240621"_s});
    text += u".SH SEE ALSO\n.BR tavrino (1)\n"_s;
    return text;
}

QString BashCompletion() {
    QStringList options;
    QStringList cases;
    QStringList files;
    QStringList quiet;  // options whose values are typed, not chosen
    for (const OptionRow& row : OptionTable()) {
        options << row.name;
        if (!row.shortName.isEmpty()) {
            options << row.shortName;
        }
        switch (row.kind) {
            case ValueKind::Choice:
                // compgen -W splits its list at spaces, so a choice in the table must be a single
                // word.
                cases << u"        %1) COMPREPLY=($(compgen -W \"%2\" -- \"$value\")) ;;"_s.arg(
                    row.name, row.choices.join(u' '));
                break;
            case ValueKind::Zone:
                // Asks the very program being completed for its zones; if that fails, its errors
                // are hidden and no names are offered.
                cases << u"        %1) COMPREPLY=($(compgen -W \"$(\"${COMP_WORDS[0]}\" "
                         u"--list-zones 2>/dev/null)\" -- \"$value\")) ;;"_s.arg(row.name);
                break;
            case ValueKind::InputFile:
            case ValueKind::OutputFile:
                files << row.name;
                break;
            // An option without a value gets no case, so the word after it reaches the last case
            // and is offered the options again.
            case ValueKind::None:
                break;
            // A kind added to ValueKind without a case of its own lands here and completes
            // nothing.
            default:
                quiet << row.name;
        }
    }
    // An empty list would leave a case without a pattern, a syntax error that would break the
    // whole script; the same holds for quiet below.
    if (!files.isEmpty()) {
        cases << u"        %1) compopt -o filenames 2>/dev/null; "
                 u"COMPREPLY=($(compgen -f -- \"$value\")) ;;"_s.arg(files.join(u'|'));
    }
    if (!quiet.isEmpty()) {
        cases << u"        %1) ;;"_s.arg(quiet.join(u'|'));
    }
    // The .arg at the end applies only to the last literal, after the cases, so the percent signs
    // of ${cur%%=*} stay untouched. The * case has to come last, because the shell takes the first
    // match. For "--tz=Eu" split by bash into three words, the option is found two words back and
    // the value is "Eu"; left as one word, it also gives the prefix "--tz=", which is put back
    // before each name.
    return u"# bash completion for tavrino-path, made from its option table.\n"
           u"_tavrino_path() {\n"
           u"    local cur=${COMP_WORDS[COMP_CWORD]} prev=\n"
           u"    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
           u"    # The option a value is for: the word before it, or before the \"=\" that bash\n"
           u"    # splits off as a word of its own, or the part before \"=\" in the word itself.\n"
           u"    local option=$prev value=$cur prefix=\n"
           u"    if [[ $cur == = ]]; then\n"
           u"        value=\n"
           u"    elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then\n"
           u"        option=${COMP_WORDS[COMP_CWORD - 2]}\n"
           u"    elif [[ $cur == --*=* ]]; then\n"
           u"        option=${cur%%=*} value=${cur#*=} prefix=${cur%%=*}=\n"
           u"    fi\n"
           u"    COMPREPLY=()\n"
           u"    case $option in\n"_s +
           cases.join(u'\n') +
           u"\n        *)\n"
           u"            COMPREPLY=($(compgen -W \"%1\" -- \"$cur\")) ;;\n"
           u"    esac\n"
           u"    # A value completed inside \"--opt=value\" keeps its \"--opt=\".\n"
           u"    if [[ -n $prefix ]]; then\n"
           u"        COMPREPLY=(\"${COMPREPLY[@]/#/$prefix}\")\n"
           u"    fi\n"
           u"}\n"
           u"complete -F _tavrino_path tavrino-path\n"_s.arg(options.join(u' '));
}

}  // namespace tavrino::cli
