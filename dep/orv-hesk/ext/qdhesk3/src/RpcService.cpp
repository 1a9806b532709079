#include "qdhesk3/RpcService.h"

#include "core/log.h"
#include "core/shutdown_latch.h"
#include "qdhesk3/transport/AbstractTransport.h"

#include <string>

namespace qdhesk3 {

bool RpcService::onRequest(const MRequest& request)
{
    return sendRequest(request);
}

bool RpcService::onResponse(const MResponse& /*response*/)
{
    return true;
}

bool RpcService::onNotification(const MNotification& /*notification*/)
{
    return true;
}

bool RpcService::receiveTelegram(MTelegram& telegram)
{
    std::string payload;
    if (!m_transport.readTelegram(payload))
        return false;
    if (!telegram.ParseFromString(payload)) {
        CORE_LOG_ERROR(QDHESK3LIB, core::log::kLevelError, "parse protobuf failed");
        return false;
    }
    return true;
}

bool RpcService::dispatchTelegram(const MTelegram& telegram)
{
    switch (telegram.payload_case()) {
    case MTelegram::kRequest:
        onRequest(telegram.request());
        break;
    case MTelegram::kResponse:
        onResponse(telegram.response());
        break;
    case MTelegram::kNotification:
        onNotification(telegram.notification());
        break;
    case MTelegram::PAYLOAD_NOT_SET:
        break;
    }
    return true;
}

bool RpcService::sendTelegram(const MTelegram& telegram)
{
    std::string payload;
    const bool ok = telegram.SerializeToString(&payload) && m_transport.writeTelegram(payload);
    // Nothing follows at a shutdown that the pause would pace.
    if (m_sendPauseMs > 0 && !core::shutdown_latch::sleep(m_sendPauseMs, "RpcService::sendPause") &&
        !m_pauseCutLogged) {
        m_pauseCutLogged = true;
        CORE_LOG(QDHESK3LIB, core::log::kLevelAny,
                 "RpcService: the pause after a telegram cut short by the shutdown");
    }
    return ok;
}

bool RpcService::sendRequest(const MRequest& request)
{
    MTelegram telegram;
    *telegram.mutable_request() = request;
    return sendTelegram(telegram);
}

bool RpcService::sendResponse(const MResponse& response)
{
    MTelegram telegram;
    *telegram.mutable_response() = response;
    return sendTelegram(telegram);
}

bool RpcService::sendNotification(const MNotification& notification)
{
    MTelegram telegram;
    *telegram.mutable_notification() = notification;
    return sendTelegram(telegram);
}

} // namespace qdhesk3
