// The home screen's start-up checks on their own: the software downgrade
// read from "config.ini" and the optical unit's firmware version.

#include "context/HomeContext.h"
#include "support/testsupport.h"

#include <QFileInfo>

#include <gtest/gtest.h>

TEST(HomeChecks, DowngradeByThePreviousVersionAndTheFileGoesEveryTime)
{
    testsupport::TempDir dir;
    const std::string root = dir.file("");
    const struct
    {
        const char* previous; // null: no file
        int result;
    } cases[] = {{"1.2.0", 0},  {"1.1.10", 0}, {"2.0", 1},   {"1.1.03", 1},  {"1.1.04", 1},  {"1.1.x", 1},
                 {"1..1.5", 0}, {"", 1},       {nullptr, 1}, {"0.9.9.9", 1}, {"1.1.05.1", 0}};
    for (const auto& c : cases) {
        if (c.previous != nullptr) {
            ASSERT_TRUE(testsupport::writeFile(
                root + "config.ini", std::string("[Version]\nPreInstrumentFW=") + c.previous + "\n"));
        }
        EXPECT_EQ(context::HomeContext::checkVersionDowngrade(root, "1.1.04"), c.result)
            << (c.previous ? c.previous : "no file");
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(root + "config.ini")));
    }
}

TEST(HomeChecks, OpticalUnitFirmwareByItsMiddleNumber)
{
    const struct
    {
        const char* version;
        int result;
    } cases[] = {{"2.1.5", 0}, {"1.2.0", 2}, {"2.0.9", 1}, {"2.1", 1}, {"", 1}, {"2.x.1", 1}, {"3..1.7", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(context::HomeContext::checkOpticalUnitCompatibility(c.version), c.result) << c.version;
}
