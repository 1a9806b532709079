#pragma once
// Plug-in interface of the remote-protocol service: the handlers of the PC's
// requests.

#include "coreex/CComponentPlugin.h"

namespace hesk3 {

class IHeskServicePlugin : public coreex::CComponentPlugin
{
};

} // namespace hesk3
