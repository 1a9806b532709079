// The settings records: declarations, exact blobs, and storage through their
// resource families.

#include "resourcefixture.h"

#include "core/bytebuffer.h"
#include "resource/AbstractResourceHandler_ObjectStorage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace resource;

namespace {

std::vector<unsigned char> blobOf(const coreex::abstractrecord& record)
{
    core::bytebuffer buffer;
    EXPECT_TRUE(core::serialize(record, buffer));
    return std::vector<unsigned char>(buffer.data(), buffer.data() + buffer.size());
}

std::vector<unsigned char> slice(const std::vector<unsigned char>& bytes, std::size_t at, std::size_t n)
{
    return std::vector<unsigned char>(bytes.begin() + static_cast<long>(at),
                                      bytes.begin() + static_cast<long>(at + n));
}

} // namespace

TEST(SettingsRecords, AreDeclaredAsStoredKeyedRecords)
{
    struct Row
    {
        const coreex::RecordTypeDescriptor& descriptor;
        const char* name;
        std::uint32_t fields;
        ResourceType type;
    };
    const Row rows[] = {
        {USBStickRecord::descriptor(), "USBStickRecord", 1, USBStickRecord_Session::getResourceType()},
        {GeneralSettingsRecord::descriptor(), "GeneralSettingsRecord", 19,
         GeneralSettingsRecord_Session::getResourceType()},
        {PeripheralsRecord::descriptor(), "PeripheralsRecord", 1,
         PeripheralsRecord_Session::getResourceType()},
        {LanguageSettingsRecord::descriptor(), "LanguageSettingsRecord", 2,
         LanguageSettingsRecord_Session::getResourceType()},
        {LatestMethodsIdRecord::descriptor(), "LatestMethodsIdRecord", 6,
         LatestMethodsIdRecord_Session::getResourceType()},
        {InstrumentTypeRecord::descriptor(), "InstrumentTypeRecord", 2,
         InstrumentTypeRecord_Session::getResourceType()},
        {SpectroSettingRecord::descriptor(), "SpectroSettingRecord", 4,
         SpectroSettingRecord_Session::getResourceType()},
        {ServiceSettingRecord::descriptor(), "ServiceSettingRecord", 4,
         ServiceSettingRecord_Session::getResourceType()},
        {FWUpdateRecord::descriptor(), "FWUpdateRecord", 2, FWUpdateRecord_Session::getResourceType()},
        {InstrumentHistoryRecord::descriptor(), "InstrumentHistoryRecord", 2,
         InstrumentHistoryRecord_Session::getResourceType()},
    };
    const std::uint16_t types[] = {3073, 3083, 3084, 3085, 3086, 3093, 3094, 3095, 3096, 3098};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_STREQ(rows[i].name, rows[i].descriptor.name);
        EXPECT_EQ(1u, rows[i].descriptor.flag);
        EXPECT_EQ(rows[i].fields, rows[i].descriptor.fieldCount);
        ASSERT_NE(nullptr, rows[i].descriptor.keyField());
        EXPECT_STREQ("m_name", rows[i].descriptor.keyField()->name);
        EXPECT_EQ(ResourceType(2, types[i], 0), rows[i].type);
    }
    const auto& history = InstrumentHistoryRecord::descriptor().fields[1];
    EXPECT_STREQ("OperationList", history.name);
    EXPECT_STREQ("InstrumentHistoryOperationRecord", history.typeName);
    EXPECT_EQ(1u, history.sequenceFlag);
    EXPECT_EQ(0u, InstrumentHistoryOperationRecord::descriptor().flag);
    EXPECT_EQ(11u, InstrumentHistoryOperationRecord::descriptor().fieldCount);
    EXPECT_STREQ(
        "eLanguageid_Language_Russian",
        LanguageSettingsRecord::descriptor().fields[1].enumNames().nameOf(eLanguageid_Language_Russian));
    EXPECT_EQ(34343680u, GeneralSettingsRecord_ResourceHandler().getClassId());
}

TEST(SettingsRecords, DefaultBlobs)
{
    EXPECT_EQ((std::vector<unsigned char>{1, 0, 0, 0, 0}), blobOf(USBStickRecord()));

    GeneralSettingsRecord general;
    general.m_datetime = core::datetime(2026, 12, 13, 8, 0, 0);
    const std::vector<unsigned char> blob = blobOf(general);
    ASSERT_EQ(103u, blob.size());
    EXPECT_EQ((std::vector<unsigned char>{16, 0, 0, 0, 'G', 'e', 'n'}), slice(blob, 0, 7));
    EXPECT_EQ(std::vector<unsigned char>(8, 0), slice(blob, 20, 8)); // date and time format
    EXPECT_EQ((std::vector<unsigned char>{1, 0, 1, 0}), slice(blob, 36, 4));
    EXPECT_EQ((std::vector<unsigned char>{4, 0, 0, 0}), slice(blob, 40, 4));
    EXPECT_EQ((std::vector<unsigned char>{1, 0, 0, 0, 0}), slice(blob, 48, 5)); // first empty text
    EXPECT_EQ(1, blob[78]);                                                     // tutorial still to show
    // The decimal 0.0: digits 1, exponent -1, no flags, first unit 0.
    EXPECT_EQ((std::vector<unsigned char>{1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0}), slice(blob, 79, 9));
    EXPECT_EQ((std::vector<unsigned char>{0, 0}), slice(blob, 89, 2));

    LatestMethodsIdRecord ids;
    LatestMethodsIdRecord other = ids;
    EXPECT_TRUE(ids == other);
    other.m_colorLatestMethodId = "402";
    EXPECT_FALSE(ids == other);
}

TEST_F(ResourceFixture, GeneralSettingsAreStoredWithTheirMetadataKeys)
{
    ASSERT_TRUE(addDefault<GeneralSettingsRecord_AddSession>());
    coreex::MetaData meta;
    objectstorage::objectblob blob;
    ASSERT_TRUE(store().read(objectstorage::objectkey(34343680, "GeneralSettings"), meta, blob));
    EXPECT_EQ(103u, blob.buffer.size());
    EXPECT_EQ(1u, blob.version);
    coreex::MetaData expected;
    expected.setValue("GeneralSettingsName", "GeneralSettings");
    expected.setValue("PK", "GeneralSettings");
    EXPECT_EQ(expected, meta);

    // A blob written with another version reads all the same.
    ASSERT_TRUE(store().update(objectstorage::objectkey(34343680, "GeneralSettings"), meta, [&] {
        objectstorage::objectblob older = blob;
        older.version = 7;
        return older;
    }()));
    GeneralSettingsRecord_EditSession edit("GeneralSettings");
    service.requestSession(edit);
    ASSERT_TRUE(edit.isActive());
    edit.getRecord().m_blankValue = decfloat("0.125");
    edit.getRecord().m_lampUsageHours = 1200;
    ASSERT_TRUE(edit.commit());
    service.releaseSession(edit);

    GeneralSettingsRecord_ReadSession read("GeneralSettings");
    service.requestSession(read);
    ASSERT_TRUE(read.isActive());
    EXPECT_TRUE(read.getRecord().m_blankValue == decfloat("0.125"));
    EXPECT_EQ(1200, read.getRecord().m_lampUsageHours);
    service.releaseSession(read);
}

TEST_F(ResourceFixture, InstrumentHistoryLivesInTheServiceStore)
{
    testsupport::TempDir serviceDir;
    ASSERT_TRUE(objectstorage::objectstoragemanager::registerStorage(
        new objectstorage::objectstorageapp_sqlite(serviceDir.file("service.sqlite"), 2)));
    EXPECT_FALSE(AbstractResourceHandler_ObjectStorage::selectStorage(
        InstrumentHistoryRecord_Session::getResourceType(), 3));
    ASSERT_TRUE(AbstractResourceHandler_ObjectStorage::selectStorage(
        InstrumentHistoryRecord_Session::getResourceType(), 2));

    InstrumentHistoryRecord_AddSession add;
    service.requestSession(add);
    ASSERT_TRUE(add.isActive());
    InstrumentHistoryRecord& history = add.getRecord();
    history.OperationList.resize(2);
    history.OperationList[0].m_operation_datetime = core::datetime(2025, 3, 1, 10, 0, 0);
    history.OperationList[0].m_instrument_FW = "1.1.04";
    history.OperationList[1].m_operation_type = eInstrumentHistoryOperationType_BaselineAdjustment;
    history.OperationList[1].m_operation_datetime = core::datetime(2025, 3, 2, 11, 30, 0);
    history.OperationList[1].m_baseline_adjust_value = "0.003";
    const InstrumentHistoryRecord written = history;
    ASSERT_TRUE(add.commit());
    service.releaseSession(add);

    EXPECT_FALSE(store().exists(objectstorage::objectkey(34347520, "InstrumentHistory")));
    InstrumentHistoryRecord_ReadSession read("InstrumentHistory");
    service.requestSession(read);
    ASSERT_TRUE(read.isActive());
    EXPECT_TRUE(read.getRecord() == written);
    service.releaseSession(read);
}
