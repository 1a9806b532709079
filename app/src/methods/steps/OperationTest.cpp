#include "methods/steps/OperationTest.h"

#include "methods/JobMessagePayloads.h"

namespace method {

OperationMessage nextOperationMessage(ServiceWatch& watch, StepCell* cell)
{
    job::JobMessage message;
    if (!watch.nextMessage(message))
        return OperationMessage::None;
    if (ServiceWatch::isStop(message)) {
        watch.stopOnMessage(cell);
        return OperationMessage::Stop;
    }
    if (message.getMessageId() == JobMessageContextOperFinish::kMessageId)
        return OperationMessage::Finish;
    if (watch.interrupted()) {
        watch.stopOnInterrupt(cell);
        return OperationMessage::Interrupted;
    }
    return OperationMessage::None;
}

} // namespace method
