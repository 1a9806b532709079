#pragma once
// Method step 23. Carries the reference data and limits of a service method
// (wavelengths, reference absorbances, certificate, limits, interval and
// duration) for the performance-test and wave-path steps of the method; it
// does no work of its own and leases nothing.

#include "methods/records/MFServiceRecord.h"
#include "methods/steps/ServiceStep.h"

namespace method {

class MF_Service : public ServiceStep<MF_Service, MFServiceRecord, 23>
{
public:
    static constexpr const char* kClassName = "MF_Service";
    static constexpr ResourceLog kResourceLog = ResourceLog::Line;
};

} // namespace method
