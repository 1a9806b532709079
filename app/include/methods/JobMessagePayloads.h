#pragma once
// Payloads of the job messages that screens and services send to a running
// method. A payload carries no data, only its type and the message id it
// stands for; each is its own class, declared here in one line.

#include "job/JobMessage.h"

#include <cstdint>

namespace method {

template <std::uint16_t Id> class JobMessagePayloadOf : public job::IJobMessagePayload
{
public:
    static constexpr std::uint16_t kMessageId = Id;
    std::uint16_t getMessageId() const override { return Id; }
};

// Stop the measurement that runs.
class JobMessageMeasurementStop final : public JobMessagePayloadOf<8115>
{
};

} // namespace method
