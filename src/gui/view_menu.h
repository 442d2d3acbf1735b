#pragma once

// The View menu: Grid and Labels, Time Zone, Horizon Profile, No Horizon Profile and Day Summary,
// what each does to the shown panorama and the status bar, and the choices remembered between
// starts. Nothing here touches the kept images or the settings file.

#include <QObject>
#include <QString>
#include <memory>

#include "gui/view_choices.h"
#include "window/panorama_readout.h"
#include "window/skyline_choice.h"

class QAction;
class QLabel;
class QMainWindow;

namespace tavrino::platform {
class Runtime;
}
namespace tavrino::window {
class Form1;
}

namespace tavrino::gui {

class PanoramaView;

class ViewMenu : public QObject {
    Q_OBJECT
public:
    // Adds the menu to the window's menu bar, its items as they were chosen at the last run. The
    // window, the view, the form and the runtime outlive the menu.
    ViewMenu(QMainWindow& window, PanoramaView& view, window::Form1& form,
             platform::Runtime& runtime);
    ~ViewMenu() override;

    // Loads the horizon profile remembered from the last run. Run once the window has appeared,
    // so that a box about a file gone since shows over it; a profile that cannot be loaded is
    // forgotten.
    void restoreSkyline();

    // Reads a horizon profile file and shows it (View > Horizon Profile, a file dropped on the
    // panorama); a file that cannot be used gets one box, and the profile shown before stays.
    void loadSkyline(const QString& path);
    const window::SkylineChoice& skyline() const { return skyline_; }

    // The paths changed: the day summary follows the last one.
    void pathsChanged();

    // The height the status bar adds below the window's client area: none unless Day Summary is
    // ticked.
    int statusBarHeight() const;

signals:
    // The status bar came or went: the window fits its size.
    void heightChanged();

private:
    void addActions();
    void restoreChoices();
    // A choice written to view.conf: the first failure of the run gets one box.
    void remember(const ViewChoices::Failure& failure);
    // View > Horizon Profile: asks for a file and loads it.
    void chooseSkyline();
    void clearSkyline();
    void showSkyline();
    // View > Time Zone: asks for the zone, uses it and remembers it.
    void chooseTimeZone();
    // Reads times out in the zone of that name (empty: Universal Time). A name the system no
    // longer knows is Universal Time.
    void useTimeZone(const QString& name);
    // View > Day Summary: the status bar with the last path's day, shown only while ticked; the
    // window grows by its height and nothing else moves.
    void showDaySummary(bool on);
    void updateDaySummary();

    QMainWindow& window_;
    PanoramaView& view_;
    window::Form1& form_;
    platform::Runtime& runtime_;
    std::unique_ptr<ViewChoices> choices_;
    window::SkylineChoice skyline_;
    QAction* noSkyline_ = nullptr;
    QAction* daySummary_ = nullptr;
    QLabel* summary_ = nullptr;  // in the status bar: a line, two with a profile
    QString zoneName_;           // empty: Universal Time
    QString summaryKey_;         // the path, zone and profile the day summary was found for
    int skylineLoads_ = 0;
};

}  // namespace tavrino::gui
