#include "util/color/ColorScales.h"

#include "util/calc/ScopedDecimalContext.h"

#include <cmath>

namespace util {
namespace color {

namespace {

// x², one correctly rounded product, as the integral power gives it.
decfloat square(const decfloat& value)
{
    return value * value;
}

} // namespace

Chromaticity chromaticity(const Tristimulus& t)
{
    calc::ScopedDecimalContext guard;
    decfloat sum = (t.X + t.Y) + t.Z;
    if (sum.isSpecial())
        sum.setNaN();
    return Chromaticity{t.X / sum, t.Y / sum, t.Z / sum};
}

FilterTransmittances filterTransmittances(const Tristimulus& t)
{
    calc::ScopedDecimalContext guard;
    static const decfloat kHundred(100.0);
    static const decfloat kZWhite(118.22);
    static const decfloat kXWhite(78.32);
    static const decfloat kZShare(0.1975);
    FilterTransmittances result;
    result.Tz = kHundred * (t.Z / kZWhite);
    result.Ty = kHundred * (t.Y / kHundred);
    result.Tx = kHundred * ((t.X - kZShare * result.Tz) / kXWhite);
    return result;
}

decfloat astmColor(const Tristimulus& t)
{
    calc::ScopedDecimalContext guard;
    static const decfloat kMinusOne(-1.0);
    static const decfloat kXWhite(98.072);
    static const decfloat kYWhite(100.0);
    static const decfloat kZWhite(118.225);
    static const decfloat kC4(-0.0657);
    static const decfloat kC3(0.7995);
    static const decfloat kC2(2.9724);
    static const decfloat kC1(4.8915);
    static const decfloat kC0(0.0991);
    const decfloat dx = kMinusOne * log10(t.X / kXWhite);
    const decfloat dy = kMinusOne * log10(t.Y / kYWhite);
    const decfloat dz = kMinusOne * log10(t.Z / kZWhite);
    const decfloat d = (dx + dy) + dz;
    const decfloat d2 = d * d;
    const decfloat d3 = d2 * d;
    const decfloat d4 = d3 * d;
    return (((kC4 * d4 + kC3 * d3) - kC2 * d2) + kC1 * d) + kC0;
}

decfloat astmHalfUnits(const decfloat& astm)
{
    if (astm.isNaN())
        return astm;
    calc::ScopedDecimalContext guard;
    static const decfloat kLowest(0.5);
    static const decfloat kHighest(8.0);
    if (astm < kLowest || astm > kHighest)
        return astm;
    const int digit = (astm * decfloat(10)).toInt() % 10;
    if (digit == 0 || digit == 5)
        return astm;
    const double value = astm.toDouble();
    if (digit >= 6)
        return decfloat(std::ceil(value));
    return (decfloat(std::ceil(value)) + decfloat(std::floor(value))) / decfloat(2);
}

decfloat cieLabFunction(const decfloat& x, const decfloat& xn)
{
    if (x.isSpecial() || xn.isSpecial())
        return notANumber();
    calc::ScopedDecimalContext guard;
    static const decfloat kEpsilon = pow(decfloat(6.0 / 29.0), decfloat(3));
    static const decfloat kThird(1.0 / 3.0);
    static const decfloat kSlope(841.0 / 108.0);
    static const decfloat kOffset(4.0 / 29.0);
    const decfloat t = x / xn;
    if (kEpsilon < t)
        return pow(t, kThird);
    return (kSlope * x) / xn + kOffset;
}

namespace {

decfloat lightness(const decfloat& fY)
{
    static const decfloat kScale(116.0);
    static const decfloat kOffset(16.0);
    return kScale * fY - kOffset;
}

} // namespace

CieLab cieLab(const Tristimulus& t, const WhitePoint& white)
{
    calc::ScopedDecimalContext guard;
    static const decfloat kA(500.0);
    static const decfloat kB(200.0);
    const decfloat fX = cieLabFunction(t.X, white.X);
    const decfloat fY = cieLabFunction(t.Y, white.Y);
    const decfloat fZ = cieLabFunction(t.Z, white.Z);
    CieLab lab;
    lab.L = lightness(fY);
    lab.a = kA * (fX - fY);
    lab.b = kB * (fY - fZ);
    lab.C = sqrt(square(lab.a) + square(lab.b));
    return lab;
}

CieLuv cieLuv(const decfloat& x, const decfloat& y, const decfloat& Y, const WhitePoint& white)
{
    calc::ScopedDecimalContext guard;
    static const decfloat kTwo(2.0);
    static const decfloat kThree(3.0);
    static const decfloat kFour(4.0);
    static const decfloat kNine(9.0);
    static const decfloat kTwelve(12.0);
    static const decfloat kThirteen(13.0);
    decfloat denominator = (kTwelve * y + kThree) - kTwo * x;
    if (denominator.isSpecial())
        denominator.setNaN();
    const decfloat uPrime = (kFour * x) / denominator;
    const decfloat vPrime = (kNine * y) / denominator;
    CieLuv luv;
    luv.L = lightness(cieLabFunction(Y, white.Y));
    const decfloat du = uPrime - white.u;
    const decfloat dv = vPrime - white.v;
    luv.u = (kThirteen * luv.L) * du;
    luv.v = (kThirteen * luv.L) * dv;
    luv.C = sqrt(square(luv.u) + square(luv.v));
    luv.s = kThirteen * sqrt(square(du) + square(dv));
    return luv;
}

ColorDifference colorDifference(const CieLab& reference, const CieLab& sample)
{
    calc::ScopedDecimalContext guard;
    ColorDifference d;
    d.dL = sample.L - reference.L;
    d.da = sample.a - reference.a;
    d.db = sample.b - reference.b;
    d.dC = sample.C - reference.C;
    d.dE = sqrt((d.dL * d.dL + d.da * d.da) + d.db * d.db);
    return d;
}

decfloat hueAngle(const decfloat& a, const decfloat& b)
{
    if (a.isSpecial() || b.isSpecial())
        return notANumber();
    calc::ScopedDecimalContext guard;
    constexpr double kDegreesPerRadian = 57.29577951308232;
    decfloat h(std::atan2(b.toDouble(), a.toDouble()) * kDegreesPerRadian);
    if (h.isZero())
        return decfloat(0); // also for b* = −0, whose angle is −0°
    if (h < decfloat(0))
        h += decfloat(360);
    return h;
}

decfloat yellownessIndex(const Tristimulus& t, int illuminant, int observer)
{
    struct Coefficients
    {
        int illuminant;
        int observer;
        double cx;
        double cz;
    };
    // ASTM E313-15.
    static const Coefficients kTable[] = {
        {kIlluminantC, kObserver2, 1.2769, 1.0592},
        {kIlluminantC, kObserver10, 1.2871, 1.0781},
        {kIlluminantD65, kObserver2, 1.2985, 1.1335},
        {kIlluminantD65, kObserver10, 1.3013, 1.1498},
    };
    for (const Coefficients& row : kTable) {
        if (row.illuminant != illuminant || row.observer != observer)
            continue;
        calc::ScopedDecimalContext guard;
        static const decfloat kHundred(100.0);
        const decfloat d = decfloat(row.cx) * t.X - decfloat(row.cz) * t.Z;
        return (kHundred * d) / t.Y;
    }
    return notANumber();
}

decfloat hazenColor(const decfloat& yellowness)
{
    calc::ScopedDecimalContext guard;
    static const decfloat kOffset(0.0435);
    static const decfloat kDivisor(0.0516);
    return (yellowness - kOffset) / kDivisor;
}

decfloat sayboltColor(const decfloat& L, const decfloat& a, const decfloat& b)
{
    calc::ScopedDecimalContext guard;
    static const decfloat kWhiteL(100.0);
    static const decfloat kC3(-0.0241);
    static const decfloat kC2(0.7326);
    static const decfloat kC1(9.0003);
    static const decfloat kC0(32.359);
    static const decfloat kLightest(30.0);
    const decfloat dL = L - kWhiteL;
    const decfloat distance = sqrt((dL * dL + a * a) + b * b);
    const decfloat distance2 = distance * distance;
    const decfloat distance3 = (distance * distance) * distance;
    const decfloat saybolt = ((kC3 * distance3 + kC2 * distance2) - kC1 * distance) + kC0;
    return kLightest < saybolt ? kLightest : saybolt;
}

decfloat gardnerColor(const decfloat& xs, const decfloat& ys, const GardnerTable& standards)
{
    const auto& table = standards.standards();
    if (xs.isSpecial() || ys.isSpecial() || table.empty())
        return notANumber();
    calc::ScopedDecimalContext guard;
    if (xs < table.begin()->second.x)
        return decfloat(-100);
    if (xs >= table.rbegin()->second.x)
        return decfloat(100);
    auto lower = table.end();
    auto upper = table.end();
    for (auto standard = table.begin(); standard != table.end(); ++standard) {
        if (standard->second.x > xs) {
            upper = standard;
            break;
        }
        if (standard->second.x <= xs)
            lower = standard;
    }
    if (lower == table.end() || upper == table.end())
        return notANumber();
    const GardnerStandard& l = lower->second;
    const GardnerStandard& u = upper->second;
    const decfloat dx = u.x - l.x;
    const decfloat dy = u.y - l.y;
    const decfloat numerator = dx * (xs - l.x) + dy * (ys - l.y);
    const decfloat denominator = dx * dx + dy * dy;
    return decfloat(static_cast<int>(lower->first)) + numerator / denominator;
}

} // namespace color
} // namespace util
