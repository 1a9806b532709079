// The result service on its own scheduler thread, with the resource service
// on a real database file.

#include "resultfixture.h"

#include "core/log.h"
#include "core/logger_manager.h"
#include "core/mfcall_scheduler.h"
#include "resource/ResultSessions.h"
#include "resource/component/ResourceServiceProxy.h"
#include "result/ResultMessage.h"
#include "result/component/ResultService.h"
#include "result/component/ResultServiceProxyProvider.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

using namespace result;
using namespace result::component;

namespace {

constexpr std::uint32_t kWait = 60000;

template <typename T> T await(const core::future<T>& future)
{
    T value{};
    EXPECT_TRUE(future.get(value, kWait)) << "no answer from the result service";
    return value;
}

class ThreadCheckingRecorder : public IResultMessageSubscriber
{
public:
    explicit ThreadCheckingRecorder(core::mfcall_scheduler& scheduler) : m_scheduler(scheduler) {}
    void onResultMessage(std::shared_ptr<ResultMessage> message) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        messages.push_back(message);
        onSchedulerThread = onSchedulerThread && m_scheduler.isCurrentThread();
    }
    std::size_t count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return messages.size();
    }

    std::vector<std::shared_ptr<ResultMessage>> messages;
    bool onSchedulerThread = true;

private:
    core::mfcall_scheduler& m_scheduler;
    std::mutex m_mutex;
};

} // namespace

class ResultServiceTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        ResultFactory::destroyInstance(); // the service registers the creators itself
        ASSERT_TRUE(scheduler.start());
        provider.setResourceServiceProxy(resources);
        provider.setResultServiceInternalProxy(internal);
        ASSERT_TRUE(await(proxy.systemStartInProgress()));
    }
    void TearDown() override
    {
        scheduler.stop();
        ResultFactory::destroyInstance();
        resulttest::registerCreators();
        StoreFixture::TearDown();
    }

    // Stores an empty rack under the name, outside the result service.
    void storeRack(const std::string& name)
    {
        resource::ResultAddSession add;
        service.requestSession(add);
        ASSERT_TRUE(add.isActive());
        add.getResultRack().setName(name);
        ASSERT_TRUE(add.commit());
        service.releaseSession(add);
    }
    bool isStored(const std::string& name)
    {
        return store().exists(
            objectstorage::objectkey(resource::ResultResource::getResourceType().classId(), name));
    }
    ResultRack* create(std::uint64_t job)
    {
        const auto created = await(proxy.createResultRack(job));
        EXPECT_EQ(created._status, eResultServiceDone);
        return created._rack;
    }

    core::mfcall_scheduler scheduler{"ResultServiceScheduler"};
    std::shared_ptr<resource::component::ResourceServiceProxy> resources =
        std::make_shared<resource::component::ResourceServiceProxy>(&service);
    ResultServiceProxyProvider provider;
    ResultService component{&provider};
    ResultServiceProxy proxy{&scheduler, &component};
    std::shared_ptr<ResultServiceInternalProxy> internal =
        std::make_shared<ResultServiceInternalProxy>(&scheduler, &component);
};

TEST_F(ResultServiceTest, SavesNameRacksWithTheFirstFreeNumberAndStoreTheJobMetadata)
{
    storeRack("R2");
    ResultRack* first = create(1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->getName().empty());
    first->getMetaData().setValue("job.id", "1");
    first->getMetaData().setValue("method.id", "M-1");
    first->createSlot("S")->createGroup("G", eResultTypeInteger, eResultGroupVector)->addInteger(11, true);
    EXPECT_EQ(await(proxy.saveResultRack(first)), eResultServiceDone);
    EXPECT_EQ(await(proxy.getResultRack(1)), nullptr); // saved without keep: gone

    ResultRack* second = create(1);
    const auto saved = await(proxy.saveResultRackEx(second));
    EXPECT_EQ(saved._status, eResultServiceDone);
    EXPECT_EQ(saved._name, "R3");

    resource::ResultReadSession read("R1");
    service.requestSession(read);
    ASSERT_TRUE(read.isActive());
    coreex::MetaData metadata;
    objectstorage::objectblob blob;
    ASSERT_TRUE(store().read(objectstorage::objectkey(67109888, "R1"), metadata, blob));
    std::vector<std::string> keys;
    metadata.getKeys(keys);
    EXPECT_EQ(keys, (std::vector<std::string>{"PK", "job.id", "method.id"}));
    AbstractResult* value = nullptr;
    ASSERT_TRUE(read.getResultRack().getSlot("S")->getGroup("G")->getResult(0, value));
    EXPECT_EQ(value->getInteger(), 11);
    service.releaseSession(read);
}

TEST_F(ResultServiceTest, SaveWithKeepThenSaveOrDiscard)
{
    ResultRack* rack = create(5);
    EXPECT_EQ(await(proxy.saveAndKeepResultRack(rack)), eResultServiceDone);
    EXPECT_EQ(rack->getName(), "R1");
    EXPECT_EQ(await(proxy.getResultRack(5)), rack);
    rack->getMetaData().setValue("job.status", "done");
    // The second save takes the name the first one chose.
    const auto saved = await(proxy.saveResultRackEx(rack));
    EXPECT_EQ(saved._status, eResultServiceDone);
    EXPECT_EQ(saved._name, "R1");
    EXPECT_FALSE(isStored("R2"));
    EXPECT_TRUE(await(proxy.getResultRackVector(5)).empty());
    std::string status;
    bool found = false;
    service.getResourceMetaData(resource::ResourceKey(resource::ResultResource::getResourceType(), "R1"),
                                "job.status", status, found);
    EXPECT_TRUE(found); // the second save wrote the rack again
    EXPECT_EQ(status, "done");

    ResultRack* kept = create(6);
    EXPECT_EQ(await(proxy.saveAndKeepResultRack(kept)), eResultServiceDone);
    EXPECT_EQ(await(proxy.discardResultRack(kept)), eResultServiceDone);
    EXPECT_TRUE(isStored("R2")); // the stored copy stays
    EXPECT_EQ(await(proxy.getResultRack(6)), nullptr);
    EXPECT_EQ(component.jobEntryCount(), 0u);
    EXPECT_TRUE(service.leases().empty());
}

TEST_F(ResultServiceTest, RollbackReloadsTheStoredStateAndRefusesARackNeverStored)
{
    ResultRack* rack = create(2);
    rack->createSlot("S")->createGroup("G", eResultTypeInteger, eResultGroupSingle)->addInteger(1, true);
    EXPECT_EQ(await(proxy.rollbackResultRack(rack)), eResultServiceSessionFailed);
    ASSERT_NE(rack->getSlot("S"), nullptr); // unchanged

    EXPECT_EQ(await(proxy.saveAndKeepResultRack(rack)), eResultServiceDone);
    rack->getSlot("S")->getGroup("G")->addInteger(2, true);
    rack->createSlot("later");
    EXPECT_EQ(await(proxy.rollbackResultRack(rack)), eResultServiceDone);
    EXPECT_EQ(rack->getSlot("later"), nullptr);
    AbstractResult* value = nullptr;
    ASSERT_TRUE(rack->getSlot("S")->getGroup("G")->getResult(0, value));
    EXPECT_EQ(value->getInteger(), 1);
    EXPECT_EQ(await(proxy.getResultRack(2)), rack);
}

TEST_F(ResultServiceTest, UnknownRacksAndAStoppedServiceAnswerTheirStatus)
{
    ResultRack stranger("X");
    EXPECT_EQ(await(proxy.saveResultRack(&stranger)), eResultServiceNoRack);
    EXPECT_EQ(await(proxy.rollbackResultRack(&stranger)), eResultServiceNoRack);
    EXPECT_EQ(await(proxy.discardResultRack(&stranger)), eResultServiceNoRack);
    EXPECT_TRUE(await(proxy.saveResultRackEx(&stranger))._name.empty());

    ThreadCheckingRecorder recorder(scheduler);
    EXPECT_EQ(await(proxy.registerResultMessageSubscriber(&recorder, 9, "*")), eResultServiceNoRack);
    EXPECT_EQ(await(proxy.deregisterResultMessageSubscriber(&recorder, 9, "*")),
              eResultServiceDeregisterFailed);

    ResultRack* rack = create(3);
    EXPECT_TRUE(await(proxy.systemShutdown()));
    EXPECT_EQ(await(proxy.createResultRack(3))._status, eResultServiceNotStarted);
    EXPECT_EQ(await(proxy.saveResultRack(rack)), eResultServiceNotStarted);
    EXPECT_EQ(await(proxy.discardResultRack(rack)), eResultServiceNotStarted);
    EXPECT_EQ(await(proxy.registerResultMessageSubscriber(&recorder, 3, "*")), eResultServiceNotStarted);
    EXPECT_EQ(await(proxy.getResultRack(3)), rack); // the getters still answer
    EXPECT_EQ(await(proxy.getResultRackVector(3)).size(), 1u);
}

TEST_F(ResultServiceTest, NineJobEntriesAreTheLimit)
{
    for (std::uint64_t job = 1; job <= 9; ++job)
        ASSERT_NE(create(job), nullptr);
    EXPECT_EQ(await(proxy.createResultRack(10))._status, eResultServiceLimitReached);
    EXPECT_EQ(await(proxy.createResultRack(1))._status, eResultServiceLimitReached);
    EXPECT_EQ(await(proxy.discardResultRack(await(proxy.getResultRack(4)))), eResultServiceDone);
    EXPECT_NE(create(10), nullptr);
}

TEST_F(ResultServiceTest, RefusedCreateLeavesNoJobEntry)
{
    resource::ResourceHandlerManager::clear(); // no handler: the lease is refused
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(await(proxy.createResultRack(20 + i))._status, eResultServiceSessionFailed);
    EXPECT_EQ(component.jobEntryCount(), 0u);
    EXPECT_EQ(await(proxy.getResultRack(20)), nullptr);

    ASSERT_TRUE(resource::ResultResourceHandler::registerHandler());
    EXPECT_NE(create(20), nullptr);
}

TEST_F(ResultServiceTest, FailedSaveKeepsTheRackForAnotherTry)
{
    ResultRack* rack = create(4);
    rack->createSlot("S")->createGroup("G", eResultTypeInteger, eResultGroupSingle)->addInteger(7, true);
    objectstorage::objectstoragemanager::destroyInstance(); // the store is gone: the commit fails
    EXPECT_EQ(await(proxy.saveResultRack(rack)), eResultServiceSessionFailed);
    ASSERT_EQ(await(proxy.getResultRack(4)), rack); // the job's results are not lost
    EXPECT_NE(rack->getSlot("S"), nullptr);

    ASSERT_TRUE(objectstorage::objectstoragemanager::registerStorage(
        new objectstorage::objectstorageapp_sqlite(databasePath, 1)));
    const auto saved = await(proxy.saveResultRackEx(rack));
    EXPECT_EQ(saved._status, eResultServiceDone);
    EXPECT_TRUE(isStored(saved._name));
    EXPECT_EQ(await(proxy.getResultRack(4)), nullptr);
}

TEST_F(ResultServiceTest, ResultMessagesOfServiceRacksArriveOnTheServiceThread)
{
    ResultRack* rack = create(8);
    ThreadCheckingRecorder all(scheduler);
    ThreadCheckingRecorder ph(scheduler);
    EXPECT_EQ(await(proxy.registerResultMessageSubscriber(&all, 8, "*")), eResultServiceDone);
    EXPECT_EQ(await(proxy.registerResultMessageSubscriber(&ph, 8, "pH")), eResultServiceDone);
    EXPECT_EQ(await(proxy.registerResultMessageSubscriber(&ph, 8, "pH")), eResultServiceNoRack);

    ResultSlot* slot = rack->createSlot("S");
    slot->createGroup("pH", eResultTypeDecimal, eResultGroupSingle)->addDecimal(decfloat("6.5"), true);
    slot->createGroup("T", eResultTypeInteger, eResultGroupSingle)->addInteger(20, true);
    // A call posted after the additions runs after their deliveries.
    await(proxy.getResultRack(8));
    EXPECT_EQ(all.count(), 2u);
    EXPECT_EQ(ph.count(), 1u);
    EXPECT_TRUE(all.onSchedulerThread);
    EXPECT_TRUE(ph.onSchedulerThread);
    EXPECT_EQ(ph.messages[0]->result->getString(), "6.5");

    EXPECT_EQ(await(proxy.deregisterResultMessageSubscriber(&ph, 8, "pH")), eResultServiceDone);
    EXPECT_EQ(await(proxy.deregisterResultMessageSubscriber(&ph, 8, "pH")), eResultServiceDeregisterFailed);

    // Down, or with a null message, nothing is delivered and one line is logged.
    testsupport::ChannelLogCapture log(core::log::log_channel_APP(), "app");
    std::vector<IResultMessageSubscriber*> list{&all};
    long unused = 0;
    EXPECT_TRUE(internal->dispatchResultMessage(list, nullptr).get(unused, kWait));
    EXPECT_TRUE(await(proxy.systemShutdown()));
    EXPECT_TRUE(internal->dispatchResultMessage(list, all.messages[0]).get(unused, kWait));
    EXPECT_EQ(all.count(), 2u);
    EXPECT_EQ(log.text(),
              "ResultService::dispatchResultMessageImpl(): Invalid null message!\n"
              "ResultService::dispatchResultMessageImpl(): ResultService is down! Not dispatching "
              "message!\n");
}

TEST_F(ResultServiceTest, CallsToAStoppedSchedulerEndWithAnErrorInsteadOfHanging)
{
    ResultRack* rack = create(1);
    scheduler.stop();
    EXPECT_EQ(await(proxy.createResultRack(2))._status, eResultServiceNotStarted);
    EXPECT_EQ(await(proxy.saveResultRack(rack)), eResultServiceNotStarted);
    EXPECT_EQ(await(proxy.getResultRack(1)), nullptr);
    EXPECT_FALSE(await(proxy.systemShutdown()));
    long value = 0;
    EXPECT_TRUE(internal->dispatchResultMessage({}, nullptr).get(value, kWait));
    EXPECT_EQ(value, -1);
}
