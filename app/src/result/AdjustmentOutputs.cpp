#include "result/AdjustmentOutputs.h"

namespace result {

MFAdjustmentSystembaselineOutputRecord makeSystembaselineOutput(int adjustMainResult,
                                                                const std::vector<std::string>& wavelengths,
                                                                const std::vector<std::string>& baselines)
{
    MFAdjustmentSystembaselineOutputRecord output;
    output.method_id = "VORTLAKAdjBL";
    output.main_results.overall_status = adjustMainResult != 0 ? eStatus_Passed : eStatus_Failed;
    for (std::size_t i = 0; i < wavelengths.size(); ++i) {
        SystembaselineRawResultsRecord point;
        point.wavelength = wavelengths[i];
        if (i < baselines.size())
            point.systembaseline = baselines[i];
        output.main_results.output_list.push_back(point);
    }
    return output;
}

MFAdjustmentDarkcurrentOutputRecord makeDarkcurrentOutput(int adjustMainResult,
                                                          const std::string& darkcurrent)
{
    MFAdjustmentDarkcurrentOutputRecord output;
    output.method_id = "VORTLAKAdjDC";
    output.main_results.overall_status = adjustMainResult != 0 ? eStatus_Passed : eStatus_Failed;
    std::size_t start = 0;
    while (start <= darkcurrent.size()) {
        std::size_t comma = darkcurrent.find(',', start);
        if (comma == std::string::npos)
            comma = darkcurrent.size();
        if (comma > start)
            output.main_results.darkcurrent_values.push_back(darkcurrent.substr(start, comma - start));
        start = comma + 1;
    }
    return output;
}

} // namespace result
