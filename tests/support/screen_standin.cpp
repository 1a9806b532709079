#include "support/screen_standin.h"

#include "context/shared/CContext.h"
#include "job/component/JobServiceProxy.h"

#include <QMetaMethod>
#include <QVariant>

#include <algorithm>

namespace testsupport {

// Receives every signal of one adaptor through a direct connection and hands
// it to the stand-in with its arguments. Without a meta-object of its own:
// the connections address its methods by number, as the signal spy does.
class ScreenStandIn::Recorder : public QObject
{
public:
    Recorder(ScreenStandIn& owner, context::CContext& adaptor) : m_owner(owner)
    {
        const QMetaObject* meta = adaptor.metaObject();
        const int base = QObject::staticMetaObject.methodCount();
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            // A signal with a default argument has a cloned short form; the full form records.
            if (method.methodType() != QMetaMethod::Signal || i < QObject::staticMetaObject.methodCount() ||
                (method.attributes() & QMetaMethod::Cloned) != 0)
                continue;
            QMetaObject::connect(&adaptor, i, this, base + int(m_signals.size()), Qt::DirectConnection);
            m_signals.push_back(method);
        }
    }

    int qt_metacall(QMetaObject::Call call, int id, void** args) override
    {
        id = QObject::qt_metacall(call, id, args);
        if (id < 0 || call != QMetaObject::InvokeMetaMethod)
            return id;
        if (id < int(m_signals.size())) {
            const QMetaMethod& method = m_signals[std::size_t(id)];
            QVariantList values;
            for (int p = 0; p < method.parameterCount(); ++p)
                values.append(QVariant(method.parameterType(p), args[p + 1]));
            m_owner.record(method.name().toStdString(), values);
        }
        return id - int(m_signals.size());
    }

private:
    ScreenStandIn& m_owner;
    std::vector<QMetaMethod> m_signals;
};

ScreenStandIn::ScreenStandIn(std::shared_ptr<job::component::JobServiceProxy> jobs)
    : ContextBase(QStringLiteral("ScreenStandIn"), nullptr), m_jobs(std::move(jobs)),
      m_timer([this] { runTimer(); })
{
}

ScreenStandIn::~ScreenStandIn()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_timer.join();
}

void ScreenStandIn::onSignal(const std::string& signal, std::uint16_t messageId,
                             std::shared_ptr<job::IJobMessagePayload> payload, std::uint32_t delayMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rules.push_back(Rule{signal, delayMs, messageId, std::move(payload)});
}

void ScreenStandIn::onSignalCall(const std::string& signal, std::function<void()> action)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.emplace_back(signal, std::move(action));
}

void ScreenStandIn::after(std::uint32_t delayMs, std::uint16_t messageId,
                          std::shared_ptr<job::IJobMessagePayload> payload)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_jobId != 0)
        schedule(delayMs, messageId, payload);
    else
        m_onceRules.push_back(Rule{std::string(), delayMs, messageId, std::move(payload)});
}

std::vector<ScreenStandIn::Raised> ScreenStandIn::raised() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_raised;
}

std::vector<std::string> ScreenStandIn::signalNames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> names;
    for (const Raised& raised : m_raised)
        names.push_back(raised.signal);
    return names;
}

std::size_t ScreenStandIn::adaptorCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_recorders.size();
}

std::uint64_t ScreenStandIn::jobId() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_jobId;
}

bool ScreenStandIn::waitForSignal(const std::string& signal, std::size_t count,
                                  std::chrono::milliseconds limit) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, limit, [&] {
        return std::size_t(std::count_if(m_raised.begin(), m_raised.end(),
                                         [&](const Raised& r) { return r.signal == signal; })) >= count;
    });
}

void ScreenStandIn::adaptorCreated(context::CContext& adaptor, std::uint64_t jobId)
{
    auto recorder = std::make_unique<Recorder>(*this, adaptor);
    recorder->moveToThread(thread()); // it is deleted with the stand-in, in the stand-in's thread
    std::lock_guard<std::mutex> lock(m_mutex);
    m_recorders.push_back(std::move(recorder));
    if (m_jobId == 0 && jobId != 0) {
        m_jobId = jobId;
        for (const Rule& rule : m_onceRules)
            schedule(rule.delayMs, rule.messageId, rule.payload);
        m_onceRules.clear();
    }
}

void ScreenStandIn::record(const std::string& signal, const QVariantList& args)
{
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_raised.push_back(Raised{signal, args});
        for (const Rule& rule : m_rules)
            if (rule.signal == signal)
                schedule(rule.delayMs, rule.messageId, rule.payload);
        for (const auto& [name, action] : m_calls)
            if (name == signal)
                actions.push_back(action);
    }
    m_changed.notify_all();
    for (const auto& action : actions)
        action();
}

void ScreenStandIn::schedule(std::uint32_t delayMs, std::uint16_t messageId,
                             const std::shared_ptr<job::IJobMessagePayload>& payload)
{
    m_pending.push_back(
        Pending{std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs), messageId, payload});
    m_changed.notify_all();
}

void ScreenStandIn::send(std::uint16_t messageId, const std::shared_ptr<job::IJobMessagePayload>& payload)
{
    if (m_jobs)
        m_jobs->sendJobMessage(jobId(), messageId, payload);
}

// Sends the scheduled messages when they are due, in due order.
void ScreenStandIn::runTimer()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        if (m_pending.empty()) {
            m_changed.wait(lock);
            continue;
        }
        auto next = std::min_element(m_pending.begin(), m_pending.end(),
                                     [](const Pending& a, const Pending& b) { return a.due < b.due; });
        if (std::chrono::steady_clock::now() < next->due) {
            m_changed.wait_until(lock, next->due);
            continue;
        }
        const Pending due = *next;
        m_pending.erase(next);
        lock.unlock();
        send(due.messageId, due.payload);
        lock.lock();
    }
}

} // namespace testsupport
