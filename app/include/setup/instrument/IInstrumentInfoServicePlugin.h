#pragma once
// Plug-in interface of the instrument information service.

#include "coreex/CComponentPlugin.h"

namespace instrument::component {

class IInstrumentInfoServicePlugin : public coreex::CComponentPlugin
{
};

} // namespace instrument::component
