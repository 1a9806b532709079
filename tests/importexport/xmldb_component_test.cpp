// The import/export component through its proxy: the factory databases of
// the installation beside the test program.

#include "device/component/InstrumentDeviceInfo.h"
#include "importexport/ExporterToXML.h"
#include "importexport/FactoryDatabases.h"
#include "importexport/MFFactory.h"
#include "importexport/XMLMethodFactory.h"
#include "importexport/component/ImportExportProxy.h"
#include "importexport/component/ImportExportProxyProxyProvider.h"
#include "setup/SystemInfo.h"
#include "xmldb_fixture.h"

#include <memory>
#include <vector>

namespace {

using importexport::component::ImportExportDelegate;
using importexport::component::ImportExportProxy;
using importexport::component::ImportExportProxyProxyProvider;

class XmldbComponent : public XmldbStoreFixture
{
protected:
    void SetUp() override
    {
        XmldbStoreFixture::SetUp();
        provider.setResourceServiceProxy(proxy);
    }
    void registerHandlers() override
    {
        XmldbStoreFixture::registerHandlers();
        registerMethodHandling();
    }

    ImportExportProxyProxyProvider provider{nullptr};
    std::unique_ptr<ImportExportDelegate> delegate = std::make_unique<ImportExportDelegate>(&provider);
    ImportExportProxy importExport{delegate.get()};
};

// Instrument type and the edition that the instrument type record then holds
// (Undefined: no such record).
class XmldbComponentSetup : public XmldbComponent,
                            public ::testing::WithParamInterface<std::pair<int, EInstrumentType>>
{
};

TEST_P(XmldbComponentSetup, CommonDatabaseThenTheEditions)
{
    const auto [instrumentType, edition] = GetParam();
    bool ok = false;
    importExport.setupDB(instrumentType, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(storedBlob<LanguageSettingsRecord>("LanguageSettings"), blobOf(LanguageSettingsRecord()));
    if (edition == eInstrumentTypeid_InstrumentType_Undefined)
        EXPECT_EQ(storedBlob<InstrumentTypeRecord>("InstrumentType"), "");
    else
        EXPECT_EQ(storedRecord<InstrumentTypeRecord>("InstrumentType").m_instrumentType, edition);
    // A second run finds everything stored and keeps it.
    importExport.setupDB(instrumentType, ok);
    EXPECT_TRUE(ok);
}

INSTANTIATE_TEST_SUITE_P(Editions, XmldbComponentSetup,
                         ::testing::Values(std::pair{0, eInstrumentTypeid_InstrumentType_Undefined},
                                           std::pair{1, eInstrumentTypeid_InstrumentType_Kova_VIS},
                                           std::pair{2, eInstrumentTypeid_InstrumentType_Kova_UV},
                                           std::pair{9, eInstrumentTypeid_InstrumentType_Undefined}));

TEST_F(XmldbComponent, ServiceAndChangedDatabases)
{
    for (int instrumentType : {0, 1, 2}) {
        bool ok = false;
        importExport.setupServiceDB(instrumentType, ok);
        EXPECT_TRUE(ok);
    }
    EXPECT_EQ(storedBlob<InstrumentHistoryRecord>("InstrumentHistory", 2), blobOf(InstrumentHistoryRecord()));

    for (int instrumentType : {0, 1, 2, 7}) {
        bool ok = false;
        EXPECT_TRUE(delegate->addChangedDB(instrumentType, ok));
        EXPECT_TRUE(ok);
    }
}

TEST_F(XmldbComponent, WithoutResourceServiceNothingIsStored)
{
    provider.releaseProxy();
    bool ok = true;
    importExport.setupDB(0, ok);
    EXPECT_FALSE(ok);
}

TEST_F(XmldbComponent, DestructionDropsTheMethodFactories)
{
    importexport::MFFactory::instance();
    importexport::XMLMethodFactory::instance();
    delegate.reset();
    EXPECT_FALSE(importexport::MFFactory::exists());
    EXPECT_FALSE(importexport::XMLMethodFactory::exists());
    EXPECT_NE(importexport::MFFactory::instance(), nullptr);
    importexport::MFFactory::destroyInstance();
}

} // namespace

namespace {

TEST(XmldbExportInfo, StandsBetweenVersionAndChecksumAndIsSealed)
{
    g_instrumentIdentity.serialNumber = "SN-1";
    g_instrumentIdentity.firmwareVersion = "1.1.04";
    device::component::IOpticalUnit::SdeviceInfo info;
    info._instrumentType = 2;
    device::component::g_instrumentDeviceInfo.set(info);
    importexport::ExporterToXML exporter(3);
    ImportExportDelegate::addExportInfo(exporter);
    exporter.finish(true);

    std::vector<std::string> names;
    for (const pugi::xml_attribute& a : exporter.document().child("orv-db").attributes())
        names.emplace_back(a.name());
    EXPECT_EQ(names, (std::vector<std::string>{"app-version", "Date", "SerialNumber", "SoftwareVersion",
                                               "InstrumentType", "checksum"}));
    const pugi::xml_node root = exporter.document().child("orv-db");
    EXPECT_STREQ(root.attribute("SerialNumber").value(), "SN-1");
    EXPECT_STREQ(root.attribute("InstrumentType").value(), "UV");
    EXPECT_EQ(std::string(root.attribute("Date").value()).size(), 19u);
    device::component::g_instrumentDeviceInfo.set(device::component::IOpticalUnit::SdeviceInfo());
}

} // namespace
