#pragma once
// Payloads of the job messages that screens and services send to a running
// method. A payload carries no data, only its type and the message id it
// stands for; each is its own class.

#include "job/JobMessage.h"

#include <cstdint>

namespace method {

template <std::uint16_t Id> class JobMessagePayloadOf : public job::IJobMessagePayload
{
public:
    static constexpr std::uint16_t kMessageId = Id;
    std::uint16_t getMessageId() const override { return Id; }
};

// A payload class of one message id.
#define METHOD_JOB_MESSAGE_PAYLOAD(CLASS, ID)                                                                \
    class CLASS final : public JobMessagePayloadOf<ID>                                                       \
    {                                                                                                        \
    };

// The user stopped the measurement.
METHOD_JOB_MESSAGE_PAYLOAD(JobMessageUserStop, 8080)
// The optical path was confirmed; the job may go on.
METHOD_JOB_MESSAGE_PAYLOAD(JobMessagePathlengthContinue, 8111)
// The blank was accepted; the method goes on.
METHOD_JOB_MESSAGE_PAYLOAD(JobMessageBlankDone, 8113)
// Start the measurement.
METHOD_JOB_MESSAGE_PAYLOAD(JobMessageMeasurementStart, 8114)
// Stop the measurement that runs.
METHOD_JOB_MESSAGE_PAYLOAD(JobMessageMeasurementStop, 8115)
// Go on with the measurement.
METHOD_JOB_MESSAGE_PAYLOAD(JobMessageMeasurementGo, 8116)
// Step back.
METHOD_JOB_MESSAGE_PAYLOAD(JobMessageMeasurementBack, 8117)
// The screen went back to the blank.
METHOD_JOB_MESSAGE_PAYLOAD(JobMessageContextBackBlank, 8118)
// The screen went back to the sample.
METHOD_JOB_MESSAGE_PAYLOAD(JobMessageContextBackSample, 8119)
// A service test's operator action is done; go on.
METHOD_JOB_MESSAGE_PAYLOAD(JobMessageContextOperGoOn, 8122)
// A service test is finished.
METHOD_JOB_MESSAGE_PAYLOAD(JobMessageContextOperFinish, 8123)
// The user left the blank screen for the home screen.
METHOD_JOB_MESSAGE_PAYLOAD(JobMessageUserGoHomeFromOnlineBlank, 8124)

#undef METHOD_JOB_MESSAGE_PAYLOAD

} // namespace method
