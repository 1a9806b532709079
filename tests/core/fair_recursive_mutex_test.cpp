// The fair recursive mutex: a thread that unlocks and locks again queues
// behind the threads already waiting; the owner locks again at once.
#include "core/fair_recursive_mutex.h"
#include "support/event_wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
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
    // The first to get it keeps it until the owner has tried to take it
    // back, so that the queue is not empty yet when it tries.
    std::promise<void> tried;
    std::shared_future<void> triedBack = tried.get_future().share();
    std::vector<std::thread> others;
    for (int i = 1; i <= 2; ++i) {
        others.emplace_back([&, i] {
            std::lock_guard<core::fair_recursive_mutex> lock(mutex);
            if (i == 1)
                triedBack.wait();
            std::lock_guard<std::mutex> record(orderMutex);
            order.push_back(i);
        });
        ASSERT_TRUE(waiting(mutex, std::size_t(i)));
    }
    mutex.unlock();
    EXPECT_EQ(mutex.waitingForTesting(), 2u) << "one unlock of two hands nothing over";
    mutex.unlock();
    // Handed over: taken back neither by a try nor ahead of the queue.
    const bool taken = mutex.try_lock();
    EXPECT_FALSE(taken);
    if (taken)
        mutex.unlock();
    tried.set_value();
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
