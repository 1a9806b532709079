// The adjustment setting in the object storage: object type, blob, metadata and the
// session life cycle, and its tree conversion with the add and delete sessions.

#include "importexport/SettingsRecordConverters.h"
#include "resource/settings/AdjustmentRecord.h"
#include "resourcefixture.h"
#include "support/recordchecks.h"

using namespace resource;

namespace {

class AdjustmentRecordStore : public ResourceFixture
{
protected:
    void SetUp() override
    {
        ResourceFixture::SetUp();
        ResourceHandlerManager::registerHandler(new AdjustmentRecord_ResourceHandler);
    }
};

} // namespace

TEST(AdjustmentRecord, DefaultsBlobAndResourceType)
{
    AdjustmentRecord record;
    EXPECT_EQ(record.m_name, "AdjustmentSetting");
    EXPECT_EQ(record.m_adjustmenttype, eAdjustment_Systembaseline);
    testsupport::Bytes expected{0x12, 0, 0, 0};
    for (char c : std::string("AdjustmentSetting"))
        expected.push_back(static_cast<unsigned char>(c));
    expected.insert(expected.end(), {0, 0, 0, 0, 0});
    EXPECT_EQ(testsupport::blobOf(record), expected);

    AdjustmentRecord other;
    other.m_adjustmenttype = eAdjustment_Darkcurrent;
    EXPECT_FALSE(record == other);

    EXPECT_EQ(AdjustmentRecord_Session::getResourceType(), ResourceType(2, 3097, 0));
    AdjustmentRecord_Resource named("X");
    EXPECT_EQ(named.getKey().name, "X");
    EXPECT_EQ(named.getRecord().m_name, "AdjustmentSetting");
    coreex::MetaData meta;
    named.fillMetaData(meta);
    coreex::MetaData pk;
    pk.setValue("PK", "AdjustmentSetting");
    EXPECT_EQ(meta, pk);
}

TEST_F(AdjustmentRecordStore, StoredUnderItsObjectTypeAndEditedThroughSessions)
{
    {
        AdjustmentRecord_EditSession early("AdjustmentSetting");
        service.requestSession(early);
        EXPECT_FALSE(early.isActive()); // nothing stored yet
    }
    ASSERT_TRUE(addDefault<AdjustmentRecord_AddSession>());
    coreex::MetaData meta;
    objectstorage::objectblob blob;
    ASSERT_TRUE(store().read(objectstorage::objectkey(0x020C1900u, "AdjustmentSetting"), meta, blob));
    EXPECT_EQ(blob.buffer.size(), 26u);

    AdjustmentRecord_EditSession edit("AdjustmentSetting");
    service.requestSession(edit);
    ASSERT_TRUE(edit.isActive());
    edit.getRecord().m_adjustmenttype = eAdjustment_Darkcurrent;
    ASSERT_TRUE(edit.commit());
    service.releaseSession(edit);

    AdjustmentRecord_ReadSession read("AdjustmentSetting");
    service.requestSession(read);
    ASSERT_TRUE(read.isActive());
    EXPECT_EQ(read.getRecord().m_adjustmenttype, eAdjustment_Darkcurrent);
    service.releaseSession(read);

    // A delete session made from an exported description removes it.
    auto desc = AdjustmentRecord_Converter().exportRecord(AdjustmentRecord());
    std::unique_ptr<Session> del(AdjustmentRecord_Converter().createDelSession(*desc));
    ASSERT_TRUE(del);
    service.requestSession(*del);
    ASSERT_TRUE(del->isActive());
    ASSERT_TRUE(del->commit());
    service.releaseSession(*del);
    EXPECT_FALSE(store().exists(objectstorage::objectkey(0x020C1900u, "AdjustmentSetting")));
}

TEST(AdjustmentRecord, TreeKeepsTheKeyAsSubtypeAndFallsBackToDefaults)
{
    AdjustmentRecord record;
    auto desc = AdjustmentRecord_Converter().exportRecord(record);
    EXPECT_EQ(desc->getType(), "AdjustmentRecord");
    EXPECT_EQ(desc->getSubtype(), "AdjustmentSetting");
    EXPECT_EQ(desc->getParam("m_adjustmenttype").getValueName(), "eAdjustment_Systembaseline");
    record.m_adjustmenttype = static_cast<EAdjustment>(2);
    auto beyond = AdjustmentRecord_Converter().exportRecord(record);
    EXPECT_EQ(beyond->getParam("m_adjustmenttype").getValue(), "2");
    EXPECT_EQ(beyond->getParam("m_adjustmenttype").getValueName(), "");

    auto empty =
        AdjustmentRecord_Converter().importRecord(importexport::ResourceDescExport("AdjustmentRecord"));
    EXPECT_EQ(empty->m_name, "AdjustmentSetting");
    EXPECT_EQ(empty->m_adjustmenttype, eAdjustment_Systembaseline);
}
