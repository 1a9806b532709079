#include "job/interaction/InteractionService.h"

#include "core/log.h"
#include "coreex/MethodRequest.h"
#include "job/interaction/IInteractionServicePlugin.h"
#include "job/interaction/InteractionServiceProxy.h"
#include "job/interaction/InteractionServiceProxyProvider.h"

namespace interaction::component {

InteractionService::InteractionService(InteractionServiceProxyProvider* provider)
    : coreex::CActiveComponent(provider), m_provider(provider)
{
}

InteractionService::~InteractionService()
{
    m_active.clear();
    m_heldBack.clear();
}

void InteractionService::systemStartInProgressImpl(bool& ok)
{
    if (!m_started) {
        m_started = true;
        for (IInteractionServicePlugin* presenter : pluginsOf<IInteractionServicePlugin>())
            presenter->serviceStarted();
    }
    ok = true;
}

void InteractionService::systemShutdownInProgressImpl(bool& ok)
{
    long unused = 0;
    cancelAllInteractionsImpl(unused); // enabled or not: nobody is left waiting
    m_enabled = false;
    if (m_started) {
        for (IInteractionServicePlugin* presenter : pluginsOf<IInteractionServicePlugin>())
            presenter->serviceStopping();
        m_started = false;
    }
    ok = true;
}

void InteractionService::enableImpl(long& /*unused*/)
{
    m_enabled = true;
}

void InteractionService::disableImpl(long& /*unused*/)
{
    m_enabled = false;
}

void InteractionService::isEnabledImpl(bool& enabled)
{
    enabled = m_enabled;
}

std::uint32_t InteractionService::offer(const std::shared_ptr<AbstractInteraction>& interaction)
{
    std::uint32_t taken = 0;
    for (IInteractionServicePlugin* presenter : pluginsOf<IInteractionServicePlugin>())
        if (m_suppressed || presenter->showInteraction(interaction))
            ++taken;
    return taken;
}

void InteractionService::startImpl(core::future<InteractionResult> answer,
                                   const std::shared_ptr<AbstractInteraction>& interaction)
{
    if (!interaction) {
        CORE_LOG_ERROR(APP, core::log::kLevelError, "InteractionService::startImpl - GOT nullptr POINTER");
        answer.set(InteractionResult(0));
        return;
    }
    if (!m_enabled) {
        CORE_LOG(APP, core::log::kLevelWarning, "InteractionService::startImpl - service not enabled");
        answer.set(InteractionResult(0));
        return;
    }
    interaction->setId(++m_lastId);
    if (offer(interaction) == 0) {
        answer.set(InteractionResult(0));
        return;
    }
    (m_suppressed ? m_heldBack : m_active).push_back(Record{interaction, answer});
}

void InteractionService::cancelImpl(const std::shared_ptr<AbstractInteraction>& interaction,
                                    const InteractionResult& result, long& /*unused*/)
{
    for (auto it = m_active.begin(); it != m_active.end(); ++it) {
        if (it->interaction != interaction)
            continue;
        for (IInteractionServicePlugin* presenter : pluginsOf<IInteractionServicePlugin>())
            presenter->hideInteraction(interaction);
        it->answer.set(result);
        m_active.erase(it);
        return;
    }
}

void InteractionService::respondImpl(const std::shared_ptr<AbstractInteraction>& interaction,
                                     const InteractionResult& result, long& unused)
{
    cancelImpl(interaction, result, unused);
}

void InteractionService::answerAll(std::list<Record>& records)
{
    for (Record& record : records)
        record.answer.set(InteractionResult(0));
    records.clear();
}

void InteractionService::cancelAllInteractionsImpl(long& /*unused*/)
{
    for (IInteractionServicePlugin* presenter : pluginsOf<IInteractionServicePlugin>())
        presenter->hideAllInteractions();
    answerAll(m_active);
    answerAll(m_heldBack);
}

void InteractionService::suppressPopupsImpl(short& count)
{
    count = static_cast<short>(m_active.size());
    m_suppressed = true;
    for (IInteractionServicePlugin* presenter : pluginsOf<IInteractionServicePlugin>())
        presenter->hideAllInteractions();
    m_heldBack.splice(m_heldBack.end(), m_active);
}

void InteractionService::showPopupsImpl(short& count)
{
    count = static_cast<short>(m_heldBack.size());
    m_suppressed = false;
    if (count <= 0)
        return;
    std::list<Record> heldBack;
    heldBack.swap(m_heldBack);
    for (Record& record : heldBack) {
        if (offer(record.interaction) != 0)
            m_active.push_back(record);
        else
            record.answer.set(InteractionResult(0));
    }
}

namespace InteractionServiceProxy_namespace {
using Interaction = std::shared_ptr<AbstractInteraction>;
COREEX_VALUE_REQUEST(enable, InteractionService, long);
COREEX_VALUE_REQUEST(disable, InteractionService, long);
COREEX_VALUE_REQUEST(cancelAllInteractions, InteractionService, long);
COREEX_VALUE_REQUEST(cancel, InteractionService, long, Interaction, InteractionResult);
COREEX_VALUE_REQUEST(isEnabled, InteractionService, bool);
COREEX_FUTURE_REQUEST(start, InteractionService, InteractionResult, Interaction);
COREEX_VALUE_REQUEST(suppressPopups, InteractionService, short);
COREEX_VALUE_REQUEST(showPopups, InteractionService, short);
} // namespace InteractionServiceProxy_namespace

namespace InteractionServiceInternalProxy_namespace {
COREEX_VALUE_REQUEST(respond, InteractionService, long, std::shared_ptr<AbstractInteraction>,
                     InteractionResult);
}

namespace isp = InteractionServiceProxy_namespace;
using coreex::postRequest;

InteractionServiceProxy::InteractionServiceProxy(core::mfcall_scheduler* scheduler,
                                                 InteractionService* service)
    : coreex::CActiveProxy(scheduler, service), m_service(service)
{
}

core::future<long> InteractionServiceProxy::enable()
{
    return postRequest<isp::CenableMethodRequest>(scheduler(), m_service);
}

core::future<long> InteractionServiceProxy::disable()
{
    return postRequest<isp::CdisableMethodRequest>(scheduler(), m_service);
}

core::future<long> InteractionServiceProxy::cancelAllInteractions()
{
    return postRequest<isp::CcancelAllInteractionsMethodRequest>(scheduler(), m_service);
}

core::future<long> InteractionServiceProxy::cancel(const std::shared_ptr<AbstractInteraction>& interaction,
                                                   const InteractionResult& result)
{
    return postRequest<isp::CcancelMethodRequest>(scheduler(), m_service, interaction, result);
}

core::future<bool> InteractionServiceProxy::isEnabled()
{
    return postRequest<isp::CisEnabledMethodRequest>(scheduler(), m_service);
}

core::future<InteractionResult>
InteractionServiceProxy::start(const std::shared_ptr<AbstractInteraction>& interaction)
{
    return postRequest<isp::CstartMethodRequest>(scheduler(), m_service, interaction);
}

core::future<short> InteractionServiceProxy::suppressPopups()
{
    return postRequest<isp::CsuppressPopupsMethodRequest>(scheduler(), m_service);
}

core::future<short> InteractionServiceProxy::showPopups()
{
    return postRequest<isp::CshowPopupsMethodRequest>(scheduler(), m_service);
}

InteractionServiceInternalProxy::InteractionServiceInternalProxy(core::mfcall_scheduler* scheduler,
                                                                 InteractionService* service)
    : coreex::CActiveProxy(scheduler, service), m_service(service)
{
}

core::future<long>
InteractionServiceInternalProxy::respond(const std::shared_ptr<AbstractInteraction>& interaction,
                                         const InteractionResult& result)
{
    return postRequest<InteractionServiceInternalProxy_namespace::CrespondMethodRequest>(
        scheduler(), m_service, interaction, result);
}

} // namespace interaction::component
