#pragma once

// What the Save image tests share: a panorama cleared at start-up, a scripted runtime, a
// temporary folder to save into, and readers of the saved file that do not go through our code.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include "drawing/panorama.h"
#include "platform/surface.h"
#include "sky/angles.h"
#include "support/bmp_file.h"
#include "support/fake_runtime.h"
#include "support/files.h"
#include "window/save_image.h"

namespace tavrino::testing {

// Reads the file with Qt's image reader, which finds the format from the contents, and compares
// every pixel with the surface.
inline ::testing::AssertionResult HasPixelsOf(const QString& path,
                                              const platform::Surface& surface) {
    QImageReader reader(path);
    if (reader.format() != "bmp") {
        return ::testing::AssertionFailure()
               << "recognised as \"" << reader.format().toStdString() << "\"";
    }
    const QImage read = reader.read();
    if (read.isNull()) {
        return ::testing::AssertionFailure()
               << "unreadable: " << reader.errorString().toStdString();
    }
    if (read.width() != surface.width() || read.height() != surface.height()) {
        return ::testing::AssertionFailure() << "size " << read.width() << " x " << read.height();
    }
    for (int y = 0; y < read.height(); ++y) {
        for (int x = 0; x < read.width(); ++x) {
            if (read.pixel(x, y) != surface.pixel(x, y)) {
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << std::hex << read.pixel(x, y)
                       << ", expected " << surface.pixel(x, y);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

class SaveImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // As start-up leaves it.
        panorama_.ImgWidth = 1024;
        ASSERT_TRUE(panorama_.ClearImages());
    }

    QString at(const QString& name) const { return dir_.filePath(name); }

    // A path of a few discs, one of them across the left edge, so that the image is not the same
    // upside down or mirrored.
    void drawSomething() {
        for (const double azimuth : {0.02, 1.0, 2.5, 4.0}) {
            panorama_.PlotSun({azimuth, 0.3 * azimuth - 0.4});
        }
    }

    // The command with the dialog answering chosen and the boxes answering answers in turn.
    void saveAs(const QString& chosen, std::initializer_list<platform::Answer> answers = {}) {
        runtime_.saveAnswers.push_back(chosen);
        runtime_.boxAnswers.assign(answers);
        window::SaveImage(runtime_, panorama_.Picture1);
    }

    QTemporaryDir dir_;
    drawing::Panorama panorama_;
    testing::FakeRuntime runtime_;
};

}  // namespace tavrino::testing
