#pragma once
// Plug-in interface of the job service: told of every job state change on
// the job service's thread.

#include "coreex/CComponentPlugin.h"

#include <cstdint>

namespace job::component {

class IJobServicePlugin : public coreex::CComponentPlugin
{
public:
    virtual void jobStateChanged(std::uint64_t jobId, std::int32_t state) = 0;
};

} // namespace job::component
