#pragma once
// Step-to-screen adaptor of the USB port test screens.

#include "context/shared/CContext.h"

#include <QString>

namespace context {

class ContextInterfaceUsbaTests : public CContext
{
    Q_OBJECT
public:
    using CContext::CContext;
Q_SIGNALS:
    void update_SideUsb_CheckResult(QString value);
    void update_RearUsb_1_CheckResult(QString value);
    void update_RearUsb_2_CheckResult(QString value);
    void update_UsbB_CheckResult(bool isHeskCancel);
};

} // namespace context
