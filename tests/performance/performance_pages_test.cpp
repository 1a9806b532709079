// The performance-test list and the parameter screens over the factory
// performance-test methods of a real store: the list's rows and what they
// open, edit mode, the shared and own row setters with their refusals and
// roundings, the place in the list, the reference values of photometric
// accuracy, and the pages' pictures.

#include "../protocolservice/print_capture.h"
#include "performance/performance_rig.h"

#include "context/measurement/ReceivingScreens.h"
#include "context/performance/PerformanceParameterScreens.h"
#include "context/performance/PhotometricAccuracyParametersContext.h"
#include "context/performance/TervalinNivoraParametersContext.h"
#include "context/performanceresults/OnlineScreenPerformanceTestBlankContext.h"
#include "job/OmsJobUserContext.h"
#include "methods/calculation/WavelengthWindows.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_PerformanceTest.h"
#include "methods/steps/MF_WavePath.h"
#include "support/cell_parts.h"
#include "support/job_rig.h"
#include "support/parameter_tables.h"
#include "translator/UVTranslator.h"

#include <QSignalSpy>

namespace {

using namespace context;
using translator::UVTranslator;

class PerformancePages : public performancetest::PerformanceRig
{
protected:
    // The noise test's screen on its own tab, with a printer plugged in.
    void openNoiseTab()
    {
        auto* screen = open<PhotometricNoiseParametersContext>("801", "photometricNoisePage");
        screen->setIsLinePrinterConnected(true);
        showTab(1);
    }
    // Taps the print button of the table.
    void tapPrint(const char* table)
    {
        QObject* grid = testsupport::parameterTable(page, table);
        auto* button = grid != nullptr
                           ? testsupport::findObject<QQuickItem>(grid, QStringLiteral("printButton"))
                           : nullptr;
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        EXPECT_TRUE(testsupport::tapWhenReady(rig->window(), button));
    }
    // Lets the list's rows be made before the next step covers its page.
    void drawn()
    {
        testsupport::renderStill(rig->window());
        testsupport::settle();
    }
};

const char* const kDefaultIds[] = {"B01", "C01", "601", "701", "702", "703",
                                   "704", "A01", "801", "D01", "D02", "D03"};

} // namespace

TEST_F(PerformancePages, TheListShowsTheFileInOrderAndOpensEachTestForEditing)
{
    const UVTranslator& tr = UVTranslator::current();
    PerformanceListContext* list = openList();
    ASSERT_EQ(list->tests().size(), 12u);
    for (size_t i = 0; i < 12; ++i)
        EXPECT_EQ(list->tests()[i].id, QString::fromLatin1(kDefaultIds[i]));
    EXPECT_EQ(list->tests()[10].name, tr.getEAnalysisType_TervalinnivoraStr().arg("525"));
    EXPECT_EQ(list->tests()[4].name, tr.getPTMethodNamePA() + " 2");
    screenshot("List_PerformanceTest");

    QSignalSpy edit(list, &PerformanceListContext::isEditModeChanged);
    QSignalSpy model(list, &PerformanceListContext::isModelChanged);
    list->setIsEditMode(true);
    list->setIsEditMode(true);
    drawn();
    EXPECT_EQ(edit.count(), 2);
    EXPECT_EQ(model.count(), 2);
    EXPECT_EQ(list->getModel()->getHeaderData().back(), tr.getMethodlistEditColName());

    // Each test with a screen opens it once; back gives the list one fresh
    // successor through parameterTableGoBack.
    struct Opened
    {
        int index;
        const char* className;
        const char* page;
    };
    const Opened opened[] = {{0, "BaselineFlatnessParametersContext", "baselineFlatnessPage"},
                             {1, "StrayLightParametersContext", "strayLightPage"},
                             {2, "WavelengthAccuracyParametersContext", "wavelengthAccuracyPage"},
                             {3, "PhotometricAccuracyParametersContext", "photometricAccuracyPage"},
                             {6, "PhotometricAccuracyParametersContext", "photometricAccuracyPage"},
                             {7, "PhotometricDriftParametersContext", "photometricDriftPage"},
                             {8, "PhotometricNoiseParametersContext", "photometricNoisePage"},
                             {9, "TervalinNivoraParametersContext", "tervalinNivoraPage"},
                             {10, "TervalinNivoraParametersContext", "tervalinNivoraPage"},
                             {11, "TervalinNivoraParametersContext", "tervalinNivoraPage"}};
    for (const Opened& o : opened) {
        list->rowClicked(o.index);
        page = rig->waitFor(o.page);
        auto* screen = qobject_cast<PerformanceParametersContext*>(top());
        ASSERT_NE(screen, nullptr) << o.className;
        EXPECT_STREQ(screen->metaObject()->className() + 9, o.className);
        EXPECT_EQ(screen->runningJobId(), 0u);
        EXPECT_FALSE(screen->startPending()) << "edit mode only opens";
        navigator()->popContext(screen);
        page = rig->waitFor("performanceListPage");
        drawn();
    }
    // Back from a parameter screen ends the list through parameterTableGoBack.
    list->rowClicked(0);
    page = rig->waitFor("baselineFlatnessPage");
    QSignalSpy back(list, &PerformanceListContext::parameterTableGoBack);
    qobject_cast<PerformanceParametersContext*>(top())->goBackButtonEvent();
    EXPECT_EQ(back.count(), 1);
    testsupport::settle();
    list = openList();
    drawn();
    list->setIsEditMode(false);
    drawn();
    EXPECT_EQ(list->getModel()->getHeaderData().back(), tr.getMflistStartTxt());
}

TEST_F(PerformancePages, AnUnknownSlotIsAnEmptyRowAndTheInitFailureStopsAStart)
{
    {
        PerformanceTestXml file = listFile();
        ASSERT_TRUE(file.load());
        ASSERT_TRUE(file.setTest(4, "E01", "Unknown"));
        ASSERT_TRUE(file.save(true));
    }
    PerformanceListContext* list = openList();
    ASSERT_EQ(list->tests().size(), 12u);
    EXPECT_TRUE(list->tests()[4].name.isEmpty());
    const auto depth = navigator()->getContextStack().size();
    list->setIsEditMode(true);
    list->rowClicked(4);
    list->rowClicked(-1);
    list->rowClicked(12);
    EXPECT_EQ(navigator()->getContextStack().size(), depth);

    g_isInitFailed = true;
    list->setIsEditMode(false);
    list->rowClicked(0);
    testsupport::settle();
    EXPECT_EQ(navigator()->getContextStack().size(), depth) << "start mode opens nothing";
    rig->controller().cancelAllInteractions();
    list->setIsEditMode(true);
    list->rowClicked(0);
    testsupport::settle();
    EXPECT_EQ(navigator()->getContextStack().size(), depth + 1) << "edit mode opens for editing";
}

TEST_F(PerformancePages, CommonRowsStoreOnlyChangesAndThePlaceMovesTheTestAtTheSave)
{
    const UVTranslator& tr = UVTranslator::current();
    auto* screen = open<BaselineFlatnessParametersContext>("B01", "baselineFlatnessPage");
    ASSERT_TRUE(screen->hasMethod());
    screenshot("BaselineFlatnessParameter");
    showTab(1);
    screenshot("BaselineFlatnessParameter-measurement");
    EXPECT_EQ(screen->methodNameValue(), tr.getPTMethodNameBF());
    EXPECT_EQ(screen->positionValue(), "1/12");
    EXPECT_EQ(screen->getPositionCount(), 12);
    EXPECT_EQ(screen->getPerformanceTestMethodName(1), tr.getStrayLightStr());
    EXPECT_TRUE(screen->getPerformanceTestMethodName(12).isEmpty());

    QSignalSpy printout(screen, &PerformanceParametersContext::printOutValueChanged);
    screen->setPrintOutValue("anything");
    EXPECT_EQ(screen->printOutValue(), tr.getBoolYesStr());
    screen->setPrintOutValue("anything else");
    EXPECT_EQ(printout.count(), 1) << "any text but No stores the long printout once";
    screen->setExportKovaDirectValue("Sometimes");
    EXPECT_EQ(screen->exportKovaDirectValue(), tr.getBoolNoStr()) << "only the Yes text is yes";

    QSignalSpy moved(screen, &PerformanceParametersContext::positionValueChanged);
    for (const char* refused : {"", "0", "13/12", "x", "1"})
        screen->setPositionValue(refused);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(listedIds().front(), "B01");
    screen->setPositionValue("3");
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(screen->positionValue(), "3/12");
    EXPECT_EQ(listedIds().front(), "B01") << "the file changes at the save";
    screen->goBackButtonEvent();
    const std::vector<std::string> ids = listedIds();
    ASSERT_EQ(ids.size(), 12u);
    EXPECT_EQ(ids[0], "C01");
    EXPECT_EQ(ids[1], "601");
    EXPECT_EQ(ids[2], "B01");
    EXPECT_EQ(ids[11], "D03") << "no other test is lost";
    EXPECT_TRUE(stored<method::MF_Blank>("B01").m_remeasureBlank);
}

TEST_F(PerformancePages, OwnRowsRoundCompareBeforeRoundingAndStampAsTheirTestSays)
{
    struct Case
    {
        const char* what;
        std::function<void()> write;
        std::function<QString()> read;
        QString expected;
        int signals;
    };
    auto* flatness = open<BaselineFlatnessParametersContext>("B01", "baselineFlatnessPage");
    QSignalSpy limit(flatness, &BaselineFlatnessParametersContext::limitValueChanged);
    const std::vector<Case> flatnessCases = {
        {"0.0050", [&] { flatness->setLimitValue("0.0050"); }, [&] { return flatness->limitValue(); },
         "0.0050", 1},
        {"0.0050 again", [&] { flatness->setLimitValue("0.0050"); }, [&] { return flatness->limitValue(); },
         "0.0050", 1},
        {"0.00504", [&] { flatness->setLimitValue("0.00504"); }, [&] { return flatness->limitValue(); },
         "0.0050", 2},
        {"no number", [&] { flatness->setLimitValue("abc"); }, [&] { return flatness->limitValue(); },
         "0.0000", 3},
    };
    for (const Case& c : flatnessCases) {
        c.write();
        EXPECT_EQ(c.read(), c.expected) << c.what;
        EXPECT_EQ(limit.count(), c.signals) << c.what;
    }
    flatness->goBackButtonEvent();

    const UVTranslator& tr = UVTranslator::current();
    auto* noise = open<PhotometricNoiseParametersContext>("801", "photometricNoisePage");
    screenshot("PhotometricNoiseParameters");
    showTab(1);
    screenshot("PhotometricNoiseParameters-measurement");
    QSignalSpy order(noise, &PhotometricNoiseParametersContext::limitValueChanged);
    noise->setLimitValue("0.00127");
    EXPECT_EQ(noise->limitValue(), "0.0013");
    noise->setWavelengths1Value("512.6");
    EXPECT_EQ(noise->wavelengths1Value(), "513 nm");
    EXPECT_EQ(noise->wavePathRecord()->m_wavelength1.toDouble(), 513.0);
    noise->setUnitValue(tr.getTMax_MinStr());
    EXPECT_EQ(noise->limitValue(), "0.05 %");
    EXPECT_EQ(noise->photometricRecord()->m_unit, eUnitid_Unit_transmittance);
    noise->setLimitValue("0.056");
    EXPECT_EQ(noise->limitValue(), "0.06 %");
    noise->setTestMediaValue("Air");
    EXPECT_EQ(noise->pageTitle(), tr.getPhotometricNoiseStr() + " - Air");
    EXPECT_EQ(noise->methodNameValue(), tr.getPhotometricNoiseStr());
    EXPECT_EQ(order.count(), 3);
    noise->goBackButtonEvent();
    EXPECT_EQ(stored<method::MF_PerformanceTest>("801").m_wavelength1.toDouble(), 513.0);
    EXPECT_EQ(stored<method::MF_WavePath>("801").m_wavelength1.toDouble(), 513.0);

    auto* stray = open<StrayLightParametersContext>("C01", "strayLightPage");
    screenshot("StrayLightParameters");
    showTab(1);
    screenshot("StrayLightParameters-measurement");
    EXPECT_EQ(stray->getUVISType(), 1);
    const core::datetime old("2020-01-01 00:00:00");
    stray->titleRecord()->m_methodModifiedTime = old;
    stray->blankRecord()->m_remeasureBlank = false;
    stray->setRefMaterialIDValue("ABC");
    EXPECT_FALSE(stray->blankRecord()->m_remeasureBlank) << "identifiers leave the blank";
    EXPECT_FALSE(stray->titleRecord()->m_methodModifiedTime == old);
    EXPECT_EQ(stray->pageTitle(), tr.getStrayLightStr() + " - ABC");
    stray->setWavelengths1Value("220 nm");
    EXPECT_EQ(stray->wavelengths1Value(), "220 nm");
    EXPECT_TRUE(stray->blankRecord()->m_remeasureBlank);
    QSignalSpy wavelength(stray, &StrayLightParametersContext::wavelengths1ValueChanged);
    stray->setWavelengths1Value("220 nm");
    stray->setWavelengths1Value("   ");
    EXPECT_EQ(wavelength.count(), 0);
    stray->goBackButtonEvent();

    auto* accuracy = open<WavelengthAccuracyParametersContext>("601", "wavelengthAccuracyPage");
    screenshot("WavelengthAccuracyParameters");
    showTab(1);
    screenshot("WavelengthAccuracyParameters-measurement");
    EXPECT_EQ(accuracy->referenceWavelengths().size(), 10);
    accuracy->blankRecord()->m_remeasureBlank = false;
    accuracy->setCalibUncertaintyValue("0.126");
    EXPECT_EQ(accuracy->calibUncertaintyValue(), "0.13 nm");
    EXPECT_FALSE(accuracy->blankRecord()->m_remeasureBlank);
    accuracy->goBackButtonEvent();
}

TEST_F(PerformancePages, DriftRowsReadWholeSecondsAndTheUnitAnnouncesOnce)
{
    const UVTranslator& tr = UVTranslator::current();
    auto* drift = open<PhotometricDriftParametersContext>("A01", "photometricDriftPage");
    screenshot("PhotometricDriftParameters");
    showTab(1);
    screenshot("PhotometricDriftParameters-measurement");
    drift->setDurationValue("3600");
    drift->setIntervalValue("7");
    EXPECT_EQ(drift->durationValue(), "3600 s");
    drift->setDurationValue("99999");
    EXPECT_EQ(drift->durationValue(), "0 s") << "out of range reads 0";
    drift->setDurationValue("3600");
    QSignalSpy unit(drift, &PhotometricDriftParametersContext::unitValueChanged);
    drift->setUnitValue(tr.getTransmittanceStr());
    drift->setUnitValue(tr.getTransmittanceStr());
    EXPECT_EQ(unit.count(), 1);
    EXPECT_EQ(drift->unitValue(), tr.getTransmittanceStr());
}

TEST_F(PerformancePages, ReferenceValuesSortIntoBothRecordsAndReloadWithoutDoubling)
{
    auto* screen = open<PhotometricAccuracyParametersContext>("703", "photometricAccuracyPage");
    screenshot("PhotometricAccuracyParameters");
    showTab(1);
    screenshot("PhotometricAccuracyParameters-measurement");
    const UVTranslator& tr = UVTranslator::current();
    screen->setRefMaterialIDValue("ABC");
    EXPECT_EQ(screen->pageTitle(), tr.getPTMethodNamePA() + " 3 - ABC");
    EXPECT_EQ(screen->methodNameValue(), tr.getPTMethodNamePA() + " 3");

    MFPerformanceTestRecord* test = screen->testRecord();
    // A record whose values 2 and 4 alone are active.
    method::calculation::setActiveWavelengths(*test, {});
    test->m_refAbsorbance2 = test->m_refAbsorbance4 = decfloat("1.0000");
    test->m_wavelength2 = decfloat("546.1");
    test->m_wavelength2Active = true;
    test->m_wavelength4 = decfloat("440.0");
    test->m_wavelength4Active = true;
    screen->refValuesValue();
    screen->refValuesValue();
    EXPECT_EQ(screen->valueItems().size(), 2u) << "a second read reloads";

    // Calls outside the page flow change nothing.
    screen->addWavelengthsItem(7);
    screen->delWavelengthsItem(0);
    testsupport::settle();
    EXPECT_EQ(screen->valueItems().size(), 2u);
    EXPECT_FALSE(rig->find("popupFrame") != nullptr && rig->find("popupFrame")->property("visible").toBool())
        << "no question before the list was shown";

    screen->goListWavelengthsParam();
    page = rig->waitFor("performanceValuesListPage");
    ASSERT_NE(screen->valuesModel(), nullptr);
    EXPECT_EQ(screen->valueItems().front(), "440.0,1.0000,0.0100");
    EXPECT_EQ(test->m_wavelength1.toDouble(), 440.0);
    EXPECT_FALSE(test->m_wavelength3Active);
    EXPECT_EQ(test->m_wavelengthNum, 2);
    EXPECT_EQ(screen->wavePathRecord()->m_wavelength2.toString(), "546.0");
    screenshot("PerformanceTestValuesList");

    struct Case
    {
        const char* entered;
        double wavePath;
    };
    for (const Case& c : {Case{"546.3", 546.5}, Case{"546.8", 547.0}, Case{"546.1", 546.0}}) {
        screen->rowClicked(1);
        screen->setCurrentWavelengthValue(c.entered);
        screen->goBackButtonEvent();
        EXPECT_EQ(screen->wavePathRecord()->m_wavelength2.toDouble(), c.wavePath) << c.entered;
        EXPECT_EQ(test->m_wavelength2.toString(), c.entered);
    }
    screen->addWavelengthsItem(2);
    page = rig->waitFor("performanceValueParamPage");
    EXPECT_EQ(screen->currentWavelengthValue(), "546.1 nm");
    screen->setCurrentRefAbsValue("1.5");
    EXPECT_EQ(screen->currentRefAbsValue(), "1.5000");
    screenshot("PerformanceTestValuesParam");
    screen->goBackButtonEvent();
    EXPECT_EQ(screen->wavelengthsCountValue(), 3);
    const auto printed = screen->referenceValuePrintRows();
    ASSERT_EQ(printed.size(), 6u);
    EXPECT_EQ(printed[0], std::make_pair(QString("440.0 nm"), QString("1.0000")));
    EXPECT_EQ(printed[1], std::make_pair(QString("440.0 nm"), QString("0.0100")));
    screen->goBackButtonEvent();
    screen->goBackButtonEvent();
    EXPECT_EQ(stored<method::MF_PerformanceTest>("703").m_wavelengthNum, 3);
}

TEST_F(PerformancePages, CheckStandardsShowTheirSolutionsAndRefuseADayTheMonthLacks)
{
    const UVTranslator& tr = UVTranslator::current();
    auto* screen = open<TervalinNivoraParametersContext>("D02", "tervalinNivoraPage");
    EXPECT_EQ(screen->pageTitle(), tr.getEAnalysisType_TervalinnivoraStr().arg("525"));
    ASSERT_EQ(screen->solutionNames().size(), 4u);
    EXPECT_EQ(screen->solutionNames()[3], "525/4");
    EXPECT_TRUE(screen->expiryDateValue().isEmpty());
    EXPECT_EQ(screen->dayValue() + "." + screen->monthValue() + "." + screen->yearValue(), "1.1.2021");
    screenshot("TervalinNivoraParameters");
    showTab(1);
    screenshot("TervalinNivoraParameters-measurement");

    screen->testRecord()->m_refAbsorbance1 = decfloat("1.5");
    screen->goListRefValueParam();
    page = rig->waitFor("nivoraListPage");
    ASSERT_NE(screen->refValueModel(), nullptr);
    EXPECT_EQ(screen->referenceRows().front()[1], "1.500");
    screenshot("PerformanceTestNivoraList");
    screen->rowClicked(0);
    page = rig->waitFor("nivoraSolutionPage");
    EXPECT_EQ(screen->desiredAbsValue(), "1.5");
    EXPECT_TRUE(screen->toleranceValue().startsWith(QChar(0x00B1)));
    QSignalSpy desired(screen, &TervalinNivoraParametersContext::desiredAbsValueChanged);
    screen->setDesiredAbsValue("1.5");
    EXPECT_EQ(desired.count(), 1) << "announced also when unchanged";
    screen->setDesiredAbsValue("1.2345");
    EXPECT_EQ(screen->desiredAbsValue(), "1.234");
    screenshot("PerformanceTestNivoraParam");
    screen->goBackButtonEvent();
    screen->goBackButtonEvent();
    EXPECT_EQ(screen->referenceValuePrintRows().size(), 8u);

    const core::datetime old("2020-01-01 00:00:00");
    screen->titleRecord()->m_methodModifiedTime = old;
    screen->setLotNumberValue("L-1");
    EXPECT_FALSE(screen->titleRecord()->m_methodModifiedTime == old);

    // The last run as a stored one reads, shown once the table refreshes.
    screen->testRecord()->m_lastPerformedTime = "2026-12-17 04:43:33";
    screen->goSetDateParam();
    page = rig->waitFor("expiryDatePage");
    screenshot("PerformanceTest_Set_ExpiryData");
    struct Case
    {
        const char* day;
        const char* month;
        const char* year;
        bool accepted;
    };
    for (const Case& c : {Case{"29", "2", "2023", false}, Case{"31", "4", "2025", false},
                          Case{"0", "3", "2025", false}, Case{"29", "2", "2024", true}}) {
        screen->setDayValue(c.day);
        screen->setMonthValue(c.month);
        screen->setYearValue(c.year);
        screen->goBackButtonEvent();
        testsupport::settle();
        EXPECT_EQ(screen->currentPage() == TervalinNivoraParametersContext::kExpiryPage, !c.accepted)
            << c.day << "." << c.month << "." << c.year;
        rig->controller().cancelAllInteractions();
    }
    EXPECT_EQ(screen->testRecord()->m_expiryDate, "2024-02-29 00:00:00");
    EXPECT_FALSE(screen->expiryDateValue().isEmpty());
    // Both dates in their cells: the places check measures every form.
    page = rig->waitFor("tervalinNivoraPage");
    const QList<QStringList> shown = rows("tervalinNivora");
    EXPECT_TRUE(shown.contains({tr.getExpiryDateStr(), "29/02/2024"}));
    EXPECT_TRUE(shown.contains({tr.getLastPerformedStr(), "17/12/2026 04:43:33"}));
    screenshot("TervalinNivoraParameters-dates");
}

// The noise tab's print button prints its six rows, as the table shows
// them, and four empty lines on the USB-L17.
TEST_F(PerformancePages, TheNoiseTabPrintsItsRowsOnTheUsbPrinter)
{
    ASSERT_NO_FATAL_FAILURE(connectPrinter("USB-L17"));
    openNoiseTab();
    const QList<QStringList> shown = rows("photometricNoise");
    ASSERT_EQ(shown.size(), 6);
    const std::string printed = printedDuring(*this, [&] { tapPrint("photometricNoise"); });
    // Each row in its order, word by word (a long value goes on over two
    // lines).
    std::size_t at = 0;
    for (const QStringList& row : shown)
        for (const QString& word : (row[0] + QLatin1Char(' ') + row[1]).split(' ', Qt::SkipEmptyParts)) {
            at = printed.find(word.toStdString(), at);
            ASSERT_NE(at, std::string::npos)
                << word.toStdString() << " of " << row.join('|').toStdString() << " in " << printed;
            at += word.size();
        }
    const std::string blankLine = std::string(24, ' ') + "\r\n";
    ASSERT_GE(printed.size(), 4 * blankLine.size());
    EXPECT_EQ(printed.substr(printed.size() - 4 * blankLine.size()),
              blankLine + blankLine + blankLine + blankLine)
        << printed;
}

// An L-43 prints nothing of it, and the printer is free again afterwards
// (the marks around the print take it).
TEST_F(PerformancePages, TheNoiseTabPrintsNothingOnAnL43)
{
    ASSERT_NO_FATAL_FAILURE(connectPrinter("L-43"));
    openNoiseTab();
    EXPECT_EQ(printedDuring(*this, [&] { tapPrint("photometricNoise"); }), "");
}

TEST_F(PerformancePages, ACheckStandardOfAnotherIdentifierHasNoSolutions)
{
    auto* screen = open<TervalinNivoraParametersContext>("801", "tervalinNivoraPage");
    EXPECT_TRUE(screen->solutionNames().empty());
    EXPECT_TRUE(screen->referenceRows().empty());
    EXPECT_TRUE(screen->referenceValuePrintRows().empty());
    screen->setDesiredAbsValue("1.0");
    EXPECT_TRUE(screen->desiredAbsValue().isEmpty());
}

namespace {

// The start against the simulated measuring cell and a job service whose
// method jobs record their analysis type and run until terminated.
class PerformanceStart : public performancetest::PerformanceRig
{
protected:
    void SetUp() override
    {
        PerformanceRig::SetUp();
        cell.start(*this);
        jobs.factory->registerCreator(0, [this](std::uint64_t id) {
            ++created;
            return std::make_shared<jobtest::ScriptedJob>(id, 0, [this](jobtest::ScriptedJob& job) {
                std::string type;
                if (const auto* user = dynamic_cast<const job::OmsJobUserContext*>(job.getUserContext()))
                    user->getOmsMetaData().getValue("analysis.type", type);
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    analysisTypes.push_back(type);
                }
                jobtest::runUntilTerminate(job);
            });
        });
        jobs.start();
        project.setJobServiceProxy(jobs.proxy);
    }
    void TearDown() override
    {
        jobs.proxy->terminateJobs();
        EXPECT_TRUE(jobtest::eventually([&] { return jobtest::await(jobs.proxy->getJobs(0)).jobIds.empty(); },
                                        60000));
        PerformanceRig::TearDown();
        cell.stop();
    }
    context::OnlineScreenPerformanceTestBlankContext* onlineScreen() const
    {
        return qobject_cast<context::OnlineScreenPerformanceTestBlankContext*>(top());
    }
    std::vector<std::string> types()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return analysisTypes;
    }

    periphtest::CellParts cell;
    jobtest::ServiceRig jobs;
    std::atomic<int> created{0};
    std::mutex mutex;
    std::vector<std::string> analysisTypes;
};

} // namespace

// Each kind of start makes one job of its test's analysis type and pushes
// the performance-test blank screen with the job's id; a second press while
// it is recorded makes none.
TEST_F(PerformanceStart, OneStartOneJobOfTheTestsAnalysisType)
{
    struct Case
    {
        const char* id;
        std::function<PerformanceParametersContext*()> open;
        const char* type;
    };
    const Case cases[] = {
        {"B01", [this] { return open<BaselineFlatnessParametersContext>("B01", "baselineFlatnessPage"); },
         "11"},
        {"801", [this] { return open<PhotometricNoiseParametersContext>("801", "photometricNoisePage"); },
         "8"},
    };
    int expected = 0;
    for (const Case& c : cases) {
        PerformanceParametersContext* screen = c.open();
        screen->setIsServiceMode(true);
        screen->startButtonEvent();
        screen->startButtonEvent();
        ASSERT_TRUE(testsupport::waitUntil([&] { return onlineScreen() != nullptr; }, 60000)) << c.id;
        ++expected;
        EXPECT_EQ(created.load(), expected) << c.id;
        EXPECT_EQ(onlineScreen()->jobId(), screen->runningJobId()) << c.id;
        EXPECT_TRUE(onlineScreen()->isServiceMode()) << c.id;
        ASSERT_TRUE(
            testsupport::waitUntil([&] { return static_cast<int>(types().size()) == expected; }, 60000));
        EXPECT_EQ(types().back(), c.type) << c.id;
        screen->startButtonEvent();
        testsupport::settle();
        EXPECT_EQ(created.load(), expected) << "a recorded job refuses the start";
        jobs.proxy->terminateJobs();
        navigator()->popContext(nullptr);
        navigator()->popContext(nullptr);
        testsupport::settle();
    }
}

// Without its edit session (the method leased elsewhere) a parameter screen
// shows no values, takes no edit, and a start only says so.
TEST_F(PerformanceStart, WithoutItsEditSessionAScreenShowsNothingAndStartsNothing)
{
    resource::MethodEditSession leased("A01");
    leased.setOwner("job");
    serviceProxy->requestSession(leased);
    ASSERT_TRUE(leased.isActive());
    auto* drift = open<PhotometricDriftParametersContext>("A01", "photometricDriftPage");
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(drift->hasMethod());
    EXPECT_EQ(drift->intervalValue(), "");
    EXPECT_EQ(drift->durationValue(), "");
    drift->setIntervalValue("7");
    drift->setDurationValue("60");
    EXPECT_EQ(drift->intervalValue(), "");
    drift->startButtonEvent();
    EXPECT_TRUE(waitShown("popupFrame"));
    EXPECT_FALSE(drift->startPending());
    drift->restartButtonEvent(false);
    drift->resultBlankCloseButtonEvent();
    testsupport::settle();
    EXPECT_EQ(created.load(), 0);
    EXPECT_EQ(top(), drift);
    rig->controller().cancelAllInteractions();
    drift->goBackButtonEvent();
    testsupport::settle();
    serviceProxy->releaseSession(leased);
    EXPECT_NE(stored<method::MF_PerformanceTest>("A01").m_interval, 7) << "nothing stored";
}

TEST_F(PerformanceStart, ADurationThatIsNoWholeNumberOfIntervalsAndARefusedJobStartNothing)
{
    const UVTranslator& tr = UVTranslator::current();
    auto* drift = open<PhotometricDriftParametersContext>("A01", "photometricDriftPage");
    drift->setDurationValue("3600");
    // No interval at all is no whole number of intervals either.
    for (const char* interval : {"7", "0"}) {
        drift->setIntervalValue(interval);
        drift->startButtonEvent();
        EXPECT_TRUE(waitForPopup(tr.getPopupInvalidDurationandintervalContentStr(), 60000)) << interval;
        EXPECT_TRUE(testsupport::waitUntil([&] { return !drift->startPending(); }, 60000));
        EXPECT_EQ(created.load(), 0) << interval;
        EXPECT_EQ(top(), drift);
        rig->controller().cancelAllInteractions();
        testsupport::settle();
    }

    jobs.shutdown();
    drift->setIntervalValue("60");
    drift->startButtonEvent();
    EXPECT_TRUE(testsupport::waitUntil([&] { return !drift->startPending(); }, 60000));
    EXPECT_TRUE(waitShown("popupFrame"));
    EXPECT_EQ(top(), drift) << "a job not created pushes nothing";
    EXPECT_EQ(drift->runningJobId(), 0u);
    rig->controller().cancelAllInteractions();
}
