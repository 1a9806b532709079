#include "result/component/ResultService.h"

#include "core/left_running.h"
#include "core/log.h"
#include "resource/component/ResourceServiceProxy.h"
#include "result/DecfloatResult.h"
#include "result/IntegerResult.h"
#include "result/ResultFactory.h"
#include "result/ResultMessage.h"
#include "result/StringResult.h"
#include "result/component/ResultServiceProxyProvider.h"

namespace result::component {

ResultService::ResultService(ResultServiceProxyProvider* provider) : CActiveComponent(provider) {}

// Remaining sessions are dropped without giving their leases back: the
// resource service may already be gone.
ResultService::~ResultService() = default;

ResultServiceProxyProvider* ResultService::provider() const
{
    return static_cast<ResultServiceProxyProvider*>(proxyProvider());
}

void ResultService::systemStartInProgressImpl(bool& ok)
{
    ok = true;
    if (m_started)
        return;
    ResultFactory& factory = ResultFactory::getInstance();
    ok = factory.registerCreator(eResultTypeDecimal, &DecfloatResult::create);
    ok = factory.registerCreator(eResultTypeInteger, &IntegerResult::create) && ok;
    ok = factory.registerCreator(eResultTypeString, &StringResult::create) && ok;
    m_started = ok;
}

void ResultService::systemStartedImpl(bool& ok)
{
    ok = true;
}

void ResultService::systemShutdownInProgressImpl(bool& ok)
{
    ok = true;
}

void ResultService::systemShutdownImpl(bool& ok)
{
    if (core::left_running::mayGo("the result factory"))
        ResultFactory::destroyInstance();
    m_started = false;
    ok = true;
}

EResultServiceStatus ResultService::findSession(const ResultRack* rack, SessionPlace& place) const
{
    if (!m_started)
        return eResultServiceNotStarted;
    for (std::size_t e = 0; e < m_jobEntries.size(); ++e) {
        const auto& sessions = m_jobEntries[e].sessions;
        for (std::size_t s = 0; s < sessions.size(); ++s) {
            if (&sessions[s].getResultRack() == rack) {
                place = {e, s};
                return eResultServiceDone;
            }
        }
    }
    return eResultServiceNoRack;
}

ResultService::JobEntry* ResultService::findJob(std::uint64_t jobId)
{
    for (auto& entry : m_jobEntries) {
        if (entry.jobId == jobId)
            return &entry;
    }
    return nullptr;
}

void ResultService::removeSession(const SessionPlace& place)
{
    auto& sessions = m_jobEntries[place.entry].sessions;
    if (auto resources = provider() ? provider()->getResourceServiceProxy() : nullptr)
        resources->releaseSession(sessions[place.session]);
    sessions.erase(sessions.begin() + std::ptrdiff_t(place.session));
    if (sessions.empty())
        m_jobEntries.erase(m_jobEntries.begin() + std::ptrdiff_t(place.entry));
}

void ResultService::createResultRackImpl(const std::uint64_t& jobId,
                                         ResultServiceProxy::ScreateResultRack& result)
{
    result = ResultServiceProxy::ScreateResultRack();
    if (!m_started) {
        result._status = eResultServiceNotStarted;
        return;
    }
    if (m_jobEntries.size() >= m_jobEntryLimit - 1) {
        result._status = eResultServiceLimitReached;
        return;
    }
    result._status = eResultServiceSessionFailed;
    auto resources = provider() ? provider()->getResourceServiceProxy() : nullptr;
    if (!resources)
        return;
    resource::ResultAddSession session;
    resources->requestSession(session);
    if (!session.isActive())
        return; // no entry is made for a refused create
    ResultRack& rack = session.getResultRack();
    rack.setServiceProxy(provider()->getResultServiceInternalProxy());
    JobEntry* entry = findJob(jobId);
    if (entry == nullptr) {
        m_jobEntries.push_back(JobEntry{jobId, {}});
        entry = &m_jobEntries.back();
    }
    entry->sessions.push_back(session);
    result._rack = &rack;
    result._status = eResultServiceDone;
}

EResultServiceStatus ResultService::save(ResultRack* rack, bool keep, std::string& name)
{
    SessionPlace place;
    if (const EResultServiceStatus found = findSession(rack, place); found != eResultServiceDone)
        return found;
    resource::ResultAddSession& session = m_jobEntries[place.entry].sessions[place.session];
    name.clear();
    if (session.isStored())
        name = session.getResourceKey().name;
    else
        session.findFreeName("R", name, std::string());
    if (name.empty())
        return eResultServiceSessionFailed; // the rack stays held
    rack->setName(name);
    if (!session.commit()) // the rack stays held
        return session.getResult() == resource::eSessionNoRoom ? eResultServiceNoRoom : eResultServiceSessionFailed;
    auto resources = provider() ? provider()->getResourceServiceProxy() : nullptr;
    if (keep) {
        if (resources)
            resources->convertAddToEdit(session);
    } else {
        removeSession(place);
    }
    return eResultServiceDone;
}

void ResultService::saveResultRackImpl(ResultRack* rack, EResultServiceStatus& status)
{
    std::string name;
    status = save(rack, false, name);
}

void ResultService::saveAndKeepResultRackImpl(ResultRack* rack, EResultServiceStatus& status)
{
    std::string name;
    status = save(rack, true, name);
}

void ResultService::saveResultRackExImpl(ResultRack* rack, ResultServiceProxy::SsaveResultRackEx& result)
{
    result._name.clear();
    result._status = save(rack, false, result._name);
}

void ResultService::rollbackResultRackImpl(ResultRack* rack, EResultServiceStatus& status)
{
    SessionPlace place;
    status = findSession(rack, place);
    if (status != eResultServiceDone)
        return;
    status = m_jobEntries[place.entry].sessions[place.session].revert() ? eResultServiceDone
                                                                        : eResultServiceSessionFailed;
}

void ResultService::discardResultRackImpl(ResultRack* rack, EResultServiceStatus& status)
{
    SessionPlace place;
    status = findSession(rack, place);
    if (status != eResultServiceDone)
        return;
    removeSession(place);
    status = eResultServiceDone;
}

std::vector<ResultRack*> ResultService::racksOf(std::uint64_t jobId)
{
    std::vector<ResultRack*> racks;
    if (JobEntry* entry = findJob(jobId)) {
        for (auto& session : entry->sessions)
            racks.push_back(&session.getResultRack());
    }
    return racks;
}

void ResultService::getResultRackImpl(const std::uint64_t& jobId, ResultRack*& rack)
{
    const std::vector<ResultRack*> racks = racksOf(jobId);
    rack = racks.empty() ? nullptr : racks.front();
}

void ResultService::getResultRackVectorImpl(const std::uint64_t& jobId, std::vector<ResultRack*>& racks)
{
    racks = racksOf(jobId);
}

void ResultService::registerResultMessageSubscriberImpl(IResultMessageSubscriber* subscriber,
                                                        const std::uint64_t& jobId, const std::string& key,
                                                        EResultServiceStatus& status)
{
    if (!m_started) {
        status = eResultServiceNotStarted;
        return;
    }
    status = eResultServiceNoRack;
    for (ResultRack* rack : racksOf(jobId))
        status = rack->registerSubscriber(subscriber, key) ? eResultServiceDone : eResultServiceNoRack;
}

void ResultService::deregisterResultMessageSubscriberImpl(IResultMessageSubscriber* subscriber,
                                                          const std::uint64_t& jobId, const std::string& key,
                                                          EResultServiceStatus& status)
{
    if (!m_started) {
        status = eResultServiceNotStarted;
        return;
    }
    status = eResultServiceDeregisterFailed;
    for (ResultRack* rack : racksOf(jobId))
        status =
            rack->deregisterSubscriber(subscriber, key) ? eResultServiceDone : eResultServiceDeregisterFailed;
}

void ResultService::dispatchResultMessageImpl(const std::vector<IResultMessageSubscriber*>& subscribers,
                                              const std::shared_ptr<ResultMessage>& message, long& unused)
{
    unused = 0;
    if (!m_started) {
        CORE_LOG(
            APP, 1u << 22,
            "ResultService::dispatchResultMessageImpl(): ResultService is down! Not dispatching message!");
        return;
    }
    if (!message) {
        CORE_LOG(APP, 1u << 22, "ResultService::dispatchResultMessageImpl(): Invalid null message!");
        return;
    }
    for (IResultMessageSubscriber* subscriber : subscribers) {
        if (subscriber != nullptr)
            subscriber->onResultMessage(message);
    }
}

} // namespace result::component
