#pragma once
// Turns error records into status bits, a pending list and (on request) the
// user's reaction: open popups closed, a beep, the error popup.
//
// Each method holds one in its title step, each parameter screen holds one,
// and the measuring cell's run loop holds one. The status only grows until
// reset(): bit 1 = an error of type hardware or internal software error was
// handled, bit 2 = a user abort was handled. handleError() (both forms) is
// serialised by the handler's own mutex; the other operations take no lock.

#include "errorhandling/ErrInfo.h"
#include "errorhandling/ErrorReactions.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>

namespace errorhandling {

class ErrorHandler
{
public:
    static constexpr uint32_t kStatusError = 1;
    static constexpr uint32_t kStatusUserAbort = 2;

    // Job messages the handler acts on.
    static constexpr uint16_t kMessageUserStop = 8080;
    static constexpr uint16_t kMessage8082 = 8082;
    static constexpr uint16_t kMessage8087 = 8087;

    ErrorHandler() = default;
    ErrorHandler(const ErrorHandler&) = delete;
    ErrorHandler& operator=(const ErrorHandler&) = delete;

    // Status and earlier-error word back to 0, pending list emptied.
    void reset();
    bool hasError() const { return (m_status.load() & kStatusError) != 0; }
    uint32_t getStatus() const { return m_status.load(); }
    // 1 once an error was handled while the error bit was already set.
    uint32_t getEarlierError() const { return m_earlierError.load(); }
    // Copies of every handled record that was not OK, oldest first.
    std::list<ErrInfo> getPendingErrors() const;
    bool message8082Polled() const { return m_message8082; }

    // Step form. An OK record does nothing and answers 0. With show, the open
    // interactions are closed, hardware errors, internal software errors and
    // warnings beep (pattern 3) and the error popup is asked for, unless the
    // popup of the same error shows already. Answers the record's error type.
    EErrorType handleError(job::JobExecutionContext& ctx, const ErrInfo& err, bool show);
    // Screen form: as the step form, without a beep.
    EErrorType handleError(const std::shared_ptr<hmi::component::HmiProxy>& hmi, const ErrInfo& err,
                           bool show);

    // Polls one job message without waiting: user stop (8080) is handled as a
    // user abort with show, 8087 as a job error without show, 8082 is noted.
    // The message taken stays in msg. aborted tells whether a user abort was
    // handled since the last reset. Answers whether a message was taken.
    bool handleErrorAndCheckAbort(job::JobExecutionContext& ctx, bool& aborted, job::JobMessage& msg);
    // The same with a message of its own; answers the aborted flag.
    bool handleStepError(job::JobExecutionContext& ctx);

private:
    bool checkAbort(job::JobExecutionContext& ctx, bool& aborted, job::JobMessage* msg);
    // Pending list and status; called with the mutex held.
    void record(const ErrInfo& err, EErrorType type);

    mutable std::mutex m_mutex;
    // Read without the lock (hasError from any thread), written under it.
    std::atomic<uint32_t> m_status{0};
    std::atomic<uint32_t> m_earlierError{0};
    std::list<ErrInfo> m_pending;
    std::atomic<bool> m_message8082{false};
};

} // namespace errorhandling
