#pragma once
// Base of the screens that show the result of a measurement that has just
// ended. While such a screen is shown after a run that the user stopped (the
// measurement-stopped flag of the system information), it watches the cell
// for a change of the cuvette position on a thread of its own: moving the
// cuvette closes the screen and asks for a new measurement, as the restart
// button with isCuvetteRestart true does.
//
// The watch (CuvetteWatch) is armed on push and stopped, its thread joined,
// on pop, restart and destruction; its report reaches the GUI thread through
// signalCuvetteChanged, queued.

#include "context/shared/CuvetteWatch.h"
#include "context/shared/UVContextBase.h"

namespace context {

class UVContextResultBase : public UVContextBase
{
    Q_OBJECT
public:
    UVContextResultBase(const QString& qmlPage, hmi::ContextManager* manager,
                        resource::MethodEditSession methodSession);
    ~UVContextResultBase() override;

    // With the measurement-stopped flag set: closes every popup and arms the
    // watch.
    void onContextPush() override;
    // Stops the watch.
    void onContextPop() override;

    bool cuvetteWatchArmed() const { return m_watch.armed(); }

public Q_SLOTS:
    // Stops the watch, sets the click lock, pops the top screen, then emits
    // restart(isCuvetteRestart).
    void restartButtonEvent(bool isCuvetteRestart) override;
    void restartButtonEvent() { restartButtonEvent(false); }

Q_SIGNALS:
    void signalCuvetteChanged(bool isCuvetteRestart);

protected:
    // Arms the watch unless it is armed already, and connects its report to
    // restartButtonEvent.
    void startCuvetteWatch();
    // Stops an armed watch, waits for its thread and disconnects its report.
    void stopCuvetteWatch();

private:
    CuvetteWatch m_watch;
    QMetaObject::Connection m_watchConnection;
};

} // namespace context
