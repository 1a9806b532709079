#pragma once
// The colour scales built on CIE tristimulus values: chromaticity, filter
// transmittances Tx/Ty/Tz, ASTM colour, CIELAB, CIELUV, the CIELAB colour
// difference, the hue angle, the yellowness index, Hazen, Saybolt and Gardner
// colour.
//
// Plain functions of numbers, tables and white points. All arithmetic is
// decimal (16 digits, half even) in the order each function states, under a
// util::calc::ScopedDecimalContext: a value that cannot be computed comes out
// NaN or infinite, silently, and the caller's decimal context is left as it
// was. Constants enter through decfloat's conversion from a double, so 78.32
// becomes 78.31999999999999. Nothing here rounds for display.

#include "core/decfloat.h"
#include "util/color/ColorStandardFiles.h"
#include "util/color/Tristimulus.h"

namespace util {
namespace color {

struct Chromaticity
{
    decfloat x, y, z;
};

// s = (X + Y) + Z (NaN when not finite); x = X / s, y = Y / s, z = Z / s.
Chromaticity chromaticity(const Tristimulus& t);

struct FilterTransmittances
{
    decfloat Tx, Ty, Tz;
};

// Tz = 100 · Z / 118.22, Ty = 100 · Y / 100, Tx = 100 · (X − 0.1975 · Tz) / 78.32
// (DIN EN 1557). The tristimulus values already refer to a 10 mm path, so no
// further path exponent applies.
FilterTransmittances filterTransmittances(const Tristimulus& t);

// ASTM D6045 colour: D = −log10(X / 98.072) − log10(Y / 100) − log10(Z / 118.225),
// ASTM = −0.0657·D⁴ + 0.7995·D³ − 2.9724·D² + 4.8915·D + 0.0991.
decfloat astmColor(const Tristimulus& t);

// The ASTM value in half units as the scale shows it: below 0.5 or above 8.0
// unchanged; otherwise by the tenths digit d of ASTM · 10 (rounded half even):
// 0 or 5 unchanged, 6 to 9 the next whole number, 1 to 4 the whole number plus
// 0.5. NaN stays NaN.
decfloat astmHalfUnits(const decfloat& astm);

// CIE 1976 f(x / xn): the cube root above (6/29)³, else 7.787037037037037 · x / xn
// + 4/29; NaN when x or xn is not finite.
decfloat cieLabFunction(const decfloat& x, const decfloat& xn);

struct CieLab
{
    decfloat L, a, b, C;
};

// L* = 116 · f(Y) − 16, a* = 500 · (f(X) − f(Y)), b* = 200 · (f(Y) − f(Z)),
// C*ab = (a*² + b*²)^0.5, with the white's Xn, Yn, Zn.
CieLab cieLab(const Tristimulus& t, const WhitePoint& white);

struct CieLuv
{
    decfloat L, u, v, C, s;
};

// From the chromaticity x, y and the tristimulus Y: u′ = 4x / D and v′ = 9y / D
// with D = 12y + 3 − 2x; L* as for CIELAB; u* = 13 · L* · (u′ − u′n),
// v* = 13 · L* · (v′ − v′n); C*uv = (u*² + v*²)^0.5; s_uv = 13 · (Δu′² + Δv′²)^0.5.
CieLuv cieLuv(const decfloat& x, const decfloat& y, const decfloat& Y, const WhitePoint& white);

struct ColorDifference
{
    decfloat dL, da, db, dC, dE;
};

// Sample minus reference: ΔL*, Δa*, Δb*, ΔC*ab (difference of the two chromas)
// and ΔE*ab = (ΔL*² + Δa*² + Δb*²)^0.5.
ColorDifference colorDifference(const CieLab& reference, const CieLab& sample);

// Hue angle in degrees from 0 to under 360: atan2(b*, a*) computed in double;
// NaN when a* or b* is not finite.
decfloat hueAngle(const decfloat& a, const decfloat& b);

// ASTM E313 yellowness index 100 · (Cx · X − Cz · Z) / Y with the coefficients
// of C and D65 for the 2° and 10° observer; NaN for illuminant A or any pair
// without coefficients.
decfloat yellownessIndex(const Tristimulus& t, int illuminant, int observer);

// Hazen (platinum-cobalt) colour from the yellowness index: (YI − 0.0435) / 0.0516.
decfloat hazenColor(const decfloat& yellowness);

// Saybolt colour from the CIELAB distance to the ideal white (100, 0, 0):
// −0.0241·ΔE³ + 0.7326·ΔE² − 9.0003·ΔE + 32.359, at most +30, the lightest
// point of the scale.
decfloat sayboltColor(const decfloat& L, const decfloat& a, const decfloat& b);

// Gardner colour: the sample (x, y) projected onto the line between the two
// standards whose x bracket its x (lower: the last with x ≤ xs), added to the
// lower standard's number. −100 below the first standard's x, 100 at or above
// the last one's; NaN when xs or ys is not finite or the table is empty.
decfloat gardnerColor(const decfloat& xs, const decfloat& ys, const GardnerTable& standards);

} // namespace color
} // namespace util
