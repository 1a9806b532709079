#pragma once
// Proxy of the remote-protocol service; calls it in the caller's thread.

#include "coreex/CPassiveProxy.h"

#include <string>

namespace hesk3::component {

class HeskServiceDelegate;

class HeskServiceProxy : public coreex::CPassiveProxy
{
public:
    explicit HeskServiceProxy(HeskServiceDelegate* delegate);

    void open(const std::string& nodeName, bool& ok);
    void close();

private:
    HeskServiceDelegate* m_delegate; // not owned
};

} // namespace hesk3::component
