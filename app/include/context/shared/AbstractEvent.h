#pragma once
// Events that components post to the screens through the context manager's
// processEvent signal, always as std::shared_ptr<context::AbstractEvent>.
// Receivers compare getEventType() with the kinds they know.

#include <QMetaType>

#include <cstdint>
#include <memory>

namespace context {

class AbstractEvent
{
public:
    virtual ~AbstractEvent() = default;
    virtual int32_t getEventType() const = 0;
};

// Direct base of the concrete events: stores the kind it answers.
class abstractevent : public AbstractEvent
{
public:
    explicit abstractevent(int32_t eventType) : m_eventType(eventType) {}
    int32_t getEventType() const override { return m_eventType; }

private:
    int32_t m_eventType;
};

} // namespace context

Q_DECLARE_METATYPE(std::shared_ptr<context::AbstractEvent>)
