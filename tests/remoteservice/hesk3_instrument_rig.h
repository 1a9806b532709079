#pragma once
// The remote-service plug-in on an instrument of the host: a store with the
// settings, the instrument history and the methods, the EEPROM of the
// simulated peripheral microcontroller, and the measuring-cell component on
// the simulated cell of the edition the test names. The service home screen
// is registered, as the home screen does in service mode.

#include "context/shared/HeskContextManager.h"
#include "methods/helper/MethodHelper.h"
#include "remoteservice/hesk3/HeskServicePlugin.h"
#include "remoteservice/hesk3/HeskServicePluginProxyProvider.h"
#include "resource/settings/InstrumentHistoryRecord.h"
#include "resource/settings/ServiceSettingRecord.h"
#include "setup/SystemInfo.h"
#include "support/cell_parts.h"
#include "support/eeprom_rig.h"
#include "support/foreign_lease.h"
#include "support/store_rig.h"
#include "support/edition.h"

namespace hesk3test {

struct InstrumentRig : periphtest::StoreRig
{
    explicit InstrumentRig(const std::string& edition) { cell.edition = edition; }

    periphtest::EepromParts eeprom;
    periphtest::CellParts cell;
    testsupport::EditionFor namedEdition;
    std::unique_ptr<hesk3::component::HeskServicePluginProxyProvider> pluginProvider;
    std::unique_ptr<hesk3::component::HeskServicePlugin> plugin;
    int serviceHome = 0; // its address stands for the screen

    void SetUp() override
    {
        StoreRig::SetUp();
        addRecord<resource::ServiceSettingRecord_AddSession>();
        addRecord<resource::InstrumentHistoryRecord_AddSession>();
        resetSystemInfo();
        namedEdition.set(cell.edition == "vis" ? 1 : 2);
        g_InstrumentSerialNumber = "SN00000001";
        g_OpticalUnitSerialNumber = "OU00000001";
        eeprom.start(*this);
        ASSERT_TRUE(MethodHelper::setEepromData(serviceProxy, device::component::EepromData()).isOK());
        cell.start(*this);
        pluginProvider = std::make_unique<hesk3::component::HeskServicePluginProxyProvider>(&handler);
        pluginProvider->setResourceServiceProxy(serviceProxy);
        plugin = std::make_unique<hesk3::component::HeskServicePlugin>(pluginProvider.get());
        context::HeskContextManager::instance().registerContext(
            "ServiceHome", reinterpret_cast<context::ContextBase*>(&serviceHome));
    }
    void TearDown() override
    {
        context::HeskContextManager::instance().removeContext("ServiceHome");
        plugin.reset();
        cell.stop();
        eeprom.stop();
        resetSystemInfo();
        g_InstrumentSerialNumber.clear();
        g_OpticalUnitSerialNumber.clear();
        StoreRig::TearDown();
    }

    static void resetSystemInfo()
    {
        setup::SystemInfo& info = *setup::SystemInfo::instance();
        info.setServiceHistory({}, false);
        info.m_initialDateEnabled = false;
        info.m_serviceLife = 365;
    }

    template <typename EditSession> auto record(const std::string& name)
    {
        EditSession edit(name);
        serviceProxy->requestSession(edit);
        EXPECT_TRUE(edit.isActive()) << name;
        auto copy = edit.getRecord();
        serviceProxy->releaseSession(edit);
        return copy;
    }
    std::vector<InstrumentHistoryOperationRecord> history()
    {
        return record<resource::InstrumentHistoryRecord_EditSession>("InstrumentHistory").OperationList;
    }
    // Stores a method of that name holding the step.
    void storeMethod(const std::string& name, std::shared_ptr<method::MFNode> step)
    {
        method::Method m = testsupport::makeMethod(name, name, 0);
        m.addChild(std::move(step));
        ASSERT_TRUE(testsupport::storeMethod(*serviceProxy, m)) << name;
    }

    // Runs the body on a thread named as the remote protocol's request
    // thread, which calls the plug-in (its leases are the thread's).
    static void onRequestThread(const std::function<void()>& body)
    {
        testsupport::runOnThread("HeskService", body);
    }
    bool enter(const std::string& user)
    {
        bool entered = false;
        onRequestThread([&] { entered = plugin->onEnterService(user); });
        return entered;
    }
    // The property's value through the plug-in, as its text or number.
    std::string get(const std::string& path)
    {
        qdhesk3::PropertyValue value;
        bool known = false;
        onRequestThread([&] { known = plugin->getProperty(path, value); });
        if (!known)
            return "<unknown>";
        if (const auto* text = std::get_if<std::string>(&value))
            return *text;
        if (const auto* number = std::get_if<std::int32_t>(&value))
            return std::to_string(*number);
        return "<other>";
    }
    bool set(const std::string& path, const qdhesk3::PropertyValue& value)
    {
        bool written = false;
        onRequestThread([&] { written = plugin->setProperty(path, value); });
        return written;
    }
};

// The UV edition's instrument.
struct UvInstrumentRig : InstrumentRig
{
    UvInstrumentRig() : InstrumentRig("uv") {}
};

} // namespace hesk3test
