#pragma once

// What the window's commands need of the widgets: the six input fields, the "Animated" box and
// a repaint of the shown image. The real window implements it; tests use a plain fake.

#include <QString>

#include "drawing/draw_inputs.h"

namespace tavrino::window {

using drawing::Field;

class FormView {
public:
    virtual ~FormView() = default;
    virtual QString text(Field field) const = 0;
    virtual void setText(Field field, const QString& text) = 0;
    // True while "Animated" is ticked; asked anew every time.
    virtual bool isAnimChecked() const = 0;
    // The images changed: show Picture2 afresh.
    virtual void picturesChanged() = 0;
};

}  // namespace tavrino::window
