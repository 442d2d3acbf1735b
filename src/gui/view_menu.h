#pragma once

// The View menu: Grid and Labels, Time Zone, Horizon Profile, No Horizon Profile and Day Summary.
// Its items are wired here to the view's state (window::ViewState), which holds and remembers
// the choices; this shows what the state holds on the panorama and in the status bar. Nothing
// here touches the kept images or the settings file.

#include <QObject>
#include <QString>

#include "window/view_state.h"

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
    // so that a box about a file gone since shows over it.
    void restoreSkyline();

    // Reads a horizon profile file and shows it (View > Horizon Profile, a file dropped on the
    // panorama); a file that cannot be used gets one box, and the profile shown before stays.
    void loadSkyline(const QString& path);
    const window::SkylineChoice& skyline() const { return state_.skyline(); }
    const window::ViewState& state() const { return state_; }

    // Reads times out in the zone of that name from now on (empty: Universal Time), as View >
    // Time Zone does once a zone is chosen, and remembers it.
    void useTimeZone(const QString& name);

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
    // View > Horizon Profile: asks for a file and loads it.
    void chooseSkyline();
    void clearSkyline();
    void showSkyline();
    // View > Time Zone: asks for the zone and uses it.
    void chooseTimeZone();
    void showTimeZone();
    // View > Day Summary: the status bar with the last path's day, shown only while ticked; the
    // window grows by its height and nothing else moves.
    void showDaySummary(bool on);
    void updateDaySummary();

    QMainWindow& window_;
    PanoramaView& view_;
    window::Form1& form_;
    window::ViewState state_;
    QAction* noSkyline_ = nullptr;
    QAction* daySummary_ = nullptr;
    QLabel* summary_ = nullptr;  // in the status bar: a line, two with a profile
};

}  // namespace tavrino::gui
