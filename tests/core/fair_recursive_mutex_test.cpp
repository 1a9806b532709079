// The fair recursive mutex: a thread that unlocks and locks again queues
// behind the threads already waiting; the owner locks again at once.
#include "core/fair_recursive_mutex.h"
#include "support/event_wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace {

bool waiting(core::fair_recursive_mutex& mutex, std::size_t count)
{
    return testsupport::eventually([&] { return mutex.waitingForTesting() == count; });
}

TEST(FairRecursiveMutex, TheWaitingGetItInTheirOrderBeforeTheOwnerTakesItBack)
{
    core::fair_recursive_mutex mutex;
    std::mutex orderMutex;
    std::vector<int> order;
    mutex.lock();
    mutex.lock(); // the owner again, without waiting
    std::vector<std::thread> others;
    for (int i = 1; i <= 2; ++i) {
        others.emplace_back([&, i] {
            std::lock_guard<core::fair_recursive_mutex> lock(mutex);
            std::lock_guard<std::mutex> record(orderMutex);
            order.push_back(i);
        });
        ASSERT_TRUE(waiting(mutex, std::size_t(i)));
    }
    mutex.unlock();
    EXPECT_EQ(mutex.waitingForTesting(), 2u) << "one unlock of two hands nothing over";
    mutex.unlock();
    // Handed over: taken back neither by a try nor ahead of the queue.
    EXPECT_FALSE(mutex.try_lock());
    mutex.lock();
    {
        std::lock_guard<std::mutex> record(orderMutex);
        order.push_back(0);
    }
    mutex.unlock();
    for (std::thread& t : others)
        t.join();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0}));
    EXPECT_TRUE(mutex.try_lock());
    EXPECT_TRUE(mutex.try_lock());
    mutex.unlock();
    mutex.unlock();
    EXPECT_EQ(mutex.waitingForTesting(), 0u);
}

} // namespace
