// The import/export component through its proxy: the factory databases of
// the installation beside the test program.

#include "importexport/ExporterToXML.h"
#include "importexport/FactoryDatabases.h"
#include "importexport/MFFactory.h"
#include "importexport/XMLMethodFactory.h"
#include "importexport/component/ImportExportProxy.h"
#include "importexport/component/ImportExportProxyProxyProvider.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/MF_Title.h"
#include "resource/MethodSessions.h"
#include "setup/SystemInfo.h"
#include "support/edition.h"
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

// The types of a stored method's steps after its title, and its analysis type.
std::pair<int, std::vector<int>> storedSteps(resource::component::ResourceServiceProxy& service,
                                             const std::string& id)
{
    resource::MethodReadSession read(id);
    service.requestSession(read);
    std::pair<int, std::vector<int>> found{-1, {}};
    if (read.isActive()) {
        const method::Method& m = read.getMethod();
        found.first = MethodHelper::getAnalysisType(m);
        for (std::uint32_t i = 1; i < m.getChildCount(); ++i)
            found.second.push_back(m.getChild(i)->getType());
    }
    service.releaseSession(read);
    return found;
}

TEST_F(XmldbComponent, FactoryDatabasesBringTheBuiltInMethods)
{
    bool ok = false;
    importExport.setupDB(2, ok);
    ASSERT_TRUE(ok);
    // Performance tests: sample, optical path, wave path, blank, test
    // record, service record, the measurement (the wavelength-accuracy scan
    // with its peak search), calculation, report, end of method.
    const std::vector<int> fixed{2, 16, 15, 8, 17, 23, 6, 4, 5, 3};
    const std::vector<int> scanned{2, 16, 15, 8, 17, 23, 9, 4, 5, 3};
    const std::vector<int> peaks{2, 16, 15, 8, 17, 23, 9, 14, 4, 5, 3};
    const std::vector<std::pair<std::string, std::pair<int, std::vector<int>>>> expected = {
        {"O01", {20, {24}}},
        {"O02", {21, {25}}},
        {"O03", {22, {26}}},
        {"O04", {23, {27}}},
        {"O05", {24, {18, 19, 20, 21}}},
        {"O06", {25, {24}}},
        {"P01", {26, {29}}},
        {"Q01", {27, {31}}},
        {"Y01", {18, {30, 5}}},
        {"Z01", {19, {30, 5}}},
        {"601", {6, peaks}},
        {"701", {7, fixed}},
        {"704", {7, fixed}},
        {"801", {8, fixed}},
        {"A01", {10, fixed}},
        {"B01", {11, scanned}},
        {"C01", {12, fixed}},
        {"D01", {13, fixed}},
        {"D03", {13, fixed}}};
    for (const auto& [id, steps] : expected)
        EXPECT_EQ(storedSteps(*proxy, id), steps) << id;
}

class XmldbChangedDatabase : public XmldbComponent, public ::testing::WithParamInterface<int>
{
};

TEST_P(XmldbChangedDatabase, BringsTheTwoAdjustmentsAlone)
{
    bool ok = false;
    EXPECT_TRUE(delegate->addChangedDB(GetParam(), ok));
    EXPECT_EQ(storedSteps(*proxy, "Y01"), (std::pair<int, std::vector<int>>{18, {30, 5}}));
    EXPECT_EQ(storedSteps(*proxy, "Z01"), (std::pair<int, std::vector<int>>{19, {30, 5}}));
    EXPECT_EQ(storedSteps(*proxy, "O01").first, -1);
}

INSTANTIATE_TEST_SUITE_P(Editions, XmldbChangedDatabase, ::testing::Values(1, 2));

TEST_F(XmldbComponent, WithoutResourceServiceNothingIsStored)
{
    provider.releaseProxy();
    bool ok = true;
    importExport.setupDB(0, ok);
    EXPECT_FALSE(ok);
}

TEST_F(XmldbComponent, DestructionLeavesTheProcessWideFactoriesToTheirOtherUsers)
{
    // A second component, and every reader of method files, goes on with the
    // step exchange and the method factory after the first component has gone.
    ImportExportDelegate second(&provider);
    std::shared_ptr<method::MFNode> step = std::make_shared<method::MF_Title>();
    importexport::XMLMethodFactory* methods = importexport::XMLMethodFactory::instance();
    delegate.reset();
    EXPECT_TRUE(importexport::XMLMethodFactory::exists());
    EXPECT_EQ(importexport::XMLMethodFactory::instance(), methods);
    const auto desc = importexport::MFFactory::instance()->createResourceDesc(step);
    ASSERT_NE(desc, nullptr) << "the step exchange was emptied";
    EXPECT_EQ(desc->getType(), "MFTitleRecord");
    const auto back = importexport::MFFactory::instance()->createMF(*desc);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getType(), method::MF_Title::kTypeId);
}

} // namespace

namespace {

TEST(XmldbExportInfo, StandsBetweenVersionAndChecksumAndIsSealed)
{
    // The serial number the EEPROM check or the remote service put in memory.
    g_InstrumentSerialNumber = "SN-1";
    g_instrumentIdentity.firmwareVersion = "1.1.04";
    const testsupport::EditionFor uv(2);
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
    g_InstrumentSerialNumber.clear();
}

} // namespace
