#pragma once
// A message between a job and the outside world (screens, other jobs): a
// 16-bit id, the sender's and receiver's job ids and a shared payload.
// Copies share the payload.

#include <cstdint>
#include <memory>

namespace job {

// Base of every payload class; each class answers its own constant id.
class IJobMessagePayload
{
public:
    virtual ~IJobMessagePayload() = default;
    virtual uint16_t getMessageId() const = 0;
};

class JobMessage
{
public:
    // Ids the core layers act on.
    static constexpr uint16_t kUserStop = 8080;
    // The job service's answer to a message it could not deliver: sent by
    // the unreachable receiver, without payload.
    static constexpr uint16_t kErrorReply = 3;

    JobMessage() = default;
    JobMessage(uint64_t sender, uint64_t receiver, uint16_t id)
        : m_id(id), m_sender(sender), m_receiver(receiver)
    {
    }
    JobMessage(uint64_t sender, uint64_t receiver, uint16_t id, std::shared_ptr<IJobMessagePayload> payload)
        : m_id(id), m_sender(sender), m_receiver(receiver), m_payload(std::move(payload))
    {
    }

    uint16_t getMessageId() const { return m_id; }
    uint64_t getSender() const { return m_sender; }
    uint64_t getReceiver() const { return m_receiver; }
    const std::shared_ptr<IJobMessagePayload>& getPayload() const { return m_payload; }

private:
    uint16_t m_id = 0;
    uint64_t m_sender = 0;
    uint64_t m_receiver = 0;
    std::shared_ptr<IJobMessagePayload> m_payload;
};

} // namespace job
