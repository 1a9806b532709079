#pragma once
// The barcode readers' plug-in: turns each scan into the Qt signal
// singalReceiveBarcode(barcode, device node name), from which the screens
// take it (emitted on the reader's thread; connect queued into the GUI).

#include "coreex/CProxyProvider.h"
#include "device/component/BarcodeReaderVDD.h"

#include <QObject>
#include <QString>

namespace device::component {

class BarcodeReaderPluginProxyProvider : public coreex::CProxyProvider
{
public:
    explicit BarcodeReaderPluginProxyProvider(coreex::CServiceHandler* handler)
        : coreex::CProxyProvider(handler, 21)
    {
    }
};

class BarcodeReaderPlugin : public QObject, public IBarcodeReaderPlugin
{
    Q_OBJECT
public:
    explicit BarcodeReaderPlugin(BarcodeReaderPluginProxyProvider* provider = nullptr);
    ~BarcodeReaderPlugin() override;

    void deliverBarcode(const std::string& barcode, const std::string& deviceNodeName) override;

Q_SIGNALS:
    void singalReceiveBarcode(const QString& barcode, const QString& deviceNodeName);
};

extern BarcodeReaderPlugin* g_barcodeReaderPlugin;

} // namespace device::component
