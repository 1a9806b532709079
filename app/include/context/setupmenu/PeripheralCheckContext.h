#pragma once
// The peripheral check screen ("Peripheral_Check.qml"): whether the line
// printer, a USB stick, the PC software, the USB hand reader and the built-in
// reader are connected, live. It only watches: the USB observer's and the PC
// link's signals reach it queued in the GUI thread.

#include "context/parameters/ParameterContext.h"

namespace context {

class PeripheralCheckContext : public ParameterContext
{
    Q_OBJECT
    Q_PROPERTY(bool printerState READ printerState WRITE setPrinterState NOTIFY printerStateChanged)
    Q_PROPERTY(bool usbStickState READ usbStickState WRITE setUsbStickState NOTIFY usbStickStateChanged)
    Q_PROPERTY(bool kovaDirectState READ kovaDirectState WRITE setKovaDirectState NOTIFY kovaDirectStateChanged)
    Q_PROPERTY(bool barcodeReaderState READ barcodeReaderState WRITE setBarcodeReaderState NOTIFY
                   barcodeReaderStateChanged)
    Q_PROPERTY(bool innerBarcodeReaderState READ innerBarcodeReaderState WRITE setInnerBarcodeReaderState NOTIFY
                   innerBarcodeReaderStateChanged_Peripheral_check)
public:
    explicit PeripheralCheckContext(hmi::ContextManager* contextManager);

Q_SIGNALS:
    void printerStateChanged();
    void usbStickStateChanged();
    void kovaDirectStateChanged();
    void barcodeReaderStateChanged();
    void innerBarcodeReaderStateChanged_Peripheral_check();

public Q_SLOTS:
    void goBackButtonEvent();
    bool printerState() const { return m_printer; }
    void setPrinterState(bool state);
    bool usbStickState() const { return m_usbStick; }
    void setUsbStickState(bool state);
    bool kovaDirectState() const { return m_kovaDirect; }
    void setKovaDirectState(bool state);
    bool barcodeReaderState() const { return m_barcodeReader; }
    void setBarcodeReaderState(bool state);
    bool innerBarcodeReaderState() const { return m_innerBarcodeReader; }
    void setInnerBarcodeReaderState(bool state);

private:
    bool m_printer = false;
    bool m_usbStick = false;
    bool m_kovaDirect = false;
    bool m_barcodeReader = false;
    bool m_innerBarcodeReader = false;
};

} // namespace context
