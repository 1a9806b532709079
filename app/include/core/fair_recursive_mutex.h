#pragma once
// A recursive mutex that is handed over in the order it was asked for.
//
// std::recursive_mutex lets a thread that unlocks and locks again at once
// take it back before a thread already waiting has woken up. A worker that
// holds its mutex for nearly all of every pass (a read that waits out a
// silent line) then keeps everybody else out for as long as its passes go
// on. Here each lock() takes the next ticket and waits until it is served:
// a thread that locks again queues behind those already waiting.
//
// Contract:
// - lock(), try_lock() and unlock() as std::recursive_mutex (BasicLockable
//   and Lockable, so std::lock_guard and std::unique_lock work); the owner
//   locks again without waiting and unlocks as often as it locked.
// - The waiting threads get the mutex one after the other in the order of
//   their lock() calls.
// - try_lock() fails while another thread holds the mutex or waits for it.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>

namespace core {

class fair_recursive_mutex
{
public:
    fair_recursive_mutex() = default;
    fair_recursive_mutex(const fair_recursive_mutex&) = delete;
    fair_recursive_mutex& operator=(const fair_recursive_mutex&) = delete;

    void lock();
    bool try_lock();
    void unlock();

    // The threads that wait for the mutex now.
    std::size_t waitingForTesting();

private:
    std::mutex m_mutex;
    std::condition_variable m_turn;
    std::uint64_t m_nextTicket = 0; // under m_mutex, as the rest
    std::uint64_t m_serving = 0;    // the ticket whose turn it is
    std::thread::id m_owner;
    std::size_t m_depth = 0;
};

} // namespace core
