// Every performance test as the instrument ships it: the store made from
// the factory databases (UV edition), the test started from the
// performance-test list as its user starts it, the simulated cell holding
// the test's sample (or a wrong one). Each run ends on the result screen with
// a value and a verdict, and its row heads the test history.

#include "context/performance/PerformanceListContext.h"
#include "context/performanceresults/BlankPerformanceTestResultContext.h"
#include "context/performanceresults/MultiTestResultsContext.h"
#include "context/performanceresults/OnlineScreenPerformanceTestBlankContext.h"
#include "context/performanceresults/OnlineScreenPerformanceTestContext.h"
#include "context/performanceresults/PerformanceTestOnlineResultContext.h"
#include "context/performanceresults/SingleTestResultContext.h"
#include "core/platform.h"
#include "importexport/PerformanceTestXml.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/steps/MF_Sample.h"
#include "performance/performance_rig.h"
#include "performanceresults/results_rig.h"
#include "protocolservice/ProtocolServiceProxy.h"
#include "protocolservice/ProtocolServiceProxyProvider.h"
#include "support/factory_store.h"
#include "support/online_run_rig.h"
#include "support/parameter_tables.h"
#include "support/refused_run_rig.h"
#include "support/testsupport.h"
#include "translator/TranslatorManager.h"
#include "translator/UVTranslator.h"

#include <QSignalSpy>

#include <ostream>
#include <string>
#include <vector>

namespace factoryruns {

using context::OnlineScreenPerformanceTestBlankContext;
using context::OnlineScreenPerformanceTestContext;
using context::PerformanceTestOnlineResultContext;

struct FactoryRun
{
    const char* id;
    // What the user puts in the holder: one sample, or one per cuvette of a
    // check standard.
    std::vector<const char*> samples;
    bool passes;
};

void PrintTo(const FactoryRun& run, std::ostream* os)
{
    *os << run.id << " with " << run.samples.front() << (run.passes ? "" : " (wrong)");
}

// The cell as a good bench: no fault.
std::string bench(const char* sample)
{
    return std::string("sample=") + sample +
           "\nwavelength-offset=0\nphotometric-error=0\nnoise=0\ndrift=0\nbaseline-tilt=0\nstray-light=0";
}

class FactoryPerformanceTests : public testsupport::OnlineRunRig,
                                public ::testing::WithParamInterface<FactoryRun>
{
protected:
    void SetUp() override
    {
        OnlineRunRig::SetUp();
        if (HasFatalFailure())
            return;
        // The store as a new UV instrument makes it at its first start.
        ASSERT_NO_FATAL_FAILURE(testsupport::importFactoryStore(steps->run.resources));
        ASSERT_TRUE(performancetest::createDefaultListFile());
        // The report service, which makes a stored result's rows.
        reportProvider.setResourceServiceProxy(steps->run.resources);
        ASSERT_TRUE(reportScheduler.start());
        project.setProtocolServiceProxy(
            std::make_shared<protocolservice::component::ProtocolServiceProxy>(&reportScheduler, &reports));
    }
    void TearDown() override
    {
        OnlineRunRig::TearDown();
        reportScheduler.stop();
    }

    // The test's row of the performance-test list.
    static int listRow(const std::string& id)
    {
        PerformanceTestXml file(core::platform::dataPath("performancetest/performancetest.xml"));
        return file.load() ? file.findTest(id) : -1;
    }

    // Starts the test from the list and plays its user: the blank prompt,
    // the sample prompt, each further cuvette of a check standard with its
    // solution put in; the result screen once it is on top, or null.
    // Returns once its results are stored too: the result screen may show
    // before the job has saved them.
    PerformanceTestOnlineResultContext* runFromList(const FactoryRun& run)
    {
        const std::size_t racksBefore = steps->run.storedRacks().size();
        auto* list = new context::PerformanceListContext(navigator(), false);
        navigator()->pushContext(list);
        EXPECT_NE(hmi->waitFor("performanceListPage"), nullptr);
        watchSteps();
        list->rowClicked(listRow(run.id));
        auto* blank = waitForTop<OnlineScreenPerformanceTestBlankContext>();
        if (blank == nullptr || blank->afterBlankScreen() == nullptr)
            return nullptr;
        context::BlankPerformanceTestResultContext* blankResult = blank->afterBlankScreen();
        OnlineScreenPerformanceTestContext* online = blankResult->followUp();
        if (online == nullptr)
            return nullptr;
        // The series of noise and drift run on a fast clock: each reading
        // is due at once.
        online->setTickSource([] { return core::tick_count_ms() * 1000u; });

        std::size_t cuvette = 0;
        bool blankStarted = false;
        // A prompt is answered once: again only after it changed (it may
        // change from the blank's to the sample's between two looks).
        int blankChanges = 0;
        int onlineChanges = 0;
        int blankAnswered = -1;
        int onlineAnswered = -1;
        QObject::connect(blank, &context::UVContextBase::isShowPromptChanged, [&] { ++blankChanges; });
        QObject::connect(online, &context::UVContextBase::isShowPromptChanged, [&] { ++onlineChanges; });
        PerformanceTestOnlineResultContext* shown = nullptr;
        const bool ended = testsupport::waitUntil(
            [&] {
                if ((shown = qobject_cast<PerformanceTestOnlineResultContext*>(top())) != nullptr)
                    return true;
                if (top() == blank && blankAnswered < blankChanges && blank->isShowPrompt() &&
                    blank->isShowPromptStartButton() && blank->jobId() != 0 &&
                    (blankStarted || stepLog->text().find(kBlankStepWaits) != std::string::npos)) {
                    blankStarted = true;
                    if (blank->isShowSamplePrompt())
                        ++cuvette;
                    blankAnswered = blankChanges;
                    blank->promptStartButtonEvent();
                } else if (top() == online && onlineAnswered < onlineChanges && online->isShowPrompt() &&
                           cuvette < run.samples.size()) {
                    EXPECT_TRUE(steps->cellControl(std::string("sample=") + run.samples[cuvette++]));
                    onlineAnswered = onlineChanges;
                    online->startButtonEvent();
                }
                return false;
            },
            240000);
        if (!ended)
            ADD_FAILURE() << "stuck on " << (top() != nullptr ? top()->metaObject()->className() : "nothing")
                          << ": blank prompt " << blank->isShowPrompt() << " start "
                          << blank->isShowPromptStartButton() << " sample " << blank->isShowSamplePrompt()
                          << " job " << blank->jobId() << " blank step waiting "
                          << (stepLog->text().find(kBlankStepWaits) != std::string::npos)
                          << ", online prompt " << online->isShowPrompt() << ", cuvette " << cuvette;
        stepLog.reset();
        if (ended && !testsupport::waitUntil([&] { return steps->run.storedRacks().size() > racksBefore; }))
            ADD_FAILURE() << "the run's results were never stored";
        return ended ? shown : nullptr;
    }

    // The test history pushed, once its page has read the rows.
    context::MultiTestResultsContext* openHistory()
    {
        auto* results = new context::MultiTestResultsContext(navigator());
        QSignalSpy read(results, &context::MultiTestResultsContext::resultsRead);
        navigator()->pushContext(results);
        EXPECT_TRUE(read.count() > 0 || read.wait(60000));
        return results;
    }
    // The test history, as its page shows it once read.
    std::vector<context::HistoryEntry> history() { return openHistory()->entries(); }
    // The newest stored result of the history, as its row opens it.
    context::SingleTestResultContext* openNewestResult()
    {
        context::MultiTestResultsContext* results = openHistory();
        results->rowClicked(0);
        auto* single = waitForTop<context::SingleTestResultContext>();
        EXPECT_NE(hmi->waitFor("historyAllData"), nullptr);
        return single;
    }

    protocolservice::component::ProtocolServiceProxyProvider reportProvider{&handler};
    protocolservice::component::ProtocolService reports{&reportProvider};
    core::mfcall_scheduler reportScheduler{"ProtocolServiceScheduler"};
};

// The rows of a stored result that head a spectrum table: "Spectrum", and
// the wavelength column's head over the unit's.
std::vector<std::vector<QString>> spectrumHeads(const std::vector<context::SingleResultContext::Row>& rows)
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    std::vector<std::vector<QString>> heads;
    for (const auto& row : rows)
        if (!row.empty() && (row[0] == tr.getSpectrumStr() || row[0] == tr.getWavelengthStr() + " [nm]"))
            heads.push_back(row);
    return heads;
}

TEST_P(FactoryPerformanceTests, EndsWithAValueAVerdictAndAHistoryRow)
{
    const FactoryRun& run = GetParam();
    ASSERT_TRUE(steps->cellControl(bench(run.samples.front())));
    PerformanceTestOnlineResultContext* shown = runFromList(run);
    ASSERT_NE(shown, nullptr) << "no result screen";
    ASSERT_NE(hmi->waitFor("resultPerformanceScreen"), nullptr);
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    const QString verdict =
        run.passes ? tr.getColorresultAsbcPassFreeturbidityStr() : tr.getEResultType_FailStr();
    if (shown->resultRows().empty()) {
        // A single value.
        EXPECT_FALSE(shown->resultValue().isEmpty());
        EXPECT_FALSE(shown->resultValue().contains(QStringLiteral("---")))
            << shown->resultValue().toStdString();
        EXPECT_EQ(shown->statusValue(), verdict) << shown->resultValue().toStdString();
    } else {
        // A row per reference wavelength or solution, each with its value.
        for (const auto& row : shown->resultRows())
            for (const QString& cell : row)
                EXPECT_FALSE(cell.contains(QStringLiteral("---"))) << cell.toStdString();
        bool verdictShown = false;
        for (const auto& row : shown->getOverallStatusModel()->rows())
            for (const QString& cell : row)
                verdictShown = verdictShown || cell.contains(verdict);
        EXPECT_TRUE(verdictShown);
    }
    testsupport::settle();
    hmi->screenshot(std::string("ResultPerformanceScreen-factory-") + run.id + (run.passes ? "" : "-wrong"),
                    "performanceresults");

    const std::vector<context::HistoryEntry> rows = history();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().historyStatus.toStdString(), run.passes ? "PASS" : "FAIL");
    EXPECT_EQ(rows.front().name, context::performanceTestName(QString::fromLatin1(run.id)));
}

// A test stored by an earlier version, without its sample and optical-path
// steps, measures with the holder in the beam: its blank is stored where
// the measuring step looks for it, and the run ends with its value.
TEST_F(FactoryPerformanceTests, ATestWithoutItsOpticalPathFindsItsBlank)
{
    ASSERT_TRUE(steps->editStored("C01", [](method::Method& m) {
        for (std::uint32_t i = m.getChildCount(); i-- > 0;)
            if (m.getChild(i)->getType() == method::MF_Sample::kTypeId ||
                m.getChild(i)->getType() == method::MF_OpticalPath::kTypeId)
                m.removeChild(i);
    }));
    ASSERT_TRUE(steps->cellControl(bench("cutoff")));
    PerformanceTestOnlineResultContext* shown = runFromList(FactoryRun{"C01", {"cutoff"}, true});
    ASSERT_NE(shown, nullptr) << "no result screen";
    EXPECT_EQ(shown->resultValue(), QStringLiteral("0.00"));
    EXPECT_EQ(shown->statusValue(),
              translator::UVTranslator::current().getColorresultAsbcPassFreeturbidityStr());
}

// A stored baseline-flatness result keeps every scanned point, which only
// the CSV export lists: its stored rows, in English, Russian and Chinese,
// end with the verdict and head no spectrum table they do not show. Nor does
// the wavelength accuracy's, measured from a spectrum too.
TEST_F(FactoryPerformanceTests, AStoredSpectralTestHeadsNoSpectrumTableItDoesNotShow)
{
    using translator::TranslatorBase;
    ASSERT_TRUE(steps->cellControl(bench("air")));
    ASSERT_NE(runFromList(FactoryRun{"B01", {"air"}, true}), nullptr);
    std::vector<std::string> wavelengths;
    std::vector<std::string> absorbances;
    ASSERT_TRUE(steps->run.withSavedRack([&](result::ResultRack& rack) {
        const std::string slot = rack.getSamples().getSample(0)->getName();
        for (auto [group, texts] :
             {std::pair{"Wavelengths", &wavelengths}, {"AbsorbanceResults", &absorbances}}) {
            std::vector<result::AbstractResult*> results;
            if (result::ResultSlot* found = rack.getSlot(slot))
                if (result::ResultGroup* stored = found->getGroup(group))
                    stored->getResults(results);
            for (const result::AbstractResult* entry : results)
                texts->push_back(entry->getString());
        }
    }));
    ASSERT_EQ(wavelengths.size(), 811u) << "190 to 1000 nm";
    EXPECT_EQ(wavelengths.front(), "190.0");
    EXPECT_EQ(absorbances.size(), wavelengths.size());

    translator::TranslatorManager* translators = translator::TranslatorManager::instance();
    ASSERT_NE(translators, nullptr);
    for (const auto& [language, suffix] : performanceresults::kResultLanguages) {
        SCOPED_TRACE(suffix);
        ASSERT_TRUE(translators->loadLanguage(language, false));
        context::SingleTestResultContext* single = openNewestResult();
        ASSERT_NE(single, nullptr);
        EXPECT_EQ(single->analysisType(), 11);
        EXPECT_TRUE(spectrumHeads(single->rows()).empty());
        const translator::UVTranslator& tr = translator::UVTranslator::current();
        QString lastLabel;
        for (const auto& row : single->rows())
            if (!row.empty() && !row[0].isEmpty())
                lastLabel = row[0];
        EXPECT_EQ(lastLabel.toStdString(), tr.getStatusStr().toStdString());
        // The end of the list into view, as a person scrolls to it.
        QObject* view = testsupport::findObject(hmi->find("historyAllData"), QStringLiteral("listView"));
        ASSERT_NE(view, nullptr);
        QMetaObject::invokeMethod(view, "positionViewAtEnd");
        testsupport::settle();
        hmi->screenshot("SinglePerformanceResultHistory-flatness" + suffix, "performanceresults");
        navigator()->resetContextStack();
    }
    ASSERT_TRUE(translators->loadLanguage(TranslatorBase::ELanguage::kEnglish, false));

    ASSERT_TRUE(steps->cellControl(bench("holmium")));
    ASSERT_NE(runFromList(FactoryRun{"601", {"holmium"}, true}), nullptr);
    context::SingleTestResultContext* single = openNewestResult();
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->analysisType(), 6);
    EXPECT_TRUE(spectrumHeads(single->rows()).empty());
}

// Photometric Accuracy 1 whose blank answer the cell's adapter refuses, at
// its first, a middle and its last wavelength: the failure's popup stays over
// the blank's result, whose table says Failed where the answer broke off (the
// wavelengths before it done), never a stop nobody made; nothing is stored of
// the blank, and the test does not go on. A scanned blank (Wavelength
// Accuracy) says Failed over its chart.
TEST_F(FactoryPerformanceTests, ABlankWhoseAnswerIsRefusedSaysFailedWhereItBrokeOff)
{
    testsupport::refused::showErrorPopups(steps->run.proxies, project);
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    const QString done = tr.getEMeasurementStatus_DoneStr();
    const QString failed = testsupport::refused::failedText();
    const struct
    {
        const char* id;
        const char* fault;
        const char* grab;
        std::vector<QString> statuses; // 440.0, 465.0, 546.1, 590.0 and 635.0 nm; none for a scan
    } cases[] = {
        {"701", "spoil=MBLK@1", "refused-first", {failed, failed, failed, failed, failed}},
        {"701", "spoil=MBLK@middle", "refused-middle", {done, done, failed, failed, failed}},
        {"701", "lose=MBLK@last", "lastpackagelost", {done, done, done, done, failed}},
        {"601", "spoil=SBLK@middle", "scan-refused", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.fault);
        const MFBlankRecord before = testsupport::storedStep<method::MF_Blank>(*steps->run.resources, c.id);
        ASSERT_TRUE(steps->cellControl(bench("air")));
        auto* list = new context::PerformanceListContext(navigator(), false);
        navigator()->pushContext(list);
        ASSERT_NE(hmi->waitFor("performanceListPage"), nullptr);
        watchSteps();
        list->rowClicked(listRow(c.id));
        auto* blank = waitForTop<OnlineScreenPerformanceTestBlankContext>();
        ASSERT_NE(blank, nullptr);
        ASSERT_TRUE(testsupport::waitUntil(
            [&] {
                return stepLog->text().find(kBlankStepWaits) != std::string::npos && blank->isShowPrompt() &&
                       blank->isShowPromptStartButton() && blank->jobId() != 0;
            },
            60000));
        stepLog.reset();
        const std::uint64_t run = blank->jobId();
        ASSERT_TRUE(steps->cellControl(c.fault));
        blank->promptStartButtonEvent();
        auto* result = waitForTop<context::BlankPerformanceTestResultContext>();
        ASSERT_NE(result, nullptr);
        EXPECT_TRUE(testsupport::refused::failureTold(*hmi));
        EXPECT_TRUE(testsupport::refused::popupStillShown(*hmi)) << "closed by the page after it";
        ASSERT_NE(hmi->waitFor("resultPerformanceBlankScreen"), nullptr);
        hmi->screenshot(std::string("ResultPerformanceBlankScreen-") + c.grab, "performanceresults");
        EXPECT_FALSE(ErrorInteractions::errorStopped());
        testsupport::refused::answerTheFailure(*hmi);

        if (c.statuses.empty()) {
            testsupport::settle();
            QObject* note = hmi->find("scanStopped");
            ASSERT_NE(note, nullptr);
            EXPECT_TRUE(note->property("visible").toBool());
            EXPECT_EQ(note->property("text").toString().toStdString(), failed.toStdString());
        } else {
            // λ (not measured), then the five measuring wavelengths.
            const model::TextRows& rows = result->blankRows();
            ASSERT_EQ(rows.size(), c.statuses.size() + 1);
            for (std::size_t i = 0; i < c.statuses.size(); ++i)
                EXPECT_EQ(rows[i + 1][1].toStdString(), c.statuses[i].toStdString())
                    << rows[i + 1][0].toStdString();
        }
        EXPECT_EQ(top(), result) << "the test went on";
        EXPECT_EQ(result->followUp()->jobId(), 0u);
        const MFBlankRecord after = testsupport::storedStep<method::MF_Blank>(*steps->run.resources, c.id);
        EXPECT_EQ(after.m_content, before.m_content) << "a blank stored of a refused answer";
        EXPECT_EQ(after.m_savedTime, before.m_savedTime);
        testsupport::settle();
        hmi->screenshot(std::string("ResultPerformanceBlankScreen-") + c.grab + "-answered",
                        "performanceresults");
        EXPECT_TRUE(steps->run.jobs.reaches(run, job::eJobStateRemoved));
        ASSERT_TRUE(steps->cellControl("spoil=\nlose="));
        navigator()->resetContextStack();
        testsupport::settle();
    }
    errorhandling::setErrorReactions(&steps->reactions);
}

// The holder's content as the README's table names it.
INSTANTIATE_TEST_SUITE_P(
    Factory, FactoryPerformanceTests,
    ::testing::Values(FactoryRun{"B01", {"air"}, true}, FactoryRun{"C01", {"cutoff"}, true},
                      FactoryRun{"C01", {"air"}, false}, FactoryRun{"601", {"holmium"}, true},
                      FactoryRun{"601", {"air"}, false}, FactoryRun{"701", {"neutral:0.5"}, true},
                      FactoryRun{"701", {"neutral:1.0"}, false}, FactoryRun{"702", {"neutral:1.0"}, true},
                      FactoryRun{"703", {"neutral:1.5"}, true}, FactoryRun{"704", {"neutral:2.0"}, true},
                      FactoryRun{"A01", {"air"}, true}, FactoryRun{"801", {"air"}, true},
                      FactoryRun{"D01", {"neutral:0.2", "neutral:0.5", "neutral:1.0", "neutral:1.5"}, true},
                      FactoryRun{"D02", {"neutral:0.2", "neutral:0.5", "neutral:1.0", "neutral:1.5"}, true},
                      FactoryRun{"D03", {"neutral:0.2", "neutral:0.5", "neutral:1.0", "neutral:1.5"}, true}),
    [](const ::testing::TestParamInfo<FactoryRun>& info) {
        return std::string(info.param.id) + (info.param.passes ? "" : "_wrong");
    });

} // namespace factoryruns
