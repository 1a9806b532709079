#pragma once
// The colour scales computed from absorbances at fixed wavelengths: water
// colour after ISO 7887, Glories wine colour, anisidine value, beer colour,
// colour 410, EBC, iodine colour number, the spectral absorption coefficients,
// UV absorption, the sugar colours and Hess-Ives colour.
//
// Plain functions of numbers. b is always the effective path length in mm
// (absorbancePathLength). All arithmetic is decimal (16 digits, half even) in
// the order each function states, under a util::calc::ScopedDecimalContext:
// a division by zero or a NaN input gives NaN or an infinity, silently. The
// constants are exact decimals. Nothing here rounds for display unless it
// says so.

#include "core/decfloat.h"

#include <string>

namespace util {
namespace color {

// The path length the absorbance scales use: a cuvette read as 16 mm counts as
// 13.6 mm; every other value stands.
decfloat absorbancePathLength(const decfloat& pathLength);

// A measured text as a number: leading white space skipped, the longest prefix
// that forms a decimal or exponent number taken ("nan" and "inf" included),
// through a double into a decimal. 0 for a text without such a prefix or
// whose number lies beyond a double's range.
decfloat numberFromText(const std::string& text);

struct WaterColor7887
{
    decfloat alpha436, alpha525, alpha620;
};

// Spectral absorption coefficients in m⁻¹ (ISO 7887): (Aᵢ · 1000) / b.
WaterColor7887 waterColor7887(const decfloat& a436, const decfloat& a525, const decfloat& a620,
                              const decfloat& b);

struct GloriesColor
{
    decfloat intensity, tint;
};

// Wine colour intensity per centimetre I = (A420 + A520 + A620) / (b / 10) and
// tint T = A420 / A520.
GloriesColor gloriesColor(const decfloat& a420, const decfloat& a520, const decfloat& a620,
                          const decfloat& b);

// Anisidine value (ISO 6885) 30 · (A₁ − A₂ − A₀) / (m · b / 10), each absorbance
// rounded to 3 decimals (half even) first: A₂ the sample blank, A₀ the
// unreacted and A₁ the reacted test solution, m the sample weight in g.
decfloat anisidineValue(const decfloat& sampleBlank, const decfloat& unreacted, const decfloat& reacted,
                        const decfloat& weight, const decfloat& b);

struct BeerColor
{
    decfloat srm; // 127 · A430 · D / b
    decfloat ebc; // 25 · A430 · D / (b / 10)
    // False when the turbidity reference 12.7 · A700 / b exceeds 0.039 · SRM / 10,
    // that is A700 > 0.039 · A430 · D; a NaN on either side counts as free.
    bool turbidityFree;
};

BeerColor beerColor(const decfloat& a430, const decfloat& a700, const decfloat& dilution, const decfloat& b);

// Colour 410 (ISO 7887): A / (a · b).
decfloat color410(const decfloat& absorbance, const decfloat& coefficient, const decfloat& b);
// From 2500 on, colour 410 counts in tens: V / 10 rounded half away from zero
// (in double), times 10. Below 2500, NaN and infinities it stays as it is.
decfloat color410Tens(const decfloat& value);

// EBC colour: ((A · f) · 25) / (b / 10).
decfloat ebcColor(const decfloat& absorbance, const decfloat& dilution, const decfloat& b);

// Iodine colour number: ((A / (b / 10)) + 0.0543) / 0.0603.
decfloat iodineColor(const decfloat& absorbance, const decfloat& b);

// Spectral absorption coefficient in m⁻¹: (A · 1000) / b; the turbidity
// corrected form takes A254 − A550.
decfloat spectralAbsorptionCoefficient(const decfloat& absorbance, const decfloat& b);
decfloat correctedAbsorptionCoefficient(const decfloat& a254, const decfloat& a550, const decfloat& b);

// UV absorption per centimetre: (A · f) / (b / 10).
decfloat uvAbsorption(const decfloat& absorbance, const decfloat& dilution, const decfloat& b);

// ICUMSA sugar colour from the refractometric dry substance R (% w/w):
// ρ = 5.5 · R + 954.73, V = 10⁸ · A / ((b / 10) · R · ρ). The 2/3-9 form
// scales R by 0.989 in both places.
decfloat sugarColor(const decfloat& absorbance, const decfloat& b, const decfloat& rds);
decfloat sugarColor239(const decfloat& absorbance, const decfloat& b, const decfloat& rds);
// The 9/1/2/3-8 form from the concentration c in g/ml: 1000 · A / ((b / 10) · c).
decfloat sugarColorOfConcentration(const decfloat& absorbance, const decfloat& b,
                                   const decfloat& concentration);
// The value in tens: V / 10 rounded half even, times 10; NaN and infinities stand.
decfloat roundToTens(const decfloat& value);

// Hess-Ives colour (DGK F 050.2): (22.88852 · A464 + 162.38258 · A530 +
// 43.453198 · A638) · 6 / b, summed from the last term.
decfloat hessIvesColor(const decfloat& a464, const decfloat& a530, const decfloat& a638, const decfloat& b);

} // namespace color
} // namespace util
