#pragma once
// Popups of failures: the error popup, the last stage of error handling, and
// the popup of a failed core assertion.
//
// A record whose error type calls for it (hardware error, internal software
// error, warning) and whose group has a popup class shows a popup without
// buttons: the hardware-error or system-error title, the group number and the
// handling advice; the error-stop flag of the system information is set and
// the instrument has to be restarted. The log keeps running (its queued lines
// are handed to the writer at once) and no calling thread is paused. A
// measurement whose answer the cell's adapter refused
// (ErrInfo::isRefusedAnswer) failed alone: it is told as failed with the
// advice to try again and an OK button, and the instrument goes on (no
// error stop).
//
// A failed assertion shows an "ASSERT FAIL" popup naming the file and line,
// once per file and line while that popup is queued or shown.

#include "errorhandling/ErrInfo.h"

#include <QString>

#include <memory>

namespace job {
class JobExecutionContext;
}
namespace hmi::component {
class HmiProxy;
}

class ErrorInteractions
{
public:
    static void showErrorPopup(const std::shared_ptr<hmi::component::HmiProxy>& hmi,
                               const errorhandling::ErrInfo& err);
    // The HMI proxy is the one of the job's proxy set.
    static void showErrorPopup(job::JobExecutionContext& ctx, const errorhandling::ErrInfo& err);

    // Whether the error popup of the error's group and sub code shows (or is
    // queued); one shows at a time.
    static bool errorPopupShown(const errorhandling::ErrInfo& err);

    // Starts an OK/Cancel popup of the kind without waiting for its answer; a
    // refused popup is dropped.
    static void showPopup(const std::shared_ptr<hmi::component::HmiProxy>& hmi, const QString& title,
                          const QString& message, uint32_t kind);

    // Tells the user that the job's results were not stored and, when full,
    // that the instrument's memory is full: an error popup with OK.
    static void showResultNotStored(job::JobExecutionContext& ctx, bool full);

    // The core assertion's hook (file and line of the failed assertion).
    static void onCoreAssert(const char* file, int line);

    // Title and text of the error popup; empty when the record shows none.
    static QString errorPopupTitle(const errorhandling::ErrInfo& err);
    static QString errorPopupText(const errorhandling::ErrInfo& err);

    // The error-stop flag of the system information.
    static bool errorStopped();

    // Makes error handling close popups, beep and show error popups through
    // this layer, and failed assertions show their popup. Idempotent.
    static void installErrorReactions();
};
