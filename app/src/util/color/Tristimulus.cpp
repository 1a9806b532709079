#include "util/color/Tristimulus.h"

#include "util/DecimalConstants.h"
#include "util/calc/ScopedDecimalContext.h"

#include <algorithm>

namespace util {
namespace color {

WavelengthGrid::WavelengthGrid(const decfloat& minimum, const decfloat& maximum, const decfloat& step)
    : m_step(step)
{
    if (minimum.isSpecial() || maximum.isSpecial() || step.isSpecial())
        return;
    calc::ScopedDecimalContext guard;
    const decfloat ten(10);
    const std::int64_t low = (minimum * ten).toInt();
    const std::int64_t high = (maximum * ten).toInt();
    const std::int64_t stride = (step * ten).toInt();
    if (high < low)
        return;
    if (stride <= 0) {
        m_points.push_back(static_cast<std::int32_t>(low));
        return;
    }
    if ((high - low) / stride + 1 > static_cast<std::int64_t>(kMaxPoints))
        return;
    for (std::int64_t point = low; point <= high; point += stride)
        m_points.push_back(static_cast<std::int32_t>(point));
}

decfloat multiplyThree(const decfloat& a, const decfloat& b, const decfloat& c)
{
    return (a * b) * c;
}

std::vector<Tristimulus> tristimulusOfSpectra(const TristimulusTable& table, const WavelengthGrid& grid,
                                              const std::vector<decfloat>& transmittances, int spectrumCount,
                                              const decfloat& pathLength, int illuminant, int observer)
{
    calc::ScopedDecimalContext guard;
    const Tristimulus none{notANumber(), notANumber(), notANumber()};
    std::vector<Tristimulus> result(static_cast<std::size_t>(std::max(spectrumCount, 0)), none);
    if (result.empty() || grid.size() == 0 || !isIlluminant(illuminant) || !isObserver(observer))
        return result;

    const std::size_t points = grid.size();
    std::vector<const TristimulusRow*> rows;
    rows.reserve(points);
    for (std::int32_t wavelength : grid.points()) {
        const TristimulusRow* row = table.find(wavelength);
        if (!row)
            return result;
        rows.push_back(row);
    }
    const int power = TristimulusRow::kPowerA + illuminant;
    const int xBar = TristimulusRow::kXBar2 + observer;
    const int yBar = TristimulusRow::kYBar2 + observer;
    const int zBar = TristimulusRow::kZBar2 + observer;
    // (a · b) · Δλ; for a 1 nm step the last factor changes nothing and is left out.
    const decfloat& step = grid.step();
    const bool unitStep = step == decimalOne();
    auto weight = [&](const decfloat& a, const decfloat& b) {
        return unitStep ? a * b : multiplyThree(a, b, step);
    };

    decfloat k;
    for (const TristimulusRow* row : rows)
        k += weight(row->value[power], row->value[yBar]);
    if (k.isSpecial())
        k.setNaN();
    static const decfloat kHundred(100.0);
    static const decfloat kTenth(0.1);
    static const decfloat kTen(10);
    static const decfloat kHundredth("0.01");
    k = kHundred / k;

    // Transmittances are brought to 10 mm as 10^(log10(t) / (b · 0.1)); for
    // 10 mm that is t itself, taken as it stands.
    const decfloat centimetres = pathLength * kTenth;
    const bool asMeasured = centimetres == decimalOne();
    for (std::size_t j = 0; j < result.size(); ++j) {
        if (transmittances.size() < (j + 1) * points)
            break;
        decfloat x, y, z;
        for (std::size_t r = 0; r < points; ++r) {
            // Percent to a fraction; the product is exact, like the quotient, and cheaper.
            const decfloat t = transmittances[j * points + r] * kHundredth;
            decfloat normalised;
            if (t.isNegative() && !t.isZero())
                normalised.setNaN();
            else
                normalised = asMeasured ? t : pow(kTen, log10(t) / centimetres);
            const TristimulusRow& row = *rows[r];
            const decfloat weighted = normalised * row.value[power];
            x += weight(weighted, row.value[xBar]);
            y += weight(weighted, row.value[yBar]);
            z += weight(weighted, row.value[zBar]);
        }
        result[j] = Tristimulus{k * x, k * y, k * z};
    }
    return result;
}

} // namespace color
} // namespace util
