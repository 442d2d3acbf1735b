/*
 * Connects the View menu's items to the view state and shows the result. A choice goes into state_
 * first; then a show method reads it back and passes it to the panorama, the menu items and the
 * day summary, so restoring and choosing share one path. The constructor has to create the actions
 * before it restores their values. The summary's bar and label are made when first needed, and
 * heightChanged tells the window to fit its size again.
 */
#include "gui/view_menu.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

#include "gui/panorama_view.h"
#include "gui/zone_dialog.h"
#include "window/form1.h"

namespace tavrino::gui {
namespace {

// Our own format first, then PVGIS's two; the first row takes all three.
const QStringList& SkylineFilters() {
    static const QStringList filters = {
        QStringLiteral("Horizon profiles (*.txt *.csv *.json)"),
        QStringLiteral("Azimuth and elevation, a point a line (*.txt)"),
        QStringLiteral("PVGIS horizon table (*.csv)"),
        QStringLiteral("PVGIS horizon JSON (*.json)"),
        QStringLiteral("All files (*)"),
    };
    return filters;
}

}  // namespace

ViewMenu::ViewMenu(QMainWindow& window, PanoramaView& view, window::Form1& form,
                   platform::Runtime& runtime)
    : QObject(&window), window_(window), view_(view), form_(form), state_(runtime) {
    addActions();
    restoreChoices();
    connect(&view_, &PanoramaView::fileDropped, this, &ViewMenu::loadSkyline);
}

ViewMenu::~ViewMenu() = default;

void ViewMenu::addActions() {
    QMenu* mV = window_.menuBar()->addMenu(QStringLiteral("&View"));
    mV->setObjectName(QStringLiteral("mV"));
    mV->addAction(view_.gridAndLabelsAction());
    QAction* zone = mV->addAction(QStringLiteral("Time &Zone…"));
    zone->setObjectName(QStringLiteral("mVZone"));
    connect(zone, &QAction::triggered, this, &ViewMenu::chooseTimeZone);
    QAction* skyline = mV->addAction(QStringLiteral("&Horizon Profile…"));
    skyline->setObjectName(QStringLiteral("mVHorizon"));
    connect(skyline, &QAction::triggered, this, &ViewMenu::chooseSkyline);
    noSkyline_ = mV->addAction(QStringLiteral("&No Horizon Profile"));
    noSkyline_->setObjectName(QStringLiteral("mVNoHorizon"));
    // Nothing is loaded yet; showSkyline() enables the item once there is a profile to remove.
    noSkyline_->setEnabled(false);
    connect(noSkyline_, &QAction::triggered, this, &ViewMenu::clearSkyline);
    daySummary_ = mV->addAction(QStringLiteral("Day &Summary"));
    daySummary_->setObjectName(QStringLiteral("mVSummary"));
    daySummary_->setCheckable(true);
}

void ViewMenu::restoreChoices() {
    QAction* grid = view_.gridAndLabelsAction();
    grid->setChecked(state_.gridAndLabels());
    // Connected after setChecked(), so that restoring the tick does not write it straight back to
    // the settings.
    connect(grid, &QAction::toggled, this, [this](bool on) { state_.setGridAndLabels(on); });
    // Has to come before Day Summary is ticked: this ends in updateDaySummary(), which returns
    // early while the item is unticked but would otherwise use summary_, still null here.
    showTimeZone();
    daySummary_->setChecked(state_.daySummary());
    // The toggled signal is not connected yet, so the bar is set up by a direct call. Its
    // heightChanged goes out during construction, before the menu's creator can connect to it;
    // statusBarHeight() gives the height afterwards.
    showDaySummary(daySummary_->isChecked());
    connect(daySummary_, &QAction::toggled, this, [this](bool on) {
        state_.setDaySummary(on);
        showDaySummary(on);
    });
}

void ViewMenu::restoreSkyline() {
    state_.restoreSkyline();
    showSkyline();
}

void ViewMenu::chooseSkyline() {
    QFileDialog dialog(&window_, QStringLiteral("Horizon Profile"));
    dialog.setObjectName(QStringLiteral("skylineDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(SkylineFilters());
    // With a profile in use, the dialog opens in that file's folder.
    if (!state_.skyline().path().isEmpty()) {
        dialog.setDirectory(QFileInfo(state_.skyline().path()).absolutePath());
    }
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        loadSkyline(dialog.selectedFiles().front());
    }
}

// Shared by the file dialog and the panorama's fileDropped signal. When the state reports failure,
// nothing is redrawn and the view keeps what it had.
void ViewMenu::loadSkyline(const QString& path) {
    if (state_.loadSkyline(path)) {
        showSkyline();
    }
}

void ViewMenu::clearSkyline() {
    state_.clearSkyline();
    showSkyline();
}

// Also serves after clearing: a null profile goes to the view as it is and disables No Horizon
// Profile.
void ViewMenu::showSkyline() {
    view_.setSkyline(state_.skyline().profile());
    noSkyline_->setEnabled(state_.skyline().profile() != nullptr);
    updateDaySummary();
}

void ViewMenu::chooseTimeZone() {
    ZoneDialog dialog(state_.zoneName(), &window_);
    if (dialog.exec() == QDialog::Accepted) {
        useTimeZone(dialog.chosenName());
    }
}

void ViewMenu::useTimeZone(const QString& name) {
    // The state comes first, because showTimeZone() reads the zone back from it.
    state_.setTimeZone(name);
    showTimeZone();
}

void ViewMenu::showTimeZone() {
    view_.setZone(state_.zone());
    updateDaySummary();
}

int ViewMenu::statusBarHeight() const {
    // The status bar exists only once Day Summary has been ticked, so that the window of a
    // first start is laid out as it always was.
    const QStatusBar* bar = window_.findChild<QStatusBar*>();
    // findChild() looks without creating, whereas window_.statusBar() would make a bar just by
    // being asked.
    return bar && daySummary_->isChecked() ? bar->sizeHint().height() : 0;
}

void ViewMenu::showDaySummary(bool on) {
    if (on) {
        QStatusBar* bar = window_.statusBar();
        bar->setObjectName(QStringLiteral("daySummary"));
        bar->setSizeGripEnabled(false);
        // The label is made once and kept while the bar is hidden, so ticking the item again
        // reuses it. It must exist before updateDaySummary() runs below.
        if (summary_ == nullptr) {
            // A label rather than the bar's message: the summary with a profile takes two lines.
            summary_ = new QLabel(bar);
            summary_->setObjectName(QStringLiteral("daySummaryText"));
            bar->addWidget(summary_, 1);
        }
        bar->show();
        updateDaySummary();
    } else if (auto* bar = window_.findChild<QStatusBar*>()) {
        bar->hide();
    }
    // Sent for both directions, after the bar is shown or hidden, so that a slot calling
    // statusBarHeight() gets the new value.
    emit heightChanged();
}

void ViewMenu::pathsChanged() {
    updateDaySummary();
}

void ViewMenu::updateDaySummary() {
    // Unticked means no work and, before the first tick, no label to write to; past this check
    // summary_ is in use.
    if (daySummary_ == nullptr || !daySummary_->isChecked()) {
        return;
    }
    const QString& text = state_.daySummaryText(form_.drawnPaths());
    if (text == summary_->text()) {
        return;
    }
    // Line feeds are counted before and after the change: going from one line to two takes the
    // count from 0 to 1 and signals a new height, while new text with as many lines leaves the
    // window alone.
    const auto lines = summary_->text().count(u'\n');
    summary_->setText(text);
    if (summary_->text().count(u'\n') != lines) {
        // Brings the bar's layout up to date before the signal, so that listeners measure the new
        // text.
        window_.statusBar()->layout()->activate();
        emit heightChanged();  // the bar grew or shrank by a line
    }
}

}  // namespace tavrino::gui
