#pragma once

// What the program starts before its window is made, so that the window appears sooner: the
// font set-up on a second thread beside Qt's own start, the name the desktop knows the program
// by, and Qt's image format plugins loaded on another thread while the window is built.
//
//     tavrino::gui::FontSetUp fonts;      // before QApplication
//     QApplication app(argc, argv);
//     tavrino::gui::SetUpApplication(fonts);

#include <thread>

namespace tavrino::gui {

// Where Qt finds its fonts through fontconfig (Linux and the other Unix systems), fontconfig's
// set-up reads its configuration files and its font list: about 10 ms, the largest part of any
// Qt window's start that shows text. Made before QApplication, this runs it on a second thread
// while Qt loads its platform; Qt's first font then finds it done. Elsewhere it does nothing.
class FontSetUp {
public:
    FontSetUp();
    ~FontSetUp();
    FontSetUp(const FontSetUp&) = delete;
    FontSetUp& operator=(const FontSetUp&) = delete;

    // Waits until the set-up has finished. fontconfig lets two threads make it at once, each its
    // own: a font Qt asked for before this would cost the whole set-up a second time.
    void wait();

private:
    std::thread thread_;
};

// Call once, right after QApplication is made: waits for the fonts, names the program and
// starts loading the image format plugins.
void SetUpApplication(FontSetUp& fonts);

}  // namespace tavrino::gui
