// MethodHelper's result-history pruning from a running job's context.

#include "job/JobServiceProxies.h"
#include "methods/helper/MethodHelper.h"
#include "support/job_run_rig.h"

#include <gtest/gtest.h>

using jobtest::HistoryStore;

TEST(MethodHelperHistory, PrunesTheStoredRacksOnlyForAJobWithItsOwnRack)
{
    HistoryStore history;
    history.add("failed", 1, HistoryStore::minute(0), 3); // a stored status other than 0 never stays
    history.addSeries("N", 1, 101);                       // one more normal result than is kept
    job::JobServiceProxies proxies;
    proxies.setResourceServiceProxy(history.resources);
    job::JobExecutionContext ctx;
    ctx.setServiceProxies(&proxies);

    EXPECT_FALSE(MethodHelper::deleteRedundancyHistory(ctx));
    EXPECT_EQ(history.names().size(), 102u);

    result::ResultRack own;
    ctx.addResultRack(&own, std::string());
    // A pass ends with the unwanted result; the next one trims.
    EXPECT_TRUE(MethodHelper::deleteRedundancyHistory(ctx));
    std::set<std::string> kept = history.names();
    EXPECT_EQ(kept.size(), 101u);
    EXPECT_EQ(kept.count("failed"), 0u);
    EXPECT_TRUE(MethodHelper::deleteRedundancyHistory(ctx));
    kept = history.names();
    EXPECT_EQ(kept.size(), 100u);
    EXPECT_EQ(kept.count("N0"), 0u) << "the oldest normal result goes";
    EXPECT_EQ(kept.count("N100"), 1u);
}
