// Instrument information through its proxies and with the real measuring
// cell (simulated device on a pseudo-terminal) for the mainboard's serial
// number.

#include "../device/cellcomp_rig.h"
#include "setup/SystemInfo.h"
#include "setup/component/InstrumentInfoService.h"
#include "setup/instrument/InstrumentInfoServicePluginProxyProvider.h"
#include "setup/instrument/InstrumentInfoServiceProxy.h"
#include "setup/instrument/InstrumentInfoServiceSetupProxy.h"
#include "support/logcapture.h"
#include "support/edition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using instrument::component::IInstrumentInfoServicePlugin;
using instrument::component::InstrumentInfoService;
using instrument::component::InstrumentInfoServicePlugin;
using instrument::component::InstrumentInfoServicePluginProxyProvider;
using instrument::component::InstrumentInfoServiceProxy;
using instrument::component::InstrumentInfoServiceSetupProxy;

constexpr const char* kNotActive =
    "InstrumentInfoServicePlugin::queryInstrumentProperties(87) session is not active.";

// Records the notifications and answers with the modules it is given.
class RecordingPlugin : public IInstrumentInfoServicePlugin
{
public:
    RecordingPlugin(std::string name, std::vector<std::string>& calls,
                    std::vector<ModuleProperties> modules = {})
        : m_name(std::move(name)), m_calls(calls), m_modules(std::move(modules))
    {
    }
    void queryInstrumentProperties(InstrumentProperties& out) override
    {
        m_calls.push_back(m_name + " query");
        out.instrument_name = m_name;
        out.modules_properties.insert(out.modules_properties.end(), m_modules.begin(), m_modules.end());
    }
    void onInstrumentInfoSet() override { m_calls.push_back(m_name + " info"); }
    void onInstrumentTypeSet(const std::string& type) override
    {
        m_calls.push_back(m_name + " type " + type);
    }

private:
    std::string m_name;
    std::vector<std::string>& m_calls;
    std::vector<ModuleProperties> m_modules;
};

ModuleProperties moduleWithId(std::int16_t id, const std::string& serial)
{
    ModuleProperties module;
    module.module_id = id;
    module.module_serial_number = serial;
    return module;
}

} // namespace

TEST(InstrumentInfoProxies, LifeCycleLogsAndReportsSuccess)
{
    InstrumentInfoService service;
    InstrumentInfoServiceProxy proxy(&service);
    const std::string log = testsupport::stdoutLogOf(core::log::log_channel_APP(), [&] {
        for (auto step :
             {&coreex::CProxyComp::systemStartInProgress, &coreex::CProxyComp::systemStarted,
              &coreex::CProxyComp::systemShutdownInProgress, &coreex::CProxyComp::systemShutdown}) {
            bool ok = false;
            EXPECT_TRUE((proxy.*step)().get(ok, 60000));
            EXPECT_TRUE(ok);
        }
    });
    EXPECT_EQ(log, "InstrumentInfoService::systemStartInProgressImpl()\n"
                   "InstrumentInfoService::systemStartedImpl()\n"
                   "InstrumentInfoService::systemShutdownInProgressImpl()\n"
                   "InstrumentInfoService::systemShutdownImpl()\n");
    // Without bit 0x20 in the channel's level word nothing is written.
    const std::string quiet = testsupport::stdoutLogOf(
        core::log::log_channel_APP(), [&] { proxy.systemStarted(); }, 0x00C00000u);
    EXPECT_EQ(quiet, "");
}

TEST(InstrumentInfoProxies, SetupProxyNotifiesPluginsAndQueryProxyAnswers)
{
    std::vector<std::string> calls;
    InstrumentInfoService service;
    RecordingPlugin first("first", calls);
    RecordingPlugin second("second", calls,
                           {moduleWithId(3, "M3"), moduleWithId(0, "M0"), moduleWithId(0, "Mx")});
    service.addPlugin(&first);
    service.addPlugin(&second);
    InstrumentInfoServiceProxy query(&service);
    InstrumentInfoServiceSetupProxy setup(&service);

    // The plug-ins' values win over the placeholders.
    std::string type = "unchanged";
    query.getInstrumentType(type);
    EXPECT_EQ(type, "<Type: should be overwritten by application settings>");
    InstrumentProperties before;
    query.getInstrumentProperties(before);
    EXPECT_EQ(before.instrument_name, "second");
    std::string serial;
    query.getInstrumentSerialNumber(serial);
    EXPECT_EQ(serial, "M0");

    calls.clear();
    setup.setInstrumentInfo("Fam", "Typ", "Nam", "SN");
    EXPECT_EQ(calls,
              (std::vector<std::string>{"first type Typ", "first info", "second type Typ", "second info"}));

    // The settings win over the plug-ins; only the first module with id 0
    // takes the serial number.
    InstrumentProperties after;
    query.getInstrumentProperties(after);
    EXPECT_EQ(after.instrument_name, "Nam");
    EXPECT_EQ(after.instrument_family, "Fam");
    ASSERT_EQ(after.modules_properties.size(), 3u);
    EXPECT_EQ(after.modules_properties[0].module_serial_number, "M3");
    EXPECT_EQ(after.modules_properties[1].module_serial_number, "SN");
    EXPECT_EQ(after.modules_properties[2].module_serial_number, "Mx");
    query.getInstrumentType(type);
    EXPECT_EQ(type, "Typ");
}

TEST(InstrumentInfoProxies, SerialNumberStaysWhenNoModuleHasIdZero)
{
    std::vector<std::string> calls;
    InstrumentInfoService service;
    RecordingPlugin plugin("p", calls, {moduleWithId(1, "M1")});
    service.addPlugin(&plugin);
    InstrumentInfoServiceProxy query(&service);
    std::string serial = "kept";
    query.getInstrumentSerialNumber(serial);
    EXPECT_EQ(serial, "kept");
}

TEST(InstrumentInfoPlugin, ConstructionTracesOnInstrChannel)
{
    const std::string log = testsupport::stdoutLogOf(core::log::log_channel_INSTR(),
                                                     [] { InstrumentInfoServicePlugin plugin(nullptr); });
    EXPECT_NE(log.find("InstrumentInfoServicePlugin::InstrumentInfoServicePlugin()"), std::string::npos)
        << log;
}

// The plug-in as the program wires it: its provider holds the resource
// service proxy under which the started cell published "RES_MEASURECELL".
class InstrumentInfoCell : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cell.connected());
        edition.set(2);
        g_InstrumentSerialNumber = "1234567890";
        g_OpticalUnitSerialNumber = "OU-0001";
        provider.setResourceServiceProxy(
            std::make_shared<resource::component::ResourceServiceProxy>(cell.service.get()));
        service.addPlugin(&plugin);
    }
    void TearDown() override
    {
        service.removePlugin(&plugin);
    }

    testsupport::EditionFor edition;

    // The rig's own lease goes; the cell is free for the plug-in.
    void releaseRigLease() { cell.service->releaseSession(cell.session); }

    InstrumentProperties query()
    {
        InstrumentProperties out;
        InstrumentInfoServiceProxy(&service).getInstrumentProperties(out);
        return out;
    }

    cellcomp::CellSystem cell;
    InstrumentInfoServicePluginProxyProvider provider{nullptr};
    InstrumentInfoServicePlugin plugin{&provider};
    InstrumentInfoService service;
};

TEST_F(InstrumentInfoCell, MainboardSerialNumberComesFromTheCellCutToTenCharacters)
{
    bool written = false;
    cell.proxy->writeMSN("MB0123456789", written);
    ASSERT_TRUE(written);
    releaseRigLease();

    const InstrumentProperties out = query();
    EXPECT_EQ(out.instrument_type, "Kova UV");
    ASSERT_EQ(out.modules_properties.size(), 3u);
    const ModuleProperties& mainboard = out.modules_properties[2];
    EXPECT_EQ(mainboard.module_id, 2);
    EXPECT_EQ(mainboard.module_name, "Mainboard");
    EXPECT_EQ(mainboard.module_serial_number, "MB01234567");
    EXPECT_EQ(mainboard.module_version_sw, "--");
    EXPECT_EQ(mainboard.module_version_hw, "--");
    EXPECT_EQ(out.modules_properties[0].module_serial_number, "1234567890");
    EXPECT_TRUE(cell.received("RMSN"));

    // The plug-in gave its lease back: another owner gets the cell.
    resource::MeasureCellProxy_ExecuteSession job("RES_MEASURECELL");
    job.setOwner("JobThread");
    cell.service->requestSession(job);
    EXPECT_TRUE(job.isActive());
    cell.service->releaseSession(job);
}

TEST_F(InstrumentInfoCell, CellLeasedByAJobLeavesTheMainboardSerialEmptyAndLogs)
{
    releaseRigLease();
    resource::MeasureCellProxy_ExecuteSession job("RES_MEASURECELL");
    job.setOwner("JobThread");
    cell.service->requestSession(job);
    ASSERT_TRUE(job.isActive());

    InstrumentProperties out;
    const std::string log = testsupport::stdoutLogOf(core::log::log_channel_HESK3(), [&] { out = query(); });
    EXPECT_NE(log.find(kNotActive), std::string::npos) << log;
    ASSERT_EQ(out.modules_properties.size(), 3u);
    EXPECT_EQ(out.modules_properties[2].module_name, "Mainboard");
    EXPECT_EQ(out.modules_properties[2].module_serial_number, "");
    // The job's lease is untouched.
    EXPECT_TRUE(job.isActive());
    cell.service->releaseSession(job);
}
