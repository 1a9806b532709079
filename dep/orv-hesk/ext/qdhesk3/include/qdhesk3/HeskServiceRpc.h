#pragma once
// The RPC loop of the remote link and its request handling. It runs on a
// thread of its own ("HeskService") while the service is started:
//
// - a pass reads one telegram (waiting at most the transport's read
//   time-out); a request is answered at once with one response carrying the
//   request's id, the handler being called synchronously;
// - a pass without a telegram sends the queued notifications in order and
//   runs the idle supervision: with a session open, a silent PC is pinged
//   after 5 s and its session closed after 10 s ("service timeout"); without
//   one, a PC that fell silent for 10 s is gone as well: the state becomes
//   kEnabled (the handler hears of it once per silence), with no ping and no
//   notice;
// - when stopped, a session in service context or higher is told
//   "service shutdown" and the state becomes kNull;
// - a close of the session in service or method context leaves service
//   first (the handler's leaveService), as the time-out does;
// - when the transport reports its peer lost (its link went), the session
//   ends as at the time-out, without the notice; the state becomes kEnabled
//   also without a session.
//
// Session-bound requests carry the session proof (HeskSession.h). Requests
// that name a method or file handle without a session field (read, write
// and close file, cancel and clean up a method) are served only while a
// session is open. The state is read from any thread; everything else
// belongs to the RPC thread.

#include "core/runnable.h"
#include "core/thread.h"
#include "qdhesk3/HeskServiceProxy.h"
#include "qdhesk3/HeskSession.h"
#include "qdhesk3/RpcService.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>

namespace qdhesk3 {

class HeskServiceRpc : public core::runnable, public RpcService
{
public:
    static constexpr std::chrono::microseconds kPingAfter{5000999};
    static constexpr std::chrono::microseconds kTimeoutAfter{10000999};
    // An idle pass lasts at least this long: a line whose reads fail at once
    // (hung up) must not turn the loop into a busy one.
    static constexpr std::chrono::milliseconds kMinIdlePass{100};

    HeskServiceRpc(HeskServiceProxy& handler, transport::AbstractTransport& transport,
                   std::uint32_t proofConstant);
    ~HeskServiceRpc() override;

    // Starts the thread; false when it could not be started.
    bool start();
    // Ends the loop after the pass in progress and joins the thread; the
    // pass's idle pause ends at once.
    void stop();
    // The same unless a session is open when the pass in progress ends: the
    // loop decides between two passes, so a request that comes meanwhile is
    // either served by a loop that goes on or left unread for the next one.
    // True when the loop ended (or never ran); false when it goes on for
    // the session.
    bool stopUnlessSession();
    bool isRunning() const { return m_running.load(); }

    int32_t run() override;
    bool onRequest(const MRequest& request) override;
    bool onResponse(const MResponse& response) override;

    // The response to a request that is not served: its id and the payload
    // that answers its kind, with defaults (success false); only the id for
    // a request without payload.
    static MResponse refusal(const MRequest& request);

    EServiceState serviceState() const;
    // Any thread: queues a notification for the next idle pass.
    void queueNotification(const MNotification& notification);
    // Before start(): how long an idle pass lasts at least.
    void setMinIdlePassForTesting(std::chrono::milliseconds pass) { m_minIdlePass = pass; }

private:
    void setServiceState(EServiceState state);
    bool checkSession(const std::string& proof);
    void restartIdleTimer();
    void sendQueuedNotifications();
    void superviseIdle();
    // Leaves service (the handler's leaveService), closes the session and
    // returns to kEnabled, logging each step with the reason.
    void endSession(const char* why);
    // The transport lost its peer: its session ends as at the time-out.
    void endLostPeer();
    void sendError(const char* text);
    void shutdownStep();
    // Between two passes: answers a stopUnlessSession; true when the loop
    // is to end.
    bool answerStopRequest();

    void openSession(MResponse& response);
    void closeSession(MResponse& response);
    void getProperty(const MGetPropertyRequest& request, MGetPropertyResponse& response);
    void setProperty(const MSetPropertyRequest& request, MSetPropertyResponse& response);
    void getListOfProperties(const MGetListOfPropertiesRequest& request,
                             MGetListOfPropertiesRespose& response);
    void getInstrumentInfo(MGetInstrumentInfoResponse& response);
    // The request kinds that take a handle; see the class comment.
    void serveHandleRequest(const MRequest& request, MResponse& response);
    void serveFileRequest(const MRequest& request, MResponse& response);

    HeskServiceProxy& m_handler; // not owned
    core::thread m_thread;
    std::atomic<bool> m_running{false};
    HeskSession m_session;
    std::atomic<int> m_state{MGetServiceStateResponse::kNull};
    std::mutex m_queueMutex;
    std::deque<MNotification> m_queue;
    std::chrono::steady_clock::time_point m_idleSince;
    // The session-less silence was reported to the handler.
    bool m_silenceReported = false;
    std::chrono::milliseconds m_minIdlePass = kMinIdlePass;

    // A stopUnlessSession waiting for the loop's answer.
    std::mutex m_stopMutex;
    std::condition_variable m_stopAnswered;
    bool m_stopAsked = false;
    bool m_stopDecided = false;
    bool m_stopped = false;
};

} // namespace qdhesk3
