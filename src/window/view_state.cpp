/*
 * Holds the current view choices and passes each change on to the stored ones. A setter changes
 * the state in memory first and then stores it, so a failed write costs only the remembering, not
 * the choice itself. The summary text is cached under a key made of what it depends on.
 */
#include "window/view_state.h"

#include <QFileInfo>

#include "platform/time_zone.h"
#include "window/day_summary.h"
#include "window/messages.h"

namespace tavrino::window {

// The members read from choices_ here rely on it being declared before them in the class.
ViewState::ViewState(platform::Runtime& runtime)
    : runtime_(runtime),
      gridAndLabels_(choices_.gridAndLabels()),
      daySummary_(choices_.daySummary()) {
    const QString name = choices_.timeZone();
    if (!name.isEmpty()) {
        zone_ = platform::TimeZoneNamed(name);
    }
    // An unknown name leaves both the zone and its name empty; the stored name is not rewritten
    // here, unlike in setTimeZone.
    zoneName_ = zone_ ? name : QString();
}

void ViewState::setGridAndLabels(bool on) {
    gridAndLabels_ = on;
    remember(choices_.setGridAndLabels(on));
}

void ViewState::setTimeZone(const QString& name) {
    zone_ = name.isEmpty() ? ReadoutZone() : platform::TimeZoneNamed(name);
    zoneName_ = zone_ ? name : QString();
    remember(choices_.setTimeZone(zoneName_));
}

bool ViewState::loadSkyline(const QString& path) {
    // An absolute path, so that the remembered one still finds the file from another folder.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!skyline_.load(runtime_, absolute)) {
        return false;
    }
    // Counted even for the same path, so that reloading an edited file changes the summary's key.
    ++skylineLoads_;
    remember(choices_.setHorizonProfile(absolute));
    return true;
}

void ViewState::clearSkyline() {
    skyline_.clear();
    remember(choices_.setHorizonProfile(QString()));
}

void ViewState::restoreSkyline() {
    const QString path = choices_.horizonProfile();
    if (path.isEmpty()) {
        return;
    }
    if (skyline_.restore(runtime_, path)) {
        ++skylineLoads_;
    } else {
        // The stored path is emptied so that the next start does not raise the same box again.
        remember(choices_.setHorizonProfile(QString()));
    }
}

void ViewState::setDaySummary(bool on) {
    daySummary_ = on;
    remember(choices_.setDaySummary(on));
}

const QString& ViewState::daySummaryText(const DrawnPaths& drawn) {
    const auto& paths = drawn.paths();
    // Path 3 in Europe/Vienna with the second skyline loaded gives "3 Europe/Vienna 2"; without a
    // skyline the last part is empty.
    const QString key =
        paths.empty() ? QString()
                      : QStringLiteral("%1 %2 %3")
                            .arg(QString::number(paths.back().header.id), zoneName_,
                                 skyline_.profile() ? QString::number(skylineLoads_) : QString());
    // With no path the key equals the initial empty summaryKey_, so the test for an empty summary
    // is what fills in the text on the first call.
    if (key != summaryKey_ || summary_.isEmpty()) {
        summaryKey_ = key;
        summary_ = paths.empty() ? QStringLiteral("No path drawn yet")
                                 : DaySummaryText(paths.back(), zone_, skyline_.profile());
    }
    return summary_;
}

void ViewState::remember(const ViewChoices::Failure& failure) {
    if (failure) {
        ShowError(runtime_, *failure);
    }
}

}  // namespace tavrino::window
