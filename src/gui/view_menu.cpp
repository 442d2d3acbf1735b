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
#include "gui/view_choices.h"
#include "gui/zone_dialog.h"
#include "platform/time_zone.h"
#include "window/day_summary.h"
#include "window/form1.h"
#include "window/messages.h"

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
    : QObject(&window), window_(window), view_(view), form_(form), runtime_(runtime) {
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
    noSkyline_->setEnabled(false);
    connect(noSkyline_, &QAction::triggered, this, &ViewMenu::clearSkyline);
    daySummary_ = mV->addAction(QStringLiteral("Day &Summary"));
    daySummary_->setObjectName(QStringLiteral("mVSummary"));
    daySummary_->setCheckable(true);
}

void ViewMenu::restoreChoices() {
    choices_ = std::make_unique<ViewChoices>();
    QAction* grid = view_.gridAndLabelsAction();
    grid->setChecked(choices_->gridAndLabels());
    connect(grid, &QAction::toggled, this,
            [this](bool on) { remember(choices_->setGridAndLabels(on)); });
    useTimeZone(choices_->timeZone());
    daySummary_->setChecked(choices_->daySummary());
    showDaySummary(daySummary_->isChecked());
    connect(daySummary_, &QAction::toggled, this, [this](bool on) {
        remember(choices_->setDaySummary(on));
        showDaySummary(on);
    });
}

void ViewMenu::remember(const ViewChoices::Failure& failure) {
    if (failure) {
        window::ShowError(runtime_, *failure);
    }
}

void ViewMenu::restoreSkyline() {
    const QString path = choices_->horizonProfile();
    if (path.isEmpty()) {
        return;
    }
    if (!skyline_.restore(runtime_, path)) {
        remember(choices_->setHorizonProfile(QString()));
    }
    showSkyline();
}

void ViewMenu::chooseSkyline() {
    QFileDialog dialog(&window_, QStringLiteral("Horizon Profile"));
    dialog.setObjectName(QStringLiteral("skylineDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(SkylineFilters());
    if (!skyline_.path().isEmpty()) {
        dialog.setDirectory(QFileInfo(skyline_.path()).absolutePath());
    }
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        loadSkyline(dialog.selectedFiles().front());
    }
}

void ViewMenu::loadSkyline(const QString& path) {
    // An absolute path, so that the remembered one still finds the file from another folder.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (skyline_.load(runtime_, absolute)) {
        ++skylineLoads_;  // a file read again may hold another skyline
        remember(choices_->setHorizonProfile(absolute));
        showSkyline();
    }
}

void ViewMenu::clearSkyline() {
    skyline_.clear();
    remember(choices_->setHorizonProfile(QString()));
    showSkyline();
}

void ViewMenu::showSkyline() {
    view_.setSkyline(skyline_.profile());
    noSkyline_->setEnabled(skyline_.profile() != nullptr);
    updateDaySummary();
}

void ViewMenu::chooseTimeZone() {
    ZoneDialog dialog(zoneName_, &window_);
    if (dialog.exec() == QDialog::Accepted) {
        useTimeZone(dialog.chosenName());
        remember(choices_->setTimeZone(zoneName_));
    }
}

void ViewMenu::useTimeZone(const QString& name) {
    window::ReadoutZone zone;
    if (!name.isEmpty()) {
        zone = platform::TimeZoneNamed(name);
    }
    zoneName_ = zone ? name : QString();
    view_.setZone(zone);
    updateDaySummary();
}

int ViewMenu::statusBarHeight() const {
    // The status bar exists only once Day Summary has been ticked, so that the window of a
    // first start is laid out as it always was.
    const QStatusBar* bar = window_.findChild<QStatusBar*>();
    return bar && daySummary_->isChecked() ? bar->sizeHint().height() : 0;
}

void ViewMenu::showDaySummary(bool on) {
    if (on) {
        QStatusBar* bar = window_.statusBar();
        bar->setObjectName(QStringLiteral("daySummary"));
        bar->setSizeGripEnabled(false);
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
    emit heightChanged();
}

void ViewMenu::pathsChanged() {
    updateDaySummary();
}

void ViewMenu::updateDaySummary() {
    if (daySummary_ == nullptr || !daySummary_->isChecked()) {
        return;
    }
    // Found again only for another path, zone or profile, not at every disc of a drawing.
    const auto& paths = form_.drawnPaths().paths();
    const QString key =
        paths.empty() ? QString()
                      : QStringLiteral("%1 %2 %3")
                            .arg(QString::number(paths.back().header.id), zoneName_,
                                 skyline_.profile() ? QString::number(skylineLoads_) : QString());
    if (key == summaryKey_ && !summary_->text().isEmpty()) {
        return;
    }
    summaryKey_ = key;
    const auto lines = summary_->text().count(u'\n');
    summary_->setText(paths.empty()
                          ? QStringLiteral("No path drawn yet")
                          : window::DaySummaryText(paths.back(), view_.zone(), skyline_.profile()));
    if (summary_->text().count(u'\n') != lines) {
        window_.statusBar()->layout()->activate();
        emit heightChanged();  // the bar grew or shrank by a line
    }
}

}  // namespace tavrino::gui
