/*
 * Builds the window's controls and menus in code and joins them to window::Form1: the Draw button
 * and the menu items call into the form, and the form calls back through the overrides below for
 * texts, boxes, waits and repaints. Construction runs in a fixed order, because the controls need
 * the form and the View menu needs the picture control. Start-up is put off until the window is
 * first shown. A command that waits does so in pumpEvents, whose nested event loop lets other
 * events run meanwhile; end() raises ending_ and leaves such loops, after which pumpEvents returns
 * at once.
 */
#include "platform/qt/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "platform/qt/panorama_view.h"
#include "platform/qt/save_dialog.h"
#include "platform/qt/sun_icon.h"
#include "window/form1.h"

namespace tavrino::platform::qt {

namespace {

using window::Field;

// The area below the menu bar, in pixels; the constructor adds the menu bar's height to get the
// window's own.
constexpr int kClientWidth = 618;
constexpr int kClientHeight = 393;

// Prompts arrive with their lines joined by CR LF; Qt's labels break at a plain line feed, so each
// pair becomes one.
QString forDisplay(const QString& text) {
    QString shown = text;
    shown.replace(kCrLf, QStringLiteral("\n"));
    return shown;
}

}  // namespace

MainWindow::MainWindow(const QString& programFolder, QWidget* parent)
    : QMainWindow(parent), programFolder_(programFolder) {
    // Started before the form exists, so that monotonicSeconds() already has a valid start if the
    // form asks for it.
    clock_.start();
    setWindowTitle(QStringLiteral("Tavrino"));
    setWindowIcon(sunIcon());
    // A fixed border with the close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The form takes this object both as its host and as its view. Its constructor runs before
    // createControls(), while the control pointers are still null, so it must not read or set
    // fields, nor report changed pictures.
    form_ = std::make_unique<window::Form1>(*this, *this);
    createControls();
    createMenus();
    // Only after createMenus(), since the menu bar's size hint depends on the menus in it.
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    // Centres on the part of the screen that panels and task bars leave free. Without a primary
    // screen the position is left to the window system.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

// Defined here, where Form1 is a complete type, as unique_ptr needs for deleting it. form_ is
// destroyed before QWidget's destructor deletes the child widgets, so their destructors must not
// reach into the form.
MainWindow::~MainWindow() = default;

// Every widget gets a parent here, which owns it; the members keep plain pointers that are never
// deleted by hand.
void MainWindow::createControls() {
    auto* client = new QWidget(this);
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);

    Picture2_ = new PanoramaView(form_->display(), form_->drawnPaths(), client);
    Picture2_->setObjectName(QStringLiteral("Picture2"));
    Picture2_->setGeometry(8, 8, 600, 300);
    Picture2_->setToolTip(QStringLiteral("reduced size image"));
    // The view is handed the address of a surface inside the form, so that surface must stay where
    // it is for as long as the view paints.
    Picture2_->setSurface(&form_->panorama().Picture2);

    auto* Frame1 = new QGroupBox(client);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(8, 320, 601, 65);
    // The rows are laid out in pixels for a small dialog font; keep their captions inside them.
    QFont small = Frame1->font();
    // Set on the frame, this size passes down to the edits, the check box and the button; the row
    // labels get the smaller one explicitly.
    small.setPixelSize(11);
    Frame1->setFont(small);
    QFont captions = small;
    captions.setPixelSize(10);

    struct Row {
        const char* label;
        const char* labelName;
        int labelX, y;
        Field field;
        const char* name;
        int x, width;
        const char* tip;
        int maxLength;
    };
    // One row per input field. y is the top of the edit, with its label 2 pixels lower; a
    // maxLength of 0 leaves Qt's own limit in place.
    const Row rows[] = {
        {"Loc. Long.:", "Label3", 8, 16, Field::TextLocationL, "TextLocationL", 64, 49,
         "location longitude (decimal, E=+)", 0},
        {"Loc. Lat.:", "Label4", 8, 40, Field::TextLocationB, "TextLocationB", 64, 49,
         "location latitude (decimal, N=+)", 0},
        {"Date:", "Label6", 136, 16, Field::TextDate, "TextDate", 168, 65, "date (jjjjmmdd)", 8},
        {"Time:", "Label5", 136, 40, Field::TextTime, "TextTime", 168, 65, "starttime UT (hhmm)",
         4},
        {"Interval:", "Label1", 256, 16, Field::TextInterval, "TextInterval", 304, 49,
         "interval in hours (decimal)", 0},
        {"Duration:", "Label2", 256, 40, Field::TextDuration, "TextDuration", 304, 49,
         "duration in hours (decimal)", 0},
    };
    for (const Row& row : rows) {
        auto* label = new QLabel(QString::fromLatin1(row.label), Frame1);
        label->setFont(captions);
        label->setObjectName(QString::fromLatin1(row.labelName));
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->move(row.labelX, row.y + 2);
        label->adjustSize();
        auto* edit = new QLineEdit(Frame1);
        edit->setObjectName(QString::fromLatin1(row.name));
        edit->setGeometry(row.x, row.y, row.width, 19);
        edit->setToolTip(QString::fromLatin1(row.tip));
        if (row.maxLength > 0) {
            edit->setMaxLength(row.maxLength);
        }
        // The enum's value is the index, so each Field must lie in 0 to 5 and have a row above;
        // field() checks neither.
        fields_[static_cast<int>(row.field)] = edit;
    }

    CheckAnim_ = new QCheckBox(QStringLiteral("Animated"), Frame1);
    CheckAnim_->setObjectName(QStringLiteral("CheckAnim"));
    CheckAnim_->setGeometry(376, 16, 73, 17);
    CheckAnim_->setLayoutDirection(Qt::RightToLeft);  // the box at the right of its caption
    CheckAnim_->setToolTip(QStringLiteral("animated drawing"));

    CommandDraw_ = new QPushButton(QStringLiteral("Draw!"), Frame1);
    CommandDraw_->setObjectName(QStringLiteral("CommandDraw"));
    CommandDraw_->setGeometry(480, 16, 113, 27);
    CommandDraw_->setToolTip(QStringLiteral("draw the graph"));
    connect(CommandDraw_, &QPushButton::clicked, this, [this] { form_->drawGraph(); });

    // The reduced image first, then the fields column by column.
    QWidget* order[] = {Picture2_,
                        field(Field::TextLocationL),
                        field(Field::TextLocationB),
                        field(Field::TextDate),
                        field(Field::TextTime),
                        field(Field::TextInterval),
                        field(Field::TextDuration),
                        CheckAnim_,
                        CommandDraw_};
    // Links neighbours pairwise: nine widgets make eight links, and stopping at i + 1 keeps
    // order[i + 1] inside the array.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }
}

void MainWindow::createMenus() {
    QMenu* mF = menuBar()->addMenu(QStringLiteral("&File"));
    mF->setObjectName(QStringLiteral("mF"));
    // Adds one item whose trigger calls a member function of Form1. The inner lambda copies
    // handler, because add's own parameters are gone by the time the item is chosen.
    auto add = [this](QMenu* menu, const char* name, const char* caption, QKeySequence shortcut,
                      void (window::Form1::*handler)()) {
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, [this, handler] { (form_.get()->*handler)(); });
        return action;
    };
    add(mF, "mFNew", "&New ...", QKeySequence(Qt::CTRL | Qt::Key_N), &window::Form1::newImage);
    add(mF, "mFDraw", "&Draw the graph", QKeySequence(Qt::CTRL | Qt::Key_D),
        &window::Form1::drawGraph);
    add(mF, "mFSave", "Save Image &As ...", QKeySequence(Qt::CTRL | Qt::Key_S),
        &window::Form1::saveImage);
    mF->addSeparator()->setObjectName(QStringLiteral("mF1"));
    add(mF, "mFSaveOptions", "&Save Options ...", QKeySequence(), &window::Form1::saveOptions);
    mF->addSeparator()->setObjectName(QStringLiteral("mF2"));
    add(mF, "mFExit", "E&xit", QKeySequence(), &window::Form1::exitProgram);

    QMenu* mV = menuBar()->addMenu(QStringLiteral("&View"));
    mV->setObjectName(QStringLiteral("mV"));
    // The view owns this action and its state; the menu merely shows it, so Picture2_ must exist
    // by now.
    mV->addAction(Picture2_->gridAndLabelsAction());

    QMenu* mH = menuBar()->addMenu(QStringLiteral("&Help"));
    mH->setObjectName(QStringLiteral("mH"));
    add(mH, "mHAbout", "&About", QKeySequence(Qt::SHIFT | Qt::Key_F1), &window::Form1::about);
}

QLineEdit* MainWindow::field(Field which) const {
    return fields_[static_cast<int>(which)];
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A window can be shown again after being hidden; the flag keeps start-up to the first time.
    if (!shown_) {
        shown_ = true;
        // Start-up runs right after the window has appeared, so its boxes show over it.
        QTimer::singleShot(0, this, [this] {
            // started() follows only once startUp() has returned, thus after any modal box it
            // opens has been closed.
            form_->startUp();
            emit started();
        });
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing ends the program like Exit, also while an animated drawing waits: the drawing
    // sees the end after its wait and draws nothing more.
    end();
    event->accept();
}

// style combines an icon with a button set in its lowest three bits. An icon part matching none of
// the cases shows no icon, and a button set other than Yes/No shows OK alone.
int MainWindow::messageBox(const QString& prompt, int style, const QString& title) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (style & (kStyleCritical | kStyleQuestion | kStyleInformation)) {
        case kStyleCritical:
            icon = QMessageBox::Critical;
            break;
        case kStyleQuestion:
            icon = QMessageBox::Question;
            break;
        case kStyleInformation:
            icon = QMessageBox::Information;
            break;
        default:
            break;
    }
    const bool yesNo = (style & 7) == kStyleYesNo;
    QMessageBox box(icon, title, forDisplay(prompt),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("messageBox"));
    // Keeps Qt from reading a prompt that happens to contain tags as rich text.
    box.setTextFormat(Qt::PlainText);
    const int answer = box.exec();
    if (yesNo) {
        // Whatever closes a Yes/No box other than Yes counts as No.
        return answer == QMessageBox::Yes ? kAnswerYes : kAnswerNo;
    }
    return kAnswerOk;
}

QString MainWindow::inputBox(const QString& prompt, const QString& title,
                             const QString& defaultText) {
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("inputBox"));
    dialog.setWindowTitle(title);
    dialog.setLabelText(forDisplay(prompt));
    dialog.setTextValue(defaultText);
    if (dialog.exec() != QDialog::Accepted) {
        // Confirming an empty field also gives an empty string, so a caller testing isEmpty()
        // cannot tell that from Cancel.
        return QString();
    }
    return dialog.textValue();
}

QString MainWindow::showSave(const SaveDialogRequest& request) {
    return showSaveDialog(this, request);
}

void MainWindow::beep() {
    QApplication::beep();
}

// The value is kept as given for mousePointer() to return, even though every value but
// kPointerBusy shows the same default cursor.
void MainWindow::setMousePointer(int pointer) {
    pointer_ = pointer;
    if (pointer == kPointerBusy) {
        setCursor(Qt::WaitCursor);
    } else {
        unsetCursor();
    }
}

// Events handled in this loop may start another command, or another pumpEvents, before the first
// returns; callers must expect their state to have changed and check isEnding() afterwards.
void MainWindow::pumpEvents(std::chrono::milliseconds atMost) {
    if (ending_) {
        return;
    }
    // Show the newest disc, then let every event run until the time is up. The loop sleeps in
    // the system's event wait; an Exit inside it ends this loop too.
    Picture2_->update();
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // Qt's default coarse timer may be off by about 5 percent, which would show as uneven steps in
    // an animation.
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(atMost);
    loop.exec();
}

// Counts from the constructor, unaffected by changes to the time of day: 2,500,000,000 ns gives
// 2.5.
double MainWindow::monotonicSeconds() const {
    return static_cast<double>(clock_.nsecsElapsed()) / 1e9;
}

QString MainWindow::programFolder() const {
    return programFolder_.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder_;
}

QDate MainWindow::today() const {
    return QDate::currentDate();
}

void MainWindow::end() {
    if (ending_) {
        return;
    }
    // Raised before the loops are left, so that a command resuming from its wait already finds
    // isEnding() true. It is never lowered again, and a second call, such as closing the window
    // after Exit, does nothing.
    ending_ = true;
    // Leaves every running event loop, the waits of animated drawings included.
    QCoreApplication::exit(0);
}

QString MainWindow::text(Field which) const {
    return field(which)->text();
}

// A field with a maximum length cuts a longer text, so text() may return less than was set: the
// date keeps 8 characters, the time 4.
void MainWindow::setText(Field which, const QString& text) {
    field(which)->setText(text);
}

bool MainWindow::isAnimChecked() const {
    return CheckAnim_->isChecked();
}

// Only schedules a repaint, and several calls may merge into one; the picture changes once events
// run, in pumpEvents or after the command returns.
void MainWindow::picturesChanged() {
    Picture2_->update();
}

}  // namespace tavrino::platform::qt
