// The database importer and the factory databases against real SQLite stores.

#include "importexport/DBImporter.h"
#include "importexport/ExporterToXML.h"
#include "importexport/FactoryDatabases.h"
#include "importexport/FileSafety.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_Calculation.h"
#include "methods/steps/MF_Color.h"
#include "methods/steps/MF_EndOfMethod.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/steps/MF_PeakValley.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_Quantification.h"
#include "methods/steps/MF_Report.h"
#include "methods/steps/MF_Sample.h"
#include "methods/steps/MF_Scan.h"
#include "methods/steps/MF_Title.h"
#include "methods/steps/MF_WavePath.h"
#include "methods/helper/MethodHelper.h"
#include "resource/MethodSessions.h"
#include "xmldb_fixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <list>
#include <string>

namespace importexport {
// Readable counters in failure messages.
void PrintTo(const ImportResult& r, std::ostream* os)
{
    *os << "{state " << r.state << ", resources " << r.resources << ", added " << r.added << ", replaced "
        << r.replaced << ", kept " << r.kept << ", replaceErrors " << r.replaceErrors << ", illegal "
        << r.illegal << ", failed " << r.failed << "}";
}

} // namespace importexport

namespace {

using importexport::DBImporter;
using importexport::ImportResult;

class XmldbImporter : public XmldbStoreFixture
{
protected:
    void registerHandlers() override
    {
        XmldbStoreFixture::registerHandlers();
        registerMethodHandling();
    }

    // The records and methods of a factory database.
    static std::int32_t resourcesOf(const importexport::FactoryDatabase& database)
    {
        return static_cast<std::int32_t>(database.records().size() +
                                         (database.methods != nullptr ? database.methods().size() : 0));
    }
    // Those of the common set-up database.
    static std::int32_t setupResources() { return resourcesOf(importexport::factoryDatabases().front()); }

    // A document of records written with the given version and seal.
    template <typename... R>
    std::string writeDocument(std::uint32_t version, bool sealed, const R&... records)
    {
        const std::string path = dir.file("doc" + std::to_string(++m_documents) + ".xml");
        importexport::Exporter exporter(path, version);
        (exporter.addRecord(records), ...);
        exporter.finish(sealed);
        return path;
    }

    static std::string installed(const char* relative) { return testsupport::sourcePath(relative); }

    ImportResult import(const std::string& path, bool overwrite = false, bool checksum = true)
    {
        DBImporter importer(proxy);
        return importer.import(path, overwrite, checksum);
    }

    static ImportResult counts(std::int32_t state, std::int32_t resources, std::int32_t added,
                               std::int32_t replaced, std::int32_t kept, std::int32_t replaceErrors = 0,
                               std::int32_t failed = 0)
    {
        ImportResult r;
        r.state = state;
        r.resources = resources;
        r.added = added;
        r.replaced = replaced;
        r.kept = kept;
        r.replaceErrors = replaceErrors;
        r.failed = failed;
        return r;
    }

private:
    int m_documents = 0;
};

class XmldbFactoryImport : public XmldbImporter, public ::testing::WithParamInterface<std::size_t>
{
};

TEST_P(XmldbFactoryImport, FillsAnEmptyStoreOnceThenKeeps)
{
    const importexport::FactoryDatabase& database = importexport::factoryDatabases().at(GetParam());
    const std::int32_t n = resourcesOf(database);
    EXPECT_EQ(import(installed(database.fileName)), counts(0, n, n, 0, 0)) << database.fileName;
    EXPECT_EQ(import(installed(database.fileName)), counts(0, n, 0, 0, n)) << database.fileName;
}

INSTANTIATE_TEST_SUITE_P(EachFile, XmldbFactoryImport,
                         ::testing::Range<std::size_t>(0, importexport::factoryDatabases().size()));

TEST_F(XmldbImporter, FactoryRecordsAreStoredWithTheDefaultBlobs)
{
    for (const char* file : {importexport::kSetupDatabase, importexport::kServiceDatabase})
        ASSERT_EQ(import(installed(file)).state, 0) << file;

    EXPECT_EQ(storedBlob<LanguageSettingsRecord>("LanguageSettings"), blobOf(LanguageSettingsRecord()));
    EXPECT_EQ(storedBlob<LatestMethodsIdRecord>("LatestMethodsId"), blobOf(LatestMethodsIdRecord()));
    EXPECT_EQ(storedBlob<SpectroSettingRecord>("SpectroSetting"), blobOf(SpectroSettingRecord()));
    EXPECT_EQ(storedBlob<ServiceSettingRecord>("ServiceSetting"), blobOf(ServiceSettingRecord()));
    EXPECT_EQ(storedBlob<FWUpdateRecord>("FWUpdateSetting"), blobOf(FWUpdateRecord()));
    EXPECT_EQ(storedBlob<PeripheralsRecord>("Peripherals"), blobOf(PeripheralsRecord()));
    EXPECT_EQ(storedBlob<AdjustmentRecord>("AdjustmentSetting"), blobOf(AdjustmentRecord()));
    EXPECT_EQ(storedBlob<InstrumentHistoryRecord>("InstrumentHistory", 2), blobOf(InstrumentHistoryRecord()));
    EXPECT_EQ(storedBlob<InstrumentHistoryRecord>("InstrumentHistory", 1), "");

    // The date and time setting is the moment of the import, like the
    // default's moment of construction; every other byte is the default's.
    GeneralSettingsRecord expected;
    const GeneralSettingsRecord stored = storedRecord<GeneralSettingsRecord>("GeneralSettings");
    EXPECT_LE(std::abs(static_cast<long long>(stored.m_datetime.toTimeT() - expected.m_datetime.toTimeT())),
              600);
    expected.m_datetime = stored.m_datetime;
    EXPECT_EQ(storedBlob<GeneralSettingsRecord>("GeneralSettings"), blobOf(expected));

    // The edition files carry the instrument type of their edition.
    InstrumentTypeRecord vis;
    vis.m_instrumentType = eInstrumentTypeid_InstrumentType_Kova_VIS;
    ASSERT_EQ(import(installed(importexport::kVisSetupDatabase)).added, 1);
    EXPECT_EQ(storedBlob<InstrumentTypeRecord>("InstrumentType"), blobOf(vis));
    InstrumentTypeRecord uv;
    uv.m_instrumentType = eInstrumentTypeid_InstrumentType_Kova_UV;
    ASSERT_EQ(import(installed(importexport::kUvSetupDatabase), true).replaced, 1);
    EXPECT_EQ(storedBlob<InstrumentTypeRecord>("InstrumentType"), blobOf(uv));
}

TEST_F(XmldbImporter, OverwriteReplacesStoredRecords)
{
    LanguageSettingsRecord german;
    german.m_language = eLanguageid_Language_German;
    SpectroSettingRecord spectro;
    spectro.m_rapidMeasure = true;
    ASSERT_EQ(import(writeDocument(0, true, german, spectro)), counts(0, 2, 2, 0, 0));

    ImportResult kept = import(installed(importexport::kSetupDatabase));
    EXPECT_EQ(kept.kept, 2);
    EXPECT_EQ(storedRecord<LanguageSettingsRecord>("LanguageSettings").m_language,
              eLanguageid_Language_German);

    const std::int32_t n = setupResources();
    EXPECT_EQ(import(installed(importexport::kSetupDatabase), true), counts(0, n, 0, n, 0));
    EXPECT_EQ(storedBlob<LanguageSettingsRecord>("LanguageSettings"), blobOf(LanguageSettingsRecord()));
    EXPECT_EQ(storedBlob<SpectroSettingRecord>("SpectroSetting"), blobOf(SpectroSettingRecord()));
}

// A language settings handler whose replacing write fails, as on a full medium.
class FailingWriteHandler : public resource::LanguageSettingsRecord_ResourceHandler
{
public:
    bool write(resource::AbstractResource&) override
    {
        ++writes;
        return false;
    }
    static inline int writes = 0;
};

class XmldbImporterFailingWrite : public XmldbImporter
{
protected:
    void registerHandlers() override
    {
        FailingWriteHandler::writes = 0;
        resource::ResourceHandlerManager::registerHandler(new FailingWriteHandler);
        XmldbImporter::registerHandlers();
    }
};

TEST_F(XmldbImporterFailingWrite, AFailedReplacementKeepsTheStoredRecordAndIsTriedOnce)
{
    LanguageSettingsRecord german;
    german.m_language = eLanguageid_Language_German;
    ASSERT_EQ(import(writeDocument(0, true, german)).added, 1);

    const ImportResult result =
        import(writeDocument(0, true, LanguageSettingsRecord(), ServiceSettingRecord()), true);
    EXPECT_EQ(result, counts(1, 2, 1, 0, 0, 1));
    EXPECT_EQ(FailingWriteHandler::writes, 1);
    EXPECT_EQ(storedRecord<LanguageSettingsRecord>("LanguageSettings").m_language,
              eLanguageid_Language_German);
    EXPECT_NE(storedBlob<ServiceSettingRecord>("ServiceSetting"), "");
}

TEST_F(XmldbImporter, AStoredRecordInUseIsNeitherReplacedNorLost)
{
    ASSERT_EQ(import(writeDocument(0, true, SpectroSettingRecord())).added, 1);
    resource::SpectroSettingRecord_EditSession editing("SpectroSetting");
    editing.setOwner("another thread");
    proxy->requestSession(editing);
    ASSERT_TRUE(editing.isActive());

    SpectroSettingRecord changed;
    changed.m_sampleId = true;
    EXPECT_EQ(import(writeDocument(0, true, changed), true), counts(1, 1, 0, 0, 0, 1));
    proxy->releaseSession(editing);
    EXPECT_EQ(storedBlob<SpectroSettingRecord>("SpectroSetting"), blobOf(SpectroSettingRecord()));
}

TEST_F(XmldbImporter, DocumentChecksRefuseBeforeStoringAnything)
{
    const std::string unsealed = writeDocument(0, false, LanguageSettingsRecord());
    const std::string version3 = writeDocument(3, true, LanguageSettingsRecord());
    const std::string version4 = writeDocument(4, true, LanguageSettingsRecord());
    const std::string unversioned = writeDocument(0, true, LanguageSettingsRecord());
    ASSERT_TRUE(testsupport::writeFile(dir.file("broken.xml"), "<orv-db><resources>"));

    struct Case
    {
        std::string path;
        bool checksum;
        std::uint32_t version;
        int mode;
        std::int32_t state;
    };
    const Case cases[] = {
        {"", false, 0, 0, ImportResult::kNoFileName},
        {dir.file("missing.xml"), false, 0, 0, ImportResult::kUnreadable},
        {dir.file("broken.xml"), false, 0, 0, ImportResult::kUnreadable},
        {unsealed, true, 0, 0, ImportResult::kChecksum},
        {version4, true, 3, 2, ImportResult::kVersion},
        {unversioned, true, 3, 2, ImportResult::kVersion},
        {version3, true, 0, 0, ImportResult::kVersion},
    };
    for (const Case& c : cases) {
        DBImporter importer(proxy);
        importer.setVersionCheck(c.version, c.mode);
        EXPECT_EQ(importer.import(c.path, false, c.checksum), counts(c.state, 0, 0, 0, 0)) << c.path;
    }
    EXPECT_EQ(storedBlob<LanguageSettingsRecord>("LanguageSettings"), "");

    DBImporter importer(proxy);
    importer.setVersionCheck(3, 2);
    EXPECT_EQ(importer.import(version3, false, true).added, 1);
    EXPECT_EQ(import(unsealed, false, false).kept, 1);
}

// A file above the input bound is refused before parsing as unreadable; the
// zero bytes that pad it here would end the parse, so the same file of a
// lawful size imports.
TEST_F(XmldbImporter, OversizedFileIsRefusedAsUnreadable)
{
    const std::string path = writeDocument(0, false, LanguageSettingsRecord());
    std::filesystem::resize_file(path, importexport::kMaxInputFileBytes + 1);
    EXPECT_EQ(import(path).state, ImportResult::kUnreadable);
    std::filesystem::resize_file(path, importexport::kMaxInputFileBytes);
    EXPECT_EQ(import(path, false, false), counts(ImportResult::kOk, 1, 1, 0, 0));
}

TEST_F(XmldbImporter, RelativeNamesAreFoundBesideTheProgram)
{
    DBImporter importer(proxy, importexport::kServiceDatabase);
    EXPECT_EQ(importer.import(false, true), counts(0, 1, 1, 0, 0));
    EXPECT_EQ(importer.fileName().rfind('/', 0), 0u) << importer.fileName();
}

class StopAfterFirst : public importexport::ImporterCallback
{
public:
    void resourceAdded(const resource::ResourceKey& key) override { added.push_back(key.name); }
    void resourceKept(const resource::ResourceKey& key) override { kept.push_back(key.name); }
    void resourceReplaced(const resource::ResourceKey& key) override { added.push_back(key.name); }
    void resourceRemoved(const resource::ResourceKey&) override {}
    bool stopImport(const ImportResult&, const resource::ResourceKey&) override { return true; }

    std::list<std::string> added;
    std::list<std::string> kept;
};

TEST_F(XmldbImporter, CallbackHearsOfEachResourceAndCanStop)
{
    StopAfterFirst callback;
    DBImporter importer(proxy);
    importer.setCallback(&callback);
    EXPECT_EQ(importer.import(installed(importexport::kSetupDatabase), false, true),
              counts(0, setupResources(), 1, 0, 0));
    EXPECT_THAT(callback.added, ::testing::ElementsAre("LanguageSettings"));
    EXPECT_EQ(storedBlob<GeneralSettingsRecord>("GeneralSettings"), "");
}

TEST_F(XmldbImporter, ListingTellsNewFromStoredKeysWithoutStoring)
{
    ASSERT_EQ(import(writeDocument(0, true, ServiceSettingRecord())).added, 1);
    DBImporter importer(proxy, installed(importexport::kSetupDatabase));
    std::list<resource::ResourceKey> fresh;
    std::list<resource::ResourceKey> existing;
    EXPECT_EQ(importer.checkImportState(fresh, existing).resources, setupResources());
    ASSERT_EQ(existing.size(), 1u);
    EXPECT_EQ(existing.front().name, "ServiceSetting");
    EXPECT_EQ(fresh.size(), static_cast<std::size_t>(setupResources() - 1));
    EXPECT_EQ(storedBlob<LanguageSettingsRecord>("LanguageSettings"), "");

    DBImporter unnamed(proxy);
    EXPECT_EQ(unnamed.checkImportState(fresh, existing).state, ImportResult::kNoFileName);
}

} // namespace

// A fresh store holds the 80 user method slots, each titled with its id, with
// the steps its parameter screen binds and its run needs, and one active
// wavelength of 546 nm.
TEST_F(XmldbImporter, TheSetupDatabaseBringsTheUserMethodSlots)
{
    ASSERT_EQ(import(installed(importexport::kSetupDatabase)).state, 0);
    const int measuring[] = {method::MF_Photometric().getType(), method::MF_Scan().getType(),
                             method::MF_Quantification().getType(), method::MF_Color().getType()};
    for (int type = 1; type <= 4; ++type) {
        for (int slot = 1; slot <= 20; ++slot) {
            const std::string id = std::to_string(type * 100 + slot);
            resource::MethodEditSession session(id);
            proxy->requestSession(session);
            ASSERT_TRUE(session.isActive()) << id;
            const method::Method& m = session.getMethod();
            std::string title;
            EXPECT_TRUE(MethodHelper::getMethodTitle(m, title));
            EXPECT_EQ(title, id);
            EXPECT_EQ(MethodHelper::getAnalysisType(m), type) << id;
            std::vector<int> steps;
            for (std::uint32_t i = 0; i < m.getChildCount(); ++i)
                steps.push_back(m.getChild(i)->getType());
            std::vector<int> expected{method::MF_Title().getType(), method::MF_Sample().getType(),
                                      method::MF_OpticalPath().getType(), method::MF_WavePath().getType(),
                                      method::MF_Blank().getType(), measuring[type - 1]};
            // A scan slot also searches its spectrum for peaks and valleys;
            // quantification and colour samples are measured by the photometric step.
            if (type == 2)
                expected.push_back(method::MF_PeakValley().getType());
            if (type == 3 || type == 4)
                expected.push_back(method::MF_Photometric().getType());
            expected.insert(expected.end(), {method::MF_Calculation().getType(), method::MF_Report().getType(),
                                             method::MF_EndOfMethod().getType()});
            EXPECT_EQ(steps, expected) << id;
            std::shared_ptr<method::MFNode> step;
            ASSERT_GE(MethodHelper::findMFByType(m, method::MF_WavePath().getType(), step), 0);
            const MFWavePathRecord& wavePath =
                std::static_pointer_cast<method::MF_WavePath>(step)->getRecord();
            EXPECT_EQ(wavePath.m_wavelength1.toString(), "546.0") << id;
            EXPECT_EQ(wavePath.m_wavelengthNum, 1);
            EXPECT_TRUE(wavePath.m_wavelength1Active);
            ASSERT_GE(MethodHelper::findMFByType(m, method::MF_Blank().getType(), step), 0);
            EXPECT_TRUE(std::static_pointer_cast<method::MF_Blank>(step)->getRecord().m_remeasureBlank) << id;
            proxy->releaseSession(session);
        }
    }
}
