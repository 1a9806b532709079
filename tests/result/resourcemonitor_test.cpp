// The resource monitor with its cycle and date observers: the rules on
// hand-made metadata, and the monitor through its proxy on stored racks.

#include "resultfixture.h"

#include "core/mfcall_scheduler.h"
#include "resource/ResultSessions.h"
#include "resource/component/ResourceMonitor.h"
#include "resource/component/ResourceMonitorProxyProvider.h"
#include "resource/component/ResourceServiceProxy.h"

#include <gtest/gtest.h>

#include <map>

using namespace resource;
using namespace resource::component;

namespace {

using Entries = std::map<std::string, std::string>;

ResourceMetaDataList listOf(const std::vector<std::pair<std::string, Entries>>& resources)
{
    ResourceMetaDataList list;
    for (const auto& [name, entries] : resources) {
        auto metadata = std::make_shared<coreex::MetaData>();
        for (const auto& [key, value] : entries)
            metadata->setValue(key, value);
        list.add(ResourceKey(4, 4, 0, name), metadata);
    }
    return list;
}

std::vector<std::string> namesOf(const std::vector<MonitoredEntry>& entries)
{
    std::vector<std::string> names;
    for (const auto& entry : entries)
        names.push_back(entry.key.name + "/" + entry.entryName);
    return names;
}

// Expiry fixed at 2030-01-10 12:00:00 UTC.
const core::datetime kExpiry(2030, 1, 10, 12, 0, 0);
core::datetime before(std::int64_t seconds)
{
    core::datetime t = kExpiry;
    t.subtractSeconds(seconds);
    return t;
}

} // namespace

TEST(CycleObserver, ExpiredAndRemindedByCounts)
{
    CycleObserver observer;
    observer.setKeys(ResourceMonitorKeys::defaults());
    struct Case
    {
        const char* what;
        Entries metadata;
        bool expired;
        bool reminded;
    };
    const Entries base{{"is_observed", "true"}, {"number_of_entries", "1"}, {"resource_name_1", "lamp"}};
    auto with = [&](Entries extra) {
        Entries e = base;
        for (auto& [k, v] : extra)
            e[k] = v;
        return e;
    };
    const std::vector<Case> cases = {
        {"count at the limit", with({{"current_cycles_1", "100"}, {"max_cycles_1", "100"}}), true, false},
        {"count below the limit", with({{"current_cycles_1", "99"}, {"max_cycles_1", "100"}}), false, false},
        {"limit not a number", with({{"current_cycles_1", "0"}, {"max_cycles_1", "abc"}}), true, false},
        {"reminder reached, limit too",
         with({{"current_cycles_1", "100"}, {"max_cycles_1", "100"}, {"reminder_cycles_1", "80"}}), true,
         true},
        {"observed only for exactly true",
         with({{"is_observed", "True"},
               {"current_cycles_1", "9"},
               {"max_cycles_1", "1"},
               {"reminder_cycles_1", "1"}}),
         false, false},
        {"number of entries missing",
         [&] {
             Entries e = with({{"current_cycles_1", "9"}, {"max_cycles_1", "1"}});
             e.erase("number_of_entries");
             return e;
         }(),
         false, false},
        {"number of entries 2abc",
         with({{"number_of_entries", "2abc"}, {"current_cycles_2", "5"}, {"max_cycles_2", "5"}}), true,
         false},
    };
    for (const auto& c : cases) {
        const ResourceMetaDataList list = listOf({{"R1", c.metadata}});
        std::vector<MonitoredEntry> expired;
        std::vector<MonitoredEntry> reminded;
        observer.collectResources(list, expired, eMonitorCheckExpired);
        observer.collectResources(list, reminded, eMonitorCheckReminded);
        EXPECT_EQ(!expired.empty(), c.expired) << c.what;
        EXPECT_EQ(!reminded.empty(), c.reminded) << c.what;
    }

    // An entry without a current count is skipped and does not count as complete.
    const ResourceMetaDataList partial = listOf({{"R1", with({{"max_cycles_1", "1"}})}});
    std::vector<MonitoredEntry> none;
    EXPECT_FALSE(observer.collectResources(partial, none, eMonitorCheckExpired));
    EXPECT_TRUE(none.empty());
    bool verdict = true;
    EXPECT_FALSE(observer.checkResource(ResourceMetaDataList(), "lamp", verdict, eMonitorCheckExpired));
    EXPECT_FALSE(verdict);

    // checkResource looks only at entries of the requested name; an empty
    // name matches entries without a name.
    const ResourceMetaDataList two = listOf({{"R1",
                                              {{"is_observed", "true"},
                                               {"number_of_entries", "2"},
                                               {"resource_name_1", "lamp"},
                                               {"current_cycles_1", "5"},
                                               {"max_cycles_1", "9"},
                                               {"current_cycles_2", "9"},
                                               {"max_cycles_2", "9"}}}});
    EXPECT_TRUE(observer.checkResource(two, "lamp", verdict, eMonitorCheckExpired));
    EXPECT_FALSE(verdict);
    EXPECT_TRUE(observer.checkResource(two, "", verdict, eMonitorCheckExpired));
    EXPECT_TRUE(verdict);
}

TEST(DateObserver, ExpiredAndRemindedByDates)
{
    DateObserver observer;
    observer.setKeys(ResourceMonitorKeys::defaults());
    const Entries entry{{"is_observed", "true"},
                        {"resource_name_1", "cuvette"},
                        {"expiry_date_1", "2030-01-10 12:00:00"},
                        {"reminder_1", "true"},
                        {"days_before_expiry_1", "7"}};
    struct Case
    {
        const char* what;
        core::datetime now;
        Entries changes;
        bool expired;
        bool reminded;
    };
    const std::vector<Case> cases = {
        {"exactly at expiry", kExpiry, {}, true, false},
        {"one second after", before(-1), {}, true, false},
        {"seven days before to the second", before(7 * 86400), {}, false, true},
        {"eight days before", before(8 * 86400), {}, false, false},
        {"lead 0", before(1), {{"days_before_expiry_1", "0"}}, false, false},
        {"negative lead", before(1), {{"days_before_expiry_1", "-3"}}, false, false},
        {"lead abc", before(1), {{"days_before_expiry_1", "abc"}}, false, false},
        {"reminder missing", before(86400), {{"reminder_1", ""}}, false, false},
        {"reminder missing, expired", before(-5), {{"reminder_1", ""}}, true, false},
        {"switched off", before(-5), {{"is_active_1", "false"}}, false, false},
        {"FALSE leaves it on", before(-5), {{"is_active_1", "FALSE"}}, true, false},
        {"monitor off", before(86400), {{"monitor_1", "false"}}, false, false},
        {"number of entries 0", before(-5), {{"number_of_entries", "0"}}, false, false},
        {"number of entries abc", before(-5), {{"number_of_entries", "abc"}}, false, false},
    };
    for (const auto& c : cases) {
        Entries metadata = entry;
        for (const auto& [k, v] : c.changes) {
            if (k == "reminder_1" && v.empty())
                metadata.erase(k);
            else
                metadata[k] = v;
        }
        observer.setClockForTesting([now = c.now] { return now; });
        const ResourceMetaDataList list = listOf({{"R1", metadata}});
        std::vector<MonitoredEntry> expired;
        std::vector<MonitoredEntry> reminded;
        EXPECT_TRUE(observer.collectResources(list, expired, eMonitorCheckExpired));
        observer.collectResources(list, reminded, eMonitorCheckReminded);
        EXPECT_EQ(!expired.empty(), c.expired) << c.what;
        EXPECT_EQ(!reminded.empty(), c.reminded) << c.what;
        if (!reminded.empty()) {
            EXPECT_EQ(reminded[0].entryIndex, 1);
            EXPECT_EQ(reminded[0].daysBeforeExpiry, 7);
            EXPECT_EQ(reminded[0].entryName, "cuvette");
        }
    }

    // The single check is true only for exactly one qualifying entry.
    observer.setClockForTesting([] { return before(-5); });
    bool verdict = true;
    EXPECT_TRUE(observer.checkResource(ResourceMetaDataList(), "cuvette", verdict, eMonitorCheckExpired));
    EXPECT_FALSE(verdict);
    const ResourceMetaDataList once = listOf({{"R1", entry}});
    observer.checkResource(once, "", verdict, eMonitorCheckExpired);
    EXPECT_TRUE(verdict);
    const ResourceMetaDataList twice = listOf({{"R1", entry}, {"R2", entry}});
    observer.checkResource(twice, "cuvette", verdict, eMonitorCheckExpired);
    EXPECT_FALSE(verdict);
}

class MonitorTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        ASSERT_TRUE(scheduler.start());
        provider.setResourceServiceProxy(resources);
        // Two observed racks: "A" expired by cycles, "B" expired by date.
        storeRack("A", {{"is_observed", "true"},
                        {"number_of_entries", "1"},
                        {"resource_name_1", "lamp"},
                        {"current_cycles_1", "10"},
                        {"max_cycles_1", "10"},
                        {"reminder_cycles_1", "5"}});
        storeRack("B", {{"is_observed", "true"},
                        {"resource_name_1", "filter"},
                        {"expiry_date_1", "2001-01-01 00:00:00"}});
    }
    void TearDown() override
    {
        scheduler.stop();
        StoreFixture::TearDown();
    }
    void storeRack(const std::string& name, const Entries& entries)
    {
        ResultAddSession add;
        service.requestSession(add);
        ASSERT_TRUE(add.isActive());
        add.getResultRack().setName(name);
        for (const auto& [key, value] : entries)
            add.getResultRack().getMetaData().setValue(key, value);
        ASSERT_TRUE(add.commit());
        service.releaseSession(add);
    }
    template <typename T> T await(const core::future<T>& future)
    {
        T value{};
        EXPECT_TRUE(future.get(value, 60000));
        return value;
    }

    core::mfcall_scheduler scheduler{"ResourceMonitorScheduler"};
    std::shared_ptr<ResourceServiceProxy> resources = std::make_shared<ResourceServiceProxy>(&service);
    ResourceMonitorProxyProvider provider;
    ResourceMonitor monitor{&provider};
    ResourceMonitorProxy proxy{&scheduler, &monitor};
    const ResourceType allRacks{4, 4, 0};
};

TEST_F(MonitorTest, ChecksBeforeTheStartStepAnswerNotOk)
{
    proxy.addObserver(eObserverTypeCycle);
    const auto list = await(proxy.getExpiredResources(allRacks));
    EXPECT_FALSE(list._ok);
    EXPECT_TRUE(list._resources.empty());
    EXPECT_FALSE(await(proxy.checkIfResourceExpired("lamp", allRacks))._ok);
    EXPECT_FALSE(await(proxy.checkIfResourceKeysReminded({}))._ok);
}

TEST_F(MonitorTest, ObserversReportInAttachOrderAndTheLastOneDecidesSingleChecks)
{
    ASSERT_TRUE(await(proxy.systemStartInProgress()));
    auto none = await(proxy.getExpiredResources(allRacks));
    EXPECT_TRUE(none._ok);
    EXPECT_TRUE(none._resources.empty());

    proxy.addObserver(eObserverTypeCycle);
    proxy.addObserver(eObserverTypeDate);
    proxy.addObserver(static_cast<EObserverType>(5)); // ignored
    const auto expired = await(proxy.getExpiredResources(allRacks));
    ASSERT_TRUE(expired._ok);
    EXPECT_EQ(namesOf(expired._resources), (std::vector<std::string>{"A/lamp", "B/filter"}));
    const auto reminded = await(proxy.getRemindedResources(allRacks));
    EXPECT_EQ(namesOf(reminded._resources), (std::vector<std::string>{"A/lamp"}));

    // Date observer last: its verdict stands ("lamp" has no date entry).
    const auto lamp = await(proxy.checkIfResourceExpired("lamp", allRacks));
    EXPECT_TRUE(lamp._ok);
    EXPECT_FALSE(lamp._expired);
    const auto filter = await(proxy.checkIfResourceExpired("filter", allRacks));
    EXPECT_TRUE(filter._expired);
    EXPECT_TRUE(await(proxy.checkIfResourceReminded("filter", allRacks))._ok);

    const auto byKeys =
        await(proxy.checkIfResourceKeysExpired({ResourceKey(allRacks, "B"), ResourceKey(allRacks, "Z")}));
    EXPECT_TRUE(byKeys._ok);
    EXPECT_EQ(namesOf(byKeys._resources), (std::vector<std::string>{"B/filter"}));
    EXPECT_TRUE(await(proxy.checkIfResourceKeysExpired({}))._resources.empty());
}

TEST_F(MonitorTest, KeyNamesReachAttachedObserversAndLaterOnes)
{
    ASSERT_TRUE(await(proxy.systemStartInProgress()));
    proxy.addObserver(eObserverTypeDate);
    ResourceMonitorKeys keys;
    proxy.getMetaDataKeys(keys);
    EXPECT_EQ(keys.maxCycles, "max_cycles_");
    keys.maxCycles = "reminder_cycles_"; // the cycle limit now read from the reminder count
    bool ok = false;
    proxy.setMetaDataKeys(keys, ok);
    EXPECT_TRUE(ok);
    proxy.addObserver(eObserverTypeCycle);
    proxy.addObserver(eObserverTypeCycle); // twice: listed twice
    const auto expired = await(proxy.getExpiredResources(allRacks));
    EXPECT_EQ(namesOf(expired._resources), (std::vector<std::string>{"B/filter", "A/lamp", "A/lamp"}));

    // Cycle observer last: the reminded check's ok is its return value.
    EXPECT_FALSE(await(proxy.checkIfResourceReminded("filter", allRacks))._ok);
    EXPECT_TRUE(await(proxy.checkIfResourceReminded("lamp", allRacks))._ok);
}

TEST(MonitorProvider, HoldsAndReleasesItsProxies)
{
    ResourceMonitorProxyProvider provider;
    EXPECT_EQ(provider.getResourceServiceProxy(), nullptr);
    ResourceService service;
    provider.setResourceServiceProxy(std::make_shared<ResourceServiceProxy>(&service));
    EXPECT_NE(provider.getResourceServiceProxy(), nullptr);
    provider.releaseProxies();
    EXPECT_EQ(provider.getResourceServiceProxy(), nullptr);
}
