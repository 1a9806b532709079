#pragma once
// The adjustment output records as the service report step makes them up from the
// job's results (the points or text that the measuring cell reports when the job
// holds none are the report step's to fetch).

#include <string>
#include <vector>

#include "result/MFAdjustmentOutputRecords.h"

namespace result {

// Method "VORTLAKAdjBL": verdict passed when the adjustment's main result is
// non-zero; one point per wavelength text, its baseline the text of the same index
// (empty beyond the end of the baselines).
MFAdjustmentSystembaselineOutputRecord makeSystembaselineOutput(int adjustMainResult,
                                                                const std::vector<std::string>& wavelengths,
                                                                const std::vector<std::string>& baselines);
// Method "VORTLAKAdjDC": verdict as above; the values are the comma-separated
// parts of the dark-current text, empty parts left out.
MFAdjustmentDarkcurrentOutputRecord makeDarkcurrentOutput(int adjustMainResult,
                                                          const std::string& darkcurrent);

} // namespace result
