// The final-inspection commands that run a measurement, a scan or the
// barcode-reader test, from a test station on "ttyGadget" against the
// simulated measuring cell and barcode reader.

#include "fi_rig.h"

#include "support/logcapture.h"

using fitest::FiRig;
using fitest::Frame;

namespace {

// Payloads of the frames, checking their code, count and numbering (from
// first on).
std::vector<std::string> payloads(const std::vector<Frame>& frames, const std::string& code, unsigned first)
{
    std::vector<std::string> out;
    for (const Frame& f : frames) {
        EXPECT_EQ(f.code, code);
        EXPECT_TRUE(f.crcOk);
        EXPECT_EQ(f.count, frames.size());
        EXPECT_EQ(f.number, first + out.size());
        out.push_back(f.payload);
    }
    return out;
}

} // namespace

TEST_F(FiRig, MeasurementListsGoToTheCellAsRead)
{
    ASSERT_EQ(fi("@GTFA"), "<1>");
    const std::vector<std::string> blanks = payloads(frames("@MBLK<405,,505>"), "@MBLK", 1);
    ASSERT_EQ(blanks.size(), 2u);
    EXPECT_EQ(blanks[0].rfind("<405,", 0), 0u) << blanks[0];
    EXPECT_EQ(blanks[1].rfind("<505,", 0), 0u) << blanks[1];

    const std::vector<std::string> values =
        payloads(frames("@MSPL<2,480,0.5,0.51,590,0.6,0.61>"), "@MSPL", 1);
    EXPECT_EQ(values.size(), 2u);
    EXPECT_EQ(cellCommands("MSPL").back().rfind("MSPL<2,480,0.5,0.51,590,0.6,0.61>", 0), 0u)
        << cellCommands("MSPL").back();

    // The gain's low 8 bits: 261 reaches the cell as 5.
    const std::vector<std::string> energies = payloads(frames("@MENG<261,400>"), "@MENG", 1);
    ASSERT_EQ(energies.size(), 1u);
    EXPECT_EQ(energies[0].rfind("<400,", 0), 0u);
    EXPECT_EQ(cellCommands("MENG").back().rfind("MENG<5,400", 0), 0u) << cellCommands("MENG").back();

    // Over 1000 entries nothing is measured.
    std::string many = "@MBLK<";
    for (int i = 0; i < 1001; ++i)
        many += std::to_string(400 + i) + ",";
    const std::size_t measured = cellCommands("MBLK").size();
    EXPECT_TRUE(silent(many + ">"));
    EXPECT_EQ(cellCommands("MBLK").size(), measured);
}

TEST_F(FiRig, OpeningTheLidStopsTheBlank)
{
    ASSERT_EQ(fi("@GTFA"), "<1>");
    std::string list = "@MBLK<";
    for (int i = 0; i < 500; ++i)
        list += std::to_string(400 + i) + ",";
    pc->send(list + ">\r\n");
    ASSERT_TRUE(periphtest::eventually([&] { return !cellCommands("MBLK").empty(); }));
    ASSERT_TRUE(cellControl("lid=0"));
    // What was delivered before the lid opened is answered; the cell stopped.
    const std::vector<Frame> got = [&] {
        std::vector<Frame> all;
        for (Frame f = readFrame(30000); !f.code.empty(); f = readFrame(2000))
            all.push_back(f);
        return all;
    }();
    EXPECT_LT(got.size(), 500u);
    for (const Frame& f : got)
        EXPECT_EQ(f.count, got.size());
    EXPECT_FALSE(cellCommands("STPM").empty());
    // The next command is served.
    ASSERT_TRUE(cellControl("lid=1"));
    EXPECT_EQ(fi("@RSCT"), "<1>");
}

// Long: the case without a label waits out the test's 30 s for a code.
TEST_F(FiRig, BarcodeReaderTest)
{
    ASSERT_EQ(fi("@GTFA"), "<1>");
    const std::string request = roots.devRoot() + "ttyBarcode.scan";
    const struct
    {
        const char* label;
        const char* answer;
    } cases[] = {{"xx HC907995 yy", "<1>"}, {"HC907995", "<1>"}, {"hc907995", "<-1>"}, {"HC90799", "<-1>"}};
    for (const auto& c : cases) {
        pc->send("@RBCD\r\n");
        // The reader is switched to automatic scanning before the label comes.
        ASSERT_TRUE(periphtest::eventually([&] { return reader->scanMode() == 2; })) << c.label;
        ASSERT_TRUE(testsupport::controlSimulator(request, c.label));
        const Frame answer = readFrame();
        EXPECT_EQ(answer.payload, c.answer) << c.label;
        EXPECT_EQ(reader->scanMode(), 1);
    }
    // No label: "<-1>" after the test's wait, scanning off, lease back.
    pc->send("@RBCD\r\n");
    const Frame late = readFrame(120000);
    EXPECT_EQ(late.payload, "<-1>");
    EXPECT_EQ(reader->scanMode(), 1);
    device::component::DeviceLease<resource::SerialBarcodeRdProxy_ExecuteSession> lease(
        serviceProxy.get(), "RES_SERIALBARCODERD");
    EXPECT_TRUE(lease.isActive());
}

TEST_F(FiRig, ScanBlankThenScanSample)
{
    // "@SBLK": one frame a point, counted by the range, indexed from 0.
    const std::vector<std::string> blank = payloads(frames("@SBLK<4000,4100,20,0>", 0), "@SBLK", 0);
    ASSERT_EQ(blank.size(), 6u);
    EXPECT_EQ(blank.front().rfind("<400", 0), 0u) << blank.front();
    EXPECT_EQ(cellCommands("SSPA").back().rfind("SSPA<0,3>", 0), 0u) << cellCommands("SSPA").back();

    // "@SSPL" hands that blank back and sends the sample's values.
    const std::size_t handed = cellCommands("WBLK").size();
    const std::vector<std::string> sample = payloads(frames("@SSPL<4000,4100,20,0,1>", 0), "@SSPL", 0);
    EXPECT_EQ(sample.size(), 6u);
    EXPECT_EQ(cellCommands("WBLK").size(), handed + 1);
    // A sample scan without its blank scan: nothing.
    EXPECT_TRUE(silent("@SSPL<4000,4100,20,0,1>"));
    // One with a field that is no number hands the cell nothing of its blank.
    for (const char* bad :
         {"@SSPL<4000,4100,20,0,x>", "@SSPL<4000,4100,20,-1,1>", "@SSPL<4000,nan,20,0,1>"}) {
        ASSERT_EQ(payloads(frames("@SBLK<4000,4100,20,0>", 0), "@SBLK", 0).size(), 6u);
        const std::size_t heard = cellCommands("").size();
        EXPECT_TRUE(silent(bad)) << bad;
        EXPECT_EQ(cellCommands("").size(), heard) << bad << ": " << cellCommands("").back();
    }

    // 121 points go to the cell in pieces of at most 50.
    EXPECT_EQ(payloads(frames("@SBLK<1900,3100,10,0>", 0), "@SBLK", 0).size(), 121u);
    EXPECT_EQ(payloads(frames("@SSPL<1900,3100,10,0,1>", 0), "@SSPL", 0).size(), 121u);
    EXPECT_EQ(cellCommands("WBLK").size(), handed + 4);

    // Bad ranges start nothing.
    const std::size_t scans = cellCommands("SSPA").size();
    for (const char* bad :
         {"@SBLK<4000,4100,0,0>", "@SBLK<4000,4100,20>", "@SBLK<4100,4000,20,0>", "@SBLK<0,2000000,1,0>"})
        EXPECT_TRUE(silent(bad)) << bad;
    EXPECT_EQ(cellCommands("SSPA").size(), scans);
}

// The screens go between a blank scan and its sample scan, as at a shutdown:
// the sample scan is served on the port's own services, not on the screens'
// navigator the blank scan was given.
TEST_F(FiRig, ASampleScanAfterTheScreensWentUsesThePortsServices)
{
    auto screens = std::make_unique<hmi::ContextManager>(nullptr, nullptr, &projectProvider);
    link().setContextManager(screens.get());
    ASSERT_EQ(payloads(frames("@SBLK<4000,4100,20,0>", 0), "@SBLK", 0).size(), 6u);
    link().setContextManager(nullptr);
    screens.reset();
    EXPECT_EQ(payloads(frames("@SSPL<4000,4100,20,0,1>", 0), "@SSPL", 0).size(), 6u);
}
