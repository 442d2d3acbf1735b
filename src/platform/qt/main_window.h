#pragma once

// The program's one window: the widgets, menus and dialogs, and the host services the commands
// need (boxes, pointer, event pumping). The commands themselves live in window::Form1.

#include <QElapsedTimer>
#include <QMainWindow>
#include <memory>

#include "platform/runtime.h"
#include "window/form_view.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tavrino::window {
class Form1;
}

namespace tavrino::platform::qt {

class PanoramaView;

class MainWindow : public QMainWindow, public Runtime, public window::FormView {
    Q_OBJECT
public:
    // programFolder overrides where the settings file is looked for (tests); empty means the
    // folder of the program's executable.
    explicit MainWindow(const QString& programFolder = QString(), QWidget* parent = nullptr);
    ~MainWindow() override;

    window::Form1& form() { return *form_; }

    // Runtime
    int messageBox(const QString& prompt, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    QString showSave(const SaveDialogRequest& request) override;
    void beep() override;
    int mousePointer() const override { return pointer_; }
    void setMousePointer(int pointer) override;
    void pumpEvents(std::chrono::milliseconds atMost) override;
    double monotonicSeconds() const override;
    QString programFolder() const override;
    QDate today() const override;
    void end() override;
    bool isEnding() const override { return ending_; }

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
    QLineEdit* field(window::Field field) const;

    QString programFolder_;
    std::unique_ptr<window::Form1> form_;
    PanoramaView* Picture2_ = nullptr;
    QLineEdit* fields_[6] = {};
    QCheckBox* CheckAnim_ = nullptr;
    QPushButton* CommandDraw_ = nullptr;
    QElapsedTimer clock_;
    int pointer_ = kPointerDefault;
    bool ending_ = false;
    bool shown_ = false;
};

}  // namespace tavrino::platform::qt
