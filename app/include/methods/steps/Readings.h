#pragma once

#include "core/decfloat.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace method {

// The stored readings of a series the user measures one at a time: the
// absorbances of a calibration standard, a kit's reagent and sample blanks.
// A text that is no number ("---" of a measurement that failed, "N/A", an
// empty or spoilt entry of an older store or an imported method) is no
// reading: it neither counts nor adds. Every screen, evaluation, printout and
// export that averages such a series takes this one average, so that what a
// screen shows is what computes.
namespace readings {

// The reading a text holds: a finite number, blanks around it allowed, taken
// as the exact decimal of its text; nothing for a text that is none.
std::optional<decfloat> value(const std::string& text);
// The number of texts that are readings.
std::size_t count(const std::vector<std::string>& texts);
// The mean of the readings: their decimal sum divided by their number,
// rounded half even to 3 decimals; nothing without a reading.
std::optional<decfloat> mean(const std::vector<std::string>& texts);

// The standards of a calibration curve as its fit takes them: for each
// standard with a reading its concentration and the mean of its readings.
// A standard without a reading neither counts toward the curve type's
// minimum nor is a point of the fit.
class CurveStandards
{
public:
    // Adds the standard; false (nothing added) when it has no reading.
    bool add(const decfloat& concentration, const std::vector<std::string>& readings);
    // The standards a curve of the type (ECurveType) needs: 2 for a line,
    // 3 for a parabola, 4 for a cubic; 2 for a type that names none.
    static std::size_t needed(int curveType);
    bool enoughFor(int curveType) const { return count() >= needed(curveType); }
    std::size_t count() const { return m_absorbances.size(); }
    const std::vector<decfloat>& concentrations() const { return m_concentrations; }
    const std::vector<decfloat>& absorbances() const { return m_absorbances; }

private:
    std::vector<decfloat> m_concentrations;
    std::vector<decfloat> m_absorbances;
};

} // namespace readings
} // namespace method
