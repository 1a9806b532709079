#include "setup/instrument/InstrumentInfoService.h"

#include "setup/instrument/InstrumentInfoServiceProxyProvider.h"

namespace instrument::component {

InstrumentInfoService::InstrumentInfoService(InstrumentInfoServiceProxyProvider* provider)
    : coreex::CPassiveComponent(provider)
{
}

} // namespace instrument::component
