// The EEPROM helpers of the method steps and the screens over the real
// EEPROM component: identity record, initial date, service history and the
// upgrade marker, and what a refused lease answers.

#include "support/eeprom_rig.h"

#include "context/shared/ContextHelper.h"
#include "methods/helper/MethodHelper.h"
#include "setup/SystemInfo.h"
#include "support/logcapture.h"
#include "support/scheduler_hold.h"

using device::component::EepromData;
using periphtest::EepromRig;

namespace {

template <typename T> T answerOf(const core::future<T>& f)
{
    T v{};
    EXPECT_TRUE(f.get(v, 20000));
    return v;
}

core::datetime at(std::time_t seconds)
{
    return core::datetime(&seconds);
}

} // namespace

TEST_F(EepromRig, IdentityRecordRoundTripsThroughTheHelpers)
{
    EepromData data;
    data.mainBoardId = "untouched";
    // An erased chip holds no record: the component's error is the answer.
    errorhandling::ErrInfo read = MethodHelper::getEepromData(serviceProxy, data);
    EXPECT_TRUE(read.equals(errorhandling::errEeprom, device::component::EepromDelegate::kSubNoRecord));
    EXPECT_EQ("", data.mainBoardId); // the answer's record is copied even with an error

    EepromData record;
    record.mainBoardId = "MB-7";
    record.instrumentSNR = "0123456789";
    record.instrumentType = 1;
    record.firstStart = true;
    record.instrumentVersion = "1.1.04";
    record.auxValue = 5;
    EXPECT_TRUE(MethodHelper::setEepromData(serviceProxy, record).isOK());
    EepromData back;
    EXPECT_TRUE(MethodHelper::getEepromData(serviceProxy, back).isOK());
    EXPECT_EQ(record, back);

    // A reset clears the record on the chip.
    EXPECT_TRUE(MethodHelper::resetEepromData(serviceProxy).isOK());
    EepromData cleared;
    MethodHelper::getEepromData(serviceProxy, cleared);
    EXPECT_NE(record, cleared);
}

TEST_F(EepromRig, InitialDateAndServiceHistoryAreReadThroughTheHelpers)
{
    core::datetime date = at(1000);
    std::list<setup::ServiceHistoryItem> history{{"kept", at(1)}};
    // Erased chip: nothing valid stored, outputs untouched.
    EXPECT_FALSE(MethodHelper::getInitialDateEepromData(serviceProxy, date));
    EXPECT_EQ(1000, date.seconds());
    EXPECT_FALSE(MethodHelper::getServiceHistoryEepromData(serviceProxy, history));
    ASSERT_EQ(1u, history.size());

    {
        device::component::DeviceLease<resource::EEPROMProxy_ExecuteSession> lease(serviceProxy.get(),
                                                                                   "RES_EEPROM");
        ASSERT_TRUE(lease.isActive());
        EXPECT_TRUE(answerOf(lease.proxy()->writeInitialDate(at(1700000000))));
        EXPECT_TRUE(answerOf(lease.proxy()->writeServiceHistory(
            {{"service A", at(1600000000)}, {"service B", at(1650000000)}})));
    }
    EXPECT_TRUE(MethodHelper::getInitialDateEepromData(serviceProxy, date));
    EXPECT_EQ(1700000000, date.seconds());
    EXPECT_TRUE(MethodHelper::getServiceHistoryEepromData(serviceProxy, history));
    ASSERT_EQ(2u, history.size()); // replaced, not appended
    EXPECT_EQ("service A", history.front().text);
    EXPECT_EQ(1600000000, history.front().date.seconds());
    EXPECT_EQ("service B", history.back().text);
    EXPECT_EQ(1650000000, history.back().date.seconds());
}

TEST_F(EepromRig, UpgradeMarkerIsWrittenReadAndReset)
{
    std::uint32_t type = 9;
    // An erased chip (0xFF bytes) fails the marker's check; the type stays.
    EXPECT_FALSE(ContextHelper::getUpgradeDateEepromData(serviceProxy, type));
    EXPECT_EQ(9u, type);

    struct Case
    {
        std::uint32_t written;
        std::uint32_t read;
    };
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{7, 0}, Case{0, 0}, Case{0x102, 0}}) {
        SCOPED_TRACE(c.written);
        EXPECT_TRUE(ContextHelper::setUpgradeDateEepromData(serviceProxy, c.written));
        type = 9;
        EXPECT_TRUE(ContextHelper::getUpgradeDateEepromData(serviceProxy, type));
        EXPECT_EQ(c.read, type);
    }
    EXPECT_TRUE(ContextHelper::setUpgradeDateEepromData(serviceProxy, 1));
    EXPECT_TRUE(ContextHelper::resetUpgradeDateEepromData(serviceProxy));
    EXPECT_EQ(std::string(3, '\0'), chipBytes(768, 3));
    type = 9;
    EXPECT_TRUE(ContextHelper::getUpgradeDateEepromData(serviceProxy, type));
    EXPECT_EQ(0u, type);
}

TEST_F(EepromRig, AMarkerWriteThatDoesNotAnswerInTimeIsFalse)
{
    // The EEPROM's queue does not move: write and reset give up after their bound.
    std::promise<void> release;
    ASSERT_TRUE(scheduler("PeripheralUcProxyScheduler")
                    ->post(new testsupport::HoldingRequest(release.get_future().share())));
    const std::string log = testsupport::stdoutLogOf(
        core::log::log_channel_ALWAYS(),
        [&] {
            EXPECT_FALSE(ContextHelper::setUpgradeDateEepromData(serviceProxy, 2));
            EXPECT_FALSE(ContextHelper::resetUpgradeDateEepromData(serviceProxy));
        },
        core::log::kLevelErrorOrAny);
    release.set_value();
    EXPECT_EQ(2u, testsupport::countOf(log, "write upgrade date failed!")) << log;
}

TEST_F(EepromRig, ARefusedLeaseLeavesTheEepromAndTheOutputsAlone)
{
    // Another owner holds the EEPROM.
    resource::EEPROMProxy_ExecuteSession held("RES_EEPROM");
    held.setOwner("OtherOwner");
    serviceProxy->requestSession(held);
    ASSERT_TRUE(held.isActive());
    const std::string chipBefore = testsupport::readFile(eepromPath());

    EepromData data;
    data.mainBoardId = "untouched";
    core::datetime date = at(1000);
    std::list<setup::ServiceHistoryItem> history{{"kept", at(1)}};
    std::uint32_t type = 9;
    MethodHelper::EdidBlock edid;
    edid.fill(0x5A);
    const std::string log = testsupport::stdoutLogOf(
        core::log::log_channel_ALWAYS(),
        [&] {
            EXPECT_TRUE(
                MethodHelper::getEepromData(serviceProxy, data).equals(errorhandling::errEeprom, 563));
            EXPECT_TRUE(MethodHelper::setEepromData(serviceProxy, data).equals(errorhandling::errEeprom, 84));
            EXPECT_TRUE(MethodHelper::resetEepromData(serviceProxy).equals(errorhandling::errEeprom, 535));
            EXPECT_TRUE(
                MethodHelper::getEdidEepromData(serviceProxy, edid).equals(errorhandling::errEeprom, 9));
            EXPECT_TRUE(
                MethodHelper::setEdidEepromData(serviceProxy, edid).equals(errorhandling::errEeprom, 10));
            EXPECT_FALSE(MethodHelper::getInitialDateEepromData(serviceProxy, date));
            EXPECT_FALSE(MethodHelper::setInitialDateEepromData(serviceProxy, at(2000)));
            EXPECT_FALSE(MethodHelper::resetInitialDateEepromData(serviceProxy));
            EXPECT_FALSE(MethodHelper::getServiceHistoryEepromData(serviceProxy, history));
            EXPECT_FALSE(MethodHelper::setServiceHistoryEepromData(serviceProxy, history));
            EXPECT_FALSE(MethodHelper::resetServiceHistoryEepromData(serviceProxy));
            EXPECT_FALSE(ContextHelper::getUpgradeDateEepromData(serviceProxy, type));
            EXPECT_FALSE(ContextHelper::setUpgradeDateEepromData(serviceProxy, 1));
            EXPECT_FALSE(ContextHelper::resetUpgradeDateEepromData(serviceProxy));
        },
        core::log::kLevelErrorOrAny);
    serviceProxy->releaseSession(held);

    EXPECT_EQ("untouched", data.mainBoardId);
    EXPECT_EQ(1000, date.seconds());
    ASSERT_EQ(1u, history.size());
    EXPECT_EQ(9u, type);
    EXPECT_EQ(std::string(256, 0x5A), std::string(edid.begin(), edid.end()));
    EXPECT_EQ(chipBefore, testsupport::readFile(eepromPath()));
    for (const char* line :
         {"MethodHelper::getEepromData eErrorCodeE018_EepromError 564",
          "MethodHelper::setEepromData error: eErrorCodeE018_EepromError, 284",
          "MethodHelper::resetEepromData eErrorCodeE018_EepromError 535",
          "MethodHelper::getInitialDateEepromData(717)eepromExecSession is not Active!",
          "MethodHelper::setInitialDateEepromData(738)eepromExecSession is not Active!",
          "MethodHelper::resetInitialDateEepromData(756)eepromExecSession is not Active!",
          "MethodHelper::getServiceHistoryEepromData(660)eepromExecSession is not Active!",
          "MethodHelper::setServiceHistoryEepromData(678)eepromExecSession is not Active!",
          "MethodHelper::resetServiceHistoryEepromData(697)eepromExecSession is not Active!",
          "ContextHelper::getUpgradeDateEepromData(", "ContextHelper::setUpgradeDateEepromData(",
          "ContextHelper::resetUpgradeDateEepromData("})
        EXPECT_NE(std::string::npos, log.find(line)) << line << "\n" << log;
    std::size_t notActive = 0;
    for (std::size_t p = log.find("eepromExecSession is not Active!"); p != std::string::npos;
         p = log.find("eepromExecSession is not Active!", p + 1))
        ++notActive;
    EXPECT_EQ(9u, notActive) << log;
}
