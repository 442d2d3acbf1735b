#include "gui/line_field.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QValidator>

namespace tavrino::gui {

namespace {

// A text box of the window holds one line. A QLineEdit takes CR and LF from a pasted or dropped
// text, and the number reading skips them as blanks: "16.33", a line break and "48.25" pasted
// from two cells would read as 16.3348, and would add lines to the settings file. As single-line
// edit controls do, only the first line of an inserted text is kept. The text before the
// insertion never holds a line break, so every one comes from the inserted text, which ends at
// the cursor: from its first line break to the cursor is dropped.
class OneLineOnly : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        qsizetype lineBreak = input.indexOf(u'\r');
        const qsizetype lf = input.indexOf(u'\n');
        if (lineBreak < 0 || (lf >= 0 && lf < lineBreak)) {
            lineBreak = lf;
        }
        if (lineBreak >= 0) {
            // What follows the cursor was there before. (Should a line break stay, the
            // corrected text comes here again.)
            input = input.left(lineBreak) + (pos > lineBreak ? input.mid(pos) : QString());
            pos = static_cast<int>(lineBreak);
        }
        return Acceptable;
    }
};

// A field narrower than its text shows the part around the cursor, which QLineEdit leaves at the
// end: "-122.4194" would read "22.4194" in a 49-pixel field, its sign hidden. A field that is not
// being edited shows its text from the start. A field left for a menu or a popup of its own, or
// for another window, is still being edited and keeps its cursor.
class ShowStartWhenLeft : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
                if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
                    edit->setCursorPosition(0);
                }
            }
        }
        return false;
    }
};

}  // namespace

void MakeOneLineField(QLineEdit* edit) {
    edit->setValidator(new OneLineOnly(edit));
    edit->installEventFilter(new ShowStartWhenLeft(edit));
}

}  // namespace tavrino::gui
