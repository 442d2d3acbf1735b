#pragma once

// A fixture that keeps every SVG a chart test makes as a file, so that xmllint judges each, and
// the check of a chart's hour labels.

#include <vector>

#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QRectF>
#include <QStringList>
#include <QTemporaryDir>

#include "chart/chart_clock.h"
#include "chart/chart_data.h"
#include "chart/chart_file.h"
#include "chart/chart_hours.h"
#include "chart/chart_layout.h"
#include "support/svg_checks.h"

namespace tavrino::chart::test {

// The SVG checks of the test kit, as test::svgTexts and the like.
using namespace ::tavrino::testing;

// Writes the SVG to a file, so that xmllint can judge every SVG these tests make.
class ChartFileTest : public ::testing::Test {
protected:
    QByteArray svgOf(const std::vector<ChartPath>& paths, const ChartOptions& options,
                     int width = 1600) {
        const QByteArray svg = RenderChart(ChartFormat::Svg, width, paths, options);
        const QString path = dir_.filePath(QStringLiteral("chart%1.svg").arg(++written_));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(svg) == svg.size());
        file.close();
        EXPECT_EQ(test::XmllintComplaint(path), QString());
        return svg;
    }
    QTemporaryDir dir_;
    int written_ = 0;
};

// The hour labels of the paths on a chart 1600 wide, in order, are hours, and the note on what
// the hours are is note.
inline void ExpectHourLabels(const std::vector<ChartPath>& paths, const ChartOptions& options,
                             const std::vector<const char*>& hours, const char* note) {
    const ChartLayout layout = LayoutChart(QRectF(0, 0, 1600, 0), paths, options);
    QStringList got;
    for (const HourLabel& label : PlaceHourLabels(paths, layout, options)) {
        got << label.text;
    }
    QStringList expected;
    for (const char* h : hours) {
        expected << QString::fromLatin1(h);
    }
    EXPECT_EQ(got, expected);
    EXPECT_EQ(HoursNote(paths, options), QString::fromUtf8(note));
}

}  // namespace tavrino::chart::test
