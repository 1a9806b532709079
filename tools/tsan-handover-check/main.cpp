// The ThreadSanitizer build's check of tools/tsan_posted_events.cpp (run by
// scripts/tsan): each way the program hands work to another thread through
// Qt, once. A worker writes one variable before the hand-over and one after
// it, then emits a signal nobody receives; the receiving thread takes the
// hand-over only once the worker is done, waiting for it in a way the
// sanitizer does not take for order, and reads both. The read of the first
// variable must not be reported, the read of the second must: a hand-over
// orders its own post before its delivery, and nothing the poster does
// later (one token for all hand-overs would order the second write too,
// through the signal after it).
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QRunnable>
#include <QThreadPool>

#include <atomic>
#include <cstdio>
#include <thread>

// Written before and after each hand-over; the names are what scripts/tsan
// looks for in the reports.
int g_signalBefore = 0;
int g_signalAfter = 0;
int g_invokeBefore = 0;
int g_invokeAfter = 0;
int g_postBefore = 0;
int g_postAfter = 0;
int g_deleteLaterBefore = 0;
int g_deleteLaterAfter = 0;
int g_poolBefore = 0;
int g_poolAfter = 0;

namespace {

std::atomic<int> g_delivered{0};

int take(const int& before, const int& after)
{
    ++g_delivered;
    return before + after;
}

class Sender : public QObject
{
    Q_OBJECT
public:
    void ping() { Q_EMIT pinged(); }
Q_SIGNALS:
    void pinged();
};

class Receiver : public QObject
{
    Q_OBJECT
public:
    int sum = 0;
public Q_SLOTS:
    void onPing() { sum += take(g_signalBefore, g_signalAfter); }

protected:
    void customEvent(QEvent*) override { sum += take(g_postBefore, g_postAfter); }
};

class Doomed : public QObject
{
public:
    ~Doomed() override { take(g_deleteLaterBefore, g_deleteLaterAfter); }
};

} // namespace

// Runs the worker's part on a thread of its own and delivers what it handed
// over once it is done.
template <typename Work> void handOver(Sender& idle, Work work)
{
    std::atomic<bool> done{false};
    std::thread worker([&] {
        work();
        idle.ping();
        done.store(true, std::memory_order_relaxed);
    });
    while (!done.load(std::memory_order_relaxed))
        std::this_thread::yield();
    // Straight from the queue: the event loop's own wake-up (a descriptor
    // the sanitizer sees) would order the worker's every write before.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    worker.join();
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Sender sender;
    Sender idle; // connected to nothing
    Receiver receiver;
    QObject::connect(&sender, &Sender::pinged, &receiver, &Receiver::onPing, Qt::QueuedConnection);

    handOver(idle, [&] {
        g_signalBefore = 1;
        sender.ping();
        g_signalAfter = 1;
    });
    handOver(idle, [&] {
        g_invokeBefore = 1;
        QMetaObject::invokeMethod(&receiver, [] { take(g_invokeBefore, g_invokeAfter); }, Qt::QueuedConnection);
        g_invokeAfter = 1;
    });
    handOver(idle, [&] {
        g_postBefore = 1;
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
        g_postAfter = 1;
    });
    auto* doomed = new Doomed;
    handOver(idle, [&] {
        g_deleteLaterBefore = 1;
        doomed->deleteLater();
        g_deleteLaterAfter = 1;
    });

    // The other way: a runnable the pool runs reads what the starter wrote.
    // The pool's one thread takes it from the queue as it ends the runnable
    // before (under Qt's own lock): a thread the pool starts or wakes for it
    // would be ordered after the start anyway.
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    std::atomic<bool> queued{false};
    pool.start(QRunnable::create([&] {
        while (!queued.load(std::memory_order_relaxed))
            std::this_thread::yield();
    }));
    g_poolBefore = 1;
    pool.start(QRunnable::create([] { take(g_poolBefore, g_poolAfter); }));
    g_poolAfter = 1;
    queued.store(true, std::memory_order_relaxed);
    pool.waitForDone();

    const int delivered = g_delivered.load();
    std::printf("tsan-handover-check: %d of 5 hand-overs delivered\n", delivered);
    return delivered == 5 ? 0 : 1;
}

#include "main.moc"
