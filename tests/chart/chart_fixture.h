#pragma once

// A fixture that keeps every SVG a chart test makes as a file, so that xmllint judges each.

#include <vector>

#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "chart/chart_data.h"
#include "chart/chart_file.h"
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

}  // namespace tavrino::chart::test
