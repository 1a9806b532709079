// The home screen's start-up checks on their own: the software downgrade
// read from "config.ini", the optical unit's firmware version and the texts
// of the start problems.

#include "context/home/HomeContext.h"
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

// What the popup of a start problem says: what failed, then the details, one
// a line, each cut to a length the popup can show.
TEST(HomeChecks, StartProblemTexts)
{
    const std::string longDetail(400, 'x');
    const struct
    {
        std::string p1, p2, p3;
        QString text;
    } cases[] = {
        {"*** in database main ***\nPage 3: never used", "store /d/service.sqlite is damaged", "",
         "store /d/service.sqlite is damaged\n*** in database main ***\nPage 3: never used"},
        {"/media/data/", "data root cannot be written, nothing will be saved", "",
         "data root cannot be written, nothing will be saved\n/media/data/"},
        {"", "", "only the third", "only the third"},
        {longDetail, "what", "", "what\n" + QString(157, 'x') + "..."},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        errorhandling::ErrInfo problem;
        problem.SetErrInfo(errorhandling::errFile, 290, c.p1, c.p2, c.p3);
        EXPECT_EQ(context::HomeContext::startProblemText(problem), c.text) << c.p2;
    }
}
