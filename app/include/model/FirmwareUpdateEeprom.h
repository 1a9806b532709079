#pragma once
// The firmware update's EEPROM operations over "RES_EEPROM", with the
// resource service proxy taken from the screens' proxy provider at each use.

#include "model/FwVerificationPopupInteractionModel.h"

namespace hmi::component {
class ProjectHmiPluginProxyProvider;
}

namespace model {

class FirmwareUpdateEeprom : public IFirmwareUpdateEeprom
{
public:
    // provider: not owned; must outlive this object.
    explicit FirmwareUpdateEeprom(hmi::component::ProjectHmiPluginProxyProvider* provider);

    // Sets the identity record's first-start flag, which the next start
    // treats as a factory reset. Nothing is written when the record cannot be
    // read: a default record written back would wipe the instrument's identity.
    bool requestFactoryReset() override;
    bool setUpgradeEntry(std::uint32_t upgradeType) override;

private:
    hmi::component::ProjectHmiPluginProxyProvider* m_provider;
};

} // namespace model
