// The result of a photometric run as the user sees it: one wavelength
// large, several in a table, missing and stopped values greyed, the way
// back home or to a new measurement; and the result page's tabs, panels and
// buttons for the other analyses, on a screen standing in for theirs.

#include "photometric/photometric_pages.h"
#include "photometric/result_helpers.h"

#include "context/photometric/PhotometricResultContext.h"
#include "context/shared/UVContextBase.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"

#include <QJSValue>
#include <QQuickItem>
#include <QSignalSpy>

namespace {

using context::PhotometricResultContext;
using photometrictest::PhotometricPages;
using photometrictest::ResultPageProbe;
using photometrictest::rowLook;
using photometrictest::setResultUnit;
using translator::UVTranslator;

QString resultStopText()
{
    return UVTranslator::current().getEMeasurementStatus_StopStr();
}

QObject* onPage(QObject* page, const char* name)
{
    return testsupport::findObject(page, QString::fromLatin1(name));
}

QString textOn(QObject* page, const char* name)
{
    QObject* item = onPage(page, name);
    return item != nullptr ? item->property("text").toString() : QString("<none>");
}

// The texts of a QML list property.
QStringList textsOf(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<QJSValue>())
        return value.value<QJSValue>().toVariant().toStringList();
    return value.toStringList();
}

bool shownOn(QObject* page, const char* name)
{
    auto* item = qobject_cast<QQuickItem*>(onPage(page, name));
    return item != nullptr && item->isVisible();
}

// The page's push transition has ended: the button stands at the right edge.
bool resultButtonInPlace(QObject* page, const char* name)
{
    auto* item = qobject_cast<QQuickItem*>(onPage(page, name));
    return item != nullptr && item->isVisible() && qRound(item->mapToScene(QPointF(0, 0)).x()) == 395;
}

} // namespace

TEST_F(PhotometricPages, ResultShowsOneWavelengthLargeWithItsCorrectionSmall)
{
    const UVTranslator& tr = UVTranslator::current();
    struct Case
    {
        const char* state;
        int unit;
        bool lamda;
        model::TextRows rows;
        QString absorbance, transm, lamdaWavelength, lamdaAbsorbance, lamdaTransm;
    };
    const std::vector<Case> cases = {
        {"single-A", 1, false, {{"546.0", "0.850"}}, "0.850", "", "", "", ""},
        {"single-T", 2, false, {{"546.0", "14.13"}}, "", "14.13", "", "", ""},
        {"single-both", 3, false, {{"546.0", "0.850", "14.13"}}, "0.850", "14.13", "", "", ""},
        {"single-A-lamda", 1, true, {{"*840.0", "*0.012"}, {"546.0", "0.850"}}, "0.850", "", "*840.0", "*0.012", ""},
        {"single-T-lamda", 2, true, {{"*840.0", "*97.27"}, {"546.0", "14.13"}}, "", "14.13", "*840.0", "", "*97.27"},
        {"single-both-lamda",
         3,
         true,
         {{"*840.0", "*0.012", "*97.27"}, {"546.0", "0.850", "14.13"}},
         "0.850",
         "14.13",
         "*840.0",
         "*0.012",
         "*97.27"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(setResultUnit(*serviceProxy, "101", c.unit, c.lamda)) << c.state;
        auto* screen = new PhotometricResultContext(navigator(), resource::MethodEditSession("101"), c.rows);
        EXPECT_TRUE(screen->isSingleMeasurementVisible()) << c.state;
        EXPECT_EQ(screen->getModel(), nullptr) << c.state;
        EXPECT_EQ(screen->singleWaveLengthValue(), "546.0") << c.state;
        EXPECT_EQ(screen->singleWavelengthAbsorbance(), c.absorbance) << c.state;
        EXPECT_EQ(screen->singleWavelengthTransm(), c.transm) << c.state;
        EXPECT_EQ(screen->singleLamdaValue(), c.lamdaWavelength) << c.state;
        EXPECT_EQ(screen->singleLamdaAbsorbance(), c.lamdaAbsorbance) << c.state;
        EXPECT_EQ(screen->singleLamdaTransm(), c.lamdaTransm) << c.state;
        EXPECT_EQ(screen->isAbsorbanceVisible(), c.unit != 2) << c.state;
        EXPECT_EQ(screen->isTransmVisible(), c.unit != 1) << c.state;

        navigator()->pushContext(screen);
        page = rig->waitFor("resultScreen");
        ASSERT_NE(page, nullptr) << c.state;
        EXPECT_EQ(textOn(page, "pageTitle"), "PHOT: 101") << c.state;
        EXPECT_EQ(textOn(page, "tab0"), tr.getResultsStr()) << c.state;
        EXPECT_EQ(onPage(page, "tab1"), nullptr) << "one tab";
        EXPECT_EQ(textOn(page, "wavelengthValue"), "546.0") << c.state;
        EXPECT_EQ(shownOn(page, "wavelengthLamda"), c.lamda) << c.state;
        EXPECT_EQ(shownOn(page, "absorbanceValue"), c.unit != 2) << c.state;
        EXPECT_EQ(shownOn(page, "transmValue"), c.unit != 1) << c.state;
        if (c.unit != 2) {
            EXPECT_EQ(textOn(page, "absorbanceValue"), c.absorbance) << c.state;
        }
        if (c.unit != 1) {
            EXPECT_EQ(textOn(page, "transmValue"), c.transm) << c.state;
        }
        EXPECT_TRUE(testsupport::waitUntil([&] { return resultButtonInPlace(page, "homebutton"); })) << c.state;
        EXPECT_TRUE(shownOn(page, "restartBtn")) << c.state;
        EXPECT_FALSE(shownOn(page, "okButton") || shownOn(page, "close2Button")) << c.state;
        screenshot(std::string("ResultScreen-") + c.state);
        navigator()->resetContextStack();
        testsupport::settle();
    }
}

TEST_F(PhotometricPages, ResultTabulatesSeveralWavelengthsWithTheCorrectionRowGrey)
{
    const int normal = model::RowPropertiesModel::Normal;
    const int grey = model::RowPropertiesModel::Highlighted1;
    struct Case
    {
        const char* what;
        int unit;
        bool lamda;
        model::TextRows rows;
        bool tervalinPage;
        int columns;
        int firstRowStyle;
    };
    const model::TextRows five = {{"*840.0", "*0.012", "*97.27"}, {"405.0", "0.120", "75.86"},
                                  {"450.5", "0.301", "50.00"},    {"546.0", "0.850", "14.13"},
                                  {"600.0", "1.200", "6.31"},     {"700.0", "2.000", "1.00"}};
    const std::vector<Case> cases = {
        {"five wavelengths and λ, both units", 3, true, five, false, 3, grey},
        {"the test-kit screen's λ row stays normal", 3, true, five, true, 3, normal},
        {"two rows without correction", 1, false, {{"405.0", "0.120"}, {"546.0", "0.850"}}, false, 2, normal},
        {"one row with correction", 2, true, {{"546.0", "14.13"}}, false, 2, grey},
        {"no rows", 1, false, {}, false, 2, 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(setResultUnit(*serviceProxy, "101", c.unit, c.lamda)) << c.what;
        const resource::MethodEditSession session("101");
        std::unique_ptr<PhotometricResultContext> tervalin;
        PhotometricResultContext* screen = nullptr;
        if (c.tervalinPage) {
            tervalin = std::make_unique<PhotometricResultContext>(navigator(), session, c.rows, true);
            screen = tervalin.get();
        } else {
            screen = new PhotometricResultContext(navigator(), session, c.rows);
        }
        EXPECT_FALSE(screen->isSingleMeasurementVisible()) << c.what;
        ASSERT_NE(screen->getModel(), nullptr) << c.what;
        EXPECT_EQ(screen->columnNums(), c.columns) << c.what;
        EXPECT_EQ(screen->getModel()->rowCount(), static_cast<int>(c.rows.size())) << c.what;
        EXPECT_EQ(rowLook(*screen->getModel(), 0).second, c.firstRowStyle) << c.what;
        for (int row = 1; row < static_cast<int>(c.rows.size()); ++row)
            EXPECT_EQ(rowLook(*screen->getModel(), row),
                      std::make_pair(static_cast<int>(model::RowPropertiesModel::Regular), normal))
                << c.what << " row " << row;
        if (c.tervalinPage)
            continue;
        navigator()->pushContext(screen);
        page = rig->waitFor("resultScreen");
        ASSERT_NE(page, nullptr) << c.what;
        QObject* list = onPage(page, "panelList");
        ASSERT_NE(list, nullptr) << c.what;
        EXPECT_EQ(onPage(page, "wavelengthValue"), nullptr) << c.what;
        if (c.rows.size() == five.size())
            screenshot("ResultScreen-table");
        navigator()->resetContextStack();
        testsupport::settle();
    }
}

TEST_F(PhotometricPages, ResultGreysMissingAndStoppedValues)
{
    ASSERT_TRUE(setResultUnit(*serviceProxy, "101", 3, false));
    const int disabled = model::RowPropertiesModel::Disabled;
    const int regular = model::RowPropertiesModel::Regular;
    // The run was stopped at the fourth wavelength; the second had no value.
    const model::TextRows rows = {{"405.0", "0.120", "75.86"}, {"450.5", "---", "---"},
                                  {"546.0", "0.850", "14.13"}, {"600.0", resultStopText(), resultStopText()},
                                  {"700.0", resultStopText(), resultStopText()}, {"750.0"}};
    auto* screen = new PhotometricResultContext(navigator(), resource::MethodEditSession("101"), rows);
    ASSERT_NE(screen->getModel(), nullptr);
    const std::vector<int> states = {regular, disabled, regular, disabled, disabled, regular};
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
        EXPECT_EQ(rowLook(*screen->getModel(), row).first, states[static_cast<size_t>(row)]) << "row " << row;
    navigator()->pushContext(screen);
    page = rig->waitFor("resultScreen");
    ASSERT_NE(page, nullptr);
    screenshot("ResultScreen-stopped");
    navigator()->resetContextStack();
    testsupport::settle();

    // One wavelength: a stopped value grey, a missing one as it came; a row
    // short of a value shows it missing.
    struct Case
    {
        const char* state;
        model::TextRow row;
        QString absorbance, transm;
        bool absorbanceGrey;
    };
    const std::vector<Case> cases = {
        {"single-stopped", {"546.0", resultStopText(), resultStopText()}, resultStopText(), resultStopText(), true},
        {"single-missing", {"546.0", "---", "---"}, "---", "---", false},
        {"single-short", {"546.0", "0.850"}, "0.850", "---", false},
    };
    for (const Case& c : cases) {
        auto* single = new PhotometricResultContext(navigator(), resource::MethodEditSession("101"), {c.row});
        EXPECT_EQ(single->singleWavelengthAbsorbance(), c.absorbance) << c.state;
        EXPECT_EQ(single->singleWavelengthTransm(), c.transm) << c.state;
        navigator()->pushContext(single);
        page = rig->waitFor("resultScreen");
        ASSERT_NE(page, nullptr) << c.state;
        QObject* value = onPage(page, "absorbanceValue");
        ASSERT_NE(value, nullptr) << c.state;
        const QColor grey(178, 178, 178);
        EXPECT_EQ(value->property("color").value<QColor>() == grey, c.absorbanceGrey) << c.state;
        screenshot(std::string("ResultScreen-") + c.state);
        navigator()->resetContextStack();
        testsupport::settle();
    }
}

TEST_F(PhotometricPages, ResultLeadsHomeOrToANewMeasurement)
{
    ASSERT_TRUE(setResultUnit(*serviceProxy, "101", 1, false));
    const model::TextRows rows = {{"546.0", "0.850"}};
    auto* screen = new PhotometricResultContext(navigator(), resource::MethodEditSession("101"), rows);
    QSignalSpy home(screen, &context::UVContextBase::goHome);
    QSignalSpy restart(screen, qOverload<bool>(&context::UVContextBase::restart));
    navigator()->pushContext(screen);
    page = rig->waitFor("resultScreen");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return resultButtonInPlace(page, "homebutton"); }));
    EXPECT_FALSE(shownOn(page, "forwardStepButton"));

    // Home only asks: the screen that started the run takes the user home.
    rig->tap("homebutton");
    ASSERT_TRUE(testsupport::waitUntil([&] { return home.count() == 1; }));
    EXPECT_EQ(top(), screen);
    EXPECT_EQ(restart.count(), 0);

    // Restart leaves the screen and asks for a new measurement, once.
    rig->tap("restartBtn");
    ASSERT_TRUE(testsupport::waitUntil([&] { return restart.count() == 1; }));
    EXPECT_FALSE(restart.at(0).at(0).toBool()) << "not a cuvette change";
    EXPECT_NE(top(), screen);
    EXPECT_EQ(home.count(), 1);
    context::UVContextBase::enableAllClicks();
    testsupport::settle();

    // In the tutorial the forward button stands in the restart's place.
    setup::SystemInfo::instance()->m_isTutorialActive = true;
    auto* tutorial = new PhotometricResultContext(navigator(), resource::MethodEditSession("101"), rows);
    QSignalSpy forward(tutorial, &context::UVContextBase::forwordStep);
    navigator()->pushContext(tutorial);
    page = rig->waitFor("resultScreen");
    setup::SystemInfo::instance()->m_isTutorialActive = false;
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return resultButtonInPlace(page, "forwardStepButton"); }));
    EXPECT_FALSE(shownOn(page, "restartBtn"));
    EXPECT_TRUE(shownOn(page, "homebutton"));
    screenshot("ResultScreen-tutorial");
    rig->tap("forwardStepButton");
    ASSERT_TRUE(testsupport::waitUntil([&] { return forward.count() == 1; }));
    EXPECT_NE(top(), tutorial);
}

TEST_F(PhotometricPages, ResultWithoutItsMethodOrUnitShowsNoValues)
{
    // A method without a photometric step, and one the store does not hold.
    addMethod(testsupport::makeMethod("150", "Bare", 1));
    struct Case
    {
        const char* id;
        model::TextRows rows;
        bool single;
    };
    const std::vector<Case> cases = {
        {"150", {{"546.0", "0.850"}}, true},
        {"150", {{"405.0", "0.120"}, {"546.0", "0.850"}}, false},
        {"999", {{"546.0", "0.850"}}, false},
    };
    for (const Case& c : cases) {
        auto* screen = new PhotometricResultContext(navigator(), resource::MethodEditSession(c.id), c.rows);
        EXPECT_EQ(screen->unit(), 0) << c.id;
        EXPECT_EQ(screen->isSingleMeasurementVisible(), c.single) << c.id;
        EXPECT_FALSE(screen->isAbsorbanceVisible() || screen->isTransmVisible()) << c.id;
        EXPECT_TRUE(screen->singleWavelengthAbsorbance().isEmpty() && screen->singleWavelengthTransm().isEmpty())
            << c.id;
        EXPECT_EQ(screen->getSortedModel(), nullptr) << c.id;
        if (std::string(c.id) == "999") {
            EXPECT_EQ(screen->getModel(), nullptr) << "an unknown method leaves the screen empty";
        } else if (!c.single) {
            EXPECT_TRUE(screen->getModel()->header().empty()) << "a table of no unit has no header";
        }
        navigator()->pushContext(screen);
        page = rig->waitFor("resultScreen");
        ASSERT_NE(page, nullptr) << c.id;
        EXPECT_FALSE(shownOn(page, "absorbanceValue") || shownOn(page, "transmValue")) << c.id;
        navigator()->resetContextStack();
        testsupport::settle();
    }
}

TEST_F(PhotometricPages, ResultPageTabsAndPanelsFollowTheAnalysis)
{
    const UVTranslator& tr = UVTranslator::current();
    photometrictest::MissingPanelStandIns standIns;
    rig->engine()->setUrlInterceptor(&standIns);
    struct Case
    {
        const char* what;
        std::function<void(ResultPageProbe&)> set;
        QStringList tabs;
        int current;
        QString panel;
    };
    const QString av = tr.getEColorScale_avStr();
    const std::vector<Case> cases = {
        {"photometric, one wavelength", [](ResultPageProbe& p) { p.analysisType = 1; }, {tr.getResultsStr()}, 0,
         "ResultSingleMeasurement.qml"},
        {"photometric, several", [](ResultPageProbe& p) { p.analysisType = 1, p.single = false; },
         {tr.getResultsStr()}, 0, "ResultMulityMeasurement.qml"},
        {"quantification, one result", [](ResultPageProbe& p) { p.analysisType = 3; },
         {tr.getPhotometricDataStr(), tr.getResultsStr()}, 1, "ResultsSingleList.qml"},
        {"quantification, several", [](ResultPageProbe& p) { p.analysisType = 3, p.single = false; },
         {tr.getPhotometricDataStr(), tr.getResultsStr()}, 1, "ResultsMulityList.qml"},
        {"quantification, a standard", [](ResultPageProbe& p) { p.analysisType = 3, p.curveParamMeasure = true; },
         {tr.getStandardStr()}, 0, "ResultDataPointsMeasurement.qml"},
        {"scan", [](ResultPageProbe& p) { p.analysisType = 2, p.measurementType = 2; },
         {tr.getSpectrumStr(), tr.getDataStr()}, 0, "ResultScanChart.qml"},
        {"scan with peaks", [](ResultPageProbe& p) { p.analysisType = 2, p.peakValleyType = 1; },
         {tr.getSpectrumStr(), tr.getDataStr(), tr.getPeaksHeader()}, 0, "ResultScanChart.qml"},
        {"scan with valleys", [](ResultPageProbe& p) { p.analysisType = 2, p.peakValleyType = 2; },
         {tr.getSpectrumStr(), tr.getDataStr(), tr.getValleysHeader()}, 0, "ResultScanChart.qml"},
        {"scan with both", [](ResultPageProbe& p) { p.analysisType = 2, p.peakValleyType = 3; },
         {tr.getSpectrumStr(), tr.getDataStr(), tr.getPeaksValleysStr()}, 0, "ResultScanChart.qml"},
        {"colour AV, unreacted",
         [&](ResultPageProbe& p) { p.analysisType = 4, p.colorScale = av, p.measureCount = 2; },
         {tr.getColorResult_Unreacted_test_solutionStr(), av}, 1, "ColorResultsSingleScreen.qml"},
        {"colour AV, blank", [&](ResultPageProbe& p) { p.analysisType = 4, p.colorScale = av, p.measureCount = 1; },
         {tr.getColorResult_SampleBlankStr(), av}, 1, "ColorResultsSingleScreen.qml"},
        {"colour AV, reacted",
         [&](ResultPageProbe& p) { p.analysisType = 4, p.colorScale = av, p.measureCount = 3; },
         {tr.getColorResult_Reacted_solutionStr(), av}, 1, "ColorResultsSingleScreen.qml"},
        {"colour at wavelengths", [](ResultPageProbe& p) { p.analysisType = 4, p.colorScale = "EBC"; },
         {tr.getPhotometricDataStr(), "EBC"}, 1, "ColorResultsSingleScreen.qml"},
        {"colour from a spectrum",
         [](ResultPageProbe& p) { p.analysisType = 4, p.measurementType = 2, p.colorScale = "APHA"; },
         {tr.getSpectrumStr(), "APHA"}, 1, "ColorResultsSingleScreen.qml"},
        {"colour of no measurement", [](ResultPageProbe& p) { p.analysisType = 4, p.measurementType = 0; }, {}, -1,
         ""},
        {"system baseline", [](ResultPageProbe& p) { p.analysisType = 18; }, {tr.getResultStr()}, 0, ""},
        {"dark current", [](ResultPageProbe& p) { p.analysisType = 19; }, {tr.getResultStr()}, 0, ""},
        {"another analysis", [](ResultPageProbe& p) { p.analysisType = 7; }, {tr.getPhotometricDataStr()}, 0, ""},
        {"no analysis", [](ResultPageProbe&) {}, {}, -1, ""},
    };
    for (const Case& c : cases) {
        auto* probe = new ResultPageProbe(navigator());
        c.set(*probe);
        navigator()->pushContext(probe);
        page = rig->waitFor("resultScreen");
        ASSERT_NE(page, nullptr) << c.what;
        QObject* bar = onPage(page, "resultTabs");
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(textsOf(bar->property("tabListModel")), c.tabs) << c.what;
        EXPECT_EQ(bar->property("currentIndex").toInt(), c.current) << c.what;
        const QString source = onPage(page, "resultContent")->property("source").toString();
        EXPECT_EQ(source.section('/', -1), c.panel) << c.what;
        // A standard's buttons: the next test.
        if (!probe->curveParamMeasure) {
            EXPECT_TRUE(shownOn(page, "homebutton") && shownOn(page, "restartBtn")) << c.what;
            EXPECT_FALSE(shownOn(page, "okButton")) << c.what;
        }
        if (probe->analysisType == 2 && probe->peakValleyType == 3) {
            // Back on the spectrum the peak and valley labels count anew.
            probe->calls.clear();
            rig->tap("tab2");
            testsupport::settle();
            EXPECT_TRUE(onPage(page, "resultContent")->property("source").toString().endsWith("ScanPeakAndValley.qml"));
            rig->tap("tab0");
            testsupport::settle();
            EXPECT_EQ(probe->calls["resetPeakAndValleyCount"], 1);
        }
        navigator()->resetContextStack();
        testsupport::settle();
    }
    rig->engine()->setUrlInterceptor(nullptr);
}

TEST_F(PhotometricPages, ResultPageOfAStandardOffersOkAndCloseInsteadOfHomeAndRestart)
{
    const UVTranslator& tr = UVTranslator::current();
    struct Case
    {
        const char* state;
        int earlier;
        bool stopped;
        bool close;
    };
    const std::vector<Case> cases = {
        {"standard", 0, false, false},
        {"standard-repeated", 2, false, true},
        {"standard-stopped", 2, true, false},
    };
    for (const Case& c : cases) {
        auto* probe = new ResultPageProbe(navigator());
        probe->analysisType = 3;
        probe->curveParamMeasure = true;
        probe->dataPointsMeasCount = c.earlier;
        probe->isUserStop = c.stopped;
        navigator()->pushContext(probe);
        page = rig->waitFor("resultScreen");
        ASSERT_NE(page, nullptr) << c.state;
        EXPECT_EQ(textOn(page, "pageTitle"), tr.getStandardStr()) << c.state;
        ASSERT_TRUE(testsupport::waitUntil([&] { return resultButtonInPlace(page, "okButton"); })) << c.state;
        EXPECT_FALSE(shownOn(page, "homebutton") || shownOn(page, "restartBtn")) << c.state;
        EXPECT_EQ(shownOn(page, "close2Button"), c.close) << c.state;
        EXPECT_EQ(textOn(page, "concentrationLabel"), tr.getConcAbbrText() + " [mg/l]") << c.state;
        EXPECT_EQ(shownOn(page, "meanLabel"), c.earlier != 0) << c.state;
        if (c.earlier != 0) {
            EXPECT_EQ(textOn(page, "meanLabel"), tr.getAbsorbanceMeanNumber().arg(c.earlier)) << c.state;
        }
        screenshot(std::string("ResultScreen-") + c.state);
        rig->tap("okButton");
        EXPECT_TRUE(testsupport::waitUntil([&] { return probe->calls["resultScreenOkButtonEvent"] == 1; }));
        if (c.close) {
            rig->tap("close2Button");
            EXPECT_TRUE(testsupport::waitUntil([&] { return probe->calls["resultScreenCancelButtonEvent"] == 1; }));
        }
        navigator()->resetContextStack();
        testsupport::settle();
    }
}

// The stand-in screen of result_helpers.h.
#include "moc_result_helpers.cpp"
