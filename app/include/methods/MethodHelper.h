#pragma once
// Helpers the method steps share around their measurements, and the EEPROM
// access the rest of the system goes through.

#include "core/datetime.h"
#include "core/decfloat.h"
#include "errorhandling/ErrInfo.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>

namespace job {
class JobExecutionContext;
}
namespace device::component {
struct EepromData;
}
namespace resource::component {
class ResourceServiceProxy;
}
namespace setup {
struct ServiceHistoryItem;
}

class MethodHelper
{
public:
    // Beep patterns of the buzzer, 0 to 4.
    static constexpr int kBeepPatternCount = 5;

    // Sounds the buzzer with the numbered pattern. Silent while the remote
    // service runs (application mode 2) and for patterns outside 0 to 4.
    static void BeepOn(job::JobExecutionContext& ctx, int pattern);

    // Step codes name the step of a value's last shown digit: 1 0.0001,
    // 2 0.001, 3 0.01, 4 0.1, 5 1, 6 2, 7 5, 8 10, 9 0.2, 10 0.02, 11 0.5,
    // 12 0.05, 13 0.00001, 14 0.000001, 15 0.0000001.
    //
    // Moves the step of the code (codes other than 2 to 8 start from 0.0001)
    // by the order of magnitude of value: by 10^floor(log10 value) above 1,
    // by 10^(ceil(log10 value) - 1) below 0.1, not at all in between. True
    // with the code of the moved step; false, code unchanged, when that step
    // has no code (also for a value of 0).
    static bool calculateScaleStep(int& code, double value);
    // Rounds the value half even to a multiple of the code's step, with the
    // step's decimals; another code, NaN and infinities leave it unchanged.
    static void roundToStep(decfloat& value, int code);

    // A sample id for samples the user did not name: "SampleID" followed by a
    // random number, month, day, a random number, hour, minute, second and a
    // random number, in decimal without separators. Safe from any thread.
    static std::string generateSampleId();

    // The buzzer output that BeepOn drives; installed by the device layer.
    using BeepOutput = void (*)(job::JobExecutionContext& ctx, int pattern);
    static void setBeepOutput(BeepOutput output);

    // EEPROM access. Each call leases "RES_EEPROM" with an execute session for
    // the one operation, waits for the EEPROM component's answer without a
    // time limit and releases the lease. A lease held elsewhere is refused at
    // once (no waiting); the EEPROM is then not touched and outputs stay as
    // they were.
    using ResourceServiceProxyPtr = std::shared_ptr<resource::component::ResourceServiceProxy>;

    // The identity record. data receives the component's answer even when that
    // carries an error, so look at the result first. Refused lease: group 18,
    // sub code 563, data unchanged.
    static errorhandling::ErrInfo getEepromData(const ResourceServiceProxyPtr& proxy,
                                                device::component::EepromData& data);
    // Writes the whole identity record. Refused lease: group 18, sub code 84.
    static errorhandling::ErrInfo setEepromData(const ResourceServiceProxyPtr& proxy,
                                                const device::component::EepromData& data);
    // The service history, oldest first; false (entries unchanged) when the
    // lease is refused or the read fails.
    static bool getServiceHistoryEepromData(const ResourceServiceProxyPtr& proxy,
                                            std::list<setup::ServiceHistoryItem>& entries);
    // The initial date; false (date unchanged) when the lease is refused or no
    // valid date is stored.
    static bool getInitialDateEepromData(const ResourceServiceProxyPtr& proxy, core::datetime& date);
};
