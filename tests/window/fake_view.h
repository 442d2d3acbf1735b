/*
 * Holds field texts in a map and counts repaint requests, so a test can set inputs, run a command
 * and check what it wrote.
 */
#pragma once

// The window's fields without widgets, for tests of the commands.

#include <map>

#include "window/form_view.h"

namespace tavrino::testing {

class FakeView : public window::FormView {
public:
    std::map<window::Field, QString> texts;
    bool animated = false;
    int repaints = 0;

    // Looking up an unset field adds no entry.
    QString text(window::Field field) const override {
        const auto it = texts.find(field);
        return it == texts.end() ? QString() : it->second;
    }
    void setText(window::Field field, const QString& text) override { texts[field] = text; }
    bool isAnimChecked() const override { return animated; }
    void picturesChanged() override { ++repaints; }
};

}  // namespace tavrino::testing
