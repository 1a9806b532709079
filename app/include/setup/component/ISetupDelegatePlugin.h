#pragma once
// The plug-in interface of the setup delegate: the four steps the delegate
// walks its plug-ins through, each answering whether to go on.

#include "coreex/CComponentPlugin.h"

namespace setup::component {

class ISetupDelegatePlugin : public coreex::CComponentPlugin
{
public:
    virtual bool systemStarting() = 0;
    virtual bool systemStarted() = 0;
    virtual bool systemShuttingDown() = 0;
    virtual bool systemShutdown() = 0;
};

} // namespace setup::component
