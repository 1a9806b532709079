#pragma once
// What the operation tests of the service menu (cuvette changer, lid,
// barcode reader, USB ports) and the service diagnosis share: they relay
// device states to their screen until the screen finishes (8123) or the run
// is stopped (8115, the user's stop, an error the handler holds). 8122 and
// every other message are read and left.
//
//   const OperationMessage taken = nextOperationMessage(watch, &cell);
//   if (taken == OperationMessage::Finish) { cell.switchOff(); return true; }
//   if (taken != OperationMessage::None) return cell.falseExit(ctx);
//   ... the test's device futures ...
//
// Every way out switches off what the test switched on (lid detection,
// cuvette monitor, auto-scan), so that the next job finds the cell as usual.

#include "methods/steps/ServiceStep.h"

namespace method {

enum class OperationMessage
{
    None,        // no message, or one the test leaves
    Finish,      // 8123: the screen finished the test
    Stop,        // 8115: the stop sequence ran
    Interrupted, // the handler took a user stop or holds an error: the stop sequence ran
};

// Waits (without limit) for the next job message or watched future, then
// takes the message of an operation test, if one came. The finish is seen
// before an error or abort the handler holds; a stop or an interrupt runs the
// stop sequence on the cell (none: nullptr) and logs it.
OperationMessage nextOperationMessage(ServiceWatch& watch, StepCell* cell);

} // namespace method
