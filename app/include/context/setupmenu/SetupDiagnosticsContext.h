#pragma once
// The diagnostics screen ("Setup_Diagnostics.qml"): the peripheral check,
// a printer test and the performance-test list. The printer test runs on a
// worker thread behind the waiting popup: each answer of the printer is
// awaited at most 10 s and the printer lease is given back on every path.
// A page that went out is told; without a printer the screen says so.
// GUI thread otherwise.

#include "context/shared/ContextBase.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace resource::component {
class ResourceServiceProxy;
}

namespace context {

class SetupDiagnosticsContext : public ContextBase
{
    Q_OBJECT
public:
    explicit SetupDiagnosticsContext(hmi::ContextManager* contextManager);

    // The printer test's text at this moment.
    static std::string printerTestText();
    // The printer test itself (any thread but the GUI's): leases
    // "Line_Printer", prints the test text on a USB-L17 only, closes the
    // printer and gives the lease back. True when the printer took the text.
    static bool runPrinterTest(const std::shared_ptr<resource::component::ResourceServiceProxy>& resources);
    // A printer test runs.
    bool printerTestRunning() const { return m_printerTestRunning; }

Q_SIGNALS:
    void goHome();
    void goBack();
    // The printer test ended (printed: the test text went out).
    void printerTestDone(bool printed);

public Q_SLOTS:
    void goBackButtonEvent();
    void peripheralCheckButtonClick();
    void printerCheckButtonClick();
    void performanceTestButtonClick();

private:
    bool m_printerTestRunning = false;
    std::int32_t m_waitingPopup = -1;
};

} // namespace context
