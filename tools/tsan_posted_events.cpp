// Linked into the programs of the ThreadSanitizer build (scripts/tsan) that
// run the program: brelantis-gui, and test_program, whose tests also run it
// in their own process.
//
// Qt's posted-event queue and thread pool hand work from one thread to
// another under locks inside Qt, which the sanitizer does not see: what the
// sender wrote before handing over would be taken for a race with the
// receiver that reads it. Each hand-over is told to the sanitizer as its
// own: a release on the event (or runnable) handed over, an acquire on the
// same one where it arrives. Only that order is added: the post of an event
// before its delivery. Events of one poster stay in order through the
// poster's own order; nothing orders two posters, or a poster's later work,
// before a delivery.
//
// The program's code and the other Qt libraries call Qt's exported functions
// through the dynamic linker, so the definitions here (exported by the
// program) are the ones they call; each goes on to Qt's. Calls inside QtCore
// do not come here: the signals QtCore emits itself (its timers, socket
// notifiers) are not told, and in this program they stay in their thread.
// - An event posted with QCoreApplication::postEvent: released on before Qt
//   queues it.
// - A call whose event QtCore makes and posts itself (a queued signal, a
//   queued invokeMethod, deleteLater): every block allocated on the thread
//   while the call runs is released on as it is allocated (a malloc hook),
//   the posted event among them.
// - Every event Qt delivers passes Qt's event hook first: an acquire on the
//   event. An event never handed over has nothing to acquire; a handed-over
//   one is freed after its delivery, and its release with it.
// - A runnable started on a thread pool: the pool is handed a wrapper,
//   released on before the start and acquired on by the pool thread before
//   it runs the runnable.
#include <QCoreApplication>
#include <QObject>
#include <QRunnable>
#include <QThreadPool>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, size_t),
                                                         void (*freeHook)(const volatile void*));

namespace {

// Calls under way on this thread whose allocations are hand-overs.
thread_local int t_handingOver = 0;

void releaseAllocated(const volatile void* block, size_t)
{
    if (t_handingOver > 0)
        __tsan_release(const_cast<void*>(block));
}

void freed(const volatile void*) {}

bool acquireDelivered(void** data)
{
    __tsan_acquire(data[1]); // data: receiver, event, result
    return false;            // the event goes on as ever
}

bool install()
{
    if (__sanitizer_install_malloc_and_free_hooks(&releaseAllocated, &freed) == 0) {
        std::fputs("tsan_posted_events: the sanitizer refused the malloc hook\n", stderr);
        std::abort();
    }
    return QInternal::registerCallback(QInternal::EventNotifyCallback, &acquireDelivered);
}

const bool g_installed = install();

template <typename Function> Function qtsOwn(const char* name)
{
    auto* own = reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
    if (own == nullptr) {
        std::fprintf(stderr, "tsan_posted_events: Qt has no %s\n", name);
        std::abort();
    }
    return own;
}

class HandingOver
{
public:
    HandingOver() { ++t_handingOver; }
    ~HandingOver() { --t_handingOver; }
    HandingOver(const HandingOver&) = delete;
    HandingOver& operator=(const HandingOver&) = delete;
};

// Runs the runnable handed over after the acquire; deletes it when the pool
// would have (the wrapper itself is the pool's to delete).
class AcquiringRunnable : public QRunnable
{
public:
    explicit AcquiringRunnable(QRunnable* handed) : m_handed(handed), m_deleteHanded(handed->autoDelete()) {}
    void run() override
    {
        __tsan_acquire(this);
        m_handed->run();
        if (m_deleteHanded)
            delete m_handed;
    }

private:
    QRunnable* m_handed;
    bool m_deleteHanded;
};

} // namespace

void QCoreApplication::postEvent(QObject* receiver, QEvent* event, int priority)
{
    using Next = void (*)(QObject*, QEvent*, int);
    static const auto next = qtsOwn<Next>("_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    __tsan_release(event);
    next(receiver, event, priority);
}

bool QMetaObject::invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot, Qt::ConnectionType type,
                                   void* ret)
{
    using Next = bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*);
    static const auto next =
        qtsOwn<Next>("_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    HandingOver handing;
    return next(object, slot, type, ret);
}

void QMetaObject::activate(QObject* sender, const QMetaObject* meta, int index, void** argv)
{
    using Next = void (*)(QObject*, const QMetaObject*, int, void**);
    static const auto next = qtsOwn<Next>("_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    HandingOver handing;
    next(sender, meta, index, argv);
}

void QMetaObject::activate(QObject* sender, int signalIndex, void** argv)
{
    using Next = void (*)(QObject*, int, void**);
    static const auto next = qtsOwn<Next>("_ZN11QMetaObject8activateEP7QObjectiPPv");
    HandingOver handing;
    next(sender, signalIndex, argv);
}

void QMetaObject::activate(QObject* sender, int signalOffset, int localSignalIndex, void** argv)
{
    using Next = void (*)(QObject*, int, int, void**);
    static const auto next = qtsOwn<Next>("_ZN11QMetaObject8activateEP7QObjectiiPPv");
    HandingOver handing;
    next(sender, signalOffset, localSignalIndex, argv);
}

void QObject::deleteLater()
{
    using Next = void (*)(QObject*);
    static const auto next = qtsOwn<Next>("_ZN7QObject11deleteLaterEv");
    HandingOver handing;
    next(this);
}

void QThreadPool::start(QRunnable* runnable, int priority)
{
    using Next = void (*)(QThreadPool*, QRunnable*, int);
    static const auto next = qtsOwn<Next>("_ZN11QThreadPool5startEP9QRunnablei");
    if (runnable == nullptr) {
        next(this, runnable, priority);
        return;
    }
    auto* handed = new AcquiringRunnable(runnable);
    __tsan_release(handed);
    next(this, handed, priority);
}
