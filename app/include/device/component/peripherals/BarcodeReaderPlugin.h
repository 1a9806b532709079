#pragma once
// The barcode readers' plug-in: turns each scan into the Qt signal
// singalReceiveBarcode(barcode, device node name), from which the screens
// take it (emitted on the reader's thread; connect queued into the GUI).

#include "coreex/CProxyProvider.h"
#include "device/component/peripherals/BarcodeReaderVDD.h"

#include <QObject>
#include <QString>

namespace resource::component {
class ResourceServiceProxy;
}
namespace job::component {
class JobServiceProxy;
}
namespace hmi::component {
class HmiProxy;
}
namespace importexport::component {
class ImportExportProxy;
}
namespace protocolservice::component {
class ProtocolServiceProxy;
}

namespace device::component {

// Provider of the barcode plug-in (number 21); only the HMI proxy is handed
// out.
class BarcodeReaderPluginProxyProvider : public coreex::CProxyProvider
{
public:
    static constexpr std::int32_t kNumber = 21;
    explicit BarcodeReaderPluginProxyProvider(coreex::CServiceHandler* handler)
        : coreex::CProxyProvider(handler, kNumber)
    {
    }

    COREEX_PROVIDER_STORE(ResourceServiceProxy, resource::component::ResourceServiceProxy)
    COREEX_PROVIDER_STORE(JobServiceProxy, job::component::JobServiceProxy)
    COREEX_PROVIDER_PROXY(HmiProxy, hmi::component::HmiProxy)
    COREEX_PROVIDER_STORE(ImportExportProxy, importexport::component::ImportExportProxy)
    COREEX_PROVIDER_STORE(ProtocolServiceProxy, protocolservice::component::ProtocolServiceProxy)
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
