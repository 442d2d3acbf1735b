#include "window/form1.h"

#include "drawing/draw_graph.h"
#include "drawing/image_width.h"
#include "platform/defaults.h"
#include "platform/numbers.h"
#include "settings/ini_file.h"
#include "settings/ini_place.h"
#include "window/about.h"
#include "window/messages.h"
#include "window/new_image.h"
#include "window/save_image.h"
#include "window/save_options.h"
#include "window/startup.h"

namespace tavrino::window {

namespace {

// The width used when the settings file's is not one New would accept.
constexpr std::int16_t kFallbackWidth = platform::kDefaultImgWidth;

// The longest width text the box shows whole. A hand-edited file can hold a line of megabytes,
// and a box laying out that much text would keep start-up busy for minutes.
constexpr qsizetype kShownWidthLength = 40;

// The width text as the box shows it: trimmed, and cut with "..." when it is longer than that.
QString ShownWidth(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.size() <= kShownWidthLength) {
        return trimmed;
    }
    qsizetype cut = kShownWidthLength;
    if (trimmed.at(cut - 1).isHighSurrogate()) {
        --cut;  // never half a character
    }
    return trimmed.left(cut) + QStringLiteral("...");
}

}  // namespace

Form1::Form1(platform::Runtime& runtime, FormView& view) : runtime_(runtime), view_(view) {}

Form1::~Form1() = default;

void Form1::startUp() {
    if (started_) {
        return;
    }
    started_ = true;
    // The angle constants are compile-time constants of sky/ (Pi, Pi2, Rads).
    // The settings file's folder: the program's own, but for an installed program (see IniFolder).
    ProgPath_ = ProgPathFrom(settings::IniFolder(runtime_.programFolder()));
    const settings::IniValues ini = ReadSettingsAtStartup(runtime_, ProgPath_);

    const auto width = platform::ToInt16(platform::TextToNumber(ini.ImgWidth));
    const double LocationL = platform::TextToNumber(ini.LocationL);
    const double LocationB = platform::TextToNumber(ini.LocationB);

    view_.setText(Field::TextLocationL, platform::NumberToText(LocationL));
    view_.setText(Field::TextLocationB, platform::NumberToText(LocationB));
    const QDate today = runtime_.today();
    const QString twoDigits = QStringLiteral("00");
    view_.setText(Field::TextDate, platform::NumberToText(today.year()) +
                                       platform::NumberToText(today.month(), twoDigits) +
                                       platform::NumberToText(today.day(), twoDigits));
    view_.setText(Field::TextTime, platform::kDefaultTime.toString());
    view_.setText(Field::TextInterval, platform::kDefaultInterval.toString());
    view_.setText(Field::TextDuration, platform::kDefaultDuration.toString());

    // New's rule: a hand-edited width outside it (2 to 599 makes a useless image, 32767 one of
    // 556 MB that common viewers refuse, and New would then offer a width it refuses itself) is
    // replaced. A missing key has had its box already: no second one about the same width.
    const bool allowed =
        width && *width >= drawing::kMinImgWidth && *width <= drawing::kMaxImgWidth;
    panorama_.ImgWidth = allowed ? *width : kFallbackWidth;
    if (!allowed && !ini.ImgWidth.isEmpty()) {
        ShowError(runtime_,
                  QStringLiteral("The image width \"%1\" in %2 is not from %3 to %4 pixels.")
                          .arg(ShownWidth(ini.ImgWidth), settings::IniPath(ProgPath_))
                          .arg(drawing::kMinImgWidth)
                          .arg(drawing::kMaxImgWidth) +
                      platform::kCrLf +
                      QStringLiteral("The width %1 is used instead.").arg(kFallbackWidth));
    }
    if (!panorama_.ClearImages()) {
        // Only a machine short of memory gets here.
        ShowError(runtime_, QStringLiteral("Cannot make an image %1 pixels wide: there is not "
                                           "enough memory. The width %2 is used instead.")
                                .arg(panorama_.ImgWidth)
                                .arg(kFallbackWidth));
        panorama_.ImgWidth = kFallbackWidth;
        panorama_.ClearImages();
    }
    view_.picturesChanged();
}

void Form1::newImage() {
    NewImage(runtime_, panorama_);
    view_.picturesChanged();
}

void Form1::drawGraph() {
    // Each nested drawing holds a few kilobytes of stack until it ends; some thousands of key
    // repeats would exhaust it. A hundred is far more than anyone watches at once.
    if (drawingsUnderWay_ >= kMaxDrawingsUnderWay) {
        runtime_.beep();
        return;
    }
    ++drawingsUnderWay_;
    struct Ended {
        int& count;
        ~Ended() { --count; }
    } ended{drawingsUnderWay_};

    drawing::DrawInputs inputs;
    inputs.TextLocationL = view_.text(Field::TextLocationL);
    inputs.TextLocationB = view_.text(Field::TextLocationB);
    inputs.TextDate = view_.text(Field::TextDate);
    inputs.TextTime = view_.text(Field::TextTime);
    inputs.TextInterval = view_.text(Field::TextInterval);
    inputs.TextDuration = view_.text(Field::TextDuration);
    inputs.CheckAnim = [this] { return view_.isAnimChecked(); };
    inputs.WriteBack = [this](Field field, const QString& text) { view_.setText(field, text); };
    const drawing::DrawResult result = drawing::DrawGraph(inputs, panorama_, runtime_, &drawn_);
    if (result.outcome == drawing::DrawOutcome::Rejected) {
        ShowTryAgain(runtime_, result.errors);
    }
    view_.picturesChanged();
}

void Form1::saveImage() {
    SaveImage(runtime_, panorama_.Picture1);
}

void Form1::saveOptions() {
    SaveOptions(runtime_, ProgPath_, panorama_.ImgWidth, view_);
}

void Form1::about() {
    About(runtime_);
}

void Form1::exitProgram() {
    runtime_.end();
}

}  // namespace tavrino::window
