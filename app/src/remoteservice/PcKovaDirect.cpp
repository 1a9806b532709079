#include "remoteservice/PcKovaDirect.h"

#include "PcKovaDirectDetail.h"
#include "context/shared/ContextHelper.h"
#include "context/shared/PcKDevent.h"
#include "core/log.h"
#include "core/shutdown_latch.h"
#include "core/whole_number.h"
#include "device/component/DeviceVDDProxyProvider.h"
#include "hmi/ContextManager.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "setup/RunMode.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"
#include "util/NonTranslationStr.h"
#include "util/SharedConstants.h"
#include "util/TextConversions.h"

namespace remoteservice {

namespace pckovadirect_detail {

bool leadingNumber(const std::string& text, std::int32_t& value)
{
    const auto number = core::leadingNumber(text, INT32_MIN, INT32_MAX);
    if (number)
        value = static_cast<std::int32_t>(*number);
    return number.has_value();
}

bool wholeNumber(const std::string& text, std::int32_t& value)
{
    const auto number = core::wholeNumber(text, INT32_MIN, INT32_MAX);
    if (number)
        value = static_cast<std::int32_t>(*number);
    return number.has_value();
}

} // namespace pckovadirect_detail

using namespace pckovadirect_detail;

PcKovaDirect::PcKovaDirect(device::component::UsbgadgetVDDProxyProvider* provider) : m_proxyProvider(provider)
{
}

PcKovaDirect::~PcKovaDirect() = default;

hmi::component::ProjectHmiPluginProxyProvider* PcKovaDirect::projectProvider() const
{
    return m_contextManager != nullptr ? m_contextManager->getProxyProvider() : nullptr;
}

std::shared_ptr<resource::component::ResourceServiceProxy> PcKovaDirect::resourceService() const
{
    if (m_proxyProvider != nullptr)
        if (auto resources = m_proxyProvider->getResourceServiceProxy())
            return resources;
    const auto* project = projectProvider();
    return project != nullptr ? project->getResourceServiceProxy() : nullptr;
}

void PcKovaDirect::postEvent(std::int32_t code)
{
    hmi::ContextManager* manager = m_contextManager;
    if (manager == nullptr) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "PcKovaDirect::%s(%d) no screens yet, event %d dropped.",
                 __func__, __LINE__, code);
        return;
    }
    Q_EMIT manager->processEvent(std::make_shared<context::PcKDevent>(code));
}

std::string PcKovaDirect::buildAnswer(std::int32_t id, const std::vector<std::string>& values) const
{
    std::string answer = replyCode(id);
    answer += " A";
    for (const std::string& value : values) {
        answer += ' ';
        answer += value;
    }
    return answer;
}

std::string PcKovaDirect::buildErrorAnswer(std::int32_t id, std::int32_t kind) const
{
    if (kind == eErrorCritical)
        return replyCode(id) + " EL " +
               toStdString(translator::UVTranslator::current().get1157KDErrorSWHWErrStr());
    return buildRemoteErrorAnswer(id, kind);
}

std::string PcKovaDirect::buildRemoteErrorAnswer(std::int32_t id, std::int32_t kind) const
{
    QString text;
    switch (kind) {
    case eErrorCritical:
        text = util::NonTranslationStr::getRemoteCriticalErrorStr();
        break;
    case eErrorWrongData:
        text = util::NonTranslationStr::getRemoteWrongDataErrorStr();
        break;
    case eErrorBusy:
        text = util::NonTranslationStr::getRemoteInstrumentBusyErrorStr();
        break;
    case eErrorWrongState:
        text = util::NonTranslationStr::getRemoteWrongStateErrorStr();
        break;
    default:
        break;
    }
    return replyCode(id) + " EL " + toStdString(text);
}

void PcKovaDirect::DataReceived(const PcCommand& command, std::string& reply)
{
    const setup::SystemInfo& state = info();
    if (state.m_isUsbExportRunning || core::shutdown_latch::raised())
        return;
    // The commands by id, each group handled by one member.
    using Handler = bool (PcKovaDirect::*)(const PcCommand&, std::string&);
    struct Route
    {
        std::int32_t first;
        std::int32_t last;
        Handler handler;
    };
    static constexpr Route kRoutes[] = {
        {util::eKDCommand_None, util::eKDCommand_CN_Connect, &PcKovaDirect::connection},
        {util::eKDCommand_C8_ReadFavorites, util::eKDCommand_C9_WriteFavorites, &PcKovaDirect::favourites},
        {util::eKDCommand_I2_InstrumentType, util::eKDCommand_I7_Fixed, &PcKovaDirect::identification},
        {util::eKDCommand_M23, util::eKDCommand_M26_AppContent, &PcKovaDirect::methods},
        {util::eKDCommand_M37_WatertestSet, util::eKDCommand_M38_DifferentiationSet,
         &PcKovaDirect::watertestSet},
        {util::eKDCommand_M76_DateFormat, util::eKDCommand_M77_TimeFormat_Write, &PcKovaDirect::formats},
        {util::eKDCommand_DAT_Date, util::eKDCommand_TIM_Time_Write, &PcKovaDirect::dateTime},
        {util::eKDCommand_SER_ServiceInfo, util::eKDCommand_SER_ServiceInfo,
         &PcKovaDirect::serviceInformation},
        {util::eKDCommand_CNQ_Disconnect, util::eKDCommand_CNQ_Disconnect, &PcKovaDirect::connection},
        {util::eKDCommand_LK_Lock, util::eKDCommand_SM_Answer, &PcKovaDirect::lock},
        {util::kFirstProductionCommandId, util::kLastPcCommandId, &PcKovaDirect::production},
    };
    const std::int32_t id = command.m_id;
    bool answered = false;
    bool known = false;
    for (const Route& route : kRoutes) {
        if (id >= route.first && id <= route.last) {
            answered = (this->*route.handler)(command, reply);
            known = true;
            break;
        }
    }
    if (!known)
        CORE_LOG(ALWAYS, core::log::kLevelAny, "PcKovaDirect::%s(%d) command id %d unknown.", __func__,
                 __LINE__, id);
    if (!answered)
        return;
    reply += "\r\n";
    CORE_LOG(ALWAYS, core::log::kLevelAny, "PcKovaDirect::%s(%d) finish.", __func__, __LINE__);
}

bool PcKovaDirect::connection(const PcCommand& command, std::string& reply)
{
    setup::SystemInfo& state = info();
    const std::int32_t id = command.m_id;
    if (id == util::eKDCommand_None) {
        if (g_ApplicationMode != kModeProduction)
            return false;
        reply = replyCode(id);
        return true;
    }
    if (id == util::eKDCommand_CN_Connect) {
        if (!command.m_content.empty())
            return false;
        if (state.m_isStartupPending || state.m_isWarmup || g_ApplicationMode == kModeWelcome ||
            g_ApplicationMode == kModeInitial) {
            // Connected, but not in PC-software mode: the relay drops state 2.
            reply = replyCode(id);
            state.m_isKovaDirectConnected = 1;
            Q_EMIT updateKovaDirectState(2);
            return true;
        }
        if (state.m_isCriticalError) {
            reply = buildRemoteErrorAnswer(id, eErrorCritical);
            return true;
        }
        if (g_JobActivity == kIdle) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "PcKovaDirect::%s(%d) enable all clicks.", "DataReceived",
                     __LINE__);
            g_AllClicksDisabled = 0;
            reply = buildAnswer(id, {});
            state.m_isKovaDirectConnected = 1;
            Q_EMIT updateKovaDirectState(1);
            return true;
        }
        reply = buildRemoteErrorAnswer(id, busyOrWrongState());
        return true;
    }
    // CNQ
    if (g_ApplicationMode != kModeKovaDirect || !command.m_content.empty())
        return false;
    if (state.m_isCriticalError) {
        reply = buildRemoteErrorAnswer(id, eErrorCritical);
        return true;
    }
    if (g_JobActivity != kIdle) {
        reply = buildRemoteErrorAnswer(id, busyOrWrongState());
        return true;
    }
    if (state.m_isPcLocked) {
        state.m_isPcLocked = 0;
        postEvent(ePcEventUnlock);
    }
    reply = buildAnswer(id, {});
    Q_EMIT updateKovaDirectState(0);
    g_ApplicationMode = kModeNormal;
    state.m_isKovaDirectConnected = 0;
    return true;
}

bool PcKovaDirect::identification(const PcCommand& command, std::string& reply)
{
    if (!command.m_content.empty() || !info().m_isKovaDirectConnected)
        return false;
    std::string value;
    switch (command.m_id) {
    case util::eKDCommand_I2_InstrumentType:
        value = std::to_string(g_InstrumentType);
        break;
    case util::eKDCommand_I3_SoftwareVersion:
        value = kSoftwareVersion;
        break;
    case util::eKDCommand_I4_OpticalUnitFirmware:
        value = g_OpticalUnitFirmwareVersion;
        break;
    case util::eKDCommand_I5_InstrumentSerial:
        value = g_InstrumentSerialNumber;
        break;
    case util::eKDCommand_I6_OpticalUnitSerial:
        value = g_OpticalUnitSerialNumber;
        break;
    default:
        value = "3";
        break;
    }
    reply = buildAnswer(command.m_id, {value});
    return true;
}

bool PcKovaDirect::lock(const PcCommand& command, std::string& reply)
{
    setup::SystemInfo& state = info();
    const std::int32_t id = command.m_id;
    if (id == util::eKDCommand_SM_Answer) {
        // The PC's answer to a result telegram; never answered.
        if (command.m_content != "A")
            CORE_LOG(ALWAYS, core::log::kLevelAny, "SM answer content is wrong!");
        return false;
    }
    if (g_ApplicationMode != kModeKovaDirect || !command.m_content.empty())
        return false;
    if (id == util::eKDCommand_LKQ_Unlock) {
        if (!state.m_isPcLocked) {
            reply = replyCode(id);
            return true;
        }
        state.m_isPcLocked = 0;
        postEvent(ePcEventUnlock);
        reply = buildAnswer(id, {});
        return true;
    }
    if (state.m_isCriticalError) {
        reply = buildErrorAnswer(id, eErrorCritical);
        return true;
    }
    if (g_JobActivity == kBusy || state.m_isFirmwareUpdating == 1) {
        reply = buildRemoteErrorAnswer(id, eErrorBusy);
        return true;
    }
    if (!g_HomeMainScreenVisible || state.m_isWarmup || state.m_isWelcomePopupOpen) {
        reply = replyCode(id);
        return true;
    }
    if (g_UserMode != eExpertMode) {
        reply = buildRemoteErrorAnswer(id, eErrorWrongState);
        return true;
    }
    ContextHelper::BeepON(resourceService(), 1);
    postEvent(ePcEventLock);
    state.m_isPcLocked = 1;
    reply = buildAnswer(id, {});
    return true;
}

} // namespace remoteservice
