/*
 * Builds the fixed-size window and ties its widgets to Form1, which holds the commands. Clicks and
 * menu actions call straight into the form, and the FormView overrides at the end give it the
 * field texts and the Animated tick in return and pass its picture changes on to the view. The
 * constructor makes the runtime, form, controls and menus in that order, because each step uses
 * what the earlier ones made. Start-up is not part of construction: it is queued by the first show
 * event.
 */
#include "gui/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "gui/line_field.h"
#include "gui/panorama_view.h"
#include "gui/sun_icon.h"
#include "gui/view_menu.h"
#include "window/form1.h"

namespace tavrino::gui {

namespace {

using window::Field;

// The client area in pixels, without the menu bar and status bar, whose heights fitSize adds.
constexpr int kClientWidth = 618;
constexpr int kClientHeight = 393;

}  // namespace

MainWindow::MainWindow(const QString& programFolder, QWidget* parent)
    : MainWindow(std::make_unique<QtRuntime>(programFolder), parent) {}

MainWindow::MainWindow(std::unique_ptr<QtRuntime> runtime, QWidget* parent)
    : QMainWindow(parent), runtime_(std::move(runtime)) {
    setWindowTitle(QStringLiteral("Tavrino"));
    setWindowIcon(SunIcon());
    // A fixed border with the close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The form comes before the controls, since Picture2_ is built on its display, drawn paths and
    // surface. The menus come after the controls because ViewMenu takes Picture2_, and fitSize
    // comes last because it asks viewMenu_ for a height.
    form_ = std::make_unique<window::Form1>(*runtime_, *this);
    createControls();
    createMenus();
    runtime_->attach(this, Picture2_);
    fitSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centred in the part of the screen that docks and panels leave free. On an available
        // width of 1920 from 0, the 618-pixel window gets its left edge at 651.
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

// Defined here, where form1.h is included: the header only declares Form1, and unique_ptr needs
// the complete type to delete it. Members go in reverse order of declaration, so the form is gone
// before the runtime it was built on.
MainWindow::~MainWindow() = default;

void MainWindow::createControls() {
    auto* client = new QWidget(this);
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);

    Picture2_ = new PanoramaView(form_->display(), form_->drawnPaths(), client);
    Picture2_->setObjectName(QStringLiteral("Picture2"));
    Picture2_->setGeometry(8, 8, 600, 300);
    Picture2_->setToolTip(QStringLiteral("reduced size image"));
    Picture2_->setSurface(&form_->panorama().Picture2);

    auto* Frame1 = new QGroupBox(client);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(8, 320, 601, 65);
    // The rows are laid out in pixels for a small dialog font; keep their captions inside them.
    QFont small = Frame1->font();
    small.setPixelSize(11);
    Frame1->setFont(small);
    QFont captions = small;
    captions.setPixelSize(10);

    // One caption and its text box, which share y. A maxLength of 0 leaves QLineEdit's own limit
    // in place.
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
        // Two pixels lower than the box, so that the smaller caption lines up with the text in the
        // 19-pixel field.
        label->move(row.labelX, row.y + 2);
        label->adjustSize();
        auto* edit = new QLineEdit(Frame1);
        edit->setObjectName(QString::fromLatin1(row.name));
        edit->setGeometry(row.x, row.y, row.width, 19);
        edit->setToolTip(QString::fromLatin1(row.tip));
        if (row.maxLength > 0) {
            edit->setMaxLength(row.maxLength);
        }
        MakeOneLineField(edit);
        // Stored by the enum's value and not by the row's place, so the rows may be reordered
        // freely. The values of Field must stay within 0 to 5, the size of fields_.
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
    // setTabOrder links one pair at a time, so the nine widgets take eight calls. The test on i +
    // 1 keeps the last pair inside the array.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }
}

void MainWindow::createMenus() {
    QMenu* mF = menuBar()->addMenu(QStringLiteral("&File"));
    mF->setObjectName(QStringLiteral("mF"));
    // Makes one menu entry that runs a Form1 command. The handler is a pointer to a member
    // function, called on the form at the moment of the click; an empty key sequence means no
    // shortcut.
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

    viewMenu_ = new ViewMenu(*this, *Picture2_, *form_, *runtime_);
    // The window has a fixed size, so it can't grow by itself when the View menu changes the
    // height it needs.
    connect(viewMenu_, &ViewMenu::heightChanged, this, &MainWindow::fitSize);

    QMenu* mH = menuBar()->addMenu(QStringLiteral("&Help"));
    mH->setObjectName(QStringLiteral("mH"));
    add(mH, "mHAbout", "&About", QKeySequence(Qt::SHIFT | Qt::Key_F1), &window::Form1::about);
}

void MainWindow::fitSize() {
    // With a menu bar of 22 pixels and a status bar height of 0, the window becomes 618 x 415. The
    // client keeps its 393 pixels whatever the bars take.
    setFixedSize(kClientWidth,
                 kClientHeight + menuBar()->sizeHint().height() + viewMenu_->statusBarHeight());
}

// Null until createControls has filled the array, so text and setText may be called only after
// that.
QLineEdit* MainWindow::field(Field which) const {
    return fields_[static_cast<int>(which)];
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Show events come again whenever a hidden window is shown once more; the flag keeps start-up
    // to the first.
    if (!shown_) {
        shown_ = true;
        // Start-up runs right after the window has appeared, so its boxes show over it.
        QTimer::singleShot(0, this, [this] {
            // Start-up can itself end the program, and then the skyline is not restored. The
            // signal is sent in both cases, so whoever waits for it is not left hanging.
            form_->startUp();
            if (!runtime_->isEnding()) {
                viewMenu_->restoreSkyline();
            }
            emit started();
        });
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing ends the program like Exit, also while an animated drawing waits: the drawing
    // sees the end after its wait and draws nothing more.
    runtime_->end();
    event->accept();
}

QString MainWindow::text(Field which) const {
    return field(which)->text();
}

void MainWindow::setText(Field which, const QString& text) {
    QLineEdit* edit = field(which);
    edit->setText(text);
    // QLineEdit's setText leaves the cursor at the end, and the field's event filter acts only
    // when focus is lost, so a field without focus has to be put back here. One being edited is
    // left as setText leaves it.
    if (!edit->hasFocus()) {
        edit->setCursorPosition(0);  // from its start, as after leaving the field
    }
}

bool MainWindow::isAnimChecked() const {
    return CheckAnim_->isChecked();
}

void MainWindow::picturesChanged() {
    // Only queues a repaint: several changes made before events are handled again can end in a
    // single paint.
    Picture2_->update();
    viewMenu_->pathsChanged();
}

}  // namespace tavrino::gui
