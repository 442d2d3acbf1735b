#pragma once

// The View menu's state apart from its widgets: Grid and Labels, the zone the hours are read in,
// the skyline in use, Day Summary and the summary's text. Each choice is remembered in view.conf
// (ViewChoices) as it is made; the first that cannot be written gets one box. The menu of the
// window (gui/view_menu) only wires its items to this and shows what it holds.

#include <QString>

#include "platform/runtime.h"
#include "window/drawn_paths.h"
#include "window/panorama_readout.h"
#include "window/skyline_choice.h"
#include "window/view_choices.h"

namespace tavrino::window {

class ViewState {
public:
    // The choices of the last run, read from view.conf. The runtime outlives the state.
    explicit ViewState(platform::Runtime& runtime);

    // View > Grid and Labels.
    bool gridAndLabels() const { return gridAndLabels_; }
    void setGridAndLabels(bool on);

    // View > Time Zone: the zone's name (empty: Universal Time) and the zone itself. A name the
    // system no longer knows is Universal Time.
    const QString& zoneName() const { return zoneName_; }
    const ReadoutZone& zone() const { return zone_; }
    void setTimeZone(const QString& name);

    // View > Horizon Profile: reads the file and uses its skyline (SkylineChoice::load), and
    // remembers its absolute path; true when it is the one in use. A file that cannot be used
    // gets one box, and the skyline before stays.
    bool loadSkyline(const QString& path);
    // View > No Horizon Profile.
    void clearSkyline();
    // The skyline remembered from the last run, once the window has appeared; one that cannot
    // be loaded is forgotten.
    void restoreSkyline();
    const SkylineChoice& skyline() const { return skyline_; }

    // View > Day Summary.
    bool daySummary() const { return daySummary_; }
    void setDaySummary(bool on);

    // The summary's text for the last path drawn (DaySummaryText), in the zone and over the
    // skyline in use; "No path drawn yet" before the first. Found again only for another path,
    // zone or skyline, not at every disc of a drawing.
    const QString& daySummaryText(const DrawnPaths& paths);

private:
    // The first failure of the run to write view.conf gets one box.
    void remember(const ViewChoices::Failure& failure);

    platform::Runtime& runtime_;
    ViewChoices choices_;
    SkylineChoice skyline_;
    bool gridAndLabels_ = false;
    bool daySummary_ = false;
    QString zoneName_;
    ReadoutZone zone_;
    int skylineLoads_ = 0;  // a file read again may hold another skyline
    QString summaryKey_;    // the path, zone and skyline the summary was found for
    QString summary_;
};

}  // namespace tavrino::window
