#pragma once

#include "core/decfloat.h"

#include <optional>
#include <string>
#include <vector>

namespace method {

// A calibration data point of MFQuantificationRecord (m_datapoint_1 to _25): the
// standard's concentration as entered, ",,", then its absorbance readings joined by
// ","; "N/A" in place of the readings when there are none.
namespace datapointtext {

struct DataPoint
{
    std::string concentration;
    std::vector<std::string> readings;

    std::optional<double> concentrationValue() const;
    // The standard's absorbance: the mean of its readings (readings::mean;
    // a reading that is no number counts as none); nothing without one.
    std::optional<decfloat> meanReading() const;
};

// Removes every "N/A", then splits at "," with empty parts dropped: the first part is
// the concentration, the others are readings. Nothing for a text without parts.
std::optional<DataPoint> parse(const std::string& text);
std::string write(const DataPoint& point);

} // namespace datapointtext
} // namespace method
