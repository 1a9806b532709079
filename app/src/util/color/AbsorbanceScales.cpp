#include "util/color/AbsorbanceScales.h"

#include "util/calc/ScopedDecimalContext.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace util {
namespace color {

namespace {

// 1/10 as a factor: b · 0.1 is the path in cm.
const decfloat& tenth()
{
    static const decfloat kTenth("0.1");
    return kTenth;
}

const decfloat& thousand()
{
    static const decfloat kThousand("1000");
    return kThousand;
}

} // namespace

decfloat absorbancePathLength(const decfloat& pathLength)
{
    static const decfloat kSixteen("16");
    static const decfloat kCounted("13.6");
    return pathLength == kSixteen ? kCounted : pathLength;
}

decfloat numberFromText(const std::string& text)
{
    // std::from_chars reads the C form whatever the process locale says, which
    // strtod would not once Qt has set the locale from the environment.
    const char* begin = text.c_str();
    const char* end = begin + text.size();
    while (begin < end && *begin && std::strchr(" \t\n\v\f\r", *begin))
        ++begin;
    if (begin < end && *begin == '+') {
        ++begin;
        if (begin < end && *begin == '-')
            return decfloat(0);
    }
    double value = 0;
    const std::from_chars_result read = std::from_chars(begin, end, value, std::chars_format::general);
    if (read.ec != std::errc())
        return decfloat(0);
    return decfloat(value);
}

WaterColor7887 waterColor7887(const decfloat& a436, const decfloat& a525, const decfloat& a620,
                              const decfloat& b)
{
    calc::ScopedDecimalContext guard;
    return WaterColor7887{(a436 * thousand()) / b, (a525 * thousand()) / b, (a620 * thousand()) / b};
}

GloriesColor gloriesColor(const decfloat& a420, const decfloat& a520, const decfloat& a620, const decfloat& b)
{
    calc::ScopedDecimalContext guard;
    return GloriesColor{((a420 + a520) + a620) / (b * tenth()), a420 / a520};
}

decfloat anisidineValue(const decfloat& sampleBlank, const decfloat& unreacted, const decfloat& reacted,
                        const decfloat& weight, const decfloat& b)
{
    calc::ScopedDecimalContext guard;
    static const decfloat kThirty("30");
    const decfloat a2 = rescaled(sampleBlank, -3);
    const decfloat a0 = rescaled(unreacted, -3);
    const decfloat a1 = rescaled(reacted, -3);
    const decfloat difference = (a1 - a2) - a0;
    return (kThirty * difference) / (weight * (b * tenth()));
}

BeerColor beerColor(const decfloat& a430, const decfloat& a700, const decfloat& dilution, const decfloat& b)
{
    calc::ScopedDecimalContext guard;
    static const decfloat kTen("10");
    static const decfloat kSrmFactor("12.7");
    static const decfloat kEbcFactor("25");
    static const decfloat kTurbidityShare("0.039");
    BeerColor beer;
    beer.srm = (((kTen * kSrmFactor) * a430) * dilution) / b;
    const decfloat reference = (kSrmFactor * a700) / b;
    beer.ebc = ((a430 * dilution) * kEbcFactor) / (tenth() * b);
    beer.turbidityFree = !((beer.srm / kTen) * kTurbidityShare < reference);
    return beer;
}

decfloat color410(const decfloat& absorbance, const decfloat& coefficient, const decfloat& b)
{
    calc::ScopedDecimalContext guard;
    return absorbance / (coefficient * b);
}

decfloat color410Tens(const decfloat& value)
{
    static const decfloat kLimit("2500");
    if (value.isSpecial() || value < kLimit)
        return value;
    calc::ScopedDecimalContext guard;
    static const decfloat kTen("10");
    return decfloat(std::round((value / kTen).toDouble())) * kTen;
}

decfloat ebcColor(const decfloat& absorbance, const decfloat& dilution, const decfloat& b)
{
    calc::ScopedDecimalContext guard;
    static const decfloat kFactor("25");
    return ((absorbance * dilution) * kFactor) / (b * tenth());
}

decfloat iodineColor(const decfloat& absorbance, const decfloat& b)
{
    calc::ScopedDecimalContext guard;
    static const decfloat kOffset("0.0543");
    static const decfloat kDivisor("0.0603");
    return ((absorbance / (b * tenth())) + kOffset) / kDivisor;
}

decfloat spectralAbsorptionCoefficient(const decfloat& absorbance, const decfloat& b)
{
    calc::ScopedDecimalContext guard;
    return (absorbance * thousand()) / b;
}

decfloat correctedAbsorptionCoefficient(const decfloat& a254, const decfloat& a550, const decfloat& b)
{
    calc::ScopedDecimalContext guard;
    return ((a254 - a550) * thousand()) / b;
}

decfloat uvAbsorption(const decfloat& absorbance, const decfloat& dilution, const decfloat& b)
{
    calc::ScopedDecimalContext guard;
    return (absorbance * dilution) / (b * tenth());
}

namespace {

const decfloat& hundredMillion()
{
    static const decfloat kValue("100000000");
    return kValue;
}

// ρ = ((5.5 · R) · share) + 954.73: the density of the solution, R scaled by
// the form's share of dry substance.
decfloat sugarDensity(const decfloat& rds, const decfloat& share)
{
    static const decfloat kSlope("5.5");
    static const decfloat kOffset("954.73");
    return ((kSlope * rds) * share) + kOffset;
}

} // namespace

decfloat sugarColor(const decfloat& absorbance, const decfloat& b, const decfloat& rds)
{
    calc::ScopedDecimalContext guard;
    return (hundredMillion() * absorbance) / (((tenth() * b) * rds) * sugarDensity(rds, decfloat(1)));
}

decfloat sugarColor239(const decfloat& absorbance, const decfloat& b, const decfloat& rds)
{
    calc::ScopedDecimalContext guard;
    static const decfloat kShare("0.989");
    return (hundredMillion() * absorbance) / ((((tenth() * b) * rds) * kShare) * sugarDensity(rds, kShare));
}

decfloat sugarColorOfConcentration(const decfloat& absorbance, const decfloat& b,
                                   const decfloat& concentration)
{
    calc::ScopedDecimalContext guard;
    return (thousand() * absorbance) / ((tenth() * b) * concentration);
}

decfloat roundToTens(const decfloat& value)
{
    if (value.isSpecial())
        return value;
    calc::ScopedDecimalContext guard;
    static const decfloat kTen("10");
    return rescaled(value / kTen, 0) * kTen;
}

decfloat hessIvesColor(const decfloat& a464, const decfloat& a530, const decfloat& a638, const decfloat& b)
{
    calc::ScopedDecimalContext guard;
    static const decfloat k464("22.88852");
    static const decfloat k530("162.38258");
    static const decfloat k638("43.453198");
    static const decfloat kSix("6");
    const decfloat sum = ((k638 * a638) + (k530 * a530)) + (k464 * a464);
    return (sum * kSix) / b;
}

} // namespace color
} // namespace util
