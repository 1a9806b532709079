#include "qdchart/AutoScale.h"

#include "core/decfloat.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qdchart {

namespace {

constexpr double kNearZero = 0.000001;

// Fixed notation with 0 to 4 decimals; any other count gives an empty text.
std::string decimalsText(double value, int decimals)
{
    if (decimals < 0 || decimals > 4)
        return {};
    return fmt::format("{:.{}f}", value, decimals);
}

// A label text read back as a number: leading blanks and a plus sign
// skipped, the longest numeric prefix taken; no number, or one out of the
// double range, reads as 0. Independent of the C locale.
double readNumber(const std::string& text)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin != end && (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r'))
        ++begin;
    if (begin != end && *begin == '+')
        ++begin;
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr == begin)
        return 0.0;
    return value;
}

bool usableRange(const double range[2])
{
    return std::isfinite(range[0]) && std::isfinite(range[1]) && range[1] > range[0];
}

double decimalQuotient(double a, double b)
{
    return (decfloat(a) / decfloat(b)).toDouble();
}

double decimalMultiplier(double r)
{
    struct Step
    {
        double above;
        double multiplier;
    };
    static constexpr Step kSteps[] = {
        {9.999999, 10.0}, {4.999999, 5.0}, {3.999999, 4.0}, {2.999999, 3.0}, {1.999999, 2.0}, {0.999999, 1.0},
        {0.499999, 0.5},  {0.399999, 0.4}, {0.299999, 0.3}, {0.199999, 0.2}, {0.099999, 0.1},
    };
    for (const Step& step : kSteps)
        if (r > step.above)
            return step.multiplier;
    return 0.5;
}

// Runs v = ceil(min / step) * step upwards while keepGoing(v) holds. Stops
// as well where adding the step no longer moves v (a range far from zero
// compared with its width).
template <typename KeepGoing, typename Add>
void walkTicks(double min, double step, KeepGoing keepGoing, Add add)
{
    // + 0.0 turns a negative zero from ceil into zero: no "-0.0" label.
    double v = std::ceil(min / step) * step + 0.0;
    while (keepGoing(v)) {
        add(v);
        const double next = v + step;
        if (!(next > v))
            break;
        v = next;
    }
}

} // namespace

AutoScale::AutoScale(const std::shared_ptr<DataSet>& dataSet, int position, bool showLabels, bool keptFlag,
                     bool factorMode, const std::string& labelFormat)
    : m_dataSet(dataSet), m_position(position), m_labelFormat(labelFormat), m_showLabels(showLabels),
      m_keptFlag(keptFlag), m_factorMode(factorMode)
{
}

AutoScale::~AutoScale() = default;

void AutoScale::layout(DevicePrimitives& device, ViewPort& plot)
{
    m_inner = buildScale(device, plot);
    if (m_inner)
        m_inner->layout(device, plot);
}

void AutoScale::draw(DevicePrimitives& device, const ViewPort& plot)
{
    if (m_inner)
        m_inner->draw(device, plot);
}

std::shared_ptr<StringLabels> AutoScale::formatTicks(int pixelLength, const double range[2],
                                                     const std::string& format)
{
    auto labels = std::make_shared<StringLabels>();
    const int n = pixelLength / 100 + 1;
    if (!usableRange(range) || n <= 0)
        return labels;
    const double rough = (range[1] - range[0]) / n;
    const double exponent = std::trunc(std::log10(rough));
    // Steps below 1 are not offered: a rough step of 0.1 or less gives none.
    if (!std::isfinite(rough) || !(exponent >= 0.0))
        return labels;
    const double p = std::pow(10.0, exponent);
    const double r = rough / p;
    const double step = r > 9.9 ? p * 10 : r > 4.9 ? p * 5 : r > 1.9 ? p * 2 : p;
    if (!std::isfinite(step) || !(step > 0.0))
        return labels;
    walkTicks(
        range[0], step, [&](double v) { return v < range[1]; },
        [&](double v) {
            std::string text;
            try {
                text = fmt::format(fmt::runtime(format), v);
            } catch (const fmt::format_error&) {
            }
            labels->push_back(StringLabel{std::move(text), v});
        });
    return labels;
}

std::shared_ptr<StringLabels> AutoScale::decimalTicks(int pixelLength, const double range[2], bool horizontal)
{
    auto labels = std::make_shared<StringLabels>();
    const int n = pixelLength / (horizontal ? 150 : 100) + 1;
    if (!usableRange(range) || n <= 0)
        return labels;
    const double min = range[0];
    const double max = range[1];
    const double rough = decimalQuotient(max - min, n);
    if (!std::isfinite(rough) || !(rough > 0.0))
        return labels;
    const double p = std::pow(10.0, std::trunc(std::log10(rough)));
    // The decimal type keeps 16 digits after the point of a double: a step
    // finer than that cannot be placed.
    if (decfloat(p).isZero() || !std::isfinite(p))
        return labels;
    const double r = decimalQuotient(rough, p);
    const double step = (decfloat(decimalMultiplier(r)) * decfloat(p)).toDouble();
    if (!std::isfinite(step) || !(step > 0.0))
        return labels;

    walkTicks(
        min, step, [&](double v) { return v <= max; },
        [&](double v) {
            if (horizontal) {
                labels->push_back(StringLabel{decimalsText(v, m_bottomDecimals), v});
                return;
            }
            // A value next to zero never shows a minus sign.
            std::string text = decimalsText(std::fabs(v) < kNearZero ? std::fabs(v) : v, m_leftDecimals);
            const double t = readNumber(text);
            if (t > m_largestLabel)
                m_largestLabel = t;
            if (v > 0.0 && v < m_smallestPositiveTick)
                m_smallestPositiveTick = v;
            labels->push_back(StringLabel{std::move(text), v});
        });

    // Marks the axis minimum when the first tick lies more than half a step
    // above it.
    if (!horizontal && !labels->empty() && readNumber(labels->front().text) - min > step * 0.5)
        labels->push_back(StringLabel{fmt::format("{:.2f}", min), min});
    return labels;
}

std::shared_ptr<StringLabels> AutoScale::applyFactor(std::shared_ptr<StringLabels> labels, bool largeValues)
{
    double factor = 0.0;
    if (largeValues) {
        // Three digits before the point: 12000 gives 120.00000000, divisor 100.
        std::string s = fmt::format("{:.6f}", m_largestLabel);
        s.erase(std::remove(s.begin(), s.end(), '.'), s.end());
        if (s.size() >= 3)
            s.insert(3, ".");
        factor = m_largestLabel / readNumber(s);
    } else {
        // The first significant digit before the point: 0.0005 gives 5.00,
        // divisor 0.0001.
        std::string s = fmt::format("{:.6f}", m_smallestPositiveTick);
        const std::size_t first = s.find_first_of("123456789");
        if (first == std::string::npos) {
            // No digit within six decimals: the power of ten of the first
            // significant digit.
            factor = std::pow(10.0, std::floor(std::log10(m_smallestPositiveTick)));
        } else {
            s = s.substr(first);
            s.insert(1, ".");
            factor = m_smallestPositiveTick / readNumber(s);
        }
    }
    if (!std::isfinite(factor) || !(factor > 0.0))
        return labels;
    m_factorText = fmt::format("{:.0E}", factor);

    std::string previous;
    for (StringLabel& label : *labels) {
        const double q = (largeValues ? readNumber(label.text) : label.value) / factor;
        if (m_leftDecimals >= 0 && m_leftDecimals <= 4)
            label.text = decimalsText(std::fabs(q) < kNearZero ? std::fabs(q) : q, m_leftDecimals);
        else
            label.text = previous;
        previous = label.text;
    }
    return labels;
}

std::unique_ptr<Scale> AutoScale::buildScale(DevicePrimitives&, const ViewPort& plot)
{
    if (!m_dataSet)
        return nullptr;
    const WorldPort& world = m_dataSet->worldPort();
    const double xRange[2] = {world.xMin, world.xMax};
    const double yRange[2] = {world.yMin, world.yMax};
    const int width = plot.right - plot.left;
    const int height = plot.bottom - plot.top;
    switch (m_position) {
    case kSideLeft: {
        auto labels = decimalTicks(height, yRange, false);
        if (!m_showLabels)
            labels->clear();
        if (m_factorMode) {
            if (m_largestLabel > 9999.0)
                applyFactor(labels, true);
            else if (m_smallestPositiveTick < 0.001)
                applyFactor(labels, false);
        }
        return std::make_unique<ScaleY>(labels, m_dataSet, kSideLeft, m_gridColour, m_axisColour);
    }
    case kSideTop:
        return std::make_unique<ScaleX>(formatTicks(width, xRange, "{:.1F}"), m_dataSet, kSideTop,
                                        m_gridColour, m_axisColour);
    case kSideRight:
        return std::make_unique<ScaleY>(formatTicks(height, yRange, "{:.1F}"), m_dataSet, kSideRight,
                                        m_gridColour, m_axisColour);
    case kSideBottom:
        return std::make_unique<ScaleX>(decimalTicks(width, xRange, true), m_dataSet, kSideBottom,
                                        m_gridColour, m_axisColour);
    default:
        return nullptr;
    }
}

} // namespace qdchart
