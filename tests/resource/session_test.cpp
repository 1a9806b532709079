// Leases, sessions and the resource service on a real database file.

#include "resourcefixture.h"

#include "core/runnable.h"
#include "core/thread.h"
#include "resource/AbstractResourceHandler.h"
#include "util/KeyTexts.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <map>
#include <thread>

using namespace resource;

namespace {

// A lease request with the compatibility bytes of one session kind.
class FakeRequest : public IResourceLeaseRequest
{
public:
    FakeRequest(std::string owner, std::int32_t mode, Compatibility bytes)
        : m_owner(std::move(owner)), m_mode(mode), m_bytes(bytes)
    {
    }
    const std::string& getOwner() override { return m_owner; }
    const std::int32_t& getAccessMode() override { return m_mode; }
    const Compatibility& getCompatibility() override { return m_bytes; }
    const ResourceKey& getResourceKey() override { return m_key; }
    void setLeaseEntry(const LeaseEntry& entry) override { m_entry = entry; }

    LeaseEntry m_entry;

private:
    std::string m_owner;
    std::int32_t m_mode;
    Compatibility m_bytes;
    ResourceKey m_key{2, 3085, 0, "LanguageSettings"};
};

struct Kind
{
    const char* name;
    std::int32_t mode;
    Compatibility bytes;
};
const Kind kRead{"read", 0, {1, 1, 1, 0}};
const Kind kEdit{"edit", 1, {1, 1, 0, 0}};
const Kind kAdd{"add", 2, {1, 0, 0, 0}};
const Kind kDelete{"delete", 2, {1, 0, 0, 0}};
const Kind kExecute{"device execute", 2, {1, 0, 0, 0}};
const Kind kDeviceDelete{"device delete", 2, {1, 1, 1, 1}};

} // namespace

TEST(LeaseTable, ConflictMatrixAgainstOtherOwners)
{
    struct Row
    {
        Kind request;
        bool againstRead, againstEdit, againstExclusive;
    };
    const Row rows[] = {
        {kRead, true, true, false},     {kEdit, true, false, false},     {kAdd, false, false, false},
        {kDelete, false, false, false}, {kExecute, false, false, false}, {kDeviceDelete, true, true, true},
    };
    const Kind held[] = {kRead, kEdit, kAdd};
    for (const Row& row : rows) {
        const bool expected[] = {row.againstRead, row.againstEdit, row.againstExclusive};
        for (int h = 0; h < 3; ++h) {
            SCOPED_TRACE(std::string(row.request.name) + " while another owner holds " + held[h].name);
            LeaseTable table;
            FakeRequest holder("B", held[h].mode, held[h].bytes);
            ASSERT_TRUE(table.add(holder));
            // The same owner never blocks itself.
            FakeRequest sameOwner("B", row.request.mode, row.request.bytes);
            EXPECT_TRUE(table.isGrantable(sameOwner));
            FakeRequest request("A", row.request.mode, row.request.bytes);
            EXPECT_EQ(expected[h], table.add(request));
        }
    }

    LeaseTable table;
    FakeRequest never("A", 0, {0, 1, 1, 1});
    EXPECT_FALSE(table.add(never));
    FakeRequest add("A", 2, kAdd.bytes);
    ASSERT_TRUE(table.add(add));
    EXPECT_EQ(add.m_entry, table.entries().front());
    ASSERT_TRUE(table.updateMode(add.m_entry, 1));
    EXPECT_EQ(1, table.entries().front().accessMode);
    EXPECT_TRUE(table.remove(add.m_entry));
    EXPECT_FALSE(table.remove(add.m_entry));
}

TEST_F(ResourceFixture, DefaultRecordsStoredThroughAddSessionsGiveExactBlobs)
{
    ASSERT_TRUE(addDefault<LanguageSettingsRecord_AddSession>());
    ASSERT_TRUE(addDefault<LatestMethodsIdRecord_AddSession>());
    ASSERT_TRUE(addDefault<ServiceSettingRecord_AddSession>());

    coreex::MetaData meta;
    objectstorage::objectblob blob;
    ASSERT_TRUE(store().read(objectstorage::objectkey(34344192, "LanguageSettings"), meta, blob));
    const std::string language(reinterpret_cast<const char*>(blob.buffer.data()), blob.buffer.size());
    EXPECT_EQ(std::string("\x11\0\0\0LanguageSettings\0\0\0\0\0", 25), language);
    EXPECT_EQ(1u, blob.version);
    coreex::MetaData expected;
    expected.setValue("PK", "LanguageSettings");
    EXPECT_EQ(expected, meta);

    ASSERT_TRUE(store().read(objectstorage::objectkey(34344448, "LatestMethodsId"), meta, blob));
    EXPECT_EQ(20u + 5 * 8, blob.buffer.size());
    std::vector<std::string> keys;
    meta.getKeys(keys);
    EXPECT_EQ((std::vector<std::string>{"LatestMethodsIdName", "PK"}), keys);

    ASSERT_TRUE(store().read(objectstorage::objectkey(34346752, "ServiceSetting"), meta, blob));
    EXPECT_EQ(std::string("\x0F\0\0\0ServiceSetting\0\0\0\0\0\0", 24),
              std::string(reinterpret_cast<const char*>(blob.buffer.data()), blob.buffer.size()));
}

TEST_F(ResourceFixture, EditSessionsCommitRevertAndAreRefusedAsLocked)
{
    ASSERT_TRUE(addDefault<LatestMethodsIdRecord_AddSession>());

    LatestMethodsIdRecord_EditSession missing("NoSuchRecord");
    service.requestSession(missing);
    EXPECT_FALSE(missing.isActive());
    EXPECT_EQ(eSessionMissing, missing.getResult());
    EXPECT_TRUE(service.leases().empty());

    LatestMethodsIdRecord_EditSession edit("LatestMethodsId");
    EXPECT_EQ("MAIN-THR", edit.getOwner());
    service.requestSession(edit);
    ASSERT_TRUE(edit.isActive());
    EXPECT_EQ(eSessionGranted, edit.getResult());
    service.requestSession(edit);
    EXPECT_TRUE(edit.isActive());
    EXPECT_EQ(eSessionAlreadyActive, edit.getResult());

    // Another owner's edit is refused; a reader of that owner is granted.
    LatestMethodsIdRecord_EditSession otherEdit("LatestMethodsId");
    otherEdit.setOwner("JobThread");
    service.requestSession(otherEdit);
    EXPECT_EQ(eSessionRefused, otherEdit.getResult());
    LatestMethodsIdRecord_ReadSession otherRead("LatestMethodsId");
    otherRead.setOwner("JobThread");
    service.requestSession(otherRead);
    EXPECT_TRUE(otherRead.isActive());
    // A second edit of the same owner is granted.
    LatestMethodsIdRecord_EditSession sameOwner("LatestMethodsId");
    service.requestSession(sameOwner);
    EXPECT_TRUE(sameOwner.isActive());

    edit.getRecord().m_colorLatestMethodId = "402";
    ASSERT_TRUE(edit.commit());
    edit.getRecord().m_colorLatestMethodId = "999";
    ASSERT_TRUE(edit.revert());
    EXPECT_EQ("402", edit.getRecord().m_colorLatestMethodId);

    for (Session* s : std::initializer_list<Session*>{&edit, &otherRead, &sameOwner})
        service.releaseSession(*s);
    EXPECT_FALSE(edit.isActive());
    EXPECT_EQ(eSessionReleased, edit.getResult());
    EXPECT_TRUE(service.leases().empty());
    // Releasing what is not active changes nothing.
    service.releaseSession(otherEdit);
    EXPECT_EQ(eSessionRefused, otherEdit.getResult());

    LatestMethodsIdRecord_ReadSession read("LatestMethodsId");
    service.requestSession(read);
    ASSERT_TRUE(read.isActive());
    EXPECT_EQ("402", read.getRecord().m_colorLatestMethodId);
    EXPECT_FALSE(read.commit());
    service.releaseSession(read);

    // The copy of a handle shares the representative; one without shares nothing.
    Session copy(read);
    EXPECT_EQ(&copy.getResource(), &read.getResource());
    LatestMethodsIdRecord_ReadSession empty;
    Session emptyCopy(empty);
    EXPECT_FALSE(emptyCopy.isActive());
    EXPECT_EQ(0, emptyCopy.getResult());
}

TEST_F(ResourceFixture, RenamingOnCommitMovesTheRecordInOneStep)
{
    ASSERT_TRUE(addDefault<SpectroSettingRecord_AddSession>());
    SpectroSettingRecord_AddSession second;
    service.requestSession(second);
    second.getRecord().m_name = "Taken";
    ASSERT_TRUE(second.commit());
    service.releaseSession(second);

    SpectroSettingRecord_EditSession edit("SpectroSetting");
    service.requestSession(edit);
    ASSERT_TRUE(edit.isActive());
    edit.getRecord().m_name = "Taken";
    EXPECT_FALSE(edit.commit());
    EXPECT_EQ(eSessionNameTaken, edit.getResult());

    edit.getRecord().m_name = "Renamed";
    edit.getRecord().m_rapidMeasure = true;
    ASSERT_TRUE(edit.commit());
    EXPECT_EQ("Renamed", edit.getResourceKey().name);
    EXPECT_FALSE(store().exists(objectstorage::objectkey(34346496, "SpectroSetting")));
    service.releaseSession(edit);
    EXPECT_TRUE(service.leases().empty()); // the lease went with its original key

    SpectroSettingRecord_ReadSession read("Renamed");
    service.requestSession(read);
    ASSERT_TRUE(read.isActive());
    EXPECT_TRUE(read.getRecord().m_rapidMeasure);
    service.releaseSession(read);
}

TEST_F(ResourceFixture, AddSessionsNameConvertAndCommitOnce)
{
    SpectroSettingRecord_AddSession add;
    service.requestSession(add);
    ASSERT_TRUE(add.isActive());
    service.convertAddToEdit(add);
    EXPECT_EQ(2, add.getAccessMode()); // never committed

    for (const char* name : {"R1", "R2"}) {
        SpectroSettingRecord_AddSession named;
        service.requestSession(named);
        named.getRecord().m_name = name;
        ASSERT_TRUE(named.commit());
        service.releaseSession(named);
    }
    std::string free;
    ASSERT_TRUE(add.findFreeName("R", free, ""));
    EXPECT_EQ("R3", free);
    ASSERT_TRUE(add.findFreeName("R", free, "_"));
    EXPECT_EQ("R_1", free);

    add.getRecord().m_name = free;
    ASSERT_TRUE(add.commit());
    EXPECT_FALSE(add.commit());
    EXPECT_EQ(eSessionNameTaken, add.getResult());

    service.convertAddToEdit(add);
    EXPECT_EQ(1, add.getAccessMode());
    ASSERT_EQ(1u, service.leases().size());
    EXPECT_EQ(1, service.leases()[0].accessMode);
    add.getRecord().m_sampleId = true;
    ASSERT_TRUE(add.revert()); // stored: revert reloads
    EXPECT_FALSE(add.getRecord().m_sampleId);
    service.releaseSession(add);

    // An empty primary key cannot be stored.
    USBStickRecord_AddSession unnamed;
    service.requestSession(unnamed);
    EXPECT_FALSE(unnamed.commit());
    EXPECT_EQ(eSessionFailed, unnamed.getResult());
    service.releaseSession(unnamed);
}

TEST_F(ResourceFixture, DeleteSessionsLoadAndRemove)
{
    ASSERT_TRUE(addDefault<FWUpdateRecord_AddSession>());
    FWUpdateRecord_EditSession edit("FWUpdateSetting");
    service.requestSession(edit);
    edit.getRecord().m_updatetype = eFirmwareUpdateTypeid_FirmwareUpdateType_Tervalin;
    ASSERT_TRUE(edit.commit());
    service.releaseSession(edit);

    FWUpdateRecord_DelSession del("FWUpdateSetting");
    del.setOwner("ImportExport");
    service.requestSession(del);
    ASSERT_TRUE(del.isActive());
    EXPECT_EQ(eFirmwareUpdateTypeid_FirmwareUpdateType_Tervalin,
              del.getRecord().m_updatetype); // loaded first
    FWUpdateRecord_ReadSession reader("FWUpdateSetting");
    service.requestSession(reader);
    EXPECT_EQ(eSessionRefused, reader.getResult());
    ASSERT_TRUE(del.commit());
    service.releaseSession(del);
    service.requestSession(reader);
    EXPECT_EQ(eSessionMissing, reader.getResult());
}

TEST_F(ResourceFixture, StorageErrorsAreFailuresNotMissingResources)
{
    ASSERT_TRUE(addDefault<InstrumentTypeRecord_AddSession>());
    static_cast<objectstorage::objectstorageapp_sqlite&>(store()).close();
    InstrumentTypeRecord_EditSession edit("InstrumentType");
    service.requestSession(edit);
    EXPECT_EQ(eSessionFailed, edit.getResult());
    EXPECT_TRUE(service.leases().empty());

    // A blob that cannot be read fails the load and gives the lease back.
    ASSERT_TRUE(static_cast<objectstorage::objectstorageapp_sqlite&>(store()).open());
    coreex::MetaData meta;
    meta.setValue("PK", "Broken");
    objectstorage::objectblob truncated;
    truncated.buffer.write("\xFF\xFF\xFF\x7F"
                           "Bro",
                           7); // a text longer than any buffer
    ASSERT_TRUE(store().insert(objectstorage::objectkey(34346240, "Broken"), meta, truncated));
    InstrumentTypeRecord_ReadSession broken("Broken");
    service.requestSession(broken);
    EXPECT_EQ(eSessionFailed, broken.getResult());
    EXPECT_TRUE(service.leases().empty());

    // No handler for the type.
    ResourceHandlerManager::clear();
    InstrumentTypeRecord_EditSession unhandled("InstrumentType");
    service.requestSession(unhandled);
    EXPECT_EQ(eSessionFailed, unhandled.getResult());
}

TEST_F(ResourceFixture, ContainersRequestEveryMemberAndListingsDescribeResources)
{
    ASSERT_TRUE(addDefault<LanguageSettingsRecord_AddSession>());
    ASSERT_TRUE(addDefault<PeripheralsRecord_AddSession>());
    coreex::MetaData noKey;
    noKey.setValue("other", "x");
    objectstorage::objectblob blob;
    ASSERT_TRUE(store().insert(objectstorage::objectkey(34344192, "Hidden"), noKey, blob));

    // A refused first member does not stop the second.
    LanguageSettingsRecord_EditSession blocker("LanguageSettings");
    blocker.setOwner("Screen");
    service.requestSession(blocker);
    SessionContainer job;
    job.setOwner("JobThread");
    job.add(LanguageSettingsRecord_EditSession("LanguageSettings"), true);
    job.add(PeripheralsRecord_ReadSession("Peripherals"), false);
    EXPECT_EQ("MAIN-THR", job.at(1).getOwner()); // kept its own tag
    service.requestSessions(job);
    EXPECT_EQ(eSessionRefused, job.at(0).getResult());
    EXPECT_TRUE(job.at(1).isActive());
    EXPECT_FALSE(job.allActive());
    service.releaseSessions(job);
    service.releaseSession(blocker);
    EXPECT_TRUE(service.leases().empty());

    ResourceMetaDataList list;
    service.getResources(list, ResourceType(2, 0, 0));
    ASSERT_EQ(2u, list.size()); // "Hidden" has no "PK"
    EXPECT_EQ(ResourceKey(2, 3085, 0, "LanguageSettings"), *list.getKey(0));
    EXPECT_EQ(ResourceKey(2, 3084, 0, "Peripherals"), *list.getKey(1));
    std::string value;
    list.getMetaData(0)->getValue("resource_type", value);
    EXPECT_EQ("3085", value);
    list.getMetaData(1)->getValue("resource_class", value);
    EXPECT_EQ("2", value);
    EXPECT_FALSE(list.getMetaData(2));
    service.getResources(list, ResourceType(1, 0, 0));
    EXPECT_EQ(0u, list.size());

    service.getResourcesByKeys({ResourceKey(2, 3084, 0, "Peripherals"), ResourceKey(2, 3085, 0, "Nothing")},
                               list);
    ASSERT_EQ(1u, list.size());
    EXPECT_EQ("Peripherals", list.getKey(0)->name);

    bool found = true;
    service.getResourceMetaData(ResourceKey(2, 3085, 0, "LanguageSettings"), "PK", value, found);
    EXPECT_TRUE(found);
    EXPECT_EQ("LanguageSettings", value);
    service.getResourceMetaData(ResourceKey(2, 3085, 0, "LanguageSettings"), "absent", value, found);
    EXPECT_FALSE(found);
    EXPECT_EQ("", value);
}

TEST_F(ResourceFixture, SessionsWithChildrenGiveEveryLeaseBack)
{
    ASSERT_TRUE(addDefault<LatestMethodsIdRecord_AddSession>());
    ASSERT_TRUE(addDefault<LanguageSettingsRecord_AddSession>());
    ASSERT_TRUE(addDefault<PeripheralsRecord_AddSession>());

    // A parent of each request path (stored resource, new resource) with one
    // child: requesting it again while active neither takes nor drops a lease.
    for (bool addParent : {false, true}) {
        SCOPED_TRACE(addParent ? "add parent" : "edit parent");
        Session parent = addParent ? Session(SpectroSettingRecord_AddSession())
                                   : Session(LatestMethodsIdRecord_EditSession("LatestMethodsId"));
        LanguageSettingsRecord_EditSession child("LanguageSettings");
        ASSERT_TRUE(parent.addChild(child, false));

        service.requestSession(parent);
        ASSERT_TRUE(parent.isActive());
        ASSERT_TRUE(child.isActive());
        ASSERT_EQ(2u, service.leases().size());

        service.requestSession(parent);
        EXPECT_EQ(eSessionAlreadyActive, parent.getResult());
        EXPECT_TRUE(parent.isActive());
        EXPECT_TRUE(child.isActive());
        EXPECT_EQ(2u, service.leases().size());

        service.releaseSession(parent);
        EXPECT_FALSE(parent.isActive());
        EXPECT_FALSE(child.isActive());
        EXPECT_TRUE(service.leases().empty());

        // Another owner can now lease both.
        Session otherParent = addParent ? Session(SpectroSettingRecord_AddSession())
                                        : Session(LatestMethodsIdRecord_EditSession("LatestMethodsId"));
        LanguageSettingsRecord_EditSession otherChild("LanguageSettings");
        otherParent.setOwner("JobThread");
        otherChild.setOwner("JobThread");
        service.requestSession(otherParent);
        service.requestSession(otherChild);
        EXPECT_TRUE(otherParent.isActive());
        EXPECT_TRUE(otherChild.isActive());
        service.releaseSession(otherParent);
        service.releaseSession(otherChild);
        EXPECT_TRUE(service.leases().empty());
    }

    // One refused child fails the parent and gives back what its siblings took.
    LanguageSettingsRecord_EditSession blocker("LanguageSettings");
    blocker.setOwner("Screen");
    service.requestSession(blocker);
    LatestMethodsIdRecord_EditSession parent("LatestMethodsId");
    PeripheralsRecord_ReadSession granted("Peripherals");
    LanguageSettingsRecord_EditSession refused("LanguageSettings");
    ASSERT_TRUE(parent.addChild(granted, false));
    ASSERT_TRUE(parent.addChild(refused, false));
    service.requestSession(parent);
    EXPECT_FALSE(parent.isActive());
    EXPECT_EQ(eSessionFailed, parent.getResult());
    EXPECT_FALSE(granted.isActive());
    EXPECT_EQ(eSessionRefused, refused.getResult());
    ASSERT_EQ(1u, service.leases().size());
    EXPECT_EQ("Screen", service.leases()[0].owner);
    service.releaseSession(blocker);
    EXPECT_TRUE(service.leases().empty());
}

namespace {

class OwnerProbe : public core::runnable
{
public:
    OwnerProbe() : core::runnable("Worker") {}
    int32_t run() override
    {
        LanguageSettingsRecord_ReadSession session("LanguageSettings");
        owner = session.getOwner();
        return 0;
    }
    std::string owner;
};

} // namespace

TEST_F(ResourceFixture, OwnerTagsComeFromTheThreadsRunnable)
{
    OwnerProbe probe;
    core::thread worker(&probe);
    ASSERT_TRUE(worker.start());
    worker.join(-1);
    EXPECT_EQ("Worker", probe.owner);
}

TEST_F(ResourceFixture, AScreenEditGoesThroughTheProxy)
{
    ASSERT_TRUE(addDefault<LanguageSettingsRecord_AddSession>());
    component::ResourceServiceProxyProvider provider(nullptr);
    component::ResourceService passive(&provider);
    auto proxy = std::make_shared<component::ResourceServiceProxy>(&passive);
    provider.setResourceServiceProxy(proxy);
    EXPECT_EQ(proxy, provider.getResourceServiceProxy());

    bool ok = false;
    ASSERT_TRUE(proxy->systemStartInProgress().get(ok, 1000));
    EXPECT_TRUE(ok);
    ASSERT_TRUE(proxy->systemShutdown().get(ok, 1000));
    EXPECT_TRUE(ok);

    LanguageSettingsRecord_EditSession edit("LanguageSettings");
    proxy->requestSession(edit);
    ASSERT_TRUE(edit.isActive());
    edit.getRecord().m_language = eLanguageid_Language_German;
    ASSERT_TRUE(edit.commit());
    bool locked = false;
    LanguageSettingsRecord_EditSession other("LanguageSettings");
    other.setOwner("JobThread");
    proxy->isSessionLocked(locked, other);
    EXPECT_TRUE(locked);
    std::int32_t probe = 0;
    proxy->probeSession(probe, other);
    EXPECT_EQ(eSessionRefused, probe);
    proxy->releaseSession(edit);
    proxy->probeSession(probe, other);
    EXPECT_EQ(eSessionGranted, probe);

    LanguageSettingsRecord_ReadSession read("LanguageSettings");
    proxy->requestSession(read);
    ASSERT_TRUE(read.isActive());
    EXPECT_EQ(eLanguageid_Language_German, read.getRecord().m_language);
    proxy->releaseSession(read);
    provider.releaseProxies();
    EXPECT_FALSE(provider.getResourceServiceProxy());
}

TEST_F(ResourceFixture, ConcurrentEditorsOfOtherOwnersNeverOverlap)
{
    ASSERT_TRUE(addDefault<ServiceSettingRecord_AddSession>());
    std::atomic<int> editing{0};
    std::atomic<int> overlaps{0};
    std::atomic<int> commits{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 40; ++i) {
                ServiceSettingRecord_EditSession edit("ServiceSetting");
                edit.setOwner("owner" + std::to_string(t));
                service.requestSession(edit);
                if (!edit.isActive()) {
                    EXPECT_EQ(eSessionRefused, edit.getResult());
                    continue;
                }
                if (editing.fetch_add(1) != 0)
                    ++overlaps;
                edit.getRecord().m_serviceLife = static_cast<std::int16_t>(edit.getRecord().m_serviceLife + 1);
                if (edit.commit())
                    ++commits;
                editing.fetch_sub(1);
                service.releaseSession(edit);
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(0, overlaps.load());
    EXPECT_TRUE(service.leases().empty());
    // Editors take turns, so every commit built on the one before.
    ServiceSettingRecord_ReadSession read("ServiceSetting");
    service.requestSession(read);
    ASSERT_TRUE(read.isActive());
    EXPECT_EQ(commits.load(), read.getRecord().m_serviceLife);
    EXPECT_GT(commits.load(), 0);
    service.releaseSession(read);
}
