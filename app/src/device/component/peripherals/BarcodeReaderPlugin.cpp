#include "device/component/peripherals/BarcodeReaderPlugin.h"

namespace device::component {

BarcodeReaderPlugin* g_barcodeReaderPlugin = nullptr;

BarcodeReaderPlugin::BarcodeReaderPlugin(BarcodeReaderPluginProxyProvider*)
{
    g_barcodeReaderPlugin = this;
}

BarcodeReaderPlugin::~BarcodeReaderPlugin()
{
    if (g_barcodeReaderPlugin == this)
        g_barcodeReaderPlugin = nullptr;
}

void BarcodeReaderPlugin::deliverBarcode(const std::string& barcode, const std::string& deviceNodeName)
{
    Q_EMIT singalReceiveBarcode(QString::fromUtf8(barcode.c_str()),
                                QString::fromUtf8(deviceNodeName.c_str()));
}

} // namespace device::component
