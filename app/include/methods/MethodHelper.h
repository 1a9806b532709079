#pragma once
// Helpers the method steps share around their measurements, and the EEPROM
// access the rest of the system goes through.

#include "core/datetime.h"
#include "errorhandling/ErrInfo.h"

#include <cstdint>
#include <list>
#include <memory>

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
