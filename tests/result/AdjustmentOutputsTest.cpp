// The adjustment output records as the report step makes them up.

#include <gtest/gtest.h>

#include "result/AdjustmentOutputs.h"

TEST(AdjustmentOutputs, BaselinePointsPairWavelengthsWithTheirValues)
{
    const auto output = result::makeSystembaselineOutput(1, {"340", "400", "900"}, {"0.0012", "-0.0003"});
    EXPECT_EQ(output.method_id, "VORTLAKAdjBL");
    EXPECT_EQ(output.main_results.overall_status, eStatus_Passed);
    ASSERT_EQ(output.main_results.output_list.size(), 3u);
    EXPECT_EQ(output.main_results.output_list[1].wavelength, "400");
    EXPECT_EQ(output.main_results.output_list[1].systembaseline, "-0.0003");
    EXPECT_EQ(output.main_results.output_list[2].systembaseline, "");
    EXPECT_EQ(result::makeSystembaselineOutput(0, {}, {}).main_results.overall_status, eStatus_Failed);
}

TEST(AdjustmentOutputs, DarkCurrentValuesAreTheNonEmptyParts)
{
    const auto output = result::makeDarkcurrentOutput(0, ",12,,-3,4.5,");
    EXPECT_EQ(output.method_id, "VORTLAKAdjDC");
    EXPECT_EQ(output.main_results.overall_status, eStatus_Failed);
    EXPECT_EQ(output.main_results.darkcurrent_values, std::vector<std::string>({"12", "-3", "4.5"}));
    EXPECT_TRUE(result::makeDarkcurrentOutput(2, "").main_results.darkcurrent_values.empty());
    EXPECT_EQ(result::makeDarkcurrentOutput(2, "7").main_results.darkcurrent_values,
              std::vector<std::string>({"7"}));
}
