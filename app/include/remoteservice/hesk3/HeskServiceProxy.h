#pragma once
// Proxy of the remote service; every operation calls the delegate in the
// caller's thread.

#include "coreex/CPassiveProxy.h"

#include <cstdint>
#include <string>

namespace hesk3::component {

class HeskServiceDelegate;

class HeskServiceProxy : public coreex::CPassiveProxy
{
public:
    explicit HeskServiceProxy(HeskServiceDelegate* delegate);

    // Opens remote service on the driver registered under the module node
    // name; ok tells whether it runs.
    void open(const std::string& nodeName, bool& ok);
    void close();
    // Closes unless a PC holds a session on the service (closed false: it
    // goes on for that PC).
    void closeUnlessSession(bool& closed);
    // A method's new state (EMethodState) for the PC; dropped while closed.
    void notifyMethodState(const std::uint32_t& handle, const std::int32_t& state);

private:
    HeskServiceDelegate* m_delegate; // not owned
};

} // namespace hesk3::component
