// Linked into brelantis-gui in the ThreadSanitizer build (scripts/tsan).
//
// Two queues of Qt hand work from one thread to another under locks inside
// Qt, which the sanitizer does not see: what the sender wrote before handing
// over would be taken for a race with the receiver that reads it. Their
// hand-overs are told to the sanitizer instead. The program's code calls
// Qt's exported functions from its shared library, so the definitions here
// (exported by the program) are the ones it calls; each goes on to Qt's.
// - A queued call, a signal or an event the program posts: a release before
//   Qt queues it; every event Qt delivers passes Qt's event hook first: an
//   acquire. One token for all threads' queues: a little more order than
//   each queue gives, never less.
// - A runnable started on a thread pool: a release; the pool thread
//   acquires it before it runs the runnable.
#include <QCoreApplication>
#include <QRunnable>
#include <QThreadPool>

#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

namespace {

char g_posted;

bool acquirePosted(void**)
{
    __tsan_acquire(&g_posted);
    return false; // the event goes on as ever
}

const bool g_hooked = QInternal::registerCallback(QInternal::EventNotifyCallback, &acquirePosted);

template <typename Function> Function qtsOwn(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Runs the runnable handed over (one the pool deletes when done) after the
// acquire, and deletes it as the pool would.
class AcquiringRunnable : public QRunnable
{
public:
    explicit AcquiringRunnable(QRunnable* handed) : m_handed(handed) {}
    void run() override
    {
        __tsan_acquire(this);
        m_handed->run();
        delete m_handed;
    }

private:
    QRunnable* m_handed;
};

} // namespace

bool QMetaObject::invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot, Qt::ConnectionType type,
                                   void* ret)
{
    using Next = bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*);
    static const auto next =
        qtsOwn<Next>("_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    __tsan_release(&g_posted);
    return next(object, slot, type, ret);
}

void QMetaObject::activate(QObject* sender, const QMetaObject* meta, int index, void** argv)
{
    using Next = void (*)(QObject*, const QMetaObject*, int, void**);
    static const auto next = qtsOwn<Next>("_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    __tsan_release(&g_posted);
    next(sender, meta, index, argv);
}

void QCoreApplication::postEvent(QObject* receiver, QEvent* event, int priority)
{
    using Next = void (*)(QObject*, QEvent*, int);
    static const auto next = qtsOwn<Next>("_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    __tsan_release(&g_posted);
    next(receiver, event, priority);
}

void QThreadPool::start(QRunnable* runnable, int priority)
{
    using Next = void (*)(QThreadPool*, QRunnable*, int);
    static const auto next = qtsOwn<Next>("_ZN11QThreadPool5startEP9QRunnablei");
    QRunnable* handed = runnable;
    if (runnable != nullptr && runnable->autoDelete())
        handed = new AcquiringRunnable(runnable);
    __tsan_release(handed);
    next(this, handed, priority);
}
