#include "remoteservice/RemoteServiceAdapter.h"

#include "remoteservice/CommandSet.h"

namespace remoteservice {

RemoteServiceAdapter::RemoteServiceAdapter(component::RemoteServiceProxyProvider* provider)
    : m_provider(provider)
{
}

RemoteServiceAdapter::~RemoteServiceAdapter() = default;

bool RemoteServiceAdapter::write(const std::uint8_t* data, const std::int32_t* count)
{
    CommandSet* const interpreter = g_CommandSet;
    return interpreter != nullptr && interpreter->writeHeskData(data, count);
}

bool RemoteServiceAdapter::read(std::uint8_t* buffer, const std::int32_t* count)
{
    CommandSet* const interpreter = g_CommandSet;
    return interpreter != nullptr && interpreter->readHeskData(buffer, count);
}

std::uint64_t RemoteServiceAdapter::linkLosses() const
{
    CommandSet* const interpreter = g_CommandSet;
    return interpreter != nullptr ? interpreter->linkLosses() : 0;
}

} // namespace remoteservice
