// Hesk3Help: the service charts of the performance tests as SVG files.

#include "brelantischart/ChartPoint.h"
#include "core/log.h"
#include "core/platform.h"
#include "hesk3/Hesk3Help.h"
#include "qdchart/Chart.h"
#include "qdchart/DevicePrimitivesQt.h"
#include "util/SharedConstants.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <QSvgGenerator>

#include <cmath>

namespace Hesk3Help {

namespace {

constexpr qdchart::QdColor kCurveColour{0, 23, 128, 255};
constexpr qdchart::QdColor kLimitColour{226, 0, 26, 255};
constexpr qdchart::QdColor kTitleColour{0, 0, 0, 255};
constexpr int kXTitlePosition = 4;
constexpr int kYTitlePosition = 5;
constexpr int kResultCurveId = 1;
constexpr int kMarkersId = 2;
constexpr int kUpperLimitId = 11;
constexpr int kLowerLimitId = 12;
constexpr int kMarkEveryVisiblePoint = 2;
constexpr int kWidth = 400;
constexpr int kHeight = 175;
// The y title is drawn 10 above the band it takes off the plot's top: the
// view port starts 10 down so that the title is not cut at the picture's edge.
constexpr qdchart::ViewPort kChartViewPort{40, 10, 365, 175};

std::unique_ptr<qdchart::Pen> pen(int width, const qdchart::QdColor& colour)
{
    return std::make_unique<qdchart::Pen>(qdchart::Pen{0, width, colour});
}

// The chart with its colours, axis titles, scale settings and the data set
// "Analog" over the world port; the caller adds the objects, then finish().
struct ServiceChart
{
    ServiceChart(const qdchart::WorldPort& world, bool showXText, bool showYText, const std::string& xText,
                 const std::string& yText, int scaleSetting1, int scaleSetting2)
    {
        chart.gridColour = qdchart::kPalette[qdchart::kLightGray];
        chart.axisColour = qdchart::kPalette[qdchart::kDarkGray];
        chart.thirdColour = qdchart::kPalette[qdchart::kDarkGray];
        if (showXText)
            chart.addLabel(qdchart::TextLabel(xText, kXTitlePosition, kTitleColour));
        if (showYText)
            chart.addLabel(qdchart::TextLabel(yText, kYTitlePosition, kTitleColour));
        data = chart.getDataSet("Analog");
        data->setWorldPort(world);
        chart.bottomDecimals = scaleSetting1;
        chart.leftDecimals = scaleSetting2;
    }

    void add(int id, const ChartPoints& points, int width, const qdchart::QdColor& colour)
    {
        data->setChartObject(id, std::make_unique<qdchart::ChartPolyline>(points, pen(width, colour)));
    }

    bool finish(const std::string& fileName)
    {
        chart.addDataSet(data);
        for (int side : {qdchart::kSideBottom, qdchart::kSideLeft})
            chart.addScale(std::make_shared<qdchart::AutoScale>(data, side, true, true, false, "{:.1F}"));
        return writeChartSvgFile(chart, fileName);
    }

    qdchart::Chart chart;
    std::shared_ptr<qdchart::DataSet> data;
};

} // namespace

void y_axis_AutoZoom(decfloat& value)
{
    if (value.isSpecial() || value <= decfloat(0))
        return;
    // In decimal arithmetic: the double quotient 0.07 / 0.01 is just above 7
    // and would round 0.07 up to 0.08.
    int exponent = static_cast<int>(std::floor(std::log10(value.toDouble())));
    decfloat power("1E" + std::to_string(exponent));
    if (value < power)
        power /= decfloat(10);
    else if (value >= power * decfloat(10))
        power *= decfloat(10);
    decfloat steps = value / power;
    decfloat fraction = steps;
    fraction %= decfloat(1);
    steps -= fraction;
    if (!fraction.isZero())
        steps += decfloat(1);
    value = steps * power;
    value += decfloat("1E-10");
    CORE_LOG(ALWAYS, core::log::kLevelAny, "Hesk3Help::%s max y-axis after scale %s", "y_axis_AutoZoom",
             value.toString().c_str());
}

bool exportResultToSVG(const std::string& fileName, const std::string& /*chartName*/,
                       const qdchart::WorldPort& world, const ChartPoints& result,
                       const ChartPoints& upperLimit, const ChartPoints& lowerLimit, const std::string& xText,
                       const std::string& yText, int scaleSetting1, int scaleSetting2)
{
    ServiceChart chart(world, true, true, xText, yText, scaleSetting1, scaleSetting2);
    if (result.empty()) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "Hesk3Help::%s(%d) find no peak for wavelengthAccuracy.",
                 "exportResultToSVG", __LINE__);
    } else {
        chart.add(kResultCurveId, result, 2, kCurveColour);
        chart.data->setChartObject(kMarkersId, std::make_unique<brelantischart::ChartPoint>(
                                                   result, pen(2, kCurveColour), kMarkEveryVisiblePoint));
    }
    chart.add(kUpperLimitId, upperLimit, 2, kLimitColour);
    chart.add(kLowerLimitId, lowerLimit, 2, kLimitColour);
    return chart.finish(fileName);
}

bool exportSpectrumToSVG(const std::string& fileName, const std::string& /*chartName*/,
                         const qdchart::WorldPort& world, const ChartPoints& points, bool showXText,
                         bool showYText, const std::string& xText, const std::string& yText,
                         int scaleSetting1, int scaleSetting2)
{
    ServiceChart chart(world, showXText, showYText, xText, yText, scaleSetting1, scaleSetting2);
    chart.add(kResultCurveId, points, 1, kCurveColour);
    return chart.finish(fileName);
}

std::string chartFilePath(const std::string& name)
{
    return core::platform::mapInstrumentPath(util::service::kResultsFolder) + "chart-" + name + ".svg";
}

bool writeChartSvgFile(qdchart::Chart& chart, const std::string& name)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setViewBox(QRect(0, 0, kWidth, kHeight));
        generator.setTitle(QStringLiteral("SVG Generator Example Drawing"));
        generator.setDescription(
            QStringLiteral("An SVG drawing created by the SVG Generator Example provided with Qt."));
        QPainter painter;
        painter.begin(&generator);
        painter.setFont(QFont(QStringLiteral("Arial"), 11));
        {
            qdchart::DevicePrimitivesQt primitives(&painter);
            chart.draw(kChartViewPort, primitives);
        }
        painter.end();
    }

    const std::string path = chartFilePath(name);
    QSaveFile file(QString::fromStdString(path));
    // Unbuffered: a full medium shows in the write, not in a flush that
    // commit() would not report.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        file.write(buffer.data()) != buffer.data().size() || !file.commit()) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "Hesk3Help::%s(%d) %s not written: %s",
                       "writeChartSvgFile", __LINE__, path.c_str(), file.errorString().toStdString().c_str());
        return false;
    }
    return true;
}

} // namespace Hesk3Help
