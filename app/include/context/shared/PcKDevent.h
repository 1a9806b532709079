#pragma once
// The PC link's event to the screens, posted with the navigator's
// processEvent. Codes: 6 show the "locked by the PC" popup, 7 hide it, 8 the
// time format changed, 9 the date format changed, 10 date and time changed.

#include "context/shared/AbstractEvent.h"

namespace context {

class PcKDevent : public abstractevent
{
public:
    explicit PcKDevent(std::int32_t code) : abstractevent(code) {}
    std::int32_t getType() const { return getEventType(); }
};

} // namespace context
