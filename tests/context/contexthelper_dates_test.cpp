// Stored date-time texts in the user's formats, read from the general
// settings of a real store on every call.

#include "context/shared/ContextHelper.h"
#include "resource/resourcefixture.h"

#include <gtest/gtest.h>

namespace {

class ContextHelperDates : public ResourceFixture
{
protected:
    void SetUp() override
    {
        ResourceFixture::SetUp();
        ASSERT_TRUE(addDefault<resource::GeneralSettingsRecord_AddSession>());
    }

    void setFormats(int dateFormat, int timeFormat)
    {
        resource::GeneralSettingsRecord_EditSession edit("GeneralSettings");
        service.requestSession(edit);
        ASSERT_TRUE(edit.isActive());
        edit.getRecord().m_dateFormat = static_cast<EDateFormat>(dateFormat);
        edit.getRecord().m_timeFormat = static_cast<ETimeFormat>(timeFormat);
        ASSERT_TRUE(edit.commit());
        service.releaseSession(edit);
    }

    ContextHelper::ResourceServiceProxyPtr proxy =
        std::make_shared<resource::component::ResourceServiceProxy>(&service);
};

QString q(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

TEST_F(ContextHelperDates, FormatsFollowTheStoredSettings)
{
    const struct
    {
        int dateFormat;
        int timeFormat;
        const char* input;
        const char* full;
        const char* shortForm;
        const char* date;
    } cases[] = {
        {0, 0, "2023-01-09 14:05:00", "09/01/2023 14:05:00", "09/01/2023 14:05", "09/01/2023"},
        {1, 1, "2023-01-09 14:05:00", "01/09/2023 02:05:00 pm", "01/09/2023 02:05 pm", "01/09/2023"},
        {1, 1, "2023-01-09 00:30:00", "01/09/2023 12:30:00 am", "01/09/2023 12:30 am", "01/09/2023"},
        {1, 1, "2023-01-09 12:30:00", "01/09/2023 12:30:00 pm", "01/09/2023 12:30 pm", "01/09/2023"},
        {2, 0, "2023-01-09 14:05:00", "2023/01/09 14:05:00", "2023/01/09 14:05", "2023/01/09"},
        {5, 0, "2023-01-09 14:05:00", "09/01/2023 14:05:00", "09/01/2023 14:05", "09/01/2023"},
        {0, 7, "2023-01-09 14:05:00", "09/01/2023 14:05:00", "09/01/2023 14:05:00", "09/01/2023"},
        // Milliseconds of a 23-character text are dropped.
        {0, 0, "2023-01-09 14:05:00.123", "09/01/2023 14:05:00", "09/01/2023 14:05", "09/01/2023"},
    };
    for (const auto& c : cases) {
        setFormats(c.dateFormat, c.timeFormat);
        EXPECT_EQ(ContextHelper::formatDateTimeText(q(c.input), proxy), q(c.full)) << c.dateFormat << c.input;
        EXPECT_EQ(ContextHelper::readGeneralSettings(q(c.input), proxy), q(c.full));
        EXPECT_EQ(ContextHelper::formatDateTimeTextShort(q(c.input), proxy), q(c.shortForm)) << c.dateFormat;
        EXPECT_EQ(ContextHelper::formatDateText(q(c.input), proxy), q(c.date)) << c.dateFormat;
    }
}

TEST_F(ContextHelperDates, ShortOrMalformedTextsGiveNoDateTime)
{
    setFormats(0, 0);
    for (const char* bad : {"2023-01-09 14:05:0", "", "2023-13-45 99:99:99", "abcd-ef-gh ij:kl:mn"}) {
        EXPECT_TRUE(ContextHelper::formatDateTimeText(q(bad), proxy).isEmpty()) << bad;
        EXPECT_TRUE(ContextHelper::formatDateTimeTextShort(q(bad), proxy).isEmpty()) << bad;
    }
    // The date alone has no length check.
    EXPECT_EQ(ContextHelper::formatDateText(q("2023-01-09 14:05:0"), proxy), q("09/01/2023"));
}

TEST_F(ContextHelperDates, DateOrderOfYearFirstTexts)
{
    const struct
    {
        int dateFormat;
        const char* reordered;
    } cases[] = {{0, "09/01/2023"}, {1, "01/09/2023"}, {2, "2023/01/09"}, {5, ""}};
    for (const auto& c : cases) {
        setFormats(c.dateFormat, 0);
        EXPECT_EQ(ContextHelper::reorderDateText(q("2023/01/09"), proxy), q(c.reordered)) << c.dateFormat;
    }
    setFormats(1, 0);
    EXPECT_EQ(ContextHelper::reorderDateText(q("2023/01"), proxy), QString());
    EXPECT_EQ(ContextHelper::reorderDateText(q("2023//09"), proxy), q("/09/2023"));
}

TEST_F(ContextHelperDates, UnreadableSettings)
{
    resource::GeneralSettingsRecord_DelSession removed("GeneralSettings");
    service.requestSession(removed);
    ASSERT_TRUE(removed.isActive() && removed.commit());
    service.releaseSession(removed);

    GeneralSettingsRecord record;
    record.m_dateFormat = eDateFormatid_DateFormat_YearFirst;
    EXPECT_FALSE(ContextHelper::readGeneralSettings(proxy, record));
    EXPECT_EQ(record.m_dateFormat, eDateFormatid_DateFormat_YearFirst) << "left unchanged";
    EXPECT_TRUE(ContextHelper::formatDateTimeText(q("2023-01-09 14:05:00"), proxy).isEmpty());
    EXPECT_TRUE(ContextHelper::formatDateTimeTextShort(q("2023-01-09 14:05:00"), proxy).isEmpty());
    EXPECT_TRUE(ContextHelper::reorderDateText(q("2023/01/09"), proxy).isEmpty());
    EXPECT_EQ(ContextHelper::formatDateText(q("2023-01-09 14:05:00"), proxy), q("09/01/2023"));
    EXPECT_TRUE(ContextHelper::formatDateTimeText(q("2023-01-09 14:05:00"), nullptr).isEmpty());
}
