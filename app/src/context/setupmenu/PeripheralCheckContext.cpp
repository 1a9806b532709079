#include "context/setupmenu/PeripheralCheckContext.h"

#include "device/component/peripherals/USBObserverPluginTfw.h"
#include "hmi/ContextManager.h"
#include "remoteservice/CommandSet.h"
#include "setup/SystemInfo.h"

namespace context {

namespace peripheralcheck_detail {

// Stores the state and signals a change.
template <typename Signal> void update(PeripheralCheckContext* screen, bool& member, bool state, Signal changed)
{
    if (member == state)
        return;
    member = state;
    Q_EMIT(screen->*changed)();
}

} // namespace peripheralcheck_detail

using peripheralcheck_detail::update;
using Usb = device::component::USBObserverPluginTfw;

PeripheralCheckContext::PeripheralCheckContext(hmi::ContextManager* contextManager)
    : ParameterContext(QStringLiteral("Peripheral_Check.qml"), contextManager)
{
    if (Usb* usb = device::component::g_usbObserverPlugin) {
        m_printer = usb->getLinePrinterStatus();
        m_usbStick = usb->getUsbMemoryStickStatus();
        m_barcodeReader = usb->getBarcodeReaderStatus();
        // Logs the failure line when the built-in reader is not connected.
        m_innerBarcodeReader = usb->getInnerBarcodeRdStatus();
        connect(usb, &Usb::barcodeReaderStatusChanged, this, &PeripheralCheckContext::setBarcodeReaderState);
        connect(usb, &Usb::linePrinterStatusChanged, this, &PeripheralCheckContext::setPrinterState);
        connect(usb, &Usb::usbMemoryStickStatusChanged, this, &PeripheralCheckContext::setUsbStickState);
        connect(usb, &Usb::innerBarcodeRdStatusChanged, this, &PeripheralCheckContext::setInnerBarcodeReaderState);
    }
    m_kovaDirect = setup::SystemInfo::instance()->m_isKovaDirectConnected != 0;
    if (remoteservice::CommandSet* link = g_CommandSet)
        connect(link, &remoteservice::CommandSet::updateKovaDirectState, this,
                [this](int state) { setKovaDirectState(state != 0); });
}

void PeripheralCheckContext::goBackButtonEvent()
{
    if (contextManager() != nullptr)
        contextManager()->popContext(this);
    Q_EMIT goBack();
}

void PeripheralCheckContext::setPrinterState(bool state)
{
    update(this, m_printer, state, &PeripheralCheckContext::printerStateChanged);
}

void PeripheralCheckContext::setUsbStickState(bool state)
{
    update(this, m_usbStick, state, &PeripheralCheckContext::usbStickStateChanged);
}

void PeripheralCheckContext::setKovaDirectState(bool state)
{
    update(this, m_kovaDirect, state, &PeripheralCheckContext::kovaDirectStateChanged);
}

void PeripheralCheckContext::setBarcodeReaderState(bool state)
{
    update(this, m_barcodeReader, state, &PeripheralCheckContext::barcodeReaderStateChanged);
}

void PeripheralCheckContext::setInnerBarcodeReaderState(bool state)
{
    update(this, m_innerBarcodeReader, state, &PeripheralCheckContext::innerBarcodeReaderStateChanged_Peripheral_check);
}

} // namespace context
