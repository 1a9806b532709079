#include "qdhesk3/HeskService.h"

#include "core/log.h"
#include "qdhesk3/HeskServiceRpc.h"
#include "qdhesk3/Version.h"

namespace qdhesk3 {

HeskService::HeskService(HeskServiceProxy& handler, transport::AbstractTransport& transport,
                         std::uint32_t proofConstant)
    : m_rpc(std::make_unique<HeskServiceRpc>(handler, transport, proofConstant))
{
    CORE_LOG(QDHESK3LIB, core::log::kLevelAny, "HeskServiceFramework Version %d.%d.%d", kVersionMajor,
             kVersionMinor, kVersionPatch);
}

HeskService::~HeskService()
{
    stop();
}

bool HeskService::start()
{
    return m_rpc->start();
}

void HeskService::stop()
{
    m_rpc->stop();
}

bool HeskService::stopUnlessSession()
{
    return m_rpc->stopUnlessSession();
}

EServiceState HeskService::getServiceState() const
{
    return m_rpc->serviceState();
}

void HeskService::notifyMethodState(std::uint32_t handle, EMethodState state)
{
    MNotification notification;
    MNotifyMethodState* payload = notification.mutable_methodstate();
    payload->set_handle(handle);
    payload->set_state(state);
    m_rpc->queueNotification(notification);
}

void HeskService::notifyInfo(std::int32_t id, const std::string& text)
{
    MNotification notification;
    MNotifyInfo* payload = notification.mutable_info();
    payload->set_id(id);
    payload->set_text(text);
    m_rpc->queueNotification(notification);
}

} // namespace qdhesk3
