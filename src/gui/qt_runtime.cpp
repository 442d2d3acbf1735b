/*
 * Carries out host calls with Qt widgets. attach() supplies the widget that owns the boxes and
 * shows the cursor, and the one pumpEvents() repaints; both are held as QPointer, so they read as
 * null once destroyed. Boxes and waits run nested event loops, so other slots can run before these
 * calls return. After end() has set its flag, pumpEvents() returns at once.
 */
#include "gui/qt_runtime.h"

#include <QApplication>
#include <QEventLoop>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>

#include "gui/save_dialog.h"

namespace tavrino::gui {

using platform::kCrLf;

namespace {

// Works on a copy with one line feed in place of each kCrLf, so the caller's prompt keeps its own
// line ends.
QString ForDisplay(const QString& text) {
    QString shown = text;
    shown.replace(kCrLf, QStringLiteral("\n"));
    return shown;
}

}  // namespace

QtRuntime::QtRuntime(const QString& programFolder) : programFolder_(programFolder) {
    clock_.start();
}

void QtRuntime::attach(QWidget* window, QWidget* shownPicture) {
    window_ = window;
    shownPicture_ = shownPicture;
}

platform::Answer QtRuntime::messageBox(const QString& prompt, platform::Icon icon,
                                       platform::Buttons buttons, const QString& title) {
    using platform::Answer;
    // Indexed by the value of platform::Icon, so the order here has to match that enum's, and an
    // icon added there needs an entry here.
    static constexpr QMessageBox::Icon kIcons[] = {QMessageBox::NoIcon, QMessageBox::Critical,
                                                   QMessageBox::Question, QMessageBox::Information};
    const bool yesNo = buttons == platform::Buttons::YesNo;
    QMessageBox box(kIcons[static_cast<int>(icon)], title, ForDisplay(prompt),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, window_);
    box.setObjectName(QStringLiteral("messageBox"));
    // Left to itself, Qt guesses the format and would render a prompt that looks like HTML as
    // markup.
    box.setTextFormat(Qt::PlainText);
    const int answer = box.exec();
    if (yesNo) {
        // Anything but Yes counts as No, closing the box with Escape included.
        return answer == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
    return Answer::Ok;
}

QString QtRuntime::inputBox(const QString& prompt, const QString& title,
                            const QString& defaultText) {
    QInputDialog dialog(window_);
    dialog.setObjectName(QStringLiteral("inputBox"));
    dialog.setWindowTitle(title);
    dialog.setLabelText(ForDisplay(prompt));
    dialog.setTextValue(defaultText);
    if (dialog.exec() != QDialog::Accepted) {
        return QString();
    }
    return dialog.textValue();
}

QString QtRuntime::showSave(const platform::SaveDialogRequest& request) {
    return ShowSaveDialog(window_, request);
}

void QtRuntime::beep() {
    QApplication::beep();
}

void QtRuntime::setMousePointer(platform::Pointer pointer) {
    pointer_ = pointer;
    // The pointer is already recorded, so mousePointer() reports it even without a window.
    if (!window_) {
        return;
    }
    if (pointer == platform::Pointer::Busy) {
        window_->setCursor(Qt::WaitCursor);
    } else {
        window_->unsetCursor();
    }
}

void QtRuntime::pumpEvents(std::chrono::milliseconds atMost) {
    if (ending_) {
        return;
    }
    // Show the newest disc, then let every event run until the time is up. The loop sleeps in
    // the system's event wait; an Exit inside it ends this loop too.
    if (shownPicture_) {
        shownPicture_->update();
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(atMost);
    loop.exec();
}

double QtRuntime::monotonicSeconds() const {
    return static_cast<double>(clock_.nsecsElapsed()) / 1e9;
}

QString QtRuntime::programFolder() const {
    return programFolder_.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder_;
}

QDate QtRuntime::today() const {
    return QDate::currentDate();
}

void QtRuntime::end() {
    if (ending_) {
        return;
    }
    // Set before the exit, so that code resumed by the ending loops finds isEnding() true.
    ending_ = true;
    // Leaves every running event loop, the waits of animated drawings included.
    QCoreApplication::exit(0);
}

}  // namespace tavrino::gui
