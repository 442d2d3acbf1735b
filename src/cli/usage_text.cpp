/*
 * Builds the help text of tavrino-path from fixed sections and the option table. UsageText joins
 * them in reading order: the introduction, one entry per row of OptionTable, then the columns, the
 * environment variable and the exit statuses. The fixed sections are wrapped by hand and describe
 * behaviour coded elsewhere, so a change there has to be repeated here.
 */
#include "cli/usage_text.h"

#include "cli/option_table.h"
#include "platform/work_split.h"

namespace tavrino::cli {

QString UsageIntro() {
    return QStringLiteral(
        "Usage: tavrino-path [OPTION]...\n"
        "Computes the apparent path of the sun and prints it as a CSV table; draws it\n"
        "on a 360-degree panorama saved as a BMP image with --image.\n"
        "\n"
        "Options are read left to right: each --date draws one path with the place,\n"
        "start time, interval and duration given before it (or their defaults).\n"
        "Without --date, one path for today (UT). Values are typed as in the window's\n"
        "fields; \",\" reads as \".\", and a number with anything more (12abc, 0x10,\n"
        "nan) or an empty one is refused. A value may also be attached with \"=\":\n"
        "--lon=-70.65 is --lon -70.65.\n");
}

// The column names repeat the header lines the tables print, such as kSunHoursHeader and
// kSunHoursHeaderLocal for the hours of sun; they are not taken from those constants, so both must
// be changed together.
QString UsageColumns() {
    return QStringLiteral(
        "Table columns: path,step,time_ut,day_number,azimuth_deg,altitude_deg,\n"
        "azimuth_rad,altitude_rad (with --tz, time_local after time_ut). Azimuth from\n"
        "north through east; altitude above the horizon. All times are UT, --time\n"
        "included.\n"
        "Events columns: path,date,event,time_ut,azimuth_deg,altitude_deg (with --tz,\n"
        "time_local after time_ut); the events are astronomical_dawn (-18 degrees),\n"
        "nautical_dawn (-12), civil_dawn (-6), sunrise (-0.833: the upper limb on the\n"
        "horizon, refraction included), noon, sunset, civil_dusk, nautical_dusk,\n"
        "astronomical_dusk in time order; a day without sunrise or sunset begins with\n"
        "up_all_day or down_all_day, its time left empty. With --horizon,\n"
        "sun_appears and sun_disappears where the sun comes into view above the\n"
        "skyline or leaves it; --altitude adds altitude_rising and altitude_setting,\n"
        "--azimuth adds azimuth rows; altitude_deg is the sun's true altitude.\n"
        "Sun hours columns: path,date,direct_sun_minutes,intervals,first_sun_ut,\n"
        "last_sun_ut (with --tz, first_sun_local and last_sun_local after their UT\n"
        "columns); the sun counts from the moment its upper limb shows above the\n"
        "skyline, refraction included (without --horizon from sunrise to sunset as\n"
        "--events finds them: the day's length); a day without it has 0.0, 0 and no\n"
        "times. A date the --tz zone skipped gets a line on standard error, an empty\n"
        "row and no events.\n");
}

// The numbers are those of kExitDone, kExitNotWritten and kExitRefused, written out by hand.
QString UsageExitStatus() {
    return QStringLiteral(
        "Exit status: 0 done; 1 the image, the chart or the table could not be\n"
        "written (a table cut short by a reader that stopped reading, as with\n"
        "| head, ends so without a message); 2 a usage error or a value the window\n"
        "would refuse (nothing is written then).\n");
}

// One arg call fills both places, since QString::arg replaces every occurrence of the
// lowest-numbered marker. The lines holding the marker grow by the length of the variable's name.
QString UsageEnvironment() {
    return QStringLiteral(
               "Environment: %1=1 keeps all the work on one thread;\n"
               "%1=2 shares a long run's work between two threads even where the\n"
               "process may use only one processor. Without it, two where it may run on more\n"
               "than one. The output is the same either way.\n")
        .arg(QLatin1String(platform::kThreadsVariable));
}

// The introduction, the columns and the environment section each end in a newline, so the one
// added after them leaves a blank line before what follows. An option added to the table appears
// here without a change to this function.
QString UsageText() {
    QString text = UsageIntro() + u'\n';
    for (const OptionRow& row : OptionTable()) {
        text += HelpLinesOf(row);
    }
    return text + u'\n' + UsageColumns() + u'\n' + UsageEnvironment() + u'\n' + UsageExitStatus();
}

}  // namespace tavrino::cli
