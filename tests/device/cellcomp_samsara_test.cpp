// Lid and job arbitration: its state table, driven step by step.
#include "job/JobSamsara.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Event
{
    std::string what; // "site", "open", "closed", "start", "ignore"
    int site;
    bool answer;
    int state;
    unsigned mask;
};

void play(const std::vector<Event>& events)
{
    JobSamsara& a = JobSamsara::instance();
    a.resetForTesting();
    int n = 0;
    for (const Event& e : events) {
        bool answer = true;
        if (e.what == "site")
            answer = a.Adventure(e.site);
        else if (e.what == "entry")
            answer = jobSamsaraAdventure(e.site);
        else if (e.what == "open")
            answer = a.LidHWJumpingPermitted(true);
        else if (e.what == "closed")
            answer = a.LidHWJumpingPermitted(false);
        else if (e.what == "start")
            a.LidJobStart(false);
        else if (e.what == "ignore")
            a.LidJobIgnore();
        EXPECT_EQ(answer, e.answer) << "event " << n << " " << e.what << " " << e.site;
        EXPECT_EQ(a.state(), e.state) << "event " << n;
        EXPECT_EQ(a.waitingMask(), e.mask) << "event " << n;
        ++n;
    }
    a.resetForTesting();
}

} // namespace

TEST(CellArbitration, UsualRunWithBothPartiesReporting)
{
    play({
        {"start", 0, true, 1, 0},
        {"site", 19, true, 2, 0},  // photometric routine announces its measurement
        {"closed", 0, true, 2, 0}, // a closing lid changes nothing
        {"open", 0, true, 3, 3},   // lid opened during the measurement
        {"open", 0, false, 3, 3},  // further lid changes are refused
        {"closed", 0, false, 3, 3},
        {"site", 21, false, 3, 3}, // so are measuring announcements
        {"site", 18, false, 3, 3}, // and execute hooks
        {"site", 1, true, 3, 2},   // the delegate reports
        {"entry", 2, true, 4, 0},  // the device component reports: every party has
        {"site", 23, true, 2, 0},  // a new measurement
        {"site", 23, false, 2, 0}, // announced twice: refused
        {"site", 24, true, 1, 0},  // an execute hook
        {"site", 17, true, 2, 0},
        {"ignore", 0, true, 0, 0},
    });
}

TEST(CellArbitration, CellPartiesNeverRefusedAndSiteThreeReportsBoth)
{
    play({
        {"site", 1, true, 0, 0}, // outside state 3: nothing changes
        {"site", 2, true, 0, 0},
        {"site", 3, true, 0, 0},
        {"open", 0, true, 0, 0}, // lid open while idle: passed on, nothing changes
        {"site", 20, true, 1, 0},
        {"open", 0, true, 1, 0}, // no measurement under way
        {"site", 17, true, 2, 0},
        {"open", 0, true, 3, 3},
        {"site", 3, true, 4, 0}, // both bits at once
        {"open", 0, true, 3, 3}, // opening again after everyone reported
        {"site", 2, true, 3, 1},
        {"ignore", 0, true, 0, 0}, // switching detection off ends the waiting
        {"site", 22, true, 1, 0},
    });
}
