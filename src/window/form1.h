#pragma once

// Form1: the state of the program's one window and its commands. The widgets call one handler
// per menu item or button; everything here runs without a widget, through the Runtime and the
// FormView.

#include <cstdint>
#include <memory>

#include <QString>

#include "drawing/panorama.h"
#include "platform/runtime.h"
#include "window/display_panorama.h"
#include "window/drawn_paths.h"
#include "window/form_view.h"

namespace tavrino::window {

class Form1 {
public:
    Form1(platform::Runtime& runtime, FormView& view);
    ~Form1();
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // The start-up sequence, run once when the window has first appeared.
    void startUp();

    void newImage();  // File > New ...
    // File > Draw the graph, and the Draw! button. A drawing may start while an animated one
    // waits, nested inside it on the same stack; beyond kMaxDrawingsUnderWay at once a Draw only
    // beeps, so that a held-down Ctrl+D cannot run the stack out and end the program.
    void drawGraph();
    static constexpr int kMaxDrawingsUnderWay = 100;
    int drawingsUnderWay() const { return drawingsUnderWay_; }

    void saveImage();    // File > Save Image As ...
    void saveOptions();  // File > Save Options ...
    void about();        // Help > About
    void exitProgram();  // File > Exit

    const drawing::Panorama& panorama() const { return panorama_; }
    // The paths drawn since the last clearing, and the shown panorama at the screen's
    // resolution: both follow the images, neither changes them.
    const DrawnPaths& drawnPaths() const { return drawn_; }
    DisplayPanorama& display() { return display_; }
    std::int16_t ImgWidth() const { return panorama_.ImgWidth; }
    const QString& ProgPath() const { return ProgPath_; }
    bool isStarted() const { return started_; }

private:
    platform::Runtime& runtime_;
    FormView& view_;
    drawing::Panorama panorama_;
    DrawnPaths drawn_{panorama_};
    DisplayPanorama display_{panorama_};
    QString ProgPath_;
    bool started_ = false;
    int drawingsUnderWay_ = 0;
};

}  // namespace tavrino::window
