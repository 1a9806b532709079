#include "job/JobExecutionContext.h"

#include "core/log.h"
#include "methods/MFNode.h"
#include "result/ResultRack.h"
#include "result/sample/SampleList.h"

namespace job {

JobExecutionContext::JobExecutionContext(AbstractJob* job) : m_job(job) {}

JobExecutionContext::~JobExecutionContext()
{
    m_job = nullptr;
    m_proxies = nullptr;
    m_currentStep = nullptr;
}

void JobExecutionContext::getJobFutures(JobFutures& futures) const
{
    futures = m_job != nullptr ? m_job->getJobFutures() : JobFutures();
}

void JobExecutionContext::setSamples(sample::SampleList* samples)
{
    m_samples = samples;
    m_sampleIndex = 0;
}

void JobExecutionContext::setCurrentSampleIndex(std::uint32_t index)
{
    const std::uint32_t count = m_samples != nullptr ? m_samples->getSampleCount() : 0;
    if (count == 0)
        m_sampleIndex = 0;
    else
        m_sampleIndex = index < count ? index : count - 1;
}

void JobExecutionContext::addResultRack(result::ResultRack* rack, const std::string& name)
{
    m_racks.emplace(name, RackEntry{rack, false});
}

result::ResultRack* JobExecutionContext::getResultRack(const std::string& name) const
{
    const auto it = m_racks.find(name);
    return it != m_racks.end() ? it->second.rack : nullptr;
}

bool JobExecutionContext::isResultRackDiscarded(const std::string& name) const
{
    const auto it = m_racks.find(name);
    return it == m_racks.end() || it->second.discard;
}

void JobExecutionContext::setResultRackDiscarded(bool discard, const std::string& name)
{
    const auto it = m_racks.find(name);
    if (it != m_racks.end())
        it->second.discard = discard;
}

result::ResultRack* JobExecutionContext::removeResultRack(const std::string& name)
{
    const auto it = m_racks.find(name);
    if (it == m_racks.end())
        return nullptr;
    result::ResultRack* rack = it->second.rack;
    m_racks.erase(it);
    return rack;
}

result::ResultSlot* JobExecutionContext::getResultSlot(const std::string& name) const
{
    result::ResultRack* rack = getResultRack(name);
    if (rack == nullptr)
        return nullptr;
    if (!name.empty())
        return rack->createSlot(name);
    if (m_samples == nullptr)
        return nullptr;
    const sample::AbstractSample* current = m_samples->getSample(m_sampleIndex);
    return current != nullptr ? rack->createSlot(current->getName()) : nullptr;
}

bool JobExecutionContext::receiveJobMessage(JobMessage& message, bool wait, std::uint32_t timeoutMs)
{
    return m_job != nullptr && m_job->receiveJobMessage(message, wait, timeoutMs);
}

bool JobExecutionContext::peekJobMessage(JobMessage& message) const
{
    return m_job != nullptr && m_job->peekJobMessage(message);
}

void JobExecutionContext::sendJobMessage(std::uint64_t receiver, std::uint16_t messageId,
                                         const std::shared_ptr<IJobMessagePayload>& payload)
{
    if (m_job != nullptr)
        m_job->sendJobMessage(receiver, messageId, payload);
}

void JobExecutionContext::replyJobMessage(const JobMessage& request, std::uint16_t messageId,
                                          const std::shared_ptr<IJobMessagePayload>& payload)
{
    if (m_job != nullptr)
        m_job->replyJobMessage(request, messageId, payload);
}

bool JobExecutionContext::isTerminated() const
{
    return m_jobStatus == kJobStatusTerminated || (m_job != nullptr && m_job->isForeignTerminatePending());
}

EJobSignal JobExecutionContext::processInterrupts(bool block)
{
    if (m_job == nullptr) {
        CORE_LOG_ERROR(
            APP, core::log::kLevelError,
            "JobExecutionContext::processInterrupts(): No job associated. This should not happen!");
        return eJobSignalUnknown;
    }
    JobFutures futures = m_job->getJobFutures();
    if (!block && !futures.signalsIn->isReady())
        return eJobSignalUnknown;
    EJobSignal signal = eJobSignalUnknown;
    futures.signalsIn->get(signal, AbstractJob::kNoLimit);
    switch (signal) {
    case eJobSignalSuspend:
        if (m_currentStep != nullptr)
            m_currentStep->onSuspend(*this);
        m_job->signalSuspended();
        break;
    case eJobSignalResume:
        if (m_currentStep != nullptr)
            m_currentStep->onResume(*this);
        m_job->signalResumed();
        break;
    case eJobSignalTerminate:
        if (!m_job->takeOwnTerminate())
            m_jobStatus = kJobStatusTerminated;
        if (m_currentStep != nullptr)
            m_currentStep->onTerminate(*this);
        break;
    default:
        break;
    }
    return signal;
}

void JobExecutionContext::notifyInterruptListeners(int which)
{
    for (InterruptListener* listener : m_listeners) {
        switch (which) {
        case 0:
            listener->onTerminate();
            break;
        case 1:
            listener->onResume();
            break;
        case 2:
            listener->onSuspend();
            break;
        default:
            break;
        }
    }
}

} // namespace job
