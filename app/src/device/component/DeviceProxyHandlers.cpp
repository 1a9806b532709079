#include "device/component/DeviceProxyHandlers.h"

#include "device/component/peripherals/BarcodeReaderProxy.h"
#include "device/component/peripherals/BuzzerProxy.h"
#include "device/component/peripherals/DetectPowerStatusProxy.h"
#include "device/component/peripherals/E2promProxy.h"
#include "device/component/peripherals/EEPROMProxy.h"
#include "device/component/peripherals/LinePrinterProxy.h"
#include "device/component/peripherals/SerialBarcodeRdProxy.h"
#include "device/component/peripherals/USBChargerStatusVDD.h"
#include "device/component/peripherals/USBMemoryStickVDD.h"
#include "device/component/peripherals/USBObserverProxy.h"
#include "device/component/peripherals/UsbgadgetProxy.h"
#include "resource/ResourceHandlerManager.h"

namespace device::component {

namespace devicehandlers_detail {
template <typename Handler> bool add()
{
    return resource::ResourceHandlerManager::registerHandler(new Handler());
}
} // namespace devicehandlers_detail

bool registerDeviceProxyHandlers(DeviceHandlerGroup group)
{
    using namespace devicehandlers_detail;
    bool ok = true;
    switch (group) {
    case DeviceHandlerGroup::beforeCell:
        ok &= add<resource::EEPROMProxy_ResourceHandler>();
        ok &= add<resource::SerialBarcodeRdProxy_ResourceHandler>();
        break;
    case DeviceHandlerGroup::afterCell:
        ok &= add<resource::DetectPowerStatusProxy_ResourceHandler>();
        ok &= add<resource::UsbgadgetProxy_ResourceHandler>();
        break;
    case DeviceHandlerGroup::further:
        ok &= add<resource::BarcodeReaderProxy_ResourceHandler>();
        ok &= add<resource::BuzzerProxy_ResourceHandler>();
        ok &= add<resource::E2promProxy_ResourceHandler>();
        ok &= add<resource::LinePrinterProxy_ResourceHandler>();
        ok &= add<resource::USBMemoryStickProxy_ResourceHandler>();
        ok &= add<resource::USBChargerStatusProxy_ResourceHandler>();
        ok &= add<resource::USBObserverProxy_ResourceHandler>();
        break;
    }
    return ok;
}

bool registerAllDeviceProxyHandlers()
{
    bool ok = registerDeviceProxyHandlers(DeviceHandlerGroup::beforeCell);
    ok &= registerDeviceProxyHandlers(DeviceHandlerGroup::afterCell);
    ok &= registerDeviceProxyHandlers(DeviceHandlerGroup::further);
    return ok;
}

} // namespace device::component
