#include "result/ChartSectionRecord.h"

#include "coreex/RecordDefine.h"
#include "result/ResultEnums.h"

COREEX_DEFINE_RECORD(ChartSectionRecord, 0, CHART_SECTION_RECORD_FIELDS)

COREEX_DEFINE_ENUM_NAMES(ECommonUnit, "eCommonUnit_None", "eCommonUnit_absorbance",
                         "eCommonUnit_transmittance", "eCommonUnit_nm", "eCommonUnit_Second",
                         "eCommonUnit_Max")
COREEX_DEFINE_ENUM_NAMES(EStatus, "eStatus_None", "eStatus_Passed", "eStatus_Failed", "eStatus_Max")

namespace result {

namespace {
struct ChartTableEntry
{
    const char* name;
    const char* caption;
};
constexpr ChartTableEntry kChartTable[kChartSectionCount] = {
    {"wavelengthaccuracy-spectrum", "Wavelength Accuracy Spectrum"},
    {"wavelengthaccuracy-result", "Wavelength Accuracy Result"},
    {"photometricaccuracy", "Photometric Accuracy"},
    {"photometricnoise", "Photometric Noise"},
    {"photometricdrift", "Photometric Drift"},
    {"baselineflatness", "Baseline Flatness"},
};
} // namespace

ChartSectionRecord makeChartSection(int index)
{
    ChartSectionRecord section;
    if (index < 0 || index >= kChartSectionCount)
        return section;
    section.chart_src = std::string("chart-") + kChartTable[index].name + ".svg";
    section.chart_picture_type = "SVG";
    section.chart_width = "400";
    section.chart_height = "175";
    section.chart_caption = kChartTable[index].caption;
    return section;
}

} // namespace result
