// The PC-software command set over the USB device port: a test PC on the
// pseudo-terminal "ttyGadget" sends command lines and reads the replies.

#include "pclink_rig.h"

#include "core/io/path_spec.h"
#include "core/shutdown_latch.h"
#include "importexport/FavoriteXml.h"
#include "remoteservice/PcFinialInspection.h"
#include "remoteservice/xml_handler.h"
#include "support/logcapture.h"
#include "util/NonTranslationStr.h"
#include "util/TextConversions.h"
#include "support/edition.h"

#include <functional>
#include <thread>

using pclinktest::PcLinkRig;

namespace {

const std::string kCritical =
    " EL A critical system or hardware error happened on the instrument. Please reboot the "
    "instrument and reconnet it to KovaDriect UV/VIS.";
const std::string kWrongData = " EL " + toStdString(util::NonTranslationStr::getRemoteWrongDataErrorStr());
const std::string kBusy = " EL " + toStdString(util::NonTranslationStr::getRemoteInstrumentBusyErrorStr());
const std::string kWrongState = " EL " + toStdString(util::NonTranslationStr::getRemoteWrongStateErrorStr());

setup::SystemInfo& info()
{
    return *setup::SystemInfo::instance();
}

} // namespace

TEST_F(PcLinkRig, ConnectAndIdentificationReplies)
{
    // Before CN the identification commands are not answered.
    EXPECT_TRUE(unanswered("I2"));

    g_OpticalUnitSerialNumber = "OU-0815";
    g_InstrumentSerialNumber.clear();
    connectPc();
    EXPECT_EQ(g_ApplicationMode, 3);
    pc->send("I6\r\n");
    EXPECT_EQ(readLine(), "I6 A OU-0815\r\n");
    EXPECT_EQ(readLine(500), ""); // nothing more
    pc->send("I6\r\nI5\r\n");
    EXPECT_EQ(readLine(), "I6 A OU-0815\r\n");
    EXPECT_EQ(readLine(), "I5 A \r\n");
    const testsupport::EditionFor uv(2);
    EXPECT_EQ(ask("I2"), "I2 A 2");
    EXPECT_EQ(ask("I3"), "I3 A 1.1.04");
    EXPECT_EQ(ask("I7"), "I7 A 3");
    EXPECT_TRUE(unanswered("I3 x")); // no parameter allowed
    g_OpticalUnitSerialNumber.clear();
}

TEST_F(PcLinkRig, ConnectAnswersByTheInstrumentsState)
{
    struct Case
    {
        const char* name;
        std::function<void()> state;
        std::string reply;
        bool pcMode;
    };
    const Case cases[] = {
        {"starting", [] { info().m_isStartupPending = 1; }, "CN", false},
        {"warming up", [] { info().m_isWarmup = 1; }, "CN", false},
        {"welcome", [] { g_ApplicationMode = 5; }, "CN", false},
        {"idle", [] {}, "CN A", true},
        {"busy", [] { g_JobActivity = 2; }, "CN" + kBusy, false},
        {"updating", [] { g_JobActivity = 0, info().m_isFirmwareUpdating = 1; }, "CN" + kBusy, false},
        {"other state", [] { g_JobActivity = 0; }, "CN" + kWrongState, false},
        {"error shown", [] { info().m_isCriticalError = 1; }, "CN" + kCritical, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetLinkState();
        g_AllClicksDisabled = 1;
        c.state();
        const std::int32_t modeBefore = g_ApplicationMode;
        EXPECT_EQ(ask("CN"), c.reply);
        EXPECT_EQ(g_ApplicationMode, c.pcMode ? 3 : modeBefore);
        const bool connected = c.reply == "CN" || c.reply == "CN A";
        EXPECT_EQ(info().m_isKovaDirectConnected.load(), connected ? 1 : 0);
        EXPECT_EQ(g_AllClicksDisabled.load(), c.pcMode ? 0 : 1);
    }
    // Connected by the bare answer: identification works, PC mode does not.
    resetLinkState();
    info().m_isStartupPending = 1;
    EXPECT_EQ(ask("CN"), "CN");
    EXPECT_EQ(ask("I3"), "I3 A 1.1.04");
    EXPECT_TRUE(unanswered("LK"));
}

TEST_F(PcLinkRig, LinesFindTheirVocabulary)
{
    struct Case
    {
        const char* field;
        remoteservice::ECmdSet set;
    };
    const Case cases[] = {{"PF05", remoteservice::eCmdSet_KovaDirect},
                          {"M76", remoteservice::eCmdSet_KovaDirect},
                          {"@RSLS", remoteservice::eCmdSet_FinialInspection},
                          {"@GTFA", remoteservice::eCmdSet_FinialInspection},
                          {"None", remoteservice::eCmdSet_Hesk},
                          {"HESK", remoteservice::eCmdSet_Hesk},
                          {"pf05", remoteservice::eCmdSet_None},
                          {"PF05 ", remoteservice::eCmdSet_None},
                          {"@RSL", remoteservice::eCmdSet_None},
                          {"", remoteservice::eCmdSet_None}};
    for (const Case& c : cases)
        EXPECT_EQ(link().getCmdSet(c.field), c.set) << c.field;
    EXPECT_EQ(link().productCommandIDMap().at("PF05"), 32);
    EXPECT_EQ(link().productCommandIDMap().at("TIM"), 24);
    const auto before = link().productCommandIDMap();
    link().initProductCommandIDMap();
    EXPECT_EQ(link().productCommandIDMap(), before);

    // A line in no table is the PC-software set's: "ES" in production mode only.
    EXPECT_TRUE(unanswered("XYZ 1"));
    EXPECT_TRUE(unanswered("None"));
    g_ApplicationMode = 1;
    EXPECT_EQ(ask("XYZ 1"), "ES");
    EXPECT_EQ(ask("\x01\xfe\x80"), "ES");
}

TEST_F(PcLinkRig, LinesArrivingTogetherAreServedOnceInOrder)
{
    connectPc();
    std::string burst;
    for (int i = 0; i < 40; ++i)
        burst += i % 2 == 0 ? "I3\r\n" : "I7\n";
    pc->send(burst);
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(readLine(), i % 2 == 0 ? "I3 A 1.1.04\r\n" : "I7 A 3\r\n") << i;
    EXPECT_EQ(readLine(500), "");
}

TEST_F(PcLinkRig, ALineWaitsWhileAnotherHoldsThePort)
{
    connectPc();
    {
        device::component::DeviceLease<resource::UsbgadgetProxy_ExecuteSession> held(serviceProxy.get(),
                                                                                     "DeviceUsbGadget");
        ASSERT_TRUE(held.isActive());
        pc->send("I3\r\nI7\r\n");
        EXPECT_EQ(readLine(500), "");
        EXPECT_EQ(gadget->pendingInputs(), 2u);
    }
    EXPECT_EQ(readLine(), "I3 A 1.1.04\r\n");
    EXPECT_EQ(readLine(), "I7 A 3\r\n");
}

TEST_F(PcLinkRig, BadInputIsDroppedAndTheLinkKeepsWorking)
{
    connectPc();
    // Binary bytes cut short by 0x00, an oversized line, a line in no table.
    pc->send(std::string("\x01\x02garbage\0", 10));
    pc->send("I3\r\n");
    EXPECT_EQ(readLine(), "I3 A 1.1.04\r\n");
    std::string huge(device::component::UsbgadgetVDD::kMaxInputSize + 4096, 'x');
    pc->send(huge + "\r\nI7\r\n");
    EXPECT_EQ(readLine(), "I7 A 3\r\n");
    EXPECT_TRUE(unanswered("QQ 1 2 3"));
    EXPECT_EQ(ask("I3"), "I3 A 1.1.04");
}

// A PC that stops reading: the first answer the line does not take is
// reported (7/72) and logged; the answers after it are dropped without
// either, and once the PC reads again it is answered again.
TEST_F(PcLinkRig, AnswersToAPcThatStopsReadingAreDroppedUntilItReadsAgain)
{
    testsupport::ChannelLogCapture capture(core::log::log_channel_DEVICE(), "notreading");
    testsupport::ChannelToLogFile errors(core::log::log_channel_ERRORHANDLING(),
                                         core::log::kLevelError | core::log::kLevelEvent);
    const auto within = [](int timeoutMs, const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!condition())
            if (std::chrono::steady_clock::now() > deadline)
                return false;
        return true;
    };
    connectPc();
    // Each CN is answered with a long error line: far more than the line holds.
    info().m_isCriticalError = 1;
    std::string lines;
    for (int i = 0; i < 800; ++i)
        lines += "CN\r\n";
    pc->send(lines);
    ASSERT_TRUE(within(60000, [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return capture.text().find("the PC does not read") != std::string::npos &&
               gadget->pendingInputs() == 0;
    })) << capture.text();

    // The PC reads again: what waited on the line, then the answer to I7.
    std::string seen;
    ASSERT_TRUE(within(60000, [&] {
        seen += pc->receive(1 << 16, 200);
        if (seen.find("I7 A 3\r\n") != std::string::npos)
            return true;
        pc->send("I7\r\n");
        return false;
    }));
    EXPECT_NE(seen.find("CN" + kCritical + "\r\n"), std::string::npos);
    const std::string log = capture.text();
    EXPECT_EQ(testsupport::countOf(log, "the PC does not read"), 1u) << log;
    EXPECT_EQ(testsupport::countOf(log, "the PC reads again"), 1u) << log;
    EXPECT_EQ(testsupport::countOf(log, "Grp=7, Sub=72"), 1u) << log;
}

TEST_F(PcLinkRig, LockUnlockAndDisconnect)
{
    testsupport::ChannelLogCapture capture(core::log::log_channel_ALWAYS(), "lock");
    EXPECT_TRUE(unanswered("LK"));
    connectPc();
    info().m_audioSignal = true;
    g_UserMode = eRoutineMode;
    EXPECT_EQ(ask("LK"), "LK" + kWrongState);
    g_UserMode = eExpertMode;
    g_HomeMainScreenVisible = 0;
    EXPECT_EQ(ask("LK"), "LK");
    g_HomeMainScreenVisible = 1;
    info().m_isWelcomePopupOpen = 1;
    EXPECT_EQ(ask("LK"), "LK");
    info().m_isWelcomePopupOpen = 0;
    g_JobActivity = 2;
    EXPECT_EQ(ask("LK"), "LK" + kBusy);
    EXPECT_EQ(ask("LKQ"), "LKQ"); // not locked, whatever runs
    g_JobActivity = 1;
    EXPECT_TRUE(events().empty());

    EXPECT_EQ(ask("LK"), "LK A");
    EXPECT_EQ(info().m_isPcLocked.load(), 1);
    EXPECT_EQ(events(), std::vector<int>({6}));
    // The buzzer was asked for its beep (none is there in this rig).
    EXPECT_NE(capture.text().find("ContextHelper::BeepON request buzzer_session failed"), std::string::npos);

    g_JobActivity = 2;
    EXPECT_EQ(ask("CNQ"), "CNQ" + kBusy);
    EXPECT_EQ(g_ApplicationMode, 3);
    g_JobActivity = 1;
    EXPECT_EQ(ask("CNQ"), "CNQ A");
    EXPECT_EQ(events(), std::vector<int>({6, 7}));
    EXPECT_EQ(g_ApplicationMode, 0);
    EXPECT_EQ(info().m_isPcLocked.load(), 0);
    EXPECT_EQ(info().m_isKovaDirectConnected.load(), 0);
    EXPECT_TRUE(unanswered("LKQ"));
    EXPECT_TRUE(unanswered("CNQ"));

    connectPc();
    EXPECT_EQ(ask("LK"), "LK A");
    EXPECT_EQ(ask("LKQ"), "LKQ A");
    EXPECT_EQ(events(), std::vector<int>({6, 7, 6, 7}));
    info().m_isCriticalError = 1;
    EXPECT_EQ(ask("LK").substr(0, 6), "LK EL ");
    EXPECT_EQ(ask("CNQ"), "CNQ" + kCritical);
}

TEST_F(PcLinkRig, ResultAcknowledgementsAreNeverAnswered)
{
    testsupport::ChannelLogCapture capture(core::log::log_channel_ALWAYS(), "sm");
    EXPECT_TRUE(unanswered("SM A"));
    EXPECT_EQ(capture.text().find("SM answer content is wrong!"), std::string::npos);
    connectPc();
    EXPECT_TRUE(unanswered("SM B"));
    EXPECT_TRUE(unanswered("SM"));
    EXPECT_NE(capture.text().find("SM answer content is wrong!"), std::string::npos);
}

TEST_F(PcLinkRig, NothingIsAnsweredDuringAUsbExportOrAShutdown)
{
    connectPc();
    info().m_isUsbExportRunning = 1;
    pc->send("I3\r\n");
    EXPECT_EQ(readLine(500), "");
    info().m_isUsbExportRunning = 0;
    core::shutdown_latch::raise("test");
    pc->send("I3\r\n");
    EXPECT_EQ(readLine(500), "");
    core::shutdown_latch::lowerForTesting();
    EXPECT_EQ(ask("I3"), "I3 A 1.1.04");
}

TEST_F(PcLinkRig, FavouritesExchange)
{
    const std::string favourites = roots.dataRoot() + "favorites/favorites.xml";
    const std::string temporary = roots.dataRoot() + "favorites/temp_favorites.xml";
    ASSERT_TRUE(core::io::path_spec(roots.dataRoot() + "favorites/").create_directory());
    ASSERT_TRUE(FavoriteXml(favourites).createDefaultFile());
    addMethod(testsupport::makeMethod("101", "Nitrate LR", 1));
    addMethod(testsupport::makeMethod("420", "Phosphate", 1));
    addMethod(testsupport::makeMethod("901", "Not a user method", 1));

    // The list the PC sends, sealed by its export side.
    const std::string sent = roots.dataRoot() + "sent.xml";
    ASSERT_TRUE(FavoriteXml(sent).createDefaultFile());
    {
        FavoriteXml list(sent);
        ASSERT_TRUE(list.load());
        list.setFavorite(0, "101", "Old title");
        list.setFavorite(1, "420", "Other");
        list.setFavorite(2, "901", "Kept");
        list.setFavorite(3, "307", "No method");
        ASSERT_TRUE(list.save(true));
    }
    const std::string line = xml_handler::ReadXmlFileRaw(sent);
    ASSERT_EQ(line.find('\n'), std::string::npos);

    EXPECT_TRUE(unanswered("C8"));
    EXPECT_TRUE(unanswered("C9 " + line));
    connectPc();
    EXPECT_EQ(ask("C8"), "C8" + kWrongState);
    EXPECT_EQ(ask("C9 " + line), "C9" + kWrongState);
    ASSERT_EQ(ask("LK"), "LK A");

    const std::string before = testsupport::readFile(favourites);
    std::string changed = line;
    changed.replace(changed.find("Old title"), 9, "Old titlf");
    EXPECT_EQ(ask("C9 " + changed), "C9" + kWrongData);
    EXPECT_EQ(ask("C9"), "C9" + kWrongData);
    EXPECT_EQ(testsupport::readFile(favourites), before);
    EXPECT_FALSE(core::io::path_spec(temporary).exists());

    EXPECT_EQ(ask("C9 " + line), "C9 A");
    EXPECT_FALSE(core::io::path_spec(temporary).exists());
    FavoriteXml stored(favourites);
    ASSERT_TRUE(stored.load());
    const std::vector<FavoriteEntry> expected = {
        {"101", "Nitrate LR"}, {"420", "Phosphate"}, {"901", "Kept"}, {"307", "No method"}};
    EXPECT_EQ(stored.getFavoriteList(), expected);
    EXPECT_TRUE(xml_handler::CheckImportFileValid(favourites));

    const std::string read = ask("C8");
    EXPECT_EQ(read, "C8 A " + xml_handler::ReadXmlFileRaw(favourites));
    EXPECT_NE(read.find("Nitrate LR"), std::string::npos);
}

TEST_F(PcLinkRig, MethodsGoOutWithM25)
{
    EXPECT_EQ(ask("M24 any"), "");
    EXPECT_TRUE(unanswered("M25"));
    connectPc();
    EXPECT_EQ(ask("M25"), "M25" + kWrongState);
    ASSERT_EQ(ask("LK"), "LK A");
    EXPECT_TRUE(unanswered("M25 x"));
    // The component's own export is not there yet: the critical error.
    EXPECT_EQ(ask("M25").substr(0, 7), "M25 EL ");

    importExport.active = true;
    importExport.exported = "<?xml version=\"1.0\"?>\n<orv-db checksum=\"ab\">\n  <resources/>\n</orv-db>\n";
    EXPECT_EQ(ask("M25"), "M25 A <?xml version=\"1.0\"?><orv-db checksum=\"ab\"><resources/></orv-db>");
    importExport.exportOk = false;
    EXPECT_EQ(ask("M25").substr(0, 7), "M25 EL ");
    EXPECT_FALSE(core::io::path_spec(roots.dataRoot() + "kovadirect/export_all_methods.xml").exists());
}

TEST_F(PcLinkRig, MethodPackagesAssembleAndImport)
{
    connectPc();
    EXPECT_EQ(ask("M26 G 0 <orv-db>"), "M26" + kWrongState);
    ASSERT_EQ(ask("LK"), "LK A");
    importExport.active = true;

    EXPECT_EQ(ask("M26 G 0 <orv-db a=\"x y\">"), "M26 A 0");
    EXPECT_EQ(ask("M26 G 1 <resources/>"), "M26 A 1");
    EXPECT_EQ(ask("M26 H 2 </orv-db>"), "M26 A 2");
    EXPECT_EQ(importExport.imported, "<orv-db a=\"x y\"><resources/></orv-db>");

    // By the import's status.
    struct Status
    {
        std::int32_t state;
        std::string reply;
    };
    for (const Status& s : {Status{1, "M26" + kWrongData}, Status{4, "M26" + kWrongData},
                            Status{5, "M26" + kWrongData}, Status{3, "M26 EL "}}) {
        importExport.importState = s.state;
        const std::string reply = ask("M26 H 0 <orv-db/>");
        EXPECT_EQ(reply.substr(0, s.reply.size()), s.reply) << s.state;
    }

    // Later packages without a first one; "00" is a later one too.
    importExport.importState = 0;
    EXPECT_EQ(ask("M26 G 3 x"), "M26" + kWrongData);
    EXPECT_EQ(ask("M26 G 00 x"), "M26" + kWrongData);
    ASSERT_EQ(ask("M26 G 0 <a>"), "M26 A 0");
    EXPECT_EQ(ask("M26 G 00 x"), "M26 A 00");

    // Broken packages end a running transfer.
    const char* broken[] = {"G -1 x", "G 1x x", "Q 0 x", "G 0", "G 0 ", "G", ""};
    for (const char* package : broken) {
        ASSERT_EQ(ask("M26 G 0 <a>"), "M26 A 0");
        EXPECT_EQ(ask(std::string("M26 ") + package), "M26" + kWrongData) << package;
        EXPECT_EQ(ask("M26 G 1 more"), "M26" + kWrongData) << package;
    }
}

TEST_F(PcLinkRig, MethodTransferStopsAtTheFileLimit)
{
    lockPc();
    importExport.active = true;
    const std::string piece(1024 * 1024 - 64, 'p');
    ASSERT_EQ(ask("M26 G 0 " + piece), "M26 A 0");
    int index = 1;
    std::string reply;
    for (; index < 20; ++index) {
        reply = ask("M26 G " + std::to_string(index) + " " + piece);
        if (reply != "M26 A " + std::to_string(index))
            break;
    }
    EXPECT_EQ(index, 16);
    EXPECT_EQ(reply, "M26" + kWrongData);
    EXPECT_FALSE(core::io::path_spec(roots.dataRoot() + "kovadirect/export_all_methods.xml").exists());
    EXPECT_EQ(ask("M26 H 17 x"), "M26" + kWrongData);
}

TEST_F(PcLinkRig, DateAndTimeFormats)
{
    EXPECT_TRUE(unanswered("M76"));
    connectPc();
    EXPECT_EQ(ask("M76"), "M76 A 0");
    EXPECT_EQ(ask("M76 2"), "M76 A");
    EXPECT_EQ(generalSettings().m_dateFormat, eDateFormatid_DateFormat_YearFirst);
    EXPECT_EQ(ask("M76"), "M76 A 2");
    EXPECT_EQ(events(), std::vector<int>({9}));
    for (const char* bad : {"3", "00", "-1", "2 "})
        EXPECT_EQ(ask(std::string("M76 ") + bad), "M76" + kWrongData) << bad;
    EXPECT_EQ(ask("M77 2"), "M77" + kWrongData);
    EXPECT_EQ(ask("M77 1"), "M77 A");
    EXPECT_EQ(ask("M77"), "M77 A 1");
    EXPECT_EQ(events(), std::vector<int>({9, 8}));

    // The settings leased elsewhere.
    {
        resource::GeneralSettingsRecord_EditSession held("GeneralSettings");
        serviceProxy->requestSession(held);
        ASSERT_TRUE(held.isActive());
        EXPECT_EQ(ask("M77"), "M77 A 0");
        EXPECT_EQ(ask("M76").substr(0, 7), "M76 EL ");
        EXPECT_EQ(ask("M76 1"), "M76" + kCritical);
        serviceProxy->releaseSession(held);
    }
    g_JobActivity = 2;
    EXPECT_EQ(ask("M77"), "M77" + kBusy);
    info().m_isCriticalError = 1;
    EXPECT_EQ(ask("M77 0"), "M77" + kCritical);
    EXPECT_EQ(generalSettings().m_timeFormat, eTimeFormatid_TimeFormat_AmPm);
}

TEST_F(PcLinkRig, DateAndTimeAreSetThroughTheClock)
{
    testsupport::ChannelLogCapture clockLog(core::log::log_channel_CORE(), "clock");
    connectPc();
    const core::datetime before;
    EXPECT_EQ(ask("DAT 29 2 2032"), "DAT A");
    const core::datetime after;
    const core::datetime date = generalSettings().m_datetime;
    EXPECT_EQ(date.year(), 2032);
    EXPECT_EQ(date.month(), 2);
    EXPECT_EQ(date.day(), 29);
    EXPECT_EQ(date.second(), 0);
    // Hour and minute kept (unless midnight passed meanwhile).
    const int kept = date.hour() * 60 + date.minute();
    const int from = before.hour() * 60 + before.minute();
    const int to = after.hour() * 60 + after.minute();
    EXPECT_TRUE((from <= kept && kept <= to) || to < from) << kept;
    EXPECT_EQ(events(), std::vector<int>({10}));
    // Outside the target build the clock is withheld, not set.
    EXPECT_NE(clockLog.text().find("withheld: hwclock -w --adjfile /tmp/adjtime"), std::string::npos)
        << clockLog.text();

    for (const char* bad : {"29 2 2030", "31 6 2025", "1 1 2037", "31 12 2020", "12 2025", "x 1 2025",
                            "1 1 99999999999", " 1  2025"})
        EXPECT_EQ(ask(std::string("DAT ") + bad), "DAT" + kWrongData) << bad;
    EXPECT_EQ(ask("DAT 1 1 2022 5"), "DAT A");

    EXPECT_EQ(ask("TIM 07 5 9"), "TIM A");
    const core::datetime time = generalSettings().m_datetime;
    EXPECT_EQ(time.hour(), 7);
    EXPECT_EQ(time.minute(), 5);
    EXPECT_EQ(time.second(), 9);
    EXPECT_EQ(ask("TIM 0 0 0"), "TIM A");
    for (const char* bad : {"00 5 9", "9 5", "9 5 ", "9 x 5", "24 0 0", "+0 1 1", "1 60 0", "1 1 -1"})
        EXPECT_EQ(ask(std::string("TIM ") + bad), "TIM" + kWrongData) << bad;
    EXPECT_EQ(events(), std::vector<int>({10, 10, 10, 10}));

    const core::datetime now;
    const std::string read = ask("DAT");
    EXPECT_EQ(read.substr(0, 6), "DAT A ");
    EXPECT_NE(read.find(std::to_string(now.year())), std::string::npos);
    g_JobActivity = 2;
    EXPECT_EQ(ask("TIM"), "TIM" + kBusy);
    EXPECT_EQ(ask("DAT 1 1 2022"), "DAT" + kBusy);
    g_ApplicationMode = 0;
    EXPECT_TRUE(unanswered("TIM 1 1 1"));
}

TEST_F(PcLinkRig, ServiceInformationInTheUsersFormats)
{
    editRecord<resource::ServiceSettingRecord_EditSession>(
        "ServiceSetting", [](ServiceSettingRecord& r) { r.m_serviceLife = 30; });
    info().m_serviceHistory.assign({{"service", core::datetime(2025, 3, 2, 0, 30, 0)}});
    info().m_historyRead = true;
    info().m_initialDate = core::datetime(2025, 2, 1, 8, 0, 0);
    EXPECT_TRUE(unanswered("SER"));
    connectPc();
    EXPECT_EQ(ask("SER"), "SER A 02/03/2025 00:30 01/04/2025 00:30 30 01/02/2025 08:00");

    editRecord<resource::GeneralSettingsRecord_EditSession>("GeneralSettings", [](GeneralSettingsRecord& r) {
        r.m_dateFormat = eDateFormatid_DateFormat_US;
        r.m_timeFormat = eTimeFormatid_TimeFormat_AmPm;
    });
    editRecord<resource::ServiceSettingRecord_EditSession>(
        "ServiceSetting", [](ServiceSettingRecord& r) { r.m_serviceLife = -30; });
    info().m_serviceHistory.assign({{"service", core::datetime(2024, 1, 7, 13, 5, 0)}});
    EXPECT_EQ(ask("SER"), "SER A 01/07/2024 01:05 pm 12/08/2023 01:05 pm -30 02/01/2025 08:00 am");

    // A job running and an error shown do not matter; a held record does.
    g_JobActivity = 2;
    info().m_isCriticalError = 1;
    EXPECT_EQ(ask("SER").substr(0, 6), "SER A ");
    EXPECT_TRUE(unanswered("SER 1"));
    {
        resource::ServiceSettingRecord_EditSession held("ServiceSetting");
        serviceProxy->requestSession(held);
        ASSERT_TRUE(held.isActive());
        EXPECT_EQ(ask("SER").substr(0, 7), "SER EL ");
        serviceProxy->releaseSession(held);
    }
    info().m_serviceHistory.clear();
    info().m_historyRead = false;
}

TEST_F(PcLinkRig, WatertestSetTags)
{
    const std::string normal = roots.dataRoot() + "uvspec/watertest/";
    ASSERT_TRUE(core::io::path_spec(normal).create_directory());
    ASSERT_TRUE(
        core::io::path_spec(roots.dataRoot() + "uvspec/watertest_differetiation/").create_directory());
    ASSERT_TRUE(testsupport::writeFile(normal + "TK20240301_norm.xml", "<a/>"));
    ASSERT_TRUE(testsupport::writeFile(normal + "TK20231115_norm.xml", "<a/>"));
    EXPECT_TRUE(unanswered("M37"));
    info().m_isStartupPending = 1; // the bare connect is enough
    EXPECT_EQ(ask("CN"), "CN");
    EXPECT_EQ(ask("M37"), "M37 A TK20231115");
    EXPECT_TRUE(unanswered("M37 1"));
    EXPECT_EQ(ask("M38"), "M38" + kCritical); // empty folder
    g_JobActivity = 2;
    ASSERT_TRUE(testsupport::writeFile(
        roots.dataRoot() + "uvspec/watertest_differetiation/TK20240101_diff.xml", "<a/>"));
    EXPECT_EQ(ask("M38"), "M38 A TK20240101");
    info().m_isCriticalError = 1;
    EXPECT_EQ(ask("M37"), "M37" + kCritical);
}

namespace {

// Records what the final-inspection set is asked.
class FinalInspectionStandIn : public remoteservice::PcFinialInspection
{
public:
    FinalInspectionStandIn(std::vector<std::string>& calls) : PcFinialInspection(nullptr), m_calls(calls) {}
    void DataReceived(const FICommand& command, std::string& reply) override
    {
        m_calls.push_back("data " + std::to_string(command.m_id) + " " + command.m_content);
        reply = "@RSLS<ok>\r\n";
    }
    void handleScanCommand(device::component::UsbgadgetProxy& port, const FICommand& command) override
    {
        m_calls.push_back("scan " + std::to_string(command.m_id) + " " +
                          std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::string answer = "scan done\r\n";
        errorhandling::ErrInfo err;
        port.sendString(answer, err);
    }

private:
    std::vector<std::string>& m_calls;
};

} // namespace

TEST_F(PcLinkRig, ProductionAndFinalInspectionLinesGoToTheirSets)
{
    testsupport::ChannelLogCapture always(core::log::log_channel_ALWAYS(), "production");
    // Outside production mode YR gets no reply.
    g_ApplicationMode = 0;
    EXPECT_TRUE(unanswered("YR"));
    g_ApplicationMode = 1;
    EXPECT_EQ(ask("YR"), "YROK");
    // Outside the target build "reboot" is withheld and counts as done.
    EXPECT_TRUE(periphtest::eventually([&] {
        return always.text().find("CommandSet::DataReceived reboot successful") != std::string::npos;
    })) << always.text();
    EXPECT_EQ(always.text().find("reboot successful", always.text().find("reboot successful") + 1),
              std::string::npos);

    std::vector<std::string> calls;
    link().setFinalInspectionFactory([&](device::component::UsbgadgetVDDProxyProvider*) {
        return std::make_unique<FinalInspectionStandIn>(calls);
    });
    EXPECT_EQ(ask("@RSLS<1>"), "@RSLS<ok>");
    EXPECT_EQ(ask("@SBLK<5>"), "scan done");
    EXPECT_EQ(ask("@SSPL"), "scan done");
    EXPECT_TRUE(unanswered("@SSPL")); // no blank scan held
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], "data 29 1");
    EXPECT_EQ(calls[1].substr(0, 8), "scan 40 ");
    // The sample scan runs on the object of its blank scan.
    EXPECT_EQ(calls[2], "scan 42 " + calls[1].substr(8));
}

TEST_F(PcLinkRig, CommandsBeforeTheScreensAreUp)
{
    testsupport::ChannelLogCapture capture(core::log::log_channel_ALWAYS(), "early");
    link().setContextManager(nullptr);
    connectPc();
    // Settings come through the port's own provider.
    EXPECT_EQ(ask("M76"), "M76 A 0");
    // Events are dropped (and logged); the lock itself holds.
    EXPECT_EQ(ask("LK"), "LK A");
    EXPECT_TRUE(events().empty());
    EXPECT_NE(capture.text().find("no screens yet, event 6 dropped"), std::string::npos) << capture.text();
    // The method exchange needs the screens' services: the critical error.
    importExport.active = true;
    EXPECT_EQ(ask("M25").substr(0, 7), "M25 EL ");
    EXPECT_EQ(ask("M26 H 0 <orv-db/>").substr(0, 7), "M26 EL ");
    EXPECT_EQ(importExport.imported, "");
}
