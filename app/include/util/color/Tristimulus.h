#pragma once
// CIE tristimulus values of transmission spectra, summed over the wavelength
// grid of a colour method with the colour-standard table.
//
// All arithmetic is decimal (16 digits, half even) under a
// util::calc::ScopedDecimalContext: what cannot be computed comes out NaN,
// silently, and the caller's decimal context is left as it was.

#include "core/decfloat.h"
#include "util/color/ColorStandardFiles.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace util {
namespace color {

// A quiet NaN.
inline decfloat notANumber()
{
    decfloat value;
    value.setNaN();
    return value;
}

struct Tristimulus
{
    decfloat X, Y, Z;
};

// The wavelengths of a colour method: minimum, maximum and step in nm, each
// taken in tenths of a nm (rounded half even, so 380.04 counts as 380.0);
// every wavelength from the minimum in whole steps up to the maximum, both
// included. A step of less than a tenth of a nm leaves the minimum alone.
// Non-finite bounds, a maximum below the minimum or more than kMaxPoints
// wavelengths give an empty grid.
class WavelengthGrid
{
public:
    static constexpr std::size_t kMaxPoints = 100000;

    WavelengthGrid(const decfloat& minimum, const decfloat& maximum, const decfloat& step);

    // Tenths of a nm, ascending.
    const std::vector<std::int32_t>& points() const { return m_points; }
    std::size_t size() const { return m_points.size(); }
    // Δλ of every sum: the step as given, not its tenths.
    const decfloat& step() const { return m_step; }

private:
    std::vector<std::int32_t> m_points;
    decfloat m_step;
};

// X, Y, Z of each of spectrumCount spectra. Spectrum j takes the
// transmittances (percent) j·R to j·R + R − 1, R being the grid's size, in
// grid order; each grid wavelength is matched to the table row of the same
// wavelength. pathLength is the cuvette's path in mm: every transmittance t
// is first brought to 10 mm as t^(10 / pathLength) (unchanged for 10 mm; a
// negative t gives NaN). With
//   K = Σ S·ȳ·Δλ,  X = 100/K · Σ t·S·x̄·Δλ  (Y, Z alike)
// S, x̄, ȳ, z̄ being the columns of the illuminant and observer.
// All three are NaN for a spectrum when the table is empty, a grid wavelength
// has no row, the list holds fewer than (j + 1)·R values, or the illuminant or
// observer lies outside the enumeration.
std::vector<Tristimulus> tristimulusOfSpectra(const TristimulusTable& table, const WavelengthGrid& grid,
                                              const std::vector<decfloat>& transmittances, int spectrumCount,
                                              const decfloat& pathLength, int illuminant, int observer);

// (a · b) · c: the weight of one row in a sum.
decfloat multiplyThree(const decfloat& a, const decfloat& b, const decfloat& c);

} // namespace color
} // namespace util
