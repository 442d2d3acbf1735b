#pragma once

// A panorama, a scripted runtime and inputs bound to them, for the Draw command's tests.

#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "drawing/draw_graph.h"
#include "support/drawing_inputs.h"
#include "support/fake_runtime.h"
#include "support/picture_checks.h"

namespace tavrino::testing {

class DrawTest : public ::testing::Test {
protected:
    DrawTest() {
        panorama_.ImgWidth = 1024;
        panorama_.ClearImages();
        runtime_.pointer = kStartPointer;
    }

    // Vienna, 2005-07-20 from 10:00 UT, hourly for a day; "Animated" follows the animated
    // member, and the texts written back are kept (and noted among the runtime's events).
    drawing::DrawInputs inputs() {
        drawing::DrawInputs in = ViennaInputs();
        in.CheckAnim = [this] {
            ++animQuestions_;
            return animated_;
        };
        in.WriteBack = [this](drawing::Field field, const QString& text) {
            writtenBack_.emplace_back(field, text);
            runtime_.events.push_back(QStringLiteral("writeback"));
        };
        return in;
    }

    // The same inputs drawn without animation on a panorama of its own.
    static std::unique_ptr<drawing::Panorama> drawnAlone(drawing::DrawInputs in,
                                                         int imgWidth = 1024) {
        auto p = std::make_unique<drawing::Panorama>();
        p->ImgWidth = static_cast<std::int16_t>(imgWidth);
        p->ClearImages();
        in.CheckAnim = nullptr;
        in.WriteBack = nullptr;
        FakeRuntime quiet;
        drawing::DrawGraph(in, *p, quiet);
        return p;
    }

    std::vector<QString> eventsStartingWith(const QString& prefix) const {
        std::vector<QString> out;
        for (const QString& e : runtime_.events) {
            if (e.startsWith(prefix)) {
                out.push_back(e);
            }
        }
        return out;
    }

    // Neither the default nor the busy pointer.
    static constexpr auto kStartPointer = static_cast<platform::Pointer>(99);

    FakeRuntime runtime_;
    drawing::Panorama panorama_;
    bool animated_ = false;
    int animQuestions_ = 0;
    std::vector<std::pair<drawing::Field, QString>> writtenBack_;
};

}  // namespace tavrino::testing
