#pragma once

// The program's one window: the widgets and menus. The commands themselves live in
// window::Form1, the host services they need (boxes, pointer, event pumping) in QtRuntime.

#include <QMainWindow>
#include <memory>

#include "gui/qt_runtime.h"
#include "window/form_view.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QAction;

namespace tavrino::window {
class Form1;
}

namespace tavrino::gui {

class PanoramaView;
class ViewChoices;

class MainWindow : public QMainWindow, public window::FormView {
    Q_OBJECT
public:
    // programFolder overrides where the settings file is looked for (tests); empty means the
    // folder of the program's executable.
    explicit MainWindow(const QString& programFolder = QString(), QWidget* parent = nullptr);
    // The window on a runtime of the caller's (tests that answer the boxes themselves).
    explicit MainWindow(std::unique_ptr<QtRuntime> runtime, QWidget* parent = nullptr);
    ~MainWindow() override;

    window::Form1& form() { return *form_; }
    QtRuntime& runtime() { return *runtime_; }

    // FormView
    QString text(window::Field field) const override;
    void setText(window::Field field, const QString& text) override;
    bool isAnimChecked() const override;
    void picturesChanged() override;

signals:
    // Start-up has run (tests wait for it).
    void started();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createMenus();
    // Puts back the remembered View menu choices and remembers each change from now on.
    void restoreViewChoices();
    // View > Time Zone: asks for the zone, uses it and remembers it.
    void chooseTimeZone();
    // Reads times out in the zone of that name (empty: Universal Time). A name the system no
    // longer knows is Universal Time.
    void useTimeZone(const QString& name);
    // View > Day Summary: the status bar with the last path's day, shown only while ticked; the
    // window grows by its height and nothing else moves.
    void showDaySummary(bool on);
    void updateDaySummary();
    void fitSize();
    QLineEdit* field(window::Field field) const;

    std::unique_ptr<QtRuntime> runtime_;
    std::unique_ptr<window::Form1> form_;
    std::unique_ptr<ViewChoices> choices_;
    PanoramaView* Picture2_ = nullptr;
    QLineEdit* fields_[6] = {};
    QCheckBox* CheckAnim_ = nullptr;
    QPushButton* CommandDraw_ = nullptr;
    QAction* daySummary_ = nullptr;
    QString zoneName_;    // empty: Universal Time
    QString summaryKey_;  // the path and zone the day summary was found for
    bool shown_ = false;
};

}  // namespace tavrino::gui
