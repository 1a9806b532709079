#include "model/FirmwareUpdateEeprom.h"

#include "context/shared/ContextHelper.h"
#include "device/component/peripherals/EEPROMProxy.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "methods/helper/MethodHelper.h"

namespace model {

FirmwareUpdateEeprom::FirmwareUpdateEeprom(hmi::component::ProjectHmiPluginProxyProvider* provider)
    : m_provider(provider)
{
}

bool FirmwareUpdateEeprom::requestFactoryReset()
{
    if (m_provider == nullptr)
        return false;
    device::component::EepromData record;
    if (MethodHelper::getEepromData(m_provider->getResourceServiceProxy(), record).isError())
        return false;
    record.firstStart = true;
    return MethodHelper::setEepromData(m_provider->getResourceServiceProxy(), record).isOK();
}

bool FirmwareUpdateEeprom::setUpgradeEntry(std::uint32_t upgradeType)
{
    if (m_provider == nullptr)
        return false;
    return ContextHelper::setUpgradeDateEepromData(m_provider->getResourceServiceProxy(), upgradeType);
}

} // namespace model
