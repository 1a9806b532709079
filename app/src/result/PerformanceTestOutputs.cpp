#include "result/PerformanceTestOutputs.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/datetime.h"
#include "core/whole_number.h"
#include "result/ChartSectionRecord.h"

namespace result {

namespace perfoutputs_detail {

// The k-th (0-based) text of a list, empty beyond its end.
std::string listText(const std::vector<std::string>& values, std::size_t index)
{
    return index < values.size() ? values[index] : std::string();
}

// A whole number (counts, durations): its leading digits, 0 when there are none.
long wholeNumber(const std::string& text)
{
    return static_cast<long>(
        core::leadingInteger(text, std::numeric_limits<long>::min(), std::numeric_limits<long>::max()));
}

EStatus verdict(const std::string& text, const char* passed)
{
    return text == passed ? eStatus_Passed : eStatus_Failed;
}

// A run that did not store its unit measured absorbance.
bool inAbsorbance(const PerformanceRunResults& run)
{
    const std::string unit = run.text("Unit");
    return unit.empty() || wholeNumber(unit) == 1;
}

std::string withoutPlusMinus(std::string text)
{
    const std::string mark = "\xC2\xB1 "; // "± "
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark))
        text.erase(at, mark.size());
    return text;
}

std::int16_t shortNumber(const std::string& text)
{
    return static_cast<std::int16_t>(wholeNumber(text));
}

// Noise and drift runs measure in absorbance (4 decimals) or transmittance (2).
struct PhotometricScale
{
    bool absorbance;
    int decimals;
    ECommonUnit unit;
};

PhotometricScale scaleOf(const PerformanceRunResults& run)
{
    const bool absorbance = inAbsorbance(run);
    return {absorbance, absorbance ? 4 : 2, absorbance ? eCommonUnit_absorbance : eCommonUnit_transmittance};
}

} // namespace perfoutputs_detail

using namespace perfoutputs_detail;

decfloat measuredValue(const std::string& text, int decimals)
{
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || errno == ERANGE || !std::isfinite(value))
        return decfloat("NaN");
    decfloat number(value);
    number.rescale(-decimals);
    return number;
}

namespace perfoutputs_detail {

decfloat limitOf(const PerformanceRunResults& run, const PhotometricScale& scale)
{
    return measuredValue(run.text(scale.absorbance ? "LimitA" : "LimitT"), scale.decimals);
}

// One raw record per reading of the run's scale.
template <typename Raw>
std::vector<Raw> rawResultsOf(const PerformanceRunResults& run, const PhotometricScale& scale)
{
    std::vector<Raw> records;
    for (const std::string& value :
         run.list(scale.absorbance ? "AbsorbanceResults" : "TransmittanceResults")) {
        Raw raw;
        raw.measured_value = measuredValue(value, scale.decimals);
        raw.measured_value_unit = scale.unit;
        records.push_back(raw);
    }
    return records;
}

} // namespace perfoutputs_detail

std::string valueBeforeBracket(const std::string& text)
{
    const std::size_t bracket = text.find('[');
    if (bracket == std::string::npos)
        return text;
    return text.substr(0, bracket == 0 ? 0 : bracket - 1);
}

MFWavelengthAccuracyOutputRecord makeWavelengthAccuracyOutput(const PerformanceRunResults& run)
{
    MFWavelengthAccuracyOutputRecord output;
    output.method_id = "VORTLAKPTWA";
    output.chart_section_list = {makeChartSection(0), makeChartSection(1)};
    WavelengthAccuracyMainResultsRecord& main = output.main_results;
    main.ref_material_id = run.text("ReferenceMaterialID");
    main.certification_id = run.text("CertificationID");
    main.calib_uncertainty = measuredValue(run.text("CalibrationUncertainty1"), 2);
    main.ins_specification = measuredValue(run.text("InstrumentSpecification1"), 2);
    main.limit = measuredValue(run.text("WavelengthAccuracyLimit"), 2);
    main.overall_status = verdict(run.text("OverAllStatus"), "Passed");

    const long count = std::min(wholeNumber(run.text("PerformanceWavelengthNum")), 10L);
    const std::vector<std::string> deviations = run.list("PerformanceResultValue");
    const std::vector<std::string> verdicts = run.list("IndivStatus");
    for (long k = 1; k <= count; ++k) {
        WavelengthAccuracyOutputRecord point;
        point.wavelength = measuredValue(run.text("RefWavelength" + std::to_string(k)), 2);
        // ">2.50": only known to be beyond 2.50, so no number.
        const std::string deviation = valueBeforeBracket(listText(deviations, k - 1));
        point.deviation = deviation == ">2.50" ? decfloat("NaN") : measuredValue(deviation, 2);
        point.indiv_status = verdict(listText(verdicts, k - 1), "OK");
        main.output_list.push_back(point);
    }
    return output;
}

MFPhotometricAccuracyOutputRecord makePhotometricAccuracyOutput(const PerformanceRunResults& run)
{
    MFPhotometricAccuracyOutputRecord output;
    output.method_id = "VORTLAKPTPA";
    output.chart_section_list = {makeChartSection(2)};
    PhotometricAccuracyMainResultsRecord& main = output.main_results;
    main.ref_material_id = run.text("ReferenceMaterialID");
    main.certification_id = run.text("CertificationID");
    main.overall_status = verdict(run.text("OverAllStatus"), "Passed");

    const long count = std::min(wholeNumber(run.text("PerformanceWavelengthNum")), 5L);
    const std::vector<std::string> absorbances = run.list("AbsorbanceResults");
    const std::vector<std::string> deviations = run.list("PerformanceResultValue");
    const std::vector<std::string> verdicts = run.list("IndivStatus");
    const std::vector<std::string> limits = run.list("PhotometricAccuracyLimit");
    for (long n = 1; n <= count; ++n) {
        const std::string suffix = std::to_string(n);
        PhotometricAccuracyOutputRecord entry;
        entry.wavelength = measuredValue(run.text("RefWavelength" + suffix), 1);
        entry.ref_abs = measuredValue(run.text("RefAbsorbance" + suffix), 4);
        entry.calib_uncertainty = measuredValue(run.text("CalibrationUncertainty" + suffix), 4);
        entry.ins_specification = measuredValue(run.text("InstrumentSpecification" + suffix), 4);
        entry.meas_abs = measuredValue(listText(absorbances, n - 1), 4);
        entry.deviation = measuredValue(valueBeforeBracket(listText(deviations, n - 1)), 4);
        entry.indiv_status = verdict(listText(verdicts, n - 1), "OK");
        entry.limit = measuredValue(withoutPlusMinus(listText(limits, n - 1)), 4);
        main.output_list.push_back(entry);
    }
    return output;
}

MFPhotometricNoiseOutputRecord makePhotometricNoiseOutput(const PerformanceRunResults& run)
{
    MFPhotometricNoiseOutputRecord output;
    output.method_id = "VORTLAKPTPN";
    output.chart_section_list = {makeChartSection(3)};
    const PhotometricScale scale = scaleOf(run);
    PhotometricNoiseMainResultsRecord& main = output.main_results;
    main.test_media = run.text("TestMedia");
    main.duration = shortNumber(run.text("Duration"));
    main.wavelength = measuredValue(run.text("RefWavelength1"), 1);
    main.photometric_noise = measuredValue(listText(run.list("PerformanceResultValue"), 0), scale.decimals);
    main.photometric_noise_unit = scale.unit;
    main.limit = limitOf(run, scale);
    main.limit_unit = scale.unit;
    main.overall_status = verdict(run.text("OverAllStatus"), "Passed");
    output.raw_results = rawResultsOf<PhotometricNoiseRawResultsRecord>(run, scale);
    return output;
}

MFPhotometricDriftOutputRecord makePhotometricDriftOutput(const PerformanceRunResults& run)
{
    MFPhotometricDriftOutputRecord output;
    output.method_id = "VORTLAKPTDF";
    output.chart_section_list = {makeChartSection(4)};
    const PhotometricScale scale = scaleOf(run);
    PhotometricDriftMainResultsRecord& main = output.main_results;
    main.photometric_drift = measuredValue(listText(run.list("PerformanceResultValue"), 0), scale.decimals);
    main.photometric_drift_unit = scale.unit;
    main.duration = shortNumber(run.text("Duration"));
    main.interval = shortNumber(run.text("Interval"));
    main.limit = limitOf(run, scale);
    main.limit_unit = scale.unit;
    main.overall_status = verdict(run.text("OverAllStatus"), "Passed");
    output.raw_results = rawResultsOf<PhotometricDriftRawResultsRecord>(run, scale);
    return output;
}

MFBaselineFlatnessOutputRecord makeBaselineFlatnessOutput(const PerformanceRunResults& run)
{
    MFBaselineFlatnessOutputRecord output;
    output.method_id = "VORTLAKPTBF";
    output.chart_section_list = {makeChartSection(5)};
    BaselineFlatnessMainResultsRecord& main = output.main_results;
    main.max_deviation = measuredValue(listText(run.list("PerformanceResultValue"), 0), 4);
    main.limit = measuredValue(run.text("LimitA"), 4);
    main.overall_status = verdict(run.text("OverAllStatus"), "Passed");
    const std::vector<std::string> absorbances = run.list("AbsorbanceResults");
    const std::vector<std::string> wavelengths = run.list("Wavelengths");
    for (std::size_t i = 0; i < wavelengths.size(); ++i) {
        BaselineFlatnessRawResultsRecord raw;
        raw.wavelength = measuredValue(wavelengths[i], 0);
        raw.measured_value = measuredValue(listText(absorbances, i), 4);
        output.raw_results.push_back(raw);
    }
    return output;
}

MFStrayLightOutputRecord makeStrayLightOutput(const PerformanceRunResults& run)
{
    MFStrayLightOutputRecord output;
    output.method_id = "VORTLAKPTSL";
    StrayLightMainResultsRecord& main = output.main_results;
    main.ref_material_id = run.text("ReferenceMaterialID");
    main.certification_id = run.text("CertificationID");
    main.wavelength = measuredValue(run.text("RefWavelength1"), 1);
    main.stray_light = measuredValue(listText(run.list("TransmittanceResults"), 0), 2);
    main.limit = measuredValue(run.text("LimitT"), 2);
    main.overall_status = verdict(run.text("OverAllStatus"), "Passed");
    return output;
}

} // namespace result
