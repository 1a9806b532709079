#pragma once
// The job that runs one method to its end on its queue's job thread.
//
// run(): loads the method, creates the result rack (rack mode 1 or 2) with
// the job's metadata, leases what the steps name (waiting while resources are
// missing, locked or not connected, as the method asks), reports Started,
// runs the step tree's hooks, releases the leases and saves or discards the
// rack. Every failure ends the job in order: a line on "APP", the rack
// discarded, Started and Terminated reported. Every run ends with a
// Terminated report. A Terminate ends every wait of the job; one that comes
// before the steps begin keeps them from running.
//
// Rack metadata: "job.id", "job.queue", "job.started_by"; "method.id",
// "method.type", "method.date", "method.resStatus", "multiHistoryStatus"
// where the method provides them; "job.started_at"; in rack mode 2
// "job.ended_at" and "job.status" (0 every hook succeeded, 1 a hook failed,
// 2 ended by a Terminate from outside).

#include "job/AbstractJob.h"
#include "job/JobExecutionContext.h"
#include "resource/MethodSessions.h"

#include <string>

namespace method {
class Method;
}

namespace job {

class Job : public AbstractJob
{
public:
    Job(std::uint64_t jobId, std::uint16_t jobType);
    ~Job() override;

    // 0 when the method ran and its hooks succeeded, else 1.
    int32_t run() override;
    JobExecutionContext* getExecutionContext() override { return &m_context; }

    // The body of a run: false when it was aborted; ok tells whether the
    // hooks succeeded and the rack was handled.
    bool runMethod(bool& ok);
    method::Method* loadMethod();
    bool createResultRack(const method::Method& method);
    // Saves (final: and lets go of) the job's rack; noRoom, when given, tells
    // whether a refused save was refused for want of room.
    bool finishResultRack(bool final, bool* noRoom = nullptr);
    bool saveResultRackAndKeep();
    bool rollbackResultRack();
    void releaseMethodSession();

    // "queue" and the id: the owner text of the job's leases.
    static std::string makeQueueName(int queueId);

private:
    enum class Blocked
    {
        retry,
        interrupted,
        abort,
    };
    // Waits for a signal that ends a wait; others are dropped.
    Blocked waitWhileBlocked();
    // Reports Interrupted and waits for ResumeInterrupted (true) or Terminate.
    bool waitWhileInterrupted();
    // Reports the failure, logs it and answers false (abort).
    bool fail(EJobSignal report, const char* what);

    JobExecutionContext m_context;
    resource::MethodEditSession m_methodSession;
    bool m_rackKept = false;
};

} // namespace job
