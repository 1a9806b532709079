#pragma once
// Method step 29. The service diagnosis of the optics: for one wavelength, or
// for every whole nanometre of a range, it turns the grating and the filter
// disc, sets the amplifier gain and reads the energy; each reading becomes a
// line "<nm> nm,<filter>,<gain>,<second energy field>,<first energy field>"
// for the diagnosis screen, which shows the progress and, after a normal end
// (signalDiagComplete with false), writes the lines to its results file.
//
// The plan (beforeMethodFunctionExecuteImpl) gives every wavelength a filter
// position (fixed, or by the filter bands) and a gain (fixed, the cell's
// baseline gain in a scan, or searched from 0 to 6 for one wavelength until
// the first energy field exceeds 2000000). Every run plans anew; an empty
// plan fails before the cell is asked (40/317).

#include "core/decfloat.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "methods/records/MFServiceDiagnosisRecord.h"
#include "methods/steps/ServiceStep.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace context {
class ContextInterfaceServiceDiag;
}

namespace method {

class MF_Service_Diagnosis : public ServiceStep<MF_Service_Diagnosis, MFServiceDiagnosisRecord, 29,
                                                resource::MeasureCellProxy_ExecuteSession>
{
public:
    static constexpr const char* kClassName = "MF_Service_Diagnosis";
    static constexpr const char* kResourceName = "RES_MEASURECELL";
    static constexpr ResourceLog kResourceLog = ResourceLog::Scope;
    // The energy that ends the gain search.
    static constexpr long kEnergyThreshold = 2000000;
    static constexpr std::uint32_t kErrorGroup = 40;

    // Builds the plan; false (40/146 to the handler) when the cell's baseline
    // gains cannot be read.
    bool beforeMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;
    // Runs the plan: true at its end or when the screen finishes (8123);
    // false after a failure (its sub code to the handler, signalDiagComplete
    // with true) or a stop.
    bool executeImpl(job::JobExecutionContext& ctx) override;

    // The plan of the record, from empty lists; the cell is asked for its
    // baseline gains only in a scan with the gain chosen by the step (false
    // when they cannot be read).
    bool plan(device::component::MeasureCellProxy* cell);

    // The plan and the lines of the last run.
    const std::vector<decfloat>& wavelengths() const { return m_wavelengths; }
    const std::vector<std::uint32_t>& wavelengthTenths() const { return m_wavelengthTenths; }
    const std::vector<std::uint32_t>& filterPositions() const { return m_filterPositions; }
    const std::vector<std::uint32_t>& gains() const { return m_gains; }
    const std::vector<std::string>& results() const { return m_results; }

    // The filter position whose band holds the wavelength; 1 outside every
    // band.
    int findFilterPos(const decfloat& wavelength) const;
    // The baseline gain read for the wavelength; 1 without one.
    int findGain(const decfloat& wavelength) const;
    // The filter bands; position 1 (190.0-329.5 nm) only on the UV edition.
    void initFilterRanges();

private:
    enum class Measured
    {
        Next,   // go on with the next wavelength
        Done,   // the run is complete
        Failed, // ended with a failure
    };
    bool scanning() const { return m_record.m_diagType != eDiagType_Fix; }
    bool readGainTable(device::component::MeasureCellProxy& cell);
    Measured measure(job::JobExecutionContext& ctx, device::component::MeasureCellProxy& cell,
                     context::ContextInterfaceServiceDiag& screen, std::size_t index);
    void addLine(std::size_t index, std::uint32_t gain, const std::string& second, const std::string& first);
    bool finish(context::ContextInterfaceServiceDiag& screen);
    // The failure's error to the handler, the screen told, the cell stopped
    // (unless it was never asked), the job's end; false.
    bool fail(job::JobExecutionContext& ctx, context::ContextInterfaceServiceDiag& screen,
              std::uint16_t subCode, bool stopCell = true);

    bool m_autoFilterPos = false;
    bool m_autoGain = false;
    std::vector<decfloat> m_wavelengths;
    std::vector<std::uint32_t> m_wavelengthTenths;
    std::vector<std::uint32_t> m_filterPositions;
    std::vector<std::uint32_t> m_gains;
    std::map<int, std::pair<decfloat, decfloat>> m_filterRanges;
    std::map<decfloat, int> m_gainTable;
    std::vector<std::string> m_results;
};

} // namespace method
