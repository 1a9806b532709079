#pragma once
// Life-cycle proxy of the driver manager, served by "DriverManagerScheduler".

#include "coreex/CActiveProxy.h"
#include "coreex/CProxyComp.h"

namespace device::component {

COREEX_LIFECYCLE_PROXY(DriverManagerLifeCycleProxy, coreex::CActiveProxy);

} // namespace device::component
