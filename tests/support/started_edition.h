#pragma once
// The edition of a screen or start test as the program's start takes it: the
// simulated EEPROM of the edition, leased as "RES_EEPROM" through the rig's
// serviceProxy, read by the start's identity check
// (context::HomeContext::checkIdentity) against the optical unit that the
// rig's simulated cell told, if it has one. The edition, the check's state
// and the instrument's identity texts are put back when it goes. A unit test
// that needs an edition names it with testsupport::EditionFor instead.

#include "context/home/HomeContext.h"
#include "device/component/peripherals/EEPROMProxy.h"
#include "setup/InstrumentEdition.h"
#include "setup/SystemInfo.h"
#include "support/eeprom_rig.h"

#include <string>

namespace testsupport {

class StartedEdition
{
public:
    StartedEdition() = default;
    ~StartedEdition() { stop(); }
    StartedEdition(const StartedEdition&) = delete;
    StartedEdition& operator=(const StartedEdition&) = delete;

    // The EEPROM of the edition ("uv" or "vis") started, then the start's
    // identity check; once for a test, as a start is once for a run.
    void start(periphtest::PeriphRig& rig, const std::string& edition)
    {
        ASSERT_FALSE(m_saved) << "one start a test";
        m_edition = g_InstrumentType.state();
        m_checkState = g_eepromCheckState.load();
        m_serialNumber = g_InstrumentSerialNumber.get();
        m_firmwareVersion = g_InstrumentFirmwareVersion.get();
        m_saved = true;
        if (!eeprom.uc) {
            eeprom.eeprom = "identity";
            eeprom.edition = edition;
            ASSERT_NO_FATAL_FAILURE(eeprom.start(rig));
        }
        device::component::EepromData identity;
        ASSERT_TRUE(context::HomeContext::checkIdentity(rig.serviceProxy, identity));
        ASSERT_EQ(identity.instrumentType, edition == "vis" ? 1 : 2) << "the EEPROM of another edition";
    }
    // Before the rig's own tear-down.
    void stop()
    {
        if (!m_stopped)
            eeprom.stop();
        m_stopped = true;
        putBack();
    }

    periphtest::EepromParts eeprom;

private:
    void putBack()
    {
        if (!m_saved)
            return;
        g_InstrumentType.restoreForTesting(m_edition);
        g_eepromCheckState = m_checkState;
        g_InstrumentSerialNumber = m_serialNumber;
        g_InstrumentFirmwareVersion = m_firmwareVersion;
        m_saved = false;
    }

    bool m_saved = false;
    bool m_stopped = false;
    setup::InstrumentEdition::State m_edition;
    int m_checkState = 1;
    std::string m_serialNumber;
    std::string m_firmwareVersion;
};

} // namespace testsupport
