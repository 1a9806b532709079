#pragma once

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"

// One chart picture of a performance-test result: file name, picture format, size
// and caption, all texts. The record checks none of them.
#define CHART_SECTION_RECORD_FIELDS(F)                                                                       \
    F(chart_src, WString)                                                                                    \
    F(chart_picture_type, WString)                                                                           \
    F(chart_width, WString)                                                                                  \
    F(chart_height, WString)                                                                                 \
    F(chart_caption, WString)
COREEX_RECORD(ChartSectionRecord, CHART_SECTION_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(ChartSectionRecord)

namespace result {

// The six charts of the performance-test reports, by index: 0 wavelength-accuracy
// spectrum, 1 wavelength-accuracy result, 2 photometric accuracy, 3 photometric
// noise, 4 photometric drift, 5 baseline flatness.
constexpr int kChartSectionCount = 6;

// The chart section of that index ("chart-<name>.svg", "SVG", "400" by "175", caption);
// a default (empty) section for an index outside the table.
ChartSectionRecord makeChartSection(int index);

} // namespace result
