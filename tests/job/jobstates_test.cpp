// The job state machine: every state against every signal, checked against a
// table written out separately from the transition list of the code.
#include "job/JobState.h"
#include "job/component/JobListEntry.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace job;

namespace {

// Rows: states 0 to 17. Columns: signals 0 to 20. "." refused, "=" accepted
// without a change, a number: the next state.
const char* const kTable[18] = {
    /*  0 Unknown          */ ".  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .",
    /*  1 Created          */ ".  2  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .",
    /*  2 Queued           */ ".  .  3  .  .  .  .  .  .  .  .  15 .  .  .  .  .  .  =  .  .",
    /*  3 StartPending     */ ".  .  .  6  .  .  .  .  .  .  .  14 15 .  16 5  4  .  .  .  .",
    /*  4 WaitingForLocked */ ".  .  .  6  .  .  8  8  8  .  .  14 15 .  16 5  =  .  .  .  .",
    /*  5 Blocked          */ ".  .  .  6  .  .  8  8  8  .  .  14 15 .  16 .  4  .  .  .  .",
    /*  6 Started          */ ".  .  .  =  9  .  .  8  8  .  .  14 15 .  16 5  4  .  =  7  13",
    /*  7 Hold             */ ".  .  .  6  9  .  .  8  8  .  .  14 15 .  .  .  .  .  .  =  13",
    /*  8 Interrupted      */ ".  .  .  .  .  .  =  =  =  .  .  14 15 .  .  .  .  .  6  .  .",
    /*  9 SuspendPending   */ ".  .  .  .  .  10 .  8  8  .  .  14 15 .  .  .  .  .  .  .  .",
    /* 10 Suspended        */ ".  .  .  .  .  .  .  8  8  11 .  14 15 .  .  .  .  .  .  .  .",
    /* 11 ResumePending    */ ".  .  .  .  .  .  .  8  8  .  6  14 15 .  .  .  .  .  .  .  .",
    /* 12 Resumed          */ ".  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .",
    /* 13 WaitForFinished  */ ".  .  .  .  .  .  =  .  =  .  .  14 15 .  .  .  .  .  =  .  =",
    /* 14 TerminatePending */ ".  .  .  .  .  .  .  .  .  .  .  .  15 .  .  .  .  .  .  .  .",
    /* 15 Terminated       */ ".  .  .  .  .  .  .  .  .  .  .  .  .  17 .  .  .  .  .  .  .",
    /* 16 Aborted          */ ".  .  .  .  .  .  .  .  .  .  .  .  15 .  .  .  .  .  .  .  .",
    /* 17 Removed          */ ".  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .",
};

std::vector<std::string> cells(const char* row)
{
    std::istringstream in(row);
    std::vector<std::string> out;
    for (std::string cell; in >> cell;)
        out.push_back(cell);
    return out;
}

} // namespace

TEST(JobStates, EveryStateAgainstEverySignal)
{
    for (std::uint32_t state = 0; state < 18; ++state) {
        const std::vector<std::string> row = cells(kTable[state]);
        ASSERT_EQ(row.size(), 21u) << "row " << state;
        for (std::uint32_t signal = 0; signal < 21; ++signal) {
            SCOPED_TRACE(std::string(jobStateName(state)) + " / " + jobSignalName(signal));
            EJobState next = eJobStateUnknown;
            const bool accepted = job::component::nextJobState(static_cast<EJobState>(state),
                                                               static_cast<EJobSignal>(signal), next);
            const std::string& cell = row[signal];
            if (cell == ".") {
                EXPECT_FALSE(accepted);
                EXPECT_EQ(next, state);
            } else {
                EXPECT_TRUE(accepted);
                EXPECT_EQ(next, cell == "=" ? state : static_cast<std::uint32_t>(std::stoul(cell)));
            }
        }
        // Values outside the enumeration are refused everywhere.
        for (const std::uint32_t signal : {21u, 0xFFFFFFFFu}) {
            EJobState next = eJobStateUnknown;
            EXPECT_FALSE(job::component::nextJobState(static_cast<EJobState>(state),
                                                      static_cast<EJobSignal>(signal), next));
        }
    }
}

TEST(JobStates, NamesAreTheEnumeratorTexts)
{
    EXPECT_STREQ(jobSignalName(eJobSignalSuspend), "eJobSignalSuspend");
    EXPECT_STREQ(jobSignalName(eJobSignalWaitForFinishedConfirmation),
                 "eJobSignalWaitForFinishedConfirmation");
    EXPECT_STREQ(jobStateName(eJobStateStarted), "eJobStateStarted");
    EXPECT_STREQ(jobStateName(eJobStateRemoved), "eJobStateRemoved");
    EXPECT_STREQ(jobStateName(18), "?");
    EXPECT_STREQ(jobSignalName(21), "?");
}
