#pragma once

#include <string>
#include <vector>

#include "methods/records/MFAdjustmentRecord.h"

namespace method {

// The text forms of the adjustment outcome kept in MFAdjustmentRecord.
namespace adjustmenttext {

// One result point of a system-baseline adjustment.
struct BaselinePoint
{
    int wavelength = 0; // whole nanometres
    std::string value;  // the value text the measuring cell returned
};

// "wavelength,value;" per point in the cell's order; points at wavelength 0 are left out.
std::string writeBaselineResults(const std::vector<BaselinePoint>& points);
// The points of such a text; an entry without a readable wavelength is skipped.
std::vector<BaselinePoint> parseBaselineResults(const std::string& text);
// The parts of a dark-current result text (the cell's value text, split at ",").
std::vector<std::string> darkCurrentParts(const std::string& text);

// The done time stamp is shown only when it holds a whole "YYYY-MM-DD hh:mm:ss".
bool hasDoneTime(const MFAdjustmentRecord& record);
// The remote property answer: the done time, ";", then "1" for eRESULT_OK and "0" otherwise.
std::string remotePropertyText(const MFAdjustmentRecord& record);

} // namespace adjustmenttext
} // namespace method
