#pragma once
// The error popup: the last stage of error handling.
//
// A record whose error type calls for it (hardware error, internal software
// error, warning) and whose group has a popup class shows a popup without
// buttons: the hardware-error or system-error title, the group number and the
// handling advice. Before the popup starts, the log's queued writing is
// stopped (later lines go to the log file directly) and the error-stop flag
// is set; the instrument has to be restarted.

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
    // The HMI proxy is the third proxy of the job's set.
    static void showErrorPopup(job::JobExecutionContext& ctx, const errorhandling::ErrInfo& err);

    // Starts an OK/Cancel popup of the kind without waiting for its answer.
    static void showPopup(const std::shared_ptr<hmi::component::HmiProxy>& hmi, const QString& title,
                          const QString& message, uint32_t kind);

    // Title and text of the error popup; empty when the record shows none.
    static QString errorPopupTitle(const errorhandling::ErrInfo& err);
    static QString errorPopupText(const errorhandling::ErrInfo& err);

    // Set by the first error popup, never cleared; the PC command set reads it.
    static bool errorStopped();

    // Makes error handling close popups, beep and show error popups through
    // this layer. Idempotent.
    static void installErrorReactions();
};
