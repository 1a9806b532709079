#pragma once
// The passive proxy through which the service handler walks the setup
// delegate through the life cycle.

#include "coreex/CPassiveProxy.h"

namespace setup::component {

COREEX_LIFECYCLE_PROXY(SetupProxy, coreex::CPassiveProxy);

} // namespace setup::component
