// Life of the simulated measuring cell process.
#include "cell_rig.h"

#include <sys/stat.h>

using celltest::CellRig;

TEST(CellSimulator, EndsWhenItsPeerHasGoneAndOnSigterm)
{
    {
        CellRig rig;
        ASSERT_TRUE(rig.adapter->openDriver());
        ASSERT_TRUE(rig.adapter->connect());
        bool noReply = true;
        EXPECT_TRUE(rig.adapter->readAckReply(noReply));
        EXPECT_FALSE(noReply);
        EXPECT_FALSE(rig.simulatorEnds(100));
        rig.adapter->closeDriver();
        EXPECT_TRUE(rig.simulatorEnds(20000));
    }
    {
        CellRig rig;
        const std::string link = rig.roots().devRoot() + "ttyCell";
        struct stat st;
        ASSERT_EQ(::lstat(link.c_str(), &st), 0);
        rig.terminateSimulator();
        EXPECT_TRUE(rig.simulatorEnds(10000));
        EXPECT_NE(::lstat(link.c_str(), &st), 0);
    }
}
