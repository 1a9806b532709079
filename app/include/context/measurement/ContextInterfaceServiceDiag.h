#pragma once
// Step-to-screen adaptor of the service diagnosis screen.

#include "context/shared/CContext.h"

#include <QStringList>

namespace context {

class ContextInterfaceServiceDiag : public CContext
{
    Q_OBJECT
public:
    using CContext::CContext;
Q_SIGNALS:
    void signalUpdateDiagPercent(int percent);
    void signalGetBasilineGainComplete(bool complete);
    void signalWrongScanRange();
    void signalErrorOccurs();
    // The result lines of the run.
    void signalDiagResults(QStringList results);
    // false: a normal end (the screen writes the results file); true: failed.
    void signalDiagComplete(bool failed);
};

} // namespace context
