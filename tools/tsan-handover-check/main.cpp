// The ThreadSanitizer build's check of tools/tsan_posted_events.cpp (run by
// scripts/tsan): each way the program hands work to another thread through
// Qt, once. A worker writes one variable before the hand-over and one after
// it, then emits a signal nobody receives; the receiving thread takes the
// hand-over only once the worker is done, waiting for it in a way the
// sanitizer does not take for order, and reads both. The read of the first
// variable must not be reported, the read of the second must: a hand-over
// orders its own post before its delivery, and nothing the poster does
// later (one token for all hand-overs would order the second write too,
// through the signal after it). With two posters, the delivery of the first
// one's event must not be ordered after what the second wrote before its own
// post (one token for every real post would order it, through the second
// post).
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
// The first poster's own write, and the second poster's before its post.
int g_twoPostersBefore = 0;
int g_twoPostersAfter = 0;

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

// Reads at the delivery of the first poster's event.
class FirstReceiver : public QObject
{
protected:
    void customEvent(QEvent*) override { take(g_twoPostersBefore, g_twoPostersAfter); }
};

// Takes the second poster's event, reading nothing.
class SecondReceiver : public QObject
{
protected:
    void customEvent(QEvent*) override { ++g_delivered; }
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

    // Two posters, one after the other, neither ordered with the other nor
    // with the receiving thread: both events are queued before either is
    // delivered, the first one's first.
    {
        FirstReceiver first;
        SecondReceiver second;
        std::atomic<bool> firstPosted{false};
        std::atomic<int> done{0};
        std::thread poster1([&] {
            g_twoPostersBefore = 1;
            QCoreApplication::postEvent(&first, new QEvent(QEvent::User));
            firstPosted.store(true, std::memory_order_relaxed);
            done.fetch_add(1, std::memory_order_relaxed);
        });
        std::thread poster2([&] {
            while (!firstPosted.load(std::memory_order_relaxed))
                std::this_thread::yield();
            g_twoPostersAfter = 1;
            QCoreApplication::postEvent(&second, new QEvent(QEvent::User));
            done.fetch_add(1, std::memory_order_relaxed);
        });
        while (done.load(std::memory_order_relaxed) < 2)
            std::this_thread::yield();
        QCoreApplication::sendPostedEvents();
        poster1.join();
        poster2.join();
    }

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
    std::printf("tsan-handover-check: %d of 7 hand-overs delivered\n", delivered);
    return delivered == 7 ? 0 : 1;
}

#include "main.moc"
