#pragma once
// Step-to-screen adaptor of the barcode reader test screen.

#include "context/shared/CContext.h"

namespace context {

class ContextInterfaceQrReaderTests : public CContext
{
    Q_OBJECT
public:
    using CContext::CContext;
Q_SIGNALS:
    // Sent once with false when the built-in reader is not there.
    void sendIsQrReaderRecognized(bool status);
    // After every code read: whether a code held the test label.
    void sendQrReaderStatus(bool status);
};

} // namespace context
