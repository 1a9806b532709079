// Instrument information: placeholders, the program's plug-in, settings that
// win over both.

#include "setup/SystemInfo.h"
#include "setup/component/InstrumentInfoService.h"
#include "support/edition.h"

#include <gtest/gtest.h>

namespace {

using instrument::component::InstrumentInfoService;
using instrument::component::InstrumentInfoServicePlugin;

TEST(InstrumentInfo, WithoutPluginOrSettingsGivesPlaceholdersAndElevenModules)
{
    InstrumentInfoService service;
    InstrumentProperties out;
    service.getInstrumentProperties(out);
    EXPECT_EQ(out.instrument_name, "<Name: should be overwritten by application settings>");
    ASSERT_EQ(out.modules_properties.size(), 11u);
    EXPECT_EQ(out.modules_properties[0].module_serial_number, "0123456789");
    EXPECT_EQ(out.modules_properties[1].module_name, "MODULE_INSTRUMENT10");
    EXPECT_EQ(out.modules_properties[10].module_id, 19);
    EXPECT_EQ(out.modules_properties[10].module_serial_number, "9876543210");
}

TEST(InstrumentInfo, PluginFillsIdentityAndSettingsWin)
{
    testsupport::EditionFor edition;
    struct Case
    {
        std::int32_t type;
        const char* typeText;
    };
    for (const Case& c : {Case{1, "Kova VIS"}, Case{2, "Kova UV"}, Case{0, ""}, Case{7, ""}}) {
        SCOPED_TRACE(c.type);
        edition.set(c.type);
        g_InstrumentSerialNumber = "ABCDEFGHIJKL";
        g_OpticalUnitSerialNumber = "0123456789";
        g_InstrumentFirmwareVersion = "1.1.04";
        InstrumentInfoService service;
        InstrumentInfoServicePlugin plugin(nullptr); // no cell reachable
        service.addPlugin(&plugin);
        InstrumentProperties out;
        service.getInstrumentProperties(out);
        EXPECT_EQ(out.instrument_family, "KovaPlus UV/VIS");
        EXPECT_EQ(out.instrument_type, c.typeText);
        EXPECT_EQ(out.instrument_interface, "1.0");
        ASSERT_EQ(out.modules_properties.size(), 3u);
        EXPECT_EQ(out.modules_properties[0].module_name, c.typeText);
        EXPECT_EQ(out.modules_properties[0].module_serial_number, "ABCDEFGHIJ");
        EXPECT_EQ(out.modules_properties[0].module_version_sw, "1.1.04");
        EXPECT_EQ(out.modules_properties[1].module_serial_number, "0123456789");
        EXPECT_EQ(out.modules_properties[2].module_name, "Mainboard");
        EXPECT_EQ(out.modules_properties[2].module_serial_number, "");

        service.setInstrumentInfo("Fam", "Typ", "Nam", "SN1");
        InstrumentProperties set;
        service.getInstrumentProperties(set);
        EXPECT_EQ(set.instrument_family, "Fam");
        EXPECT_EQ(set.instrument_type, "Typ");
        EXPECT_EQ(set.instrument_name, "Nam");
        EXPECT_EQ(set.modules_properties[0].module_serial_number, "SN1");
        EXPECT_EQ(set.modules_properties[0].module_name, c.typeText);
        std::string serial;
        service.getInstrumentSerialNumber(serial);
        EXPECT_EQ(serial, "SN1");
    }
}

} // namespace
