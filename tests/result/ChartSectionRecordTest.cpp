#include <gtest/gtest.h>

#include <algorithm>

#include "core/bytebuffer.h"
#include "result/ChartSectionRecord.h"
#include "result/ResultEnums.h"
#include "support/recordchecks.h"

using testsupport::exactBuffer;

namespace {

std::vector<unsigned char> blobOf(const std::vector<ChartSectionRecord>& sections)
{
    core::bytebuffer buffer;
    EXPECT_TRUE(core::serialize(sections, buffer));
    return std::vector<unsigned char>(buffer.data(), buffer.data() + buffer.size());
}

} // namespace

TEST(ChartSectionRecord, BlobsOfDefaultAndTableSections)
{
    core::bytebuffer buffer;
    ASSERT_TRUE(core::serialize(ChartSectionRecord(), buffer));
    std::vector<unsigned char> expected;
    for (int i = 0; i < 5; ++i)
        expected.insert(expected.end(), {1, 0, 0, 0, 0});
    EXPECT_EQ(std::vector<unsigned char>(buffer.data(), buffer.data() + buffer.size()), expected);

    const ChartSectionRecord spectrum = result::makeChartSection(0);
    EXPECT_EQ(spectrum.chart_src, "chart-wavelengthaccuracy-spectrum.svg");
    EXPECT_EQ(spectrum.chart_caption, "Wavelength Accuracy Spectrum");
    core::bytebuffer one;
    core::serialize(spectrum, one);
    EXPECT_EQ(std::vector<unsigned char>(one.data(), one.data() + 4),
              (std::vector<unsigned char>{0x26, 0, 0, 0}));
    const unsigned char svg[] = {4, 0, 0, 0, 'S', 'V', 'G', 0};
    EXPECT_TRUE(std::equal(std::begin(svg), std::end(svg), one.data() + 4 + 38));
    EXPECT_TRUE(result::makeChartSection(6) == ChartSectionRecord());
}

TEST(ChartSectionRecord, SequencesReplaceTheVectorAndStopAtTheFirstShortElement)
{
    EXPECT_EQ(blobOf({}), (std::vector<unsigned char>{0, 0, 0, 0}));
    std::vector<ChartSectionRecord> sections(3);
    core::bytebuffer empty = exactBuffer({0, 0, 0, 0});
    EXPECT_TRUE(core::deserialize(sections, empty));
    EXPECT_TRUE(sections.empty());

    auto bytes = blobOf({result::makeChartSection(4)});
    bytes[0] = 2; // announces two, holds one
    core::bytebuffer announced = exactBuffer(bytes);
    EXPECT_FALSE(core::deserialize(sections, announced));
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_TRUE(sections[0] == result::makeChartSection(4));
    EXPECT_TRUE(sections[1] == ChartSectionRecord());
}

TEST(ChartSectionRecord, EqualityIsByteExact)
{
    ChartSectionRecord a = result::makeChartSection(3);
    ChartSectionRecord b = a;
    EXPECT_TRUE(a == b);
    b.chart_caption += " ";
    EXPECT_FALSE(a == b);
    b = a;
    a.chart_caption = "changed";
    EXPECT_EQ(b.chart_caption, "Photometric Noise");
    EXPECT_EQ(b.getType().record, &b);
}

TEST(ResultEnums, ExportNamesEndWithTheirMaxMarks)
{
    const auto& unit = coreex::EnumTraits<ECommonUnit>::names();
    EXPECT_STREQ(unit.typeName, "ECommonUnit");
    EXPECT_STREQ(unit.nameOf(5), "eCommonUnit_Max");
    EXPECT_EQ(unit.nameOf(6), nullptr);
    EXPECT_EQ(unit.nameOf(-1), nullptr);
    const auto& status = coreex::EnumTraits<EStatus>::names();
    EXPECT_STREQ(status.nameOf(3), "eStatus_Max");
    EXPECT_EQ(status.nameOf(4), nullptr);
}
