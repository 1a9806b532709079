#include "coreex/CProxyProvider.h"

#include "coreex/CServiceHandler.h"

namespace coreex {

ProxySlotBase::ProxySlotBase(CProxyProvider* provider) { provider->m_slots.push_back(this); }

CProxyProvider::CProxyProvider(CServiceHandler* handler, int32_t number, std::string schedulerName)
    : m_handler(handler), m_number(number), m_schedulerName(std::move(schedulerName))
{
}

CProxyProvider::~CProxyProvider() = default;

void CProxyProvider::releaseProxy()
{
    for (ProxySlotBase* slot : m_slots)
        slot->reset();
}

core::mfcall_scheduler* CProxyProvider::getScheduler() const { return findScheduler(m_schedulerName); }

core::mfcall_scheduler* CProxyProvider::findScheduler(const std::string& name) const
{
    return m_handler != nullptr ? m_handler->getScheduler(name) : nullptr;
}

} // namespace coreex
