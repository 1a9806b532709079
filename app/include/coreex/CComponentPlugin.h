#pragma once
// Base of the plug-ins that give generic services their application
// behaviour. Each component that takes plug-ins declares its own plug-in
// interface on this base and calls its plug-ins through it.

namespace coreex {

class CComponentPlugin
{
public:
    virtual ~CComponentPlugin() = default;
};

} // namespace coreex
