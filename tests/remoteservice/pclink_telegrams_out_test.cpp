// Result telegrams: a rack written as the XML telegram, and the sender that
// puts "SM " in front and writes it to the PC under the port's lease.

#include "pclink_rig.h"

#include "importexport/MFFactory.h"
#include "importexport/ResourceDescExport.h"
#include "importexport/XMLMethodFactory.h"
#include "remoteservice/transferhelper/TelegramBuilder.h"
#include "remoteservice/transferhelper/TransferHelperDelegate.h"
#include "remoteservice/transferhelper/TransferHelperProxy.h"
#include "remoteservice/transferhelper/TransferHelperProxyProvider.h"
#include "result/ResultGroup.h"
#include "result/ResultRack.h"
#include "result/sample/Sample.h"

using pclinktest::PcLinkRig;

namespace {

const std::string kHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Telegram xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns=\"TovikPlatform\">\n\t";
const std::string kTail = "\n</Telegram>\n\r\n";

// The rack document of a telegram (its third line without the TAB).
std::string rackOf(const std::string& telegram)
{
    if (telegram.compare(0, kHead.size(), kHead) != 0 || telegram.size() < kHead.size() + kTail.size() ||
        telegram.compare(telegram.size() - kTail.size(), kTail.size(), kTail) != 0)
        return "<not a telegram>";
    return telegram.substr(kHead.size(), telegram.size() - kHead.size() - kTail.size());
}

result::ResultGroup* group(result::ResultRack& rack, const std::string& slot, const std::string& name,
                           std::uint16_t type, std::uint16_t kind = 0)
{
    return rack.createSlot(slot)->createGroup(name, type, kind);
}

// Analysis type 2, sample "A&B", slot "A&B" with "Abs" (unit 3) holding 0.512.
void fillRack(result::ResultRack& rack, std::optional<bool> statistics = std::nullopt)
{
    rack.setMethod(testsupport::makeMethod("101", "Scan", 2, statistics));
    rack.getSamples().addSample(std::make_unique<sample::Sample>("A&B"));
    result::ResultGroup* abs = group(rack, "A&B", "Abs", result::eResultTypeDecimal);
    abs->setUnit(3);
    abs->addDecimal(decfloat("0.512"), false);
}

struct TelegramBuilder : ::testing::Test
{
    testsupport::StepFactoryScope steps;
};

} // namespace

TEST_F(TelegramBuilder, RackWithOneValue)
{
    result::ResultRack rack;
    fillRack(rack);
    std::string text;
    transferhelper::TelegramBuilder().buildAnalysisTelegram(&rack, {"A&B"}, text, true);
    EXPECT_EQ(text, kHead +
                        "<orv-db><rack analysisType=\"2\" analysisID=\"A&amp;B\"><slot><group id=\"Abs\" "
                        "unit=\"3\"><DecResult><val>0.512</val><state>eDecimalResultState_Valid</state>"
                        "</DecResult></group></slot></rack></orv-db>" +
                        kTail);
}

TEST_F(TelegramBuilder, GroupsValuesAndSlots)
{
    result::ResultRack rack;
    EXPECT_EQ(rackOf([&] {
                  std::string text;
                  transferhelper::TelegramBuilder().buildAnalysisTelegram(&rack, {}, text, true);
                  return text;
              }()),
              "<orv-db><rack analysisType=\"0\" analysisID=\"NaN\"/></orv-db>");

    fillRack(rack);
    group(rack, "A&B", "Conc", result::eResultTypeDecimal)->addDecimal(decfloat("NaN"), false);
    group(rack, "A&B", "Inf", result::eResultTypeDecimal)->addDecimal(decfloat("-Infinity"), false);
    group(rack, "A&B", "Count", result::eResultTypeInteger)->addInteger(-42, false);
    group(rack, "A&B", "Note", result::eResultTypeString)->addString("<\"x\">", false);
    result::ResultGroup* hidden = group(rack, "A&B", "Hidden", result::eResultTypeInteger);
    hidden->addInteger(7, false);
    hidden->setFlag(0xFFFF, false);
    hidden->setFlag(0x01, true);
    group(rack, "A&B", "Shown", result::eResultTypeInteger)->setFlag(0xFFEB, false); // 0x10 and 0x04 left
    std::string text;
    transferhelper::TelegramBuilder().buildAnalysisTelegram(&rack, {"A&B", "missing", "A&B"}, text, true);
    const std::string slot =
        "<slot><group id=\"Abs\" "
        "unit=\"3\"><DecResult><val>0.512</val><state>eDecimalResultState_Valid</state>"
        "</DecResult></group><group "
        "id=\"Conc\"><DecResult><val>NaN</val><state>eDecimalResultState_NaN</state>"
        "</DecResult></group><group id=\"Count\"><IntResult><val>-42</val></IntResult></group>"
        "<group id=\"Inf\"><DecResult><val>-Infinity</val><state>eDecimalResultState_INF</state></DecResult>"
        "</group><group id=\"Note\"><StrResult><val>&lt;\"x\"&gt;</val></StrResult></group>"
        "<group id=\"Shown\"/></slot>";
    EXPECT_EQ(rackOf(text),
              "<orv-db><rack analysisType=\"2\" analysisID=\"A&amp;B\">" + slot + slot + "</rack></orv-db>");
}

TEST_F(TelegramBuilder, DataPointsFollowTheKindAndTheStatisticsSlot)
{
    result::ResultRack rack;
    fillRack(rack, true);
    for (const char* slot : {"A&B", "S2", "S3"}) {
        result::ResultGroup* points = group(rack, slot, "DP", 1000, 2);
        ASSERT_NE(points, nullptr);
    }
    const auto dataPointSlots = [&](const std::vector<std::string>& slots, int kind) {
        std::string text;
        transferhelper::TelegramBuilder builder;
        if (kind == 0)
            builder.buildAnalysisTelegram(&rack, slots, text, true);
        else if (kind == 1)
            builder.buildEndOfSeriesTelegram(&rack, slots, text);
        else
            builder.buildHomeResultsTelegram(&rack, slots, text);
        std::vector<int> positions;
        int position = 0;
        for (auto at = text.find("<slot"); at != std::string::npos; ++position) {
            const auto next = text.find("<slot", at + 1);
            if (text.substr(at, next - at).find("numDPs=\"0\"") != std::string::npos)
                positions.push_back(position);
            at = next;
        }
        return positions;
    };
    // Statistics on: only the slot at position n - 2 carries the data points.
    EXPECT_EQ(dataPointSlots({"A&B"}, 0), std::vector<int>());
    EXPECT_EQ(dataPointSlots({"A&B", "S2", "S3"}, 0), std::vector<int>({1}));
    EXPECT_EQ(dataPointSlots({"A&B", "S2", "S3"}, 1), std::vector<int>());
    EXPECT_EQ(dataPointSlots({"A&B", "S2", "S3"}, 2), std::vector<int>());
    rack.setMethod(testsupport::makeMethod("101", "Scan", 2, false));
    EXPECT_EQ(dataPointSlots({"A&B", "S2", "S3"}, 0), std::vector<int>({0, 1, 2}));
}

TEST_F(TelegramBuilder, MethodUnlessOmitted)
{
    // The title step as the exchange files describe it.
    importexport::MFFactory::instance()->registerCreators(
        [](const importexport::ResourceDesc&) { return std::shared_ptr<method::MFNode>(); },
        [](const std::shared_ptr<method::MFNode>&) {
            auto desc = std::make_shared<importexport::ResourceDescExport>("MFTitleRecord");
            desc->addParam(importexport::ResourceParam("method_id", "wstring", "101"));
            return std::shared_ptr<importexport::ResourceDesc>(desc);
        });
    result::ResultRack rack;
    fillRack(rack);
    std::string text;
    transferhelper::TelegramBuilder().buildAnalysisTelegram(&rack, {}, text, false);
    EXPECT_EQ(rackOf(text).find("<orv-db><rack analysisType=\"2\" analysisID=\"A&amp;B\"><method><mf "
                                "type=\"MFTitleRecord\">"),
              0u)
        << text;
    transferhelper::TelegramBuilder().buildHomeResultsTelegram(&rack, {}, text);
    EXPECT_NE(text.find("<method>"), std::string::npos);

    testsupport::TempDir dir;
    ASSERT_TRUE(transferhelper::TelegramBuilder().exportRack(&rack, {"A&B"}, dir.file("rack.xml"), true));
    const std::string file = testsupport::readFile(dir.file("rack.xml"));
    EXPECT_NE(file.find("<orv-db><rack analysisType=\"2\" analysisID=\"A&amp;B\"><slot>"), std::string::npos)
        << file;
    importexport::MFFactory::destroyInstance();
    importexport::XMLMethodFactory::destroyInstance();
}

namespace {

// The sender with the analysis telegram of a list of slots, the method left out.
struct Sender : pclinktest::TelegramSender
{
    using TelegramSender::TelegramSender;

    errorhandling::ErrInfo analysis(result::ResultRack* rack, const std::vector<std::string>& slots)
    {
        bool omit = true;
        errorhandling::ErrInfo error;
        EXPECT_TRUE(proxy->sendAnalysisTelegram(rack, slots, omit).get(error, 30000));
        return error;
    }
};

} // namespace

TEST_F(PcLinkRig, ResultTelegramsGoToThePcAsSmMessages)
{
    Sender sender(serviceProxy);
    result::ResultRack rack;
    fillRack(rack);
    std::string expected;
    transferhelper::TelegramBuilder().buildAnalysisTelegram(&rack, {"A&B"}, expected, true);

    EXPECT_FALSE(sender.analysis(&rack, {"A&B"}).isError());
    EXPECT_FALSE(sender.analysis(&rack, {}).isError());
    EXPECT_EQ(pc->receive(3 + expected.size()), "SM " + expected);
    const std::string second = pc->receive(1 << 16, 2000);
    EXPECT_EQ(second.substr(0, 3), "SM ");
    EXPECT_EQ(second.find("<slot>"), std::string::npos);
    // The PC's acknowledgement gets no reply.
    EXPECT_TRUE(unanswered("SM A"));

    {
        // The interpreter (or anyone else) holds the port: refused at once.
        device::component::DeviceLease<resource::UsbgadgetProxy_ExecuteSession> held(serviceProxy.get(),
                                                                                     "DeviceUsbGadget");
        ASSERT_TRUE(held.isActive());
        EXPECT_TRUE(sender.analysis(&rack, {"A&B"}).equals(35, 18));
        errorhandling::ErrInfo error;
        ASSERT_TRUE(sender.proxy->sendEndOfSeriesTelegram(&rack, {"A&B"}).get(error, 30000));
        EXPECT_TRUE(error.equals(35, 20));
        transferhelper::component::TransferHelperProxy::SsendHomeResultsTelegram home;
        ASSERT_TRUE(sender.proxy->sendHomeResultsTelegram(&rack).get(home, 30000));
        EXPECT_TRUE(home.err.equals(35, 19));
    }

    // Without a link to a PC the telegram is dropped, without error, and the
    // port is free again.
    gadget->serialDriver()->close();
    EXPECT_FALSE(sender.analysis(&rack, {"A&B"}).isError());
    device::component::DeviceLease<resource::UsbgadgetProxy_ExecuteSession> after(serviceProxy.get(),
                                                                                  "DeviceUsbGadget");
    EXPECT_TRUE(after.isActive());
}
