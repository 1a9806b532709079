#include "core/thread.h"

#include "core/log.h"
#include "core/platform.h"
#include "core/runnable.h"

#include <chrono>
#include <condition_variable>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <pthread.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace core {
namespace detail {

// Shared between the thread object and its running OS thread.
struct thread_record
{
    pthread_t handle{};
    std::atomic<bool> joinable{false};
    pthread_t ownId{};
    int32_t priority = kPriorityDefault;
    std::atomic<int32_t> runResult{-1};
    runnable* target = nullptr;

    std::mutex finishMutex;
    std::condition_variable finishedCondition;
    bool finished = false;
    // Held across pthread_join by the one joiner of this OS thread.
    std::mutex joinMutex;
};

namespace {

thread_local thread_record* t_currentRecord = nullptr;

#if defined(__SANITIZE_ADDRESS__)
constexpr size_t kThreadStackSize = 1024 * 1024; // sanitizer frames are larger
#else
constexpr size_t kThreadStackSize = 256 * 1024;
#endif

struct trampoline_arg
{
    std::shared_ptr<thread_record> record;
};

} // namespace

void* sThreadFuncTrampoline(void* argument)
{
    std::unique_ptr<trampoline_arg> arg(static_cast<trampoline_arg*>(argument));
    std::shared_ptr<thread_record> record = arg->record;

    sigset_t blocked;
    sigemptyset(&blocked);
    for (int s : {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGALRM, SIGTERM, SIGUSR1, SIGUSR2, SIGCHLD, SIGWINCH,
                  SIGVTALRM, SIGPROF})
        sigaddset(&blocked, s);
    pthread_sigmask(SIG_BLOCK, &blocked, nullptr);

    record->ownId = pthread_self();
    t_currentRecord = record.get();
    record->runResult = -1;

    if (runnable* r = record->target) {
        const std::string name = r->getThreadName().substr(0, 15);
        pthread_setname_np(pthread_self(), name.c_str());
        CORE_LOG(CORE_THREAD, 0x80,
                 "core::detail::sThreadFuncTrampoline(), now calling run() on runnable object '%s' = %p, TID=0x%04X",
                 r->getName(), static_cast<const void*>(r), static_cast<unsigned>(record->ownId));
        record->runResult = r->run();
    }

    {
        std::lock_guard<std::mutex> lock(record->finishMutex);
        record->finished = true;
    }
    record->finishedCondition.notify_one();
    t_currentRecord = nullptr;
    return nullptr;
}

} // namespace detail

thread::thread() : m_record(std::make_shared<detail::thread_record>()) {}

thread::thread(runnable* r) : thread()
{
    m_record->target = r;
    if (r != nullptr)
        m_state = ready;
}

thread::~thread()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_state == running)
        joinLocked(lock, -1);
    if (m_record->joinable) {
        pthread_detach(m_record->handle);
        m_record->joinable = false;
        m_record->ownId = pthread_t{};
    }
    m_state = idle;
}

bool thread::start(runnable* r)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_state == idle) {
        m_record->target = r;
        if (r != nullptr)
            m_state = ready;
    }
    if (m_state != ready)
        return false;

    runnable* target = m_record->target;
    CORE_LOG(CORE_THREAD, 0x80, "core::thread::start() runnable '%s' = %p", target->getName(),
             static_cast<const void*>(target));

    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0)
        return false;
    bool ok = pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_JOINABLE) == 0 &&
              pthread_attr_setstacksize(&attr, detail::kThreadStackSize) == 0;
    if (ok && platform::kTargetBuild) {
        sched_param param{};
        param.sched_priority = m_record->priority;
        ok = pthread_attr_setschedpolicy(&attr, SCHED_RR) == 0 &&
             pthread_attr_setscope(&attr, PTHREAD_SCOPE_SYSTEM) == 0 &&
             pthread_attr_setschedparam(&attr, &param) == 0;
    }
    if (ok) {
        // A fresh finish flag for this start.
        {
            std::lock_guard<std::mutex> finishLock(m_record->finishMutex);
            m_record->finished = false;
        }
        auto* arg = new detail::trampoline_arg{m_record};
        if (pthread_create(&m_record->handle, &attr, &detail::sThreadFuncTrampoline, arg) != 0) {
            delete arg;
            ok = false;
        } else {
            // Named here as well, so that the name is visible when start() returns.
            pthread_setname_np(m_record->handle, target->getThreadName().substr(0, 15).c_str());
        }
    }
    pthread_attr_destroy(&attr);
    if (!ok)
        return false;
    m_record->joinable = true;
    m_state = running;
    return true;
}

bool thread::join(int32_t timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_state != running && m_state != joinPending)
        return false;
    return joinLocked(lock, timeoutMs);
}

bool thread::joinLocked(std::unique_lock<std::mutex>& lock, int32_t timeoutMs)
{
    if (!m_record->joinable)
        return false;
    m_state = joinPending;
    std::shared_ptr<detail::thread_record> record = m_record;
    lock.unlock();
    if (timeoutMs >= 0) {
        std::unique_lock<std::mutex> finishLock(record->finishMutex);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        if (!record->finishedCondition.wait_until(finishLock, deadline, [&] { return record->finished; })) {
            finishLock.unlock();
            lock.lock();
            if (m_state == joinPending)
                m_state = running;
            return false;
        }
    }
    // Joining the same OS thread twice is undefined: a concurrent joiner of
    // this thread waits for the first one. The lock is this thread's own, so
    // a thread that joins another on its way out is not held up by its own
    // joiner.
    {
        std::lock_guard<std::mutex> joinGuard(record->joinMutex);
        if (record->joinable) {
            pthread_join(record->handle, nullptr);
            record->joinable = false;
            record->ownId = pthread_t{};
        }
    }
    lock.lock();
    m_state = idle;
    return true;
}

bool thread::detach()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_state == idle)
        return false;
    if (m_record->joinable) {
        pthread_detach(m_record->handle);
        m_record->joinable = false;
        m_record->ownId = pthread_t{};
    }
    m_state = idle;
    return true;
}

uint32_t thread::getState() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state;
}

bool thread::setPriority(int32_t priority)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    runnable* target = m_record->target;
    CORE_LOG(CORE_THREAD, 0x80, "core::thread::setPriority(%d) runnable '%s' = %p", priority,
             target != nullptr ? target->getName() : std::string("<none>"), static_cast<const void*>(target));
    m_record->priority = priority;
    if (!m_record->joinable)
        return true;
    if (!platform::kTargetBuild) {
        CORE_LOG(CORE_THREAD, 0x80, "core::thread::setPriority(%d) real-time priority not applied on a host build",
                 priority);
        return true;
    }
    sched_param param{};
    param.sched_priority = priority;
    const int rc = pthread_setschedparam(m_record->handle, SCHED_RR, &param);
    if (rc == 0)
        return true;
    const char* text = nullptr;
    switch (rc) {
    case ESRCH: text = "No thread with the ID thread could be found."; break;
    case EINVAL: text = "policy is not a recognized policy, or param does not make sense for the policy."; break;
    case EPERM:
        text = "The caller does not have appropriate privileges to set the specified scheduling policy and "
               "parameters.";
        break;
    default: break;
    }
    if (text != nullptr)
        CORE_LOG(CORE_THREAD, 0x000FFFFF, "%s", text);
    return false;
}

int32_t thread::getPriority() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_record->joinable && platform::kTargetBuild) {
        int policy = 0;
        sched_param param{};
        if (pthread_getschedparam(m_record->handle, &policy, &param) == 0) {
            m_record->priority = param.sched_priority;
            return param.sched_priority;
        }
    }
    return m_record->priority;
}

int32_t thread::runResult() const { return m_record->runResult.load(); }

void thread::sleep(uint32_t milliseconds)
{
    timespec remaining{static_cast<time_t>(milliseconds / 1000u), static_cast<long>(milliseconds % 1000u) * 1000000L};
    while (::nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
    }
}

uint32_t thread::currentThreadId() { return static_cast<uint32_t>(::syscall(SYS_gettid)); }

runnable* thread::currentRunnable()
{
    detail::thread_record* record = detail::t_currentRecord;
    return record != nullptr ? record->target : nullptr;
}

void thread::initialize(int) {}

uint32_t tick_count_ms()
{
    timespec ts{};
    if (clock_gettime(CLOCK_MONOTONIC, &ts) != 0)
        return 0;
    return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u);
}

} // namespace core
