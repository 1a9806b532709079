// Printouts through the protocol service's proxy to the simulated line
// printer: the bytes it receives from the request on.

#include "print_rig.h"

#include "support/scheduler_hold.h"

#include <future>

using namespace printouttest;
using protocolservice::component::ProtocolService;

namespace {

const std::string kCodePage51 = "\x1b"
                                "CS3\r\n";
const std::string kCodePage52 = "\x1b"
                                "CS4\r\n";
const std::string kBlankLine(24, ' ');

std::string lines(const std::vector<std::string>& texts)
{
    std::string out;
    for (const auto& text : texts)
        out += text + "\r\n";
    return out;
}

// The printout of the fixture sample, short form.
const std::vector<std::string> kPrintedHeader = {
    "Application category    ", //
    "            Photometric ", //
    "Method name Nitrate     ", //
    "Date/Time   13/12/2026 |", //
    "             10:20:30   ", //
    "Sample ID   A,1         ", //
    "Path length 10 mm       ",
};
const std::vector<std::string> kPrintedRows = {
    "Wavelength [nm]         ", //
    "            Absorbance  ", //
    "410.0       0.123       ", //
    "546.0       1.250       ",
};
const std::vector<std::string> kClosing(4, kBlankLine);

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct ProtocolPrint : PrintRig
{
    std::unique_ptr<result::ResultRack> rack;

    void makeSamples(const MethodSettings& settings, int count)
    {
        rack = makeRack(settings, count);
        for (int i = 1; i <= count; ++i) {
            photometricSample(*rack, "S" + std::to_string(i));
            SlotWriter(*rack, "S" + std::to_string(i))
                .text("StandardDateTimeAnalysis", "2026-12-13 10:20:30");
        }
    }
    errorhandling::ErrInfo print(PrinterLease& lease, int index, bool skip = false,
                                 result::ResultRack* other = nullptr, bool useOther = false)
    {
        return answer(
            proxy->printAnalysis(useOther ? other : rack.get(), index, skip, lease.lease.session()));
    }
};

} // namespace

TEST_F(ProtocolPrint, PhotometricSampleOnAnL43ByteForByte)
{
    ASSERT_NO_FATAL_FAILURE(connectPrinter("L-43"));
    makeSamples({}, 1);
    PrinterLease lease(*this);
    EXPECT_TRUE(print(lease, 0).isOK());
    EXPECT_EQ(lease.received(), kCodePage51 + lines(kPrintedHeader + kPrintedRows + kClosing));
}

TEST_F(ProtocolPrint, SeriesSkipBuildAndClosingPrint)
{
    ASSERT_NO_FATAL_FAILURE(connectPrinter("L-43"));
    MethodSettings statistics;
    statistics.statistics = true;
    makeSamples(statistics, 3);
    PrinterLease lease(*this);
    // Statistics on: the header only in the first determination.
    for (int index = 0; index < 3; ++index)
        EXPECT_TRUE(print(lease, index).isOK());
    const std::string once = lines(kPrintedRows + kClosing);
    EXPECT_EQ(lease.received(),
              kCodePage51 + lines(kPrintedHeader) + once + kCodePage51 + once + kCodePage51 + once);

    PrinterLease second(*this);
    EXPECT_TRUE(print(second, 1, true).isOK());
    EXPECT_EQ(second.received(), kCodePage51 + lines(kClosing));

    PrinterLease closing(*this);
    EXPECT_TRUE(
        answer(proxy->printAnalysisFinalizeMultiDetermination(rack.get(), closing.lease.session())).isOK());
    EXPECT_EQ(closing.received(), kCodePage51);
}

TEST_F(ProtocolPrint, CodePageByLanguage)
{
    ASSERT_NO_FATAL_FAILURE(connectPrinter("L-43"));
    makeSamples({}, 1);
    struct Case
    {
        int language;
        std::string codePage;
    };
    for (const Case& c : {Case{4, kCodePage51}, Case{13, kCodePage52}, Case{6, ""}, Case{21, kCodePage51}}) {
        SCOPED_TRACE(c.language);
        setLanguage(c.language);
        PrinterLease lease(*this);
        EXPECT_TRUE(print(lease, 0, true).isOK());
        EXPECT_EQ(lease.received(), c.codePage + lines(kClosing));
    }
    // Settings that cannot be read count as English.
    setLanguage(13);
    resource::LanguageSettingsRecord_DelSession removal("LanguageSettings");
    serviceProxy->requestSession(removal);
    ASSERT_TRUE(removal.isActive());
    ASSERT_TRUE(removal.commit());
    serviceProxy->releaseSession(removal);
    PrinterLease lease(*this);
    EXPECT_TRUE(print(lease, 0, true).isOK());
    EXPECT_EQ(lease.received(), kCodePage51 + lines(kClosing));
}

// Portuguese prints in code page 1252, which holds no "λ" (printed as "_"):
// the wavelength column head and the wavelength-accuracy test's name come
// out in words.
TEST_F(ProtocolPrint, PortuguesePrintoutsNameTheWavelengthInWords)
{
    ASSERT_NO_FATAL_FAILURE(connectPrinter("L-43"));
    ASSERT_TRUE(english->translator.loadLanguage(translator::TranslatorBase::ELanguage::kPortuguese));
    setLanguage(7);
    makeSamples({}, 1);
    {
        PrinterLease lease(*this);
        EXPECT_TRUE(print(lease, 0).isOK());
        const std::string received = lease.received();
        EXPECT_EQ(received.compare(0, kCodePage51.size(), kCodePage51), 0) << received;
        EXPECT_NE(received.find("Compr. onda [nm]"), std::string::npos) << received;
        EXPECT_EQ(received.find_first_of("_?"), std::string::npos) << received;
    }
    // The wavelength accuracy test's header: its name ("Exatid\xE3o" in
    // code page 1252) and no replaced character.
    SlotWriter(*rack, "S1").integer("ApplicationCatalog", 6).text("MethodID", "601");
    PrinterLease lease(*this);
    EXPECT_TRUE(print(lease, 0).isOK());
    const std::string received = lease.received();
    EXPECT_NE(received.find("Exatid\xE3o"), std::string::npos) << received;
    EXPECT_EQ(received.find_first_of("_?"), std::string::npos) << received;
}

TEST_F(ProtocolPrint, ReportStepChoosesShortOrLongForm)
{
    ASSERT_NO_FATAL_FAILURE(connectPrinter("L-43"));
    MethodSettings settings;
    settings.printoutType = 2;
    makeSamples(settings, 1);
    SlotWriter(*rack, "S1")
        .integer("InstrumentType", 2)
        .text("InstrumentSNR", "SN-0042")
        .text("FWVersion", "1.1.04")
        .integer("OperatorName", 1);
    {
        PrinterLease lease(*this);
        EXPECT_TRUE(print(lease, 0).isOK());
        const std::vector<std::string> longHeader = {
            "Application category    ", "            Photometric ", "Method name Nitrate     ",
            "Date/Time   13/12/2026 |", "             10:20:30   ", "Instrument type         ",
            "            Kova UV     ", "Instrument SNR          ", "            SN-0042     ",
            "FW version  1.1.04      ", "Operator    Expert      ", "Sample ID   A,1         ",
            "Path length 10 mm       ",
        };
        const std::vector<std::string> correction = {"Result      A           ", "Background corr.        ",
                                                     "            No          "};
        EXPECT_EQ(lease.received(), kCodePage51 + lines(longHeader + correction + kPrintedRows + kClosing));
    }
    for (const bool reportStep : {true, false}) {
        SCOPED_TRACE(reportStep);
        MethodSettings shortForm;
        shortForm.printoutType = 1;
        shortForm.reportStep = reportStep;
        makeSamples(shortForm, 1);
        PrinterLease lease(*this);
        EXPECT_TRUE(print(lease, 0).isOK());
        EXPECT_EQ(lease.received(), kCodePage51 + lines(kPrintedHeader + kPrintedRows + kClosing));
    }
}

TEST_F(ProtocolPrint, AnL43PrintsAQuestionMarkWhereItHasNoCharacter)
{
    ASSERT_NO_FATAL_FAILURE(connectPrinter("L-43"));
    auto items = std::make_shared<protocolservice::PrintoutList>();
    items->push_back(std::make_shared<protocolservice::Value>("x \u2264 1", ""));
    PrinterLease lease(*this);
    EXPECT_TRUE(answer(proxy->printAppData(items, lease.lease.session())).isOK());
    EXPECT_EQ(lease.received(), kCodePage51 + "x ? 1" + std::string(19, ' ') + "\r\n");
}

TEST_F(ProtocolPrint, AUsbL17GetsALineItCannotPrintAsAnImage)
{
    ASSERT_NO_FATAL_FAILURE(connectPrinter("USB-L17"));
    auto items = std::make_shared<protocolservice::PrintoutList>();
    items->push_back(std::make_shared<protocolservice::Value>("\u2264", ""));
    PrinterLease lease(*this);
    EXPECT_TRUE(answer(proxy->printAppData(items, lease.lease.session())).isOK());
    const std::string received = lease.received();
    ASSERT_EQ(received.compare(0, kCodePage51.size(), kCodePage51), 0) << received;
    const std::vector<std::string> raster = printedLines(received.substr(kCodePage51.size()));
    ASSERT_EQ(raster.size(), 11u) << received;
    bool inked = false;
    for (std::size_t i = 0; i < 10; ++i) {
        ASSERT_EQ(raster[i].size(), 2u + 36u) << i;
        EXPECT_EQ(raster[i].compare(0, 2, "\x1bg"), 0);
        EXPECT_EQ(raster[i].find_first_not_of("0123456789abcdef", 2), std::string::npos);
        inked = inked || raster[i].find_first_not_of('0', 2) != std::string::npos;
    }
    EXPECT_TRUE(inked) << "the character is drawn";
    EXPECT_EQ(raster[10], "\x1bg");

    // East-Asian text: a taller image in the fixed system font.
    items->front() = std::make_shared<protocolservice::Value>("\u4E2D\u6587", "");
    PrinterLease wide(*this);
    EXPECT_TRUE(answer(proxy->printAppData(items, wide.lease.session())).isOK());
    EXPECT_EQ(printedLines(wide.received().substr(kCodePage51.size())).size(), 17u);
}

TEST_F(ProtocolPrint, PrinterFailuresAreReported)
{
    ASSERT_NO_FATAL_FAILURE(connectPrinter("L-43"));
    makeSamples({}, 1);
    {
        PrinterLease unopened(*this, false);
        const errorhandling::ErrInfo error = print(unopened, 0);
        EXPECT_TRUE(error.equals(ProtocolService::kErrorPrinterGroup, ProtocolService::kErrorPrinterRefused))
            << error.getGroup() << "/" << error.getSub();
    }
    // A printer whose queue does not move: 17/2 after the adapter's wait,
    // and nothing is sent after it.
    PrinterLease lease(*this);
    std::promise<void> release;
    ASSERT_TRUE(scheduler("ORVPrinterDeviceScheduler")
                    ->post(new testsupport::HoldingRequest(release.get_future().share())));
    const auto started = std::chrono::steady_clock::now();
    const errorhandling::ErrInfo error = print(lease, 0);
    const auto waited = std::chrono::steady_clock::now() - started;
    release.set_value();
    EXPECT_TRUE(error.equals(ProtocolService::kErrorPrinterGroup, ProtocolService::kErrorPrinterSilent))
        << error.getGroup() << "/" << error.getSub();
    EXPECT_LT(waited, std::chrono::seconds(12));
    // Only the code page request was queued before the printer was given up.
    EXPECT_EQ(lease.received(), kCodePage51);
}

TEST_F(ProtocolPrint, NoSampleNoPrintout)
{
    ASSERT_NO_FATAL_FAILURE(connectPrinter("L-43"));
    makeSamples({}, 1);
    PrinterLease lease(*this);
    for (int index : {1, -1}) {
        const errorhandling::ErrInfo error = print(lease, index);
        EXPECT_TRUE(error.equals(ProtocolService::kErrorGroup, ProtocolService::kErrorNoSample)) << index;
    }
    EXPECT_TRUE(print(lease, 0, false, nullptr, true)
                    .equals(ProtocolService::kErrorGroup, ProtocolService::kErrorNoSample));
    EXPECT_EQ(lease.received(), "");
}
