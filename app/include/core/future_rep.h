#pragma once
// Shared state of a core::future: one value set at most once, or (reset
// variant) a bounded queue of values.
//
// Contract:
// - set() stores the value once; a second set() returns false and changes
//   nothing. Setting wakes every thread blocked in get() and notifies the
//   attached core::future_waiter.
// - get() with a time-out judges its deadline on the monotonic clock only;
//   a wall-clock jump neither stalls it nor ends it early. 4294967295 ms
//   waits about 49.7 days; 0 is a single check.
// - Lock order: a rep's mutex before a waiter's mutex and before a call
//   scheduler's mutex (a listener's reactivation), never the reverse.
// - The reference count (handles minus one) changes only under the rep
//   mutex; the last handle destroys the rep after unlocking it.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>

#include "core/mfcall_request.h"

namespace core {

class future_waiter;

class future_rep_base
{
public:
    future_rep_base() = default;
    virtual ~future_rep_base();

    future_rep_base(const future_rep_base&) = delete;
    future_rep_base& operator=(const future_rep_base&) = delete;

    virtual bool isReady() = 0;
    // Only for callers that hold the rep mutex.
    virtual bool isReadyUnlocked() = 0;

    // Reference counting of the handles.
    void addRef();
    // Drops one handle; destroys the rep when it was the last.
    void release();
    int32_t refCount() const { return m_count.load(std::memory_order_relaxed); }

    std::mutex& mutex() { return m_mutex; }

    // A parked request to reactivate when the rep is set (null scheduler: none).
    void setListener(const future_listener& listener);

protected:
    // Caller holds the rep mutex.
    void notifyWaiter();
    // Caller holds the rep mutex: posts a reactivation to the listener.
    void notifyListener();

    static std::chrono::steady_clock::time_point deadlineAfter(uint32_t ms)
    {
        return std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int64_t>(ms));
    }

    std::mutex m_mutex;
    std::atomic<int32_t> m_count{0}; // written under m_mutex only
    future_listener m_listener;

private:
    friend class future_waiter;
    std::atomic<future_waiter*> m_waiter{nullptr};
    future_rep_base* m_next = nullptr;
    future_rep_base** m_backLink = nullptr;
};

template <typename T> class future_rep : public future_rep_base
{
public:
    future_rep() = default;

    bool isReady() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_valuePtr.load(std::memory_order_acquire) != nullptr;
    }
    bool isReadyUnlocked() override { return m_valuePtr.load(std::memory_order_acquire) != nullptr; }

    virtual bool set(const T& value)
    {
        if (m_valuePtr.load(std::memory_order_acquire) != nullptr)
            return false;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_valuePtr.load(std::memory_order_relaxed) != nullptr)
            return false;
        m_value = value;
        m_valuePtr.store(&m_value, std::memory_order_release);
        m_read.store(false, std::memory_order_relaxed);
        m_condition.notify_all();
        notifyWaiter();
        notifyListener();
        return true;
    }

    // True with the value copied out; false after the time-out, output untouched.
    virtual bool get(T& out, uint32_t timeoutMs)
    {
        if (const T* v = m_valuePtr.load(std::memory_order_acquire)) {
            out = *v;
            m_read.store(true, std::memory_order_relaxed);
            return true;
        }
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            const auto deadline = deadlineAfter(timeoutMs);
            while (m_valuePtr.load(std::memory_order_relaxed) == nullptr) {
                if (m_condition.wait_until(lock, deadline) == std::cv_status::timeout ||
                    std::chrono::steady_clock::now() >= deadline)
                    break;
            }
            if (m_valuePtr.load(std::memory_order_relaxed) == nullptr)
                return false;
        }
        out = m_value; // never written again once set
        m_read.store(true, std::memory_order_relaxed);
        return true;
    }

    // Waits without limit.
    virtual T get()
    {
        if (m_valuePtr.load(std::memory_order_acquire) == nullptr) {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_condition.wait(lock, [this] { return m_valuePtr.load(std::memory_order_relaxed) != nullptr; });
        }
        m_read.store(true, std::memory_order_relaxed);
        return m_value;
    }

    // Another handle besides one exists (a hint, read without the lock).
    virtual bool isInUse() { return m_count.load(std::memory_order_relaxed) > 0; }

    bool isRead() const { return m_read.load(std::memory_order_relaxed); }

protected:
    std::condition_variable m_condition;

private:
    std::atomic<const T*> m_valuePtr{nullptr};
    T m_value{};
    std::atomic<bool> m_read{false};
};

// What a full mailbox does with a new value.
enum class overflow_policy
{
    drop_oldest, // the oldest value makes room
    refuse,      // the new value is refused (set() answers false)
};

// A mailbox for repeated events: each set() queues one value, each get()
// takes the oldest. A full mailbox drops its oldest value or refuses the new
// one, as its policy says; put() waits for room in a refusing mailbox.
template <typename T> class reset_future_rep : public future_rep<T>
{
public:
    explicit reset_future_rep(uint32_t capacity = 10, overflow_policy policy = overflow_policy::drop_oldest)
        : m_capacity(capacity == 0 ? 1 : capacity), m_policy(policy)
    {
    }

    bool isReady() override
    {
        std::lock_guard<std::mutex> lock(this->m_mutex);
        return !m_queue.empty();
    }
    bool isReadyUnlocked() override { return m_size.load(std::memory_order_acquire) != 0; }

    // Without a second handle nobody could read the value: it is dropped.
    bool set(const T& value) override { return put(value, 0); }

    // As set(), but a refusing mailbox that is full first waits up to
    // roomTimeoutMs for a get() to make room.
    bool put(const T& value, uint32_t roomTimeoutMs)
    {
        std::unique_lock<std::mutex> lock(this->m_mutex);
        if (m_queue.empty() && this->m_count.load(std::memory_order_relaxed) < 1)
            return false;
        if (m_queue.size() >= m_capacity) {
            if (m_policy == overflow_policy::drop_oldest) {
                m_queue.pop_front();
            } else {
                const auto deadline = future_rep_base::deadlineAfter(roomTimeoutMs);
                while (m_queue.size() >= m_capacity) {
                    if (m_room.wait_until(lock, deadline) == std::cv_status::timeout ||
                        std::chrono::steady_clock::now() >= deadline)
                        break;
                }
                if (m_queue.size() >= m_capacity)
                    return false;
            }
        }
        m_queue.push_back(value);
        m_size.store(m_queue.size(), std::memory_order_release);
        this->m_condition.notify_all();
        this->notifyWaiter();
        this->notifyListener();
        return true;
    }

    bool get(T& out, uint32_t timeoutMs) override
    {
        std::unique_lock<std::mutex> lock(this->m_mutex);
        const auto deadline = future_rep_base::deadlineAfter(timeoutMs);
        while (m_queue.empty()) {
            if (this->m_condition.wait_until(lock, deadline) == std::cv_status::timeout ||
                std::chrono::steady_clock::now() >= deadline)
                break;
        }
        if (m_queue.empty())
            return false;
        out = m_queue.front();
        m_queue.pop_front();
        m_size.store(m_queue.size(), std::memory_order_release);
        m_room.notify_all();
        return true;
    }

    // Waits (up to 4294967295 ms); a default value if that ever expires.
    T get() override
    {
        T value{};
        get(value, 0xFFFFFFFFu);
        return value;
    }

    // The oldest value without taking it; false when empty.
    bool peek(T& out)
    {
        std::lock_guard<std::mutex> lock(this->m_mutex);
        if (m_queue.empty())
            return false;
        out = m_queue.front();
        return true;
    }

    // Number of queued values that satisfy the predicate.
    template <typename Predicate> uint32_t countIf(Predicate predicate)
    {
        std::lock_guard<std::mutex> lock(this->m_mutex);
        uint32_t count = 0;
        for (const T& value : m_queue)
            count += predicate(value) ? 1 : 0;
        return count;
    }

    bool isInUse() override
    {
        std::lock_guard<std::mutex> lock(this->m_mutex);
        return !m_queue.empty() || this->m_count.load(std::memory_order_relaxed) > 0;
    }

    uint32_t capacity() const { return m_capacity; }

private:
    uint32_t m_capacity;
    overflow_policy m_policy;
    std::deque<T> m_queue;
    std::atomic<size_t> m_size{0};
    std::condition_variable m_room;
};

} // namespace core
