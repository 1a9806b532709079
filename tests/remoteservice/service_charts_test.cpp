// The service charts as SVG files in the results folder of a temporary data
// root: the y auto-zoom, the deviation and curve charts, the replaced file
// and the failed write that keeps the older picture.

#include "core/log.h"
#include "core/platform.h"
#include "hesk3/Hesk3Help.h"
#include "remoteservice/ServiceFolders.h"
#include "support/logcapture.h"
#include "support/screenshots.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSvgRenderer>

#include <string>

using testsupport::readFile;

namespace {

const Hesk3Help::ChartPoints kPeaks{{241.0, 0.12}, {486.0, -0.31}, {656.0, 0.05}};
const Hesk3Help::ChartPoints kUpper{{241.1, 1.0}, {486.0, 1.0}, {656.1, 1.0}};
const Hesk3Help::ChartPoints kLower{{241.1, -1.0}, {486.0, -1.0}, {656.1, -1.0}};
const qdchart::WorldPort kWorld{231.1, -1.0000000001, 666.1, 1.0000000001};

class ServiceCharts : public ::testing::Test
{
protected:
    ServiceCharts()
    {
        testsupport::guiApplication();
        std::string resultsFolder;
        ensureServiceDirectories(resultsFolder);
    }

    std::string svg(const std::string& name) const { return readFile(Hesk3Help::chartFilePath(name)); }

    testsupport::HostRoots roots;
};

int count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The baseline (y) of the SVG text element that holds the text; -1 when
// there is none.
double textBaseline(const std::string& svgText, const std::string& text)
{
    const std::size_t at = svgText.find(">" + text + "<");
    const std::size_t element = at == std::string::npos ? at : svgText.rfind("<text", at);
    const std::size_t y = element == std::string::npos ? element : svgText.find(" y=\"", element);
    return y == std::string::npos || y > at ? -1.0 : std::stod(svgText.substr(y + 4));
}

} // namespace

TEST(ServiceChartAutoZoom, RoundsUpToOneSignificantDigitAndLeavesWhatCannotBeScaled)
{
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"0.0234", "0.0300000001"},
        {"1", "1.0000000001"},
        {"0.23", "0.3000000001"},
        {"1.5", "2.0000000001"},
        {"7", "7.0000000001"},
        {"7.3", "8.0000000001"},
        {"250", "300.0000000001"},
        {"0.0034", "0.0040000001"},
        {"0.07", "0.0700000001"},
        {"1000", "1000.0000000001"},
        {"0.3", "0.3000000001"},
        {"0", "0"},
        {"-3", "-3"},
    };
    for (const auto& c : cases) {
        decfloat value(c.in);
        Hesk3Help::y_axis_AutoZoom(value);
        EXPECT_EQ(value, decfloat(c.out)) << c.in << " gave " << value.toString();
    }
    decfloat notANumber;
    notANumber.setNaN();
    Hesk3Help::y_axis_AutoZoom(notANumber);
    EXPECT_TRUE(notANumber.isNaN());
    decfloat infinite;
    infinite.setInfinite();
    Hesk3Help::y_axis_AutoZoom(infinite);
    EXPECT_TRUE(infinite.isInfinite());
}

TEST_F(ServiceCharts, DeviationChartHasItsCurveMarkersLimitsTitlesAndViewBox)
{
    ASSERT_TRUE(Hesk3Help::exportResultToSVG("wavelengthaccuracy-result", "wavelengthaccuracy-result", kWorld,
                                             kPeaks, kUpper, kLower, "λ [nm]", "Dev [nm]", 1, 2));
    const std::string file = roots.dataRoot() + "service/results/chart-wavelengthaccuracy-result.svg";
    EXPECT_EQ(Hesk3Help::chartFilePath("wavelengthaccuracy-result"), file);
    const std::string text = readFile(file);
    EXPECT_NE(text.find("viewBox=\"0 0 400 175\""), std::string::npos);
    EXPECT_NE(text.find("<title>SVG Generator Example Drawing</title>"), std::string::npos);
    EXPECT_NE(text.find("<desc>An SVG drawing created by the SVG Generator Example provided with Qt.</desc>"),
              std::string::npos);
    // Qt writes "λ [" and "nm]" as two texts.
    EXPECT_NE(text.find(">nm]<"), std::string::npos);
    // The y title lies whole inside the picture: its baseline is at least
    // the font's size (11) below the top edge.
    EXPECT_GE(textBaseline(text, "Dev [nm]"), 11.0);
    // Two limit lines in red; the curve and its markers in blue.
    EXPECT_EQ(count(text, "stroke=\"#e2001a\""), 2);
    EXPECT_GE(count(text, "#001780"), 4);
    // The first scale setting gives the wavelengths one decimal, the second
    // the deviations two.
    EXPECT_NE(text.find(">400.0<"), std::string::npos);
    EXPECT_NE(text.find(">-1.00<"), std::string::npos);
    testsupport::saveSvgScreenshot(file, "report-charts", "hesk3-deviation");
}

TEST_F(ServiceCharts, DeviationChartWithoutPointsKeepsItsLimitsAndSaysNoPeakWasFound)
{
    bool written = false;
    const std::string log = testsupport::stdoutLogOf(core::log::log_channel_ALWAYS(), [&] {
        written = Hesk3Help::exportResultToSVG("nopeak", "nopeak", kWorld, {}, kUpper, kLower, "λ [nm]",
                                               "Dev [nm]", 1, 2);
    });
    ASSERT_TRUE(written);
    EXPECT_NE(log.find("Hesk3Help::exportResultToSVG("), std::string::npos);
    EXPECT_NE(log.find(") find no peak for wavelengthAccuracy."), std::string::npos);
    const std::string text = svg("nopeak");
    EXPECT_EQ(count(text, "stroke=\"#e2001a\""), 2);
    EXPECT_EQ(count(text, "#001780"), 0);
    EXPECT_NE(text.find("Dev [nm]"), std::string::npos);
}

TEST_F(ServiceCharts, CurveChartDrawsOnlyTheTitlesAskedFor)
{
    const Hesk3Help::ChartPoints curve{{500.0, 0.001}, {501.0, 0.0012}, {502.0, 0.0009}};
    const qdchart::WorldPort world{499.0, -0.0020000001, 503.0, 0.0020000001};
    const struct
    {
        bool showX;
        bool showY;
    } cases[] = {{false, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Hesk3Help::exportSpectrumToSVG("photometricnoise", "photometricnoise", world, curve,
                                                   c.showX, c.showY, "λ [nm]", "%T", 0, 1));
        const std::string text = svg("photometricnoise");
        EXPECT_EQ(text.find(">nm]<") != std::string::npos, c.showX);
        EXPECT_EQ(text.find("%T") != std::string::npos, c.showY);
        EXPECT_EQ(count(text, "#e2001a"), 0);
        EXPECT_GE(count(text, "#001780"), 1);
    }
    testsupport::saveSvgScreenshot(Hesk3Help::chartFilePath("photometricnoise"), "report-charts",
                                   "hesk3-curve");
}

TEST_F(ServiceCharts, ANewChartReplacesTheOldAndAFailedWriteKeepsIt)
{
    const std::string path = Hesk3Help::chartFilePath("baselineflatness");
    ASSERT_TRUE(testsupport::writeFile(path, "older"));
    ASSERT_TRUE(Hesk3Help::exportSpectrumToSVG("baselineflatness", "baselineflatness", kWorld, kPeaks, true,
                                               true, "λ [nm]", "A", 0, 1));
    const std::string first = readFile(path);
    EXPECT_TRUE(QSvgRenderer(QString::fromStdString(path)).isValid());

    {
        // The medium fills up half way through the new picture.
        testsupport::FileSizeLimit limit(first.size() / 2);
        EXPECT_FALSE(Hesk3Help::exportSpectrumToSVG("baselineflatness", "baselineflatness", kWorld, kLower,
                                                    true, true, "λ [nm]", "A", 0, 1));
    }
    EXPECT_EQ(readFile(path), first);

    // Without the results folder nothing is written, and the answer says so.
    QFile::remove(QString::fromStdString(path));
    ASSERT_TRUE(QDir(QString::fromStdString(roots.dataRoot() + "service/results")).removeRecursively());
    EXPECT_FALSE(Hesk3Help::exportSpectrumToSVG("baselineflatness", "baselineflatness", kWorld, kPeaks, true,
                                                true, "λ [nm]", "A", 0, 1));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}
