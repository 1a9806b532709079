#include "errorhandling/ErrInfo.h"

#include "core/log.h"

#include <gtest/gtest.h>

using errorhandling::ErrInfo;

namespace {

std::string bracketed(const char* key)
{
    return std::string("[") + key + "]";
}

struct TranslatorScope
{
    explicit TranslatorScope(errorhandling::TranslateFunction fn) { errorhandling::setTranslateFunction(fn); }
    ~TranslatorScope() { errorhandling::setTranslateFunction(nullptr); }
};

} // namespace

TEST(ErrInfo, NewRecordHoldsNoError)
{
    ErrInfo e;
    EXPECT_TRUE(e.isOK());
    EXPECT_FALSE(e.isError());
    EXPECT_EQ(e.getErrorType(), errorhandling::eErrorType_OK);
    EXPECT_EQ(e.getErrorTypeName(), "eErrorType_OK");
    EXPECT_EQ(e.getGroupText(), "");
    EXPECT_EQ(e.getPopupClass(), 0u);
}

TEST(ErrInfo, GroupTableGivesTypeAndPopupClass)
{
    struct Case
    {
        uint32_t group;
        errorhandling::EErrorType type;
        uint32_t popup;
    };
    const Case cases[] = {
        {0, errorhandling::eErrorType_OK, 0},
        {1, errorhandling::eErrorType_INTERNAL_SW_ERROR, 0},
        {7, errorhandling::eErrorType_HARDWARE, 2},
        {12, errorhandling::eErrorType_HARDWARE, 0},
        {14, errorhandling::eErrorType_INTERNAL_SW_ERROR, 2},
        {19, errorhandling::eErrorType_USER_ABORT, 0},
        {39, errorhandling::eErrorType_WARNING, 1},
        {40, errorhandling::eErrorType_WARNING, 0},
        {41, errorhandling::eErrorType_WARNING, 2},
        {53, errorhandling::eErrorType_HARDWARE, 1},
        // Groups without a row are internal software errors the user is shown.
        {54, errorhandling::eErrorType_INTERNAL_SW_ERROR, 2},
        {0xFFFFFFFFu, errorhandling::eErrorType_INTERNAL_SW_ERROR, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(ErrInfo::getErrorType(c.group, 1), c.type);
        ErrInfo e;
        e.SetErrInfo(c.group, 1);
        EXPECT_EQ(e.getErrorType(), c.type);
        EXPECT_EQ(e.getPopupClass(), c.popup);
    }
}

// The USB stick's refusals of a report file (group 42, subs 7 to 10) are the
// user's or the stick's doing: warnings; the group's other subs keep its type.
// A record and its group and sub code asked apart get the same answer.
TEST(ErrInfo, TheSticksRefusalsAreWarnings)
{
    const struct
    {
        uint16_t sub;
        errorhandling::EErrorType type;
    } cases[] = {
        {6, errorhandling::eErrorType_INTERNAL_SW_ERROR},
        {7, errorhandling::eErrorType_WARNING},
        {10, errorhandling::eErrorType_WARNING},
        {11, errorhandling::eErrorType_INTERNAL_SW_ERROR},
    };
    for (const auto& c : cases) {
        ErrInfo e;
        e.SetErrInfo(errorhandling::errReportFileGeneration, c.sub);
        EXPECT_EQ(e.getErrorType(), c.type) << c.sub;
        EXPECT_EQ(ErrInfo::getErrorType(errorhandling::errReportFileGeneration, c.sub), c.type) << c.sub;
        EXPECT_EQ(e.getPopupClass(), ErrInfo::getPopupClass(errorhandling::errReportFileGeneration)) << c.sub;
    }
}

TEST(ErrInfo, TypeNamesAndGroupTexts)
{
    TranslatorScope scope(bracketed);
    struct Case
    {
        uint32_t group;
        const char* typeName;
        const char* groupText;
    };
    const Case cases[] = {
        {18, "Hardware error", "Hardware error"},
        {2, "[error_53_errSystem]", "[error_02_errDisplayBacklight]"},
        {53, "[error_53_errSystem]", "[vuviz_popInfo_1000_hardware_error]"},
        {1, "INTERNAL_SW_ERROR", "[error_01_errUnexpected]"},
        {19, "eErrorType_USER_ABORT", "[error_19_errUserAborted]"},
        {40, "[error_54_errwarning]", "[error_40_errSystemInfo]"},
        {60, "INTERNAL_SW_ERROR", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        ErrInfo e;
        e.SetErrInfo(c.group, 0);
        EXPECT_EQ(e.getErrorTypeName(), c.typeName);
        EXPECT_EQ(e.getGroupText(), c.groupText);
    }
}

TEST(ErrInfo, KeysStandForThemselvesWithoutTranslator)
{
    ErrInfo e;
    e.SetErrInfo(5, 0);
    EXPECT_EQ(e.getGroupText(), "error_05_errGratingPosition");
}

TEST(ErrInfo, SecondSetOverwritesAndKeepsFileLine)
{
    ErrInfo e;
    e.setFileLine("Cell.cpp", 42);
    e.SetErrInfo(3, 7, "a", "b", "c", "dbg");
    e.SetErrInfo(13, 9, "x");
    EXPECT_TRUE(e.equals(13, 9));
    EXPECT_TRUE(e.check(13, 9));
    EXPECT_FALSE(e.check(3, 7));
    EXPECT_EQ(e.getParam1(), "x");
    EXPECT_EQ(e.getParam2(), "");
    EXPECT_EQ(e.getDebugText(), "");
    EXPECT_EQ(e.getFile(), "Cell.cpp");
    EXPECT_EQ(e.getLine(), 42);

    ErrInfo copy = e;
    e.clear();
    EXPECT_TRUE(e.isOK());
    EXPECT_EQ(e.getFile(), "");
    EXPECT_TRUE(copy.equals(13, 9));
}

TEST(ErrInfo, SubstituteParams)
{
    struct Case
    {
        const char* p1;
        const char* p2;
        const char* p3;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"A", "B", "C", "%1-%1-%2", "A-A-B"},
        {"A", "B", "C", "", ""},
        {"x", "y", "z", "no params", "no params"},
        // A parameter holding "%1" is not expanded again by its own pass, but a
        // later pass still expands what an earlier one inserted.
        {"%1%2", "B", "C", "%1", "%1B"},
        {"", "%3", "C", "[%1][%2]", "[][C]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ErrInfo e;
        e.SetErrInfo(1, 0, c.p1, c.p2, c.p3);
        std::string text = c.text;
        e.substituteParams(text);
        EXPECT_EQ(text, c.expected);
    }
}

TEST(ErrInfo, TracesOnTheErrorHandlingChannel)
{
    core::log::channel& ch = core::log::log_channel_ERRORHANDLING();
    ch.addLevel(core::log::kLevelEvent);
    testing::internal::CaptureStdout();
    ErrInfo e;
    e.setFileLine("f.cpp", 3);
    e.SetErrInfo(13, 2, "p1", "", "", "dbg");
    EXPECT_TRUE(e.check(13, 2));
    e.SetErrInfo(40, 1);
    EXPECT_FALSE(e.check(40, 9));
    const std::string out = testing::internal::GetCapturedStdout();
    ch.removeLevel(core::log::kLevelEvent);

    EXPECT_NE(out.find("CErrInfo::SetErrInfo() is called with CErrInfo{Grp=13, Sub=2, %1='p1', %2='', %3='', "
                       "Dbg='dbg', Type=error_53_errSystem, File='f.cpp', Line=3}"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("CErrInfo::SetErrInfo() is called TWICE! Previous call was\n"), std::string::npos)
        << out;
    EXPECT_NE(
        out.find("CErrInfo{Grp=1, Sub=10, %1='CErrInfo::SetErrInfo() is called TWICE! Previous call was'"),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("CErrInfo::check returns false because actual{40,1} != expected{40,9}"),
              std::string::npos)
        << out;
    // The matching check wrote nothing.
    EXPECT_EQ(out.find("actual{13,2}"), std::string::npos);
}
