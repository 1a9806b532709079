// Coded tests end to end: the installed synthetic kits, the built-in reader
// on tools/sim-barcode, the method jobs of "501" on tools/measurecell-sim,
// a fresh store. A read code fills "501" from the kit's definition, the
// zero stores its blank for the cuvette position, closing the lid on the
// sample tab runs the sample through to the result screen; a keyed article
// number of two ranges offers both.

#include "testkits_rig.h"

#include "context/lists/HistoryResults.h"
#include "context/lists/MultiHistoryResultsContext.h"
#include "context/lists/SingleResultContext.h"
#include "context/testkits/OnlineScreenSpectroBlankContext.h"
#include "context/testkits/OnlineScreenSpectroContext.h"
#include "context/testkits/SpectroBlankResultContext.h"
#include "context/testkits/TervalinResultContext.h"
#include "device/component/peripherals/SerialBarcodeRdVDD.h"
#include "methods/SavedBlanks.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/steps/MF_Tervalin.h"
#include "methods/steps/MF_TervalinDiff.h"
#include "resource/ResultSessions.h"
#include "resource/settings/SpectroSettingRecord.h"
#include "result/ResultHelper.h"
#include "support/logcapture.h"
#include "support/refused_run_rig.h"
#include "support/start_parts.h"
#include "translator/UVTranslator.h"
#include "util/EnumStringConverter.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QQuickItem>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

#include <memory>
#include <optional>

namespace codedrun {

// The printer's text, one row a line: a value wrapped onto the next lines
// (its part ending in "|") joined again.
std::string printedText(const std::string& bytes)
{
    std::string text;
    bool wrapped = false;
    for (std::string line : printouttest::printedLines(bytes)) {
        if (wrapped)
            line.erase(0, line.find_first_not_of(' '));
        wrapped = !line.empty() && line.back() == '|';
        text += wrapped ? line.substr(0, line.size() - 1) : line + "\n";
    }
    return text;
}

using Measure = context::SpectroMeasureContext;

class CodedTestEndToEnd : public testkitstest::TestKitsRig
{
protected:
    void SetUp() override
    {
        TestKitsRig::SetUp();
        // The coded-test settings the steps lease, as the set-up database
        // holds them.
        ASSERT_TRUE(addRecord<resource::SpectroSettingRecord_AddSession>());
        reader.emplace(roots, "sim-barcode", "ttyBarcode");
        ASSERT_TRUE(reader->linked());
        bool accepted = false;
        registry->registerDriver(accepted, new device::SerialDriverLinux("ttyBarcode"));
        readerProvider = provider<device::component::SerialBarcodeRdVDDProxyProvider>();
        readerComponent = std::make_unique<device::component::SerialBarcodeRdVDD>(readerProvider.get());
        readerLife = std::make_unique<device::component::SerialBarcodeRdVDDLifeCycleProxy>(
            scheduler("DriverManagerScheduler"), readerComponent.get());
        ASSERT_TRUE(passed(readerLife->systemStartInProgress()));
        // The home screen was made before the reader: its codes are handed
        // on as the program does it.
        QObject::connect(readerComponent.get(), &device::component::SerialBarcodeRdVDD::internalBarcodeScanForHome,
                         g_homeContext, &context::HomeContext::slotInternalBarcodeScan);
        ASSERT_NO_FATAL_FAILURE(run.startMethodJobs(*this, project));
        // A neutral sample of a known absorbance, without noise.
        ASSERT_TRUE(run.cell.control("sample=neutral:0.500\nnoise=0"));
    }
    void TearDown() override
    {
        run.endJobs();
        if (rig) {
            navigator()->resetContextStack();
            testsupport::settle();
        }
        run.endMethodJobs();
        if (readerLife)
            passed(readerLife->systemShutdown());
        TestKitsRig::TearDown();
        run.stop();
    }

    // Scans a kit's code with the built-in reader, as tools/sim-barcode
    // builds it from the test number and lot.
    bool scan(std::uint16_t testNumber, const char* lot = "LOT00001")
    {
        return QProcess::execute(QString::fromStdString(testsupport::programPath("sim-barcode")),
                                 {"--dev-root", QString::fromStdString(roots.devRoot()), "--test",
                                  QString::number(testNumber), "--lot", QString::fromLatin1(lot)}) == 0;
    }
    // The test-kit screen (into main, when given) with the kit's code
    // scanned and its zero run back on the measurement page; null when it
    // does not come.
    Measure* zeroed(std::uint16_t testNumber = 10001, context::SpectroMainContext** main = nullptr)
    {
        context::SpectroMainContext* opened = openMain();
        if (main != nullptr)
            *main = opened;
        if (opened == nullptr || !scan(testNumber))
            return nullptr;
        Measure* measure = measurement();
        return measure != nullptr && answerPromptsUntil<Measure>() == measure ? measure : nullptr;
    }
    // Opening and closing the lid on the sample tab runs the sample through
    // to the result screen; null when it does not come.
    context::TervalinResultContext* runSample(Measure* measure, const std::function<void()>& meanwhile = {})
    {
        if (!testsupport::waitUntil([&] { return measure->watching(); }, 30000) ||
            !run.cell.control("lid=0") ||
            !testsupport::waitUntil([&] { return measure->lidOpen() || !measure->lidCloseStatus(); }, 30000))
            return nullptr;
        EXPECT_EQ(measure->spectroTab(), 2);
        if (!run.cell.control("lid=1") ||
            !testsupport::waitUntil([&] { return measure->lastOperation() == Measure::kSample; }, 30000))
            return nullptr;
        return answerPromptsUntil<context::TervalinResultContext>(120000, meanwhile);
    }
    // Presses the start of the prompt the top screen shows, once a screen
    // (a start pressed again reaches the step that took the first one), until a screen of the type is on top; null when none comes.
    // Meanwhile runs between the looks.
    template <typename Screen>
    Screen* answerPromptsUntil(int timeoutMs = 120000, const std::function<void()>& meanwhile = {})
    {
        Screen* reached = nullptr;
        QPointer<context::ContextBase> pressed;
        testsupport::waitUntil(
            [&] {
                if (meanwhile)
                    meanwhile();
                context::ContextBase* shown = top();
                if ((reached = qobject_cast<Screen*>(shown)) != nullptr)
                    return true;
                // A prompt hidden and shown again before its step asked
                // (a slow machine sees both) is still the one pressed.
                const auto answer = [&](auto& online) {
                    if (prompting(online) && pressed.data() != shown) {
                        online.promptStartButtonEvent();
                        pressed = shown;
                    }
                };
                if (auto* blank = qobject_cast<context::OnlineScreenSpectroBlankContext*>(shown))
                    answer(*blank);
                else if (auto* online = qobject_cast<context::OnlineScreenSpectroContext*>(shown))
                    answer(*online);
                return false;
            },
            timeoutMs);
        return reached;
    }
    template <typename Online> static bool prompting(const Online& screen)
    {
        return screen.isShowPrompt() && screen.isShowPromptStartButton() && screen.jobId() != 0;
    }
    template <typename Online> static void pressPrompt(Online& screen)
    {
        if (prompting(screen))
            screen.promptStartButtonEvent();
    }
    static const translator::UVTranslator& tr() { return translator::UVTranslator::current(); }

    testsupport::RunStartParts run;
    std::optional<testsupport::Simulator> reader;
    std::unique_ptr<device::component::SerialBarcodeRdVDDProxyProvider> readerProvider;
    std::unique_ptr<device::component::SerialBarcodeRdVDD> readerComponent;
    std::unique_ptr<device::component::SerialBarcodeRdVDDLifeCycleProxy> readerLife;
};

TEST_F(CodedTestEndToEnd, AReadCodeRunsZeroAndSampleToTheResult)
{
    context::SpectroMainContext* main = openMain();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(scan(10001));

    // The kit's definition fills "501"; no zero blank is stored: the zero
    // runs first, on its own screen.
    Measure* measure = measurement();
    ASSERT_NE(measure, nullptr);
    EXPECT_EQ(main->testNumber(), 10001u);
    const MFTervalinRecord& filled = main->tervalinStep().getCopy()->getRecord();
    EXPECT_EQ(QString::fromStdString(filled.m_spec_db_name).section('/', -1), QStringLiteral("TK20240115_norm.xml"));
    EXPECT_EQ(filled.m_LotNo, "LOT00001");
    EXPECT_EQ(filled.m_entityName, "Synthetic Iron");
    EXPECT_EQ(filled.m_entityNo, 10001);
    EXPECT_EQ(filled.m_devices, "C");
    EXPECT_EQ(filled.m_articalNo, 910001);
    EXPECT_EQ(filled.m_pathLengths, "10,");
    EXPECT_EQ(filled.m_rangeLows, "0.05,");
    EXPECT_EQ(filled.m_rangeHighs, "4.00,");
    EXPECT_EQ(filled.m_displayLows, "0.00,");
    EXPECT_EQ(filled.m_displayHighs, "5.00,");
    EXPECT_EQ(filled.m_precisions, "2,");
    EXPECT_EQ(filled.m_calDegree, 1);
    EXPECT_EQ(filled.m_calCoeffs, "0.0,1.0,");
    EXPECT_EQ(filled.m_citations, "Fe");
    EXPECT_EQ(filled.m_resultsUnit, "mg/l");
    EXPECT_TRUE(filled.m_allowUserRB);
    EXPECT_FALSE(filled.m_allowDifferential);
    EXPECT_EQ(measure->lastOperation(), Measure::kZero);

    auto* zero = qobject_cast<context::OnlineScreenSpectroBlankContext*>(top());
    ASSERT_NE(zero, nullptr);
    EXPECT_TRUE(zero->isSpectroMainStart());
    EXPECT_NE(zero->jobId(), 0u);
    ASSERT_EQ(answerPromptsUntil<Measure>(), measure) << "the zero did not come back";

    // The zero blank of position 1 (10 mm) holds the measuring wavelength.
    const MFBlankRecord blank = testsupport::storedStep<method::MF_Blank>(*serviceProxy, "501");
    EXPECT_FALSE(blank.m_remeasureBlank);
    const int slot = method::savedblanks::slotOfCuvettePosition(eCuvettePosition_10mm);
    EXPECT_NE(method::savedblanks::content(blank, slot).find("565.0,"), std::string::npos)
        << method::savedblanks::content(blank, slot);
    EXPECT_FALSE(method::savedblanks::savedTime(blank, slot).empty());
    const MFTervalinRecord stored = testsupport::storedStep<method::MF_Tervalin>(*serviceProxy, "501");
    EXPECT_EQ(stored.m_entityNo, 10001);
    EXPECT_EQ(stored.m_LotNo, "LOT00001");

    // Opening and closing the lid on the sample tab starts the sample run.
    auto* result = runSample(measure);
    ASSERT_NE(result, nullptr) << "no result screen";
    QObject* shown = rig->waitFor("resultTervalinScreen");
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(result->isUserStop());
    EXPECT_EQ(result->absorbanceValue(), QStringLiteral("0.500"));
    ASSERT_EQ(result->shownRows().size(), 1u);
    const model::TextRow& row = result->shownRows().front();
    EXPECT_EQ(row.front(), QStringLiteral("Fe"));
    ASSERT_GE(row.size(), 2u);
    // Coefficients 0 and 1: the concentration is the absorbance, inside the
    // range 0.05 to 4.00.
    EXPECT_TRUE(row[1].startsWith(QStringLiteral("0.50"))) << row[1].toStdString();
    EXPECT_DOUBLE_EQ(row[1].toDouble(), 0.5);
    EXPECT_EQ(row.back(), QStringLiteral("Black"));
    EXPECT_EQ(result->lotIdValue(), QStringLiteral("LOT00001"));
    page = shown;
    ASSERT_TRUE(waitShown("lotIdStrip"));
    const auto stripText = [&](const char* name) {
        QObject* strip = find(name);
        QObject* text = strip != nullptr && !strip->children().isEmpty() ? strip->children().front() : nullptr;
        return text != nullptr ? text->property("text").toString() : QString();
    };
    EXPECT_EQ(stripText("absorbanceStrip"), tr().getAbsorbanceStr() + QStringLiteral(": 0.500"));
    EXPECT_EQ(stripText("lotIdStrip"), tr().getLotIdStr() + QStringLiteral(": LOT00001"));
    EXPECT_EQ(stripText("sampleIdStrip"), tr().getSampleIDStr() + QStringLiteral(": "));
    screenshot("ResultTervalinScreen-run");

    // The result screen holds the reader: a code read there starts the next
    // test.
    EXPECT_TRUE(testsupport::waitUntil([&] { return result->readerLeased(); }));
    ASSERT_TRUE(scan(10001, "LOT00002"));
    EXPECT_TRUE(testsupport::waitUntil([&] { return main->lotText() == QStringLiteral("LOT00002"); }, 60000));
}

// The next sample of the same kit: its code read on the result screen starts
// the test again, as a code does on the main screen (the run is over, so the
// code is no repeat of a running test). A code of the test already chosen
// opens its measurement screen on the blanks tab; the zero measured before
// holds.
TEST_F(CodedTestEndToEnd, TheSameKitsCodeOnTheResultScreenStartsTheTestAgain)
{
    context::SpectroMainContext* main = openMain();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(scan(10001));
    QPointer<Measure> first(measurement());
    ASSERT_FALSE(first.isNull());
    ASSERT_EQ(answerPromptsUntil<Measure>(), first.data()) << "the zero did not come back";
    QPointer<context::TervalinResultContext> result(runSample(first));
    ASSERT_FALSE(result.isNull()) << "no result screen";
    ASSERT_TRUE(testsupport::waitUntil([&] { return result->readerLeased(); }));

    ASSERT_TRUE(scan(10001));
    Measure* next = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] {
            next = qobject_cast<Measure*>(top());
            return next != nullptr && first.isNull();
        },
        60000))
        << "the code started nothing";
    EXPECT_TRUE(result.isNull());
    EXPECT_EQ(main->testNumber(), 10001u);
    EXPECT_EQ(main->lotText(), QStringLiteral("LOT00001"));
    EXPECT_EQ(next->lastOperation(), Measure::kNone) << "the zero was measured again";
    EXPECT_TRUE(testsupport::waitUntil([&] { return next->spectroTab() == 1; }));
    page = rig->waitFor("spectroMeasurement");
    ASSERT_NE(page, nullptr);
    screenshot("SpectroMeasurement-rescanned");
}

// After a coded test the results history lists its stored result, read
// with the one enumeration converter the run's screens used as well, and
// opens it under the kit's name and article number. The cell's measured data
// end without an error record.
TEST_F(CodedTestEndToEnd, TheStoredResultOpensFromTheHistoryUnderTheKitsName)
{
    testsupport::ErrorRecordCapture errors;
    Measure* measure = zeroed();
    ASSERT_NE(measure, nullptr);
    ASSERT_NE(runSample(measure), nullptr) << "no result screen";
    EXPECT_FALSE(errors.holds("INTERNAL_SW_ERROR")) << errors.text();

    navigator()->resetContextStack();
    testsupport::settle();
    EXPECT_NE(util::EnumStringConverter::instance(), nullptr);
    auto* history = openHistory();
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(history->entries().size(), 1u);
    EXPECT_EQ(history->entries()[0].name, QStringLiteral("Synthetic Iron"));
    EXPECT_EQ(history->entries()[0].typeText, tr().getEAnalysisType_TervalinStr());
    tap("row0");
    ASSERT_TRUE(waitShown("singleResultHistory"));
    auto* single = qobject_cast<context::SingleResultContext*>(top());
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->pageTitle(), QStringLiteral("Synthetic Iron - 9.10001"));
    const auto methodRow = std::find_if(single->rows().begin(), single->rows().end(), [](const auto& row) {
        return !row.empty() && row.front() == tr().getMethodNameStr();
    });
    ASSERT_NE(methodRow, single->rows().end());
    ASSERT_GE(methodRow->size(), 2u);
    EXPECT_EQ((*methodRow)[1], QStringLiteral("Synthetic Iron910001"));

    // The long format: each unit row of the citation holds its value and unit.
    tap("formatButton");
    ASSERT_TRUE(waitShown("longFormatButton"));
    tap("longFormatButton");
    ASSERT_TRUE(testsupport::waitUntil([&] { return single->isLongFormat(); }));
    const auto valueOf = [&](const QString& label) {
        for (const auto& row : single->rows())
            if (row.size() >= 2 && row.front() == label)
                return row[1];
        return QStringLiteral("(no row)");
    };
    EXPECT_FALSE(valueOf(tr().getResultSpectroCitationStr().arg(1)).isEmpty());
    const QString unitRow = valueOf(tr().getResultNumUnitNumStr().arg(1).arg(1));
    EXPECT_TRUE(unitRow.contains(QRegularExpression(QStringLiteral("^\\S+ \\[.+\\]$"))))
        << unitRow.toStdString();
    ASSERT_TRUE(waitGone("longFormatButton"));
}

// The result of a coded test prints (the short printout every new test
// starts with) under the notice "Printing... Please wait." on the online
// screen: it comes once the printer is addressed, lies on the tab row and
// leaves the result, its absorbance, lot and sample ID readable and undimmed
// while the printer works; it goes with the printout, and the result screen
// follows.
TEST_F(CodedTestEndToEnd, AResultStaysReadableWhileItPrints)
{
    ASSERT_NO_FATAL_FAILURE(connectPrinter("USB-L17"));
    run.methodJobs->proxies.setProtocolServiceProxy(
        std::shared_ptr<protocolservice::component::ProtocolServiceProxy>(proxy.get(), [](auto*) {}));
    Measure* measure = zeroed();
    ASSERT_NE(measure, nullptr);
    const std::size_t before = record().size();

    const QString printing = tr().getPrinterWaitStrStr();
    const auto sceneRect = [](QObject* object) {
        auto* item = qobject_cast<QQuickItem*>(object);
        return item != nullptr ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    };
    bool seen = false;
    std::size_t addressed = 0;
    QRectF card;
    QRectF result;
    bool dimmed = true;
    auto* shownResult = runSample(measure, [&] {
        if (seen || popupMessage() != printing || qobject_cast<context::OnlineScreenSpectroContext*>(top()) == nullptr)
            return;
        seen = true;
        addressed = record().size();
        card = sceneRect(find("popupCard"));
        result = sceneRect(find("tervalinContent"));
        QObject* frame = find("popupFrame");
        dimmed = frame == nullptr || frame->property("dim").toBool();
        screenshot("OnlineTervalinScreen-printing");
    });
    ASSERT_NE(shownResult, nullptr) << "no result screen";
    ASSERT_TRUE(seen) << "printed without a word";
    EXPECT_GT(addressed, before) << "the notice came before the printer was addressed";
    EXPECT_GT(record().size(), before) << "nothing printed";
    EXPECT_FALSE(card.isEmpty());
    EXPECT_FALSE(result.isEmpty());
    EXPECT_FALSE(card.intersects(result)) << "the notice covers the result";
    EXPECT_FALSE(dimmed) << "the result is dimmed under the notice";
    EXPECT_TRUE(waitGone("okCancelMessage"));
    // The printout's rows went to the log as debug lines; no page warned.
    testsupport::expectNoQmlWarnings(messages);
    messages.clear();
}

// The zero holds for the position it was measured in: with the carousel
// turned to another of the kit's path lengths after a result, the next
// sample asks for the zero again, and its screen says why.
TEST_F(CodedTestEndToEnd, AZeroAskedAgainAfterATurnOfTheCarouselSaysWhy)
{
    context::SpectroMainContext* main = nullptr;
    Measure* measure = zeroed(10002, &main);
    ASSERT_NE(measure, nullptr) << "no measurement, or the zero did not come back";
    ASSERT_NE(runSample(measure), nullptr) << "no result screen";
    ASSERT_TRUE(rig->waitFor("resultTervalinScreen") != nullptr);

    // From 10 mm to 20 mm, then start and start again, as the user does.
    ASSERT_TRUE(run.cell.control("position=4"));
    tap("restartBtn");
    const QString why = tr().getHolderTurnedMeasureZeroStr();
    context::OnlineScreenSpectroBlankContext* zero = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] {
            context::ContextBase* shown = top();
            auto* blank = qobject_cast<context::OnlineScreenSpectroBlankContext*>(shown);
            if (blank != nullptr && blank->onlyBlankMeasure()) {
                zero = blank;
                return true;
            }
            if (auto* next = qobject_cast<Measure*>(shown); next != nullptr && next->watching() &&
                                                            next->lastOperation() == Measure::kSample &&
                                                            popupMessage().isEmpty())
                next->startButtonEvent();
            else if (auto* online = qobject_cast<context::OnlineScreenSpectroContext*>(shown))
                pressPrompt(*online);
            return false;
        },
        120000))
        << "no zero asked for";
    EXPECT_EQ(main->opticalPathStep().getCopy()->getRecord().m_cuvettePosition, eCuvettePosition_20mm);
    ASSERT_TRUE(waitForPopup(why));
    page = rig->waitFor("onlineSpectroBlankScreen");
    screenshot("OnlineSpectroBlankScreen-carouselTurned");
    tapPopupButton();
    // The zero runs in the new position and leads back to the sample.
    EXPECT_NE(answerPromptsUntil<Measure>(), nullptr) << "the zero did not come back";
}

// Reagent blanks measured on the cell reach the measurement screen, and a
// second run continues the series with the values of the first.
TEST_F(CodedTestEndToEnd, ReagentBlankRunsBuildTheSeries)
{
    // The zero first, then the page waits.
    Measure* measure = zeroed();
    ASSERT_NE(measure, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return measure->watching(); }, 30000));

    measure->setSpectroTab(1);
    measure->startReagentBlankButtonEvent(false);
    ASSERT_TRUE(waitForPopup(tr().getPopupNoreagentblankavailableContentStr()));
    rig->tap("okCancelButton3");
    auto* first = answerPromptsUntil<context::TervalinResultContext>();
    ASSERT_NE(first, nullptr) << "no blank result";
    EXPECT_TRUE(first->blankSRMeasure());
    ASSERT_EQ(measure->reagentBlankValues(), std::vector<QString>{QStringLiteral("0.500")});

    // Back on the measurement page: the next reagent blank adds to the series.
    first->spectroSRBblankBackButtonEvent();
    ASSERT_TRUE(testsupport::waitUntil([&] { return top() == measure && measure->jobId() == 0; }, 30000));
    measure->startReagentBlankButtonEvent(false);
    auto* second = answerPromptsUntil<context::TervalinResultContext>();
    ASSERT_NE(second, nullptr) << "no second blank result";
    EXPECT_EQ(measure->reagentBlankValues(),
              (std::vector<QString>{QStringLiteral("0.500"), QStringLiteral("0.500")}));
    ASSERT_GE(second->shownRows().size(), 3u);
    EXPECT_EQ(second->shownRows()[0][1], QStringLiteral("0.500"));
    EXPECT_EQ(second->shownRows()[1][1], QStringLiteral("0.500"));
}

// A stopped zero stays on its result screen, which holds the reader: a code
// read there starts a test.
TEST_F(CodedTestEndToEnd, AStoppedZeroListensToTheReader)
{
    context::SpectroMainContext* main = openMain();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(scan(10001));
    ASSERT_NE(measurement(), nullptr);
    auto* zero = qobject_cast<context::OnlineScreenSpectroBlankContext*>(top());
    ASSERT_NE(zero, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return zero->jobId() != 0; }));
    zero->stopButtonEvent();
    auto* stopped = answerPromptsUntil<context::SpectroBlankResultContext>();
    ASSERT_NE(stopped, nullptr);
    EXPECT_TRUE(stopped->getIsBlankMeasurementStopped());
    EXPECT_TRUE(testsupport::waitUntil([&] { return stopped->readerLeased(); }));

    ASSERT_TRUE(scan(10001, "LOT00002"));
    EXPECT_TRUE(testsupport::waitUntil([&] { return main->lotText() == QStringLiteral("LOT00002"); }, 60000));
}

// A kit's zero or sample whose answer the cell's adapter refuses (a value
// that is no number) is one failed measurement: its popup tells the user to
// try again and has its button, the page that comes after it leaves it
// shown, the result says the measurement failed, never that it was
// stopped, and nothing of it stands as a value or is stored.
// Both editions, each started as the program starts it.
class RefusedCodedTest : public CodedTestEndToEnd, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        run.cell.edition = GetParam();
        CodedTestEndToEnd::SetUp();
        testsupport::refused::showErrorPopups(run.methodJobs->proxies, project);
    }
    static bool holds(const model::TextRows& rows, const QString& text)
    {
        return std::any_of(rows.begin(), rows.end(), [&](const auto& row) {
            return std::find(row.begin(), row.end(), text) != row.end();
        });
    }
};

TEST_P(RefusedCodedTest, AZeroWhoseAnswerIsRefusedKeepsItsPopupOverItsResultThatSaysItFailed)
{
    ASSERT_NE(openMain(), nullptr);
    ASSERT_TRUE(run.cell.control("spoil=MBLK@first"));
    ASSERT_TRUE(scan(10001));
    ASSERT_NE(measurement(), nullptr);
    auto* zero = answerPromptsUntil<context::SpectroBlankResultContext>();
    ASSERT_NE(zero, nullptr);
    EXPECT_TRUE(testsupport::refused::failureTold(*rig));
    EXPECT_TRUE(testsupport::refused::popupStillShown(*rig)) << "closed by the zero's result";
    screenshot(std::string("ResultSpectroBlankScreen-refused-") + GetParam());
    EXPECT_FALSE(ErrorInteractions::errorStopped());
    testsupport::refused::answerTheFailure(*rig);
    EXPECT_TRUE(holds(zero->blankRows(), testsupport::refused::failedText()));
    EXPECT_FALSE(holds(zero->blankRows(), testsupport::refused::stopText())) << "a stop nobody made";
    EXPECT_TRUE(zero->getIsMeasurementFailed());
    const MFBlankRecord blank = testsupport::storedStep<method::MF_Blank>(*serviceProxy, "501");
    EXPECT_TRUE(blank.m_remeasureBlank) << "no zero stored";
    screenshot(std::string("ResultSpectroBlankScreen-refused-answered-") + GetParam());
}

TEST_P(RefusedCodedTest, ASampleWhoseAnswerIsRefusedEndsOnItsResultThatSaysItFailed)
{
    Measure* measure = zeroed();
    ASSERT_NE(measure, nullptr);
    ASSERT_TRUE(run.cell.control("spoil=MSPL@first"));
    auto* result = runSample(measure);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(testsupport::refused::failureTold(*rig));
    EXPECT_TRUE(testsupport::refused::popupStillShown(*rig));
    page = rig->waitFor("resultTervalinScreen");
    screenshot(std::string("ResultTervalinScreen-refused-") + GetParam());
    EXPECT_FALSE(ErrorInteractions::errorStopped());
    testsupport::refused::answerTheFailure(*rig);
    EXPECT_TRUE(holds(result->shownRows(), testsupport::refused::failedText()));
    EXPECT_FALSE(holds(result->shownRows(), testsupport::refused::stopText())) << "a stop nobody made";
    EXPECT_NE(result->absorbanceValue(), QStringLiteral("0.500")) << "a value of a refused answer";
    screenshot(std::string("ResultTervalinScreen-refused-answered-") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Editions, RefusedCodedTest, ::testing::Values("uv", "vis"));

// What a stored coded result names: the first sample's kit entries.
struct NamedKit
{
    std::string name;
    int entity = 0;
    int article = 0;
    std::string lot;
    std::string expiry;
};

// Every coded result names the kit measured. After the kit with a
// differentiation (10007), each other kit, read or keyed, is stored, printed
// and exported under its own entity and article numbers; so again after the
// user interface has started anew over a store whose coded-test method an
// earlier version left holding 10007's difference test. A keyed kit has no
// lot and no expiry of a code read before.
TEST_F(CodedTestEndToEnd, EachResultNamesTheKitMeasured)
{
    ASSERT_NO_FATAL_FAILURE(connectPrinter("USB-L17"));
    run.methodJobs->proxies.setProtocolServiceProxy(
        std::shared_ptr<protocolservice::component::ProtocolServiceProxy>(proxy.get(), [](auto*) {}));
    const std::string none = tr().getSpectroNoneStr().toStdString();
    const struct
    {
        const char* keyed; // the article number keyed, else the code read
        std::uint16_t test;
        bool restartedBefore;
        NamedKit named;
    } kits[] = {
        {nullptr, 10007, false, {"Synthetic Chromium", 10007, 910007, "LOT00001", "2040/12/31"}},
        {nullptr, 10001, false, {"Synthetic Iron", 10001, 910001, "LOT00001", "2040/12/31"}},
        {"910002", 10002, false, {"Synthetic Nitrate", 10002, 910002, none, ""}},
        {nullptr, 10002, true, {"Synthetic Nitrate", 10002, 910002, "LOT00001", "2040/12/31"}},
    };
    const auto stored = [&](const std::string& rack) {
        NamedKit named;
        resource::ResultReadSession read(rack);
        serviceProxy->requestSession(read);
        EXPECT_TRUE(read.isActive()) << rack;
        if (!read.isActive())
            return named;
        const sample::AbstractSample* first = read.getResultRack().getSamples().getSample(0);
        if (first != nullptr) {
            const result::ResultHelper helper(&read.getResultRack());
            helper.getResultString(first->getName(), "EntityName", named.name);
            helper.getResultValue(first->getName(), "EntityNo", named.entity);
            helper.getResultValue(first->getName(), "ArticalNo", named.article);
            helper.getResultString(first->getName(), "LotId", named.lot);
            helper.getResultString(first->getName(), "StandardTestKitExpiredTime", named.expiry);
        }
        serviceProxy->releaseSession(read);
        return named;
    };
    const auto newestResult = [&] {
        std::atomic<bool> stop{false};
        const context::HistoryList list = context::readResultHistory(serviceProxy, stop);
        return list.entries.empty() ? std::string() : list.entries.front().rackName;
    };

    MFTervalinDiffRecord leftByAnEarlierVersion;
    std::vector<std::string> methodNames;
    for (const auto& kit : kits) {
        const std::string methodName = kit.named.name + std::to_string(kit.named.article);
        SCOPED_TRACE(methodName + (kit.keyed != nullptr ? " keyed" : " read") +
                     (kit.restartedBefore ? " after a restart" : ""));
        if (kit.restartedBefore) {
            // The program ends; its store holds what an earlier version left.
            navigator()->resetContextStack();
            testsupport::settle();
            rig.reset();
            resource::MethodEditSession edit("501");
            serviceProxy->requestSession(edit);
            ASSERT_TRUE(edit.isActive());
            std::shared_ptr<method::MFNode> step;
            ASSERT_GE(MethodHelper::findMFByType(edit.getMethod(), method::MF_TervalinDiff::kTypeId, step),
                      0);
            std::static_pointer_cast<method::MF_TervalinDiff>(step)->getRecord() = leftByAnEarlierVersion;
            ASSERT_TRUE(edit.commit());
            serviceProxy->releaseSession(edit);
            for (auto set : {&ContextHelper::setSharedSpectroText1, &ContextHelper::setCurrentTestInfo,
                             &ContextHelper::setSharedSpectroText3, &ContextHelper::setSharedSpectroText4})
                set(std::string());
            // The next start, over the same store.
            setup::SystemInfo::instance()->m_busy = false;
            rig.emplace(&project);
            QObject::connect(readerComponent.get(),
                             &device::component::SerialBarcodeRdVDD::internalBarcodeScanForHome,
                             g_homeContext, &context::HomeContext::slotInternalBarcodeScan);
        }
        context::SpectroMainContext* main = openMain();
        ASSERT_NE(main, nullptr);
        const std::size_t printedBefore = record().size();
        if (kit.keyed != nullptr) {
            main->keyboardInputButtonEvent();
            typeIntoKeyboard(QString::fromLatin1(kit.keyed));
        } else {
            ASSERT_TRUE(scan(kit.test));
        }
        Measure* measure = measurement();
        ASSERT_NE(measure, nullptr);
        EXPECT_EQ(main->testNumber(), kit.test);
        ASSERT_EQ(answerPromptsUntil<Measure>(), measure) << "the zero did not come back";
        auto* result = runSample(measure);
        ASSERT_NE(result, nullptr) << "no result screen";

        const NamedKit named = stored(newestResult());
        EXPECT_EQ(named.name, kit.named.name);
        EXPECT_EQ(named.entity, kit.named.entity);
        EXPECT_EQ(named.article, kit.named.article);
        EXPECT_EQ(named.lot, kit.named.lot);
        EXPECT_EQ(named.expiry, kit.named.expiry);
        // The printout that closes the run.
        EXPECT_TRUE(testsupport::waitUntil([&] {
            return printedText(record().substr(printedBefore)).find(methodName) != std::string::npos;
        })) << printedText(record().substr(printedBefore));
        if (kit.named.article != 910007) {
            EXPECT_EQ(printedText(record().substr(printedBefore)).find("910007"), std::string::npos);
        }
        methodNames.push_back(methodName);
        if (kit.named.article == 910007)
            leftByAnEarlierVersion = testsupport::storedStep<method::MF_TervalinDiff>(*serviceProxy, "501");
        // The printout's rows went to the log as debug lines; no page warned.
        testsupport::expectNoQmlWarnings(messages);
        messages.clear();
        result->goHomeButtonEvent();
        ASSERT_TRUE(testsupport::waitUntil([&] { return navigator()->getContextStack().empty(); }));
        testsupport::settle();
    }
    ASSERT_EQ(leftByAnEarlierVersion.m_articalNo, 910007);

    // The results exported from the history: each file names its own kit.
    navigator()->resetContextStack();
    testsupport::settle();
    context::MultiHistoryResultsContext* history = openHistory();
    ASSERT_NE(history, nullptr);
    tap("exportButton");
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return exported().size() == std::size(kits) && !history->isBusy(); }, 60000));
    // The file's name ends in the article number, as its method name does.
    std::vector<std::string> exportedNames;
    for (const std::string& file : exported()) {
        const std::string text = testsupport::readFile(exportFolder() + file);
        const std::string label = tr().getMethodNameStr().toStdString() + ",";
        const std::string::size_type at = text.find(label);
        ASSERT_NE(at, std::string::npos) << file << text;
        const std::string::size_type from = at + label.size();
        exportedNames.push_back(text.substr(from, text.find_first_of(",\r\n", from) - from));
        const std::string& name = exportedNames.back();
        const std::string article =
            QString::fromStdString(file).section('_', -1).section('.', 0, 0).toStdString();
        EXPECT_TRUE(!article.empty() && name.size() > article.size() &&
                    name.compare(name.size() - article.size(), article.size(), article) == 0)
            << file << ": " << name;
    }
    std::sort(exportedNames.begin(), exportedNames.end());
    std::sort(methodNames.begin(), methodNames.end());
    EXPECT_EQ(exportedNames, methodNames);
}

// Each kit's stored zero is judged by the age of its own wavelength's zero:
// a newer zero of another kit in the same holder position neither renews an
// iron zero past its seven days nor lends its time to the iron result, whose
// printout and stored result name the zero the iron test used.
TEST_F(CodedTestEndToEnd, AKitsZeroIsJudgedByTheAgeOfItsOwnWavelength)
{
    ASSERT_NO_FATAL_FAILURE(connectPrinter("USB-L17"));
    run.methodJobs->proxies.setProtocolServiceProxy(
        std::shared_ptr<protocolservice::component::ProtocolServiceProxy>(proxy.get(), [](auto*) {}));
    constexpr qint64 kDay = 24 * 3600;
    const struct
    {
        const char* name;
        qint64 ironAge;
        bool zeroAsked;
    } cases[] = {
        {"iron zero past its bound", 8 * kDay, true},
        {"iron zero within its bound", 3 * kDay, false},
    };
    const auto home = [&](Measure* measure) {
        measure->goHomeButtonEvent();
        ASSERT_TRUE(testsupport::waitUntil([&] { return navigator()->getContextStack().empty(); }));
        testsupport::settle();
    };
    const int slot = method::savedblanks::slotOfCuvettePosition(eCuvettePosition_10mm);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The iron kit's zero at 565 nm in the 10 mm holder, as an earlier
        // version stored it: one time for the position.
        ASSERT_NO_FATAL_FAILURE(storeZeroBlank("565.0,0.8123,3;", c.ironAge));
        const std::string ironTime =
            method::savedblanks::savedTime(testsupport::storedStep<method::MF_Blank>(*serviceProxy, "501"), slot);
        // The chromium kit's zero at 540 nm in the same holder, measured now.
        Measure* chromium = zeroed(10007);
        ASSERT_NE(chromium, nullptr) << "no chromium zero";
        const std::string both =
            method::savedblanks::content(testsupport::storedStep<method::MF_Blank>(*serviceProxy, "501"), slot);
        EXPECT_NE(both.find("565.0,"), std::string::npos) << both;
        EXPECT_NE(both.find("540.0,"), std::string::npos) << both;
        ASSERT_NO_FATAL_FAILURE(home(chromium));

        context::SpectroMainContext* main = openMain();
        ASSERT_NE(main, nullptr);
        ASSERT_TRUE(scan(10001));
        Measure* iron = measurement();
        ASSERT_NE(iron, nullptr);
        EXPECT_EQ(iron->lastOperation(), c.zeroAsked ? Measure::kZero : Measure::kNone);
        if (c.zeroAsked) {
            ASSERT_EQ(answerPromptsUntil<Measure>(), iron) << "the zero did not come back";
            ASSERT_NO_FATAL_FAILURE(home(iron));
            continue;
        }
        iron->setPrintOutValue(tr().getEPrintoutType_LongStr());
        const std::size_t printedBefore = record().size();
        auto* result = runSample(iron);
        ASSERT_NE(result, nullptr) << "no result screen";
        std::atomic<bool> stop{false};
        const context::HistoryList list = context::readResultHistory(serviceProxy, stop);
        ASSERT_FALSE(list.entries.empty());
        std::string used;
        {
            resource::ResultReadSession read(list.entries.front().rackName);
            serviceProxy->requestSession(read);
            ASSERT_TRUE(read.isActive());
            const sample::AbstractSample* first = read.getResultRack().getSamples().getSample(0);
            ASSERT_NE(first, nullptr);
            result::ResultHelper(&read.getResultRack()).getResultString(first->getName(), "StandardBlankSaveTime", used);
            serviceProxy->releaseSession(read);
        }
        EXPECT_EQ(used, ironTime);
        const std::string shown =
            ContextHelper::readGeneralSettings(QString::fromStdString(ironTime), serviceProxy).toStdString();
        ASSERT_FALSE(shown.empty());
        const std::string row = tr().getSpectroZeroadjustmentTimeStr().toStdString();
        std::string printed;
        EXPECT_TRUE(testsupport::waitUntil([&] {
            printed = printedText(record().substr(printedBefore));
            return printed.find(row) != std::string::npos;
        })) << printed;
        EXPECT_NE(printed.find(shown, printed.find(row)), std::string::npos) << shown << " in\n" << printed;
        // The printout's rows went to the log as debug lines; no page warned.
        testsupport::expectNoQmlWarnings(messages);
        messages.clear();
        result->goHomeButtonEvent();
        ASSERT_TRUE(testsupport::waitUntil([&] { return navigator()->getContextStack().empty(); }));
        testsupport::settle();
    }
}

// A turn of the carousel restarts the kit on the measurement screen; when
// its definition has gone meanwhile (the kit set replaced by one without
// it), the kit is forgotten with the turn and the restart. The next kit,
// keyed, starts anew: not with the forgotten kit's choices, and its zero
// does not say that the carousel was turned.
TEST_F(CodedTestEndToEnd, AKitForgottenAtATurnLeavesNeitherTurnNorRestart)
{
    context::SpectroMainContext* main = nullptr;
    Measure* measure = zeroed(10002, &main);
    ASSERT_NE(measure, nullptr) << "no measurement, or the zero did not come back";
    ASSERT_TRUE(testsupport::waitUntil([&] { return measure->watching(); }, 30000));
    measure->setDilutionValue(tr().getBoolYesStr());

    // The kit set without the nitrate kit.
    const std::string file = roots.dataRoot() + "uvspec/watertest/TK20240115_norm.xml";
    std::string kits = testsupport::readFile(file);
    const std::string::size_type nitrate = kits.find(QByteArray("10002").toBase64().toStdString());
    ASSERT_NE(nitrate, std::string::npos);
    const std::string::size_type from = kits.rfind("<Test>", nitrate);
    const std::string::size_type to = kits.find("</Test>", nitrate) + 7;
    kits.erase(from, to - from);
    ASSERT_TRUE(testsupport::writeFile(file, kits));

    // From 10 mm to 20 mm: the restart finds no such kit.
    ASSERT_TRUE(run.cell.control("position=4"));
    ASSERT_TRUE(waitForPopup(tr().getSpectroNomatchingInputnumberContentStr()));
    EXPECT_EQ(top(), main);
    EXPECT_EQ(main->testNumber(), 0u);
    EXPECT_FALSE(main->isRestart());
    tapPopupButton();

    ASSERT_TRUE(run.cell.control("position=1"));
    main->keyboardInputButtonEvent();
    typeIntoKeyboard(QStringLiteral("910001"));
    Measure* next = measurement();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(main->testNumber(), 10001u);
    EXPECT_FALSE(main->tervalinStep().getCopy()->getRecord().m_dilution) << "the forgotten kit's choice";
    auto* zero = qobject_cast<context::OnlineScreenSpectroBlankContext*>(top());
    ASSERT_NE(zero, nullptr) << "no zero asked for";
    const QString why = tr().getHolderTurnedMeasureZeroStr();
    bool told = false;
    EXPECT_EQ(answerPromptsUntil<Measure>(120000, [&] { told = told || popupMessage() == why; }), next)
        << "the zero did not come back";
    EXPECT_FALSE(told) << "the zero said the carousel was turned";
}

TEST_F(CodedTestEndToEnd, AKeyedArticleNumberOfTwoRangesOffersBoth)
{
    context::SpectroMainContext* main = openMain();
    ASSERT_NE(main, nullptr);
    main->keyboardInputButtonEvent();
    typeIntoKeyboard(QStringLiteral("910005"));
    ASSERT_TRUE(waitShown("range2Button"));
    const QStringList keys = main->rangeMatches().keys();
    ASSERT_EQ(keys.size(), 2);
    QStringList offered{find("range1Button")->property("text").toString(),
                        find("range2Button")->property("text").toString()};
    for (const QString& key : keys)
        EXPECT_TRUE(offered.contains(context::testkit::convertCitation(key))) << key.toStdString();

    // The first range: the low ammonium kit (20 mm) asks for its cuvette.
    rig->tap("range1Button");
    const QString tested = main->rangeMatches().value(keys[0]);
    ASSERT_TRUE(testsupport::waitUntil([&] { return main->testNumber() != 0; }));
    EXPECT_EQ(main->testNumber(), tested.toUInt());
    EXPECT_EQ(main->keyedArticleNumber(), 910005u);
}

} // namespace codedrun
