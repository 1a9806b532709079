#pragma once
// Value types of the measuring-cell proxy futures that the cell adapter fills
// (lid and cuvette monitors, sub-board firmware update). The proxy refers to
// them under its own name (MeasureCellProxy::SgetlidStatus and so on).

#include "errorhandling/ErrInfo.h"

#include <cstdint>

namespace device::component {

struct SgetlidStatus
{
    errorhandling::ErrInfo _error;
    uint8_t _isclosed = 0; // the lid line level as read
};

struct ScuvettePosChanged
{
    errorhandling::ErrInfo _error;
    uint8_t _pos = 0; // the cuvette holder position
};

struct SsubboardFWUpdate
{
    uint32_t _step = 0;  // number of the completed step, from 1
    uint32_t _steps = 0; // number of steps of the update
    errorhandling::ErrInfo _error;
};

} // namespace device::component
