#pragma once
// What a method step sees of the job that runs it: the owning job and its
// queues, the job's result racks and the current sample's result slot, the
// sample list and index, the step that is running, the service proxies, and
// the signals and messages addressed to the job.
//
// Used on the job's thread only; the crossings to other threads are the
// job's queues.

#include "job/AbstractJob.h"
#include "job/JobMessage.h"
#include "job/JobState.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace method {
class MFNode;
}
namespace result {
class ResultRack;
class ResultSlot;
} // namespace result
namespace sample {
class SampleList;
}

namespace job {

class JobServiceProxies;

class JobExecutionContext
{
public:
    // Told about interrupts by notifyInterruptListeners (which 2, 0, 1).
    class InterruptListener
    {
    public:
        virtual ~InterruptListener() = default;
        virtual core::future<bool> onSuspend() = 0;
        virtual core::future<bool> onTerminate() = 0;
        virtual core::future<bool> onResume() = 0;
    };

    // "job.status" values.
    static constexpr std::uint32_t kJobStatusOk = 0;
    static constexpr std::uint32_t kJobStatusFailed = 1;
    static constexpr std::uint32_t kJobStatusTerminated = 2;

    explicit JobExecutionContext(AbstractJob* job = nullptr);
    virtual ~JobExecutionContext();

    JobExecutionContext(const JobExecutionContext&) = delete;
    JobExecutionContext& operator=(const JobExecutionContext&) = delete;

    AbstractJob* getJob() const { return m_job; }
    // The owning job's incoming and outgoing signal and message queues.
    void getJobFutures(JobFutures& futures) const;

    // The job service plug-in's shared set; null until set.
    JobServiceProxies* getServiceProxies() const { return m_proxies; }
    void setServiceProxies(JobServiceProxies* proxies) { m_proxies = proxies; }

    // The step whose hooks run; null between steps.
    void setCurrentStep(method::MFNode* step) { m_currentStep = step; }
    method::MFNode* getCurrentStep() const { return m_currentStep; }

    // The list (not owned) and index 0.
    void setSamples(sample::SampleList* samples);
    sample::SampleList* getSamples() const { return m_samples; }
    // Clamped to the last sample; 0 without samples.
    void setCurrentSampleIndex(std::uint32_t index);
    std::uint32_t getCurrentSampleIndex() const { return m_sampleIndex; }

    // Racks by name; the job's own is registered under the empty name. The
    // racks belong to the result service.
    void addResultRack(result::ResultRack* rack, const std::string& name);
    result::ResultRack* getResultRack(const std::string& name) const;
    // True for a name that is not registered.
    bool isResultRackDiscarded(const std::string& name) const;
    void setResultRackDiscarded(bool discard, const std::string& name);
    result::ResultRack* removeResultRack(const std::string& name);
    // A named rack's slot of that name (created on first use); for the empty
    // name the slot of the current sample in the job's own rack.
    result::ResultSlot* getResultSlot(const std::string& name) const;

    // 0 every hook succeeded, 1 a hook failed, 2 ended by a Terminate from
    // outside; written as "job.status".
    std::uint32_t getJobStatus() const { return m_jobStatus; }
    // A Terminate from outside came for the job: taken by a step, or waiting.
    bool isTerminated() const;
    void setJobStatus(std::uint32_t status) { m_jobStatus = status; }

    bool receiveJobMessage(JobMessage& message, bool wait, std::uint32_t timeoutMs);
    bool peekJobMessage(JobMessage& message) const;
    void sendJobMessage(std::uint64_t receiver, std::uint16_t messageId,
                        const std::shared_ptr<IJobMessagePayload>& payload);
    void replyJobMessage(const JobMessage& request, std::uint16_t messageId,
                         const std::shared_ptr<IJobMessagePayload>& payload);

    // Takes one signal (without block: only when one is waiting) and runs the
    // current step's suspend, resume or terminate hook; Suspend and Resume
    // are acknowledged to the service. Answers the signal taken, or
    // eJobSignalUnknown.
    virtual EJobSignal processInterrupts(bool block);

    void addInterruptListener(InterruptListener* listener) { m_listeners.push_back(listener); }
    virtual void notifyInterruptListeners(int which);

private:
    struct RackEntry
    {
        result::ResultRack* rack = nullptr;
        bool discard = false;
    };

    std::map<std::string, RackEntry> m_racks;
    AbstractJob* m_job;
    method::MFNode* m_currentStep = nullptr;
    std::vector<InterruptListener*> m_listeners;
    JobServiceProxies* m_proxies = nullptr;
    sample::SampleList* m_samples = nullptr;
    std::uint32_t m_sampleIndex = 0;
    std::uint32_t m_jobStatus = kJobStatusOk;
};

} // namespace job
