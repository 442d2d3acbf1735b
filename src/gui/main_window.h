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
class ViewMenu;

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
    ViewMenu& viewMenu() { return *viewMenu_; }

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
    void fitSize();
    QLineEdit* field(window::Field field) const;

    std::unique_ptr<QtRuntime> runtime_;
    std::unique_ptr<window::Form1> form_;
    PanoramaView* Picture2_ = nullptr;
    QLineEdit* fields_[6] = {};
    QCheckBox* CheckAnim_ = nullptr;
    QPushButton* CommandDraw_ = nullptr;
    ViewMenu* viewMenu_ = nullptr;
    bool shown_ = false;
};

}  // namespace tavrino::gui
