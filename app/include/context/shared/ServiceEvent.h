#pragma once
// The event by which the remote service asks the home screen to stop service
// mode or to open the screen of a service code. It travels through the
// context manager's processEvent signal (any thread to the GUI thread); make
// it with std::make_shared.

#include "context/shared/AbstractEvent.h"

#include <cstdint>
#include <string>

namespace context {

class ServiceEvent : public abstractevent
{
public:
    enum EType : int32_t
    {
        // Leave service mode; no text.
        kStopService = 2,
        // Open the screen of the service code in the text.
        kExecuteMethod = 3,
    };

    ServiceEvent(int32_t type, std::string text) : abstractevent(type), m_text(std::move(text)) {}

    const std::string& getEventText() const { return m_text; }

private:
    std::string m_text;
};

} // namespace context
