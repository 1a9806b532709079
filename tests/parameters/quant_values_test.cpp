// The quantification screen's values over the user method slots of a real
// store: setters (refusals, rounding, stamps, formula forms), the formula
// check, the standards (order, stored form, parsing, readings), the curve
// fit, wavelengths, sample factors and results, and what leaving stores.

#include "parameters/parameters_rig.h"
#include "parameters/quant_helpers.h"

#include "methods/calculation/Quantification.h"
#include "methods/calculation/SampleResults.h"
#include "methods/steps/MF_Calculation.h"
#include "methods/steps/MF_Quantification.h"
#include "methods/steps/MF_Sample.h"
#include "methods/steps/MF_Title.h"
#include "methods/steps/MF_WavePath.h"

#include "result/ResultRack.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>

namespace {

using context::QuantificationParametersContext;
using parameterstest::ParametersPages;
using translator::UVTranslator;

const core::datetime& oldStamp()
{
    static const core::datetime stamp(std::string("2020-01-01 00:00:00"));
    return stamp;
}

core::datetime& stampOf(QuantificationParametersContext& screen)
{
    return screen.titleHandle().getCopy()->getRecord().m_methodModifiedTime;
}

MFQuantificationRecord& quantOf(QuantificationParametersContext& screen)
{
    return screen.quantificationHandle().getCopy()->getRecord();
}

MFCalculationRecord& calcOf(QuantificationParametersContext& screen)
{
    return screen.calculationHandle().getCopy()->getRecord();
}

} // namespace

TEST_F(ParametersPages, QuantificationSettersRoundStampAndRefuseWhatNamesNothing)
{
    QuantificationParametersContext* screen = quanttest::openQuantification(navigator(), "301");
    ASSERT_TRUE(screen->hasMethod());
    const UVTranslator& tr = UVTranslator::current();
    screen->setaValue("1.2346");
    struct Case
    {
        const char* what;
        std::function<void()> set;
        std::function<QString()> get;
        QString shown;
        bool stamped;
    };
    const Case cases[] = {
        {"a beyond its decimals", [&] { screen->setaValue("1.23456"); }, [&] { return screen->aValue(); },
         "1.2346", true},
        {"g", [&] { screen->setgValue("2"); }, [&] { return screen->gValue(); }, "2.0000", true},
        {"a constant that is no number", [&] { screen->setbValue("abc"); }, [&] { return screen->bValue(); },
         "0.0000", false},
        {"printout", [&] { screen->setPrintOutValue(tr.getEPrintoutType_LongStr()); },
         [&] { return screen->printOutValue(); }, tr.getEPrintoutType_LongStr(), false},
        {"export to USB", [&] { screen->setExportToUsbValue(tr.getEPrintoutType_ShortStr()); },
         [&] { return screen->exportToUsbValue(); }, tr.getEPrintoutType_ShortStr(), false},
        {"fixed ID", [&] { screen->setIdNameValue("S-7"); }, [&] { return screen->idNameValue(); }, "S-7",
         false},
        {"sample ID naming no choice", [&] { screen->setSampleIDValue("Sometimes"); },
         [&] { return screen->sampleIDValue(); }, tr.getESampleIDType_NoneStr(), false},
        {"calculation type naming no choice", [&] { screen->setQuantificationCalibValue("Guess"); },
         [&] { return screen->quantificationCalibValue(); }, tr.getECalculationType_formulaStr(), false},
        {"formula with carets", [&] { screen->setFormulaRes_1Value("A1^2+b*x^3"); },
         [&] { return screen->formulaRes_1Value(); }, "A1^2+b*x^3", true},
        {"measuring wavelength", [&] { screen->setLamadaMeasValue("254.04"); },
         [&] { return screen->lamadaMeasValue(); }, "254.0 nm", true},
        {"curve upper limit", [&] { screen->setCurveResUpperLimitValue("12.5"); },
         [&] { return screen->curveResUpperLimitValue(); }, "12.5000", true},
        {"decimal places out of range", [&] { screen->setFormulaResDecimal_2Value("7"); },
         [&] { return screen->formulaResDecimal_2Value(); }, "1", false},
        {"result number beyond four", [&] { screen->setFormulaNumOfResValue("5"); },
         [&] { return screen->formulaNumOfResValue(); }, "1", false},
    };
    for (const Case& c : cases) {
        stampOf(*screen) = oldStamp();
        c.set();
        EXPECT_EQ(c.get(), c.shown) << c.what;
        EXPECT_EQ(!(stampOf(*screen) == oldStamp()), c.stamped) << c.what;
    }
    EXPECT_EQ(quantOf(*screen).m_result_1_formula, "A1²+b*x³") << "stored with superscripts";
}

TEST_F(ParametersPages, QuantificationFormulaCheckFollowsWavelengthsConstantsAndFactors)
{
    QuantificationParametersContext* screen = quanttest::openQuantification(navigator(), "301");
    ASSERT_TRUE(screen->hasMethod());
    const UVTranslator& tr = UVTranslator::current();
    screen->setFormulaResAuxXActive(true);
    screen->setFormulaResAuxYActive(false);
    screen->setWaveLength2Active(tr.getBoolNoStr());
    screen->setaValue("1");
    screen->setgValue("0");
    struct Case
    {
        const char* formula;
        const char* xValue;
        bool valid;
    };
    const Case cases[] = {
        {"", "1", false},        {"x*A1", "0", false},    {"x*A1", "0.5", true}, {"A2", "1", false},
        {"T2+1", "1", false},    {"A12", "1", true},      {"y", "1", false},     {"a*A1", "1", true},
        {"log(A1)", "1", false}, {"sqrt(A1)", "1", true}, {"A1", "1", true},
    };
    for (const Case& c : cases) {
        screen->setFormulaResAuxXValueValue(c.xValue);
        EXPECT_EQ(screen->isFormulaValid(c.formula), c.valid) << c.formula << " with x " << c.xValue;
    }
    // "log" holds a g, and g is 0; "A12" is read as A1.

    // The results in use: 0 checks all four, and an empty formula fails.
    screen->setFormulaRes_1Value("A1");
    quantOf(*screen).m_resultNum = eResultNum_1;
    EXPECT_TRUE(screen->areFormulasValid());
    quantOf(*screen).m_resultNum = static_cast<EResultNum>(0);
    EXPECT_FALSE(screen->areFormulasValid()) << "result number 0 checks results 2 to 4 too";
}

TEST_F(ParametersPages, QuantificationStandardsOrderByValueAndStoreTheirReadings)
{
    QuantificationParametersContext* screen = quanttest::openQuantification(navigator(), "302");
    ASSERT_TRUE(screen->hasMethod());
    screen->setCurveResUnitValue("mg/l");
    quanttest::addStandard(*screen, "2", {});
    quanttest::addStandard(*screen, "10", {});
    quanttest::addStandard(*screen, "1.5", {});
    QStringList order;
    for (const auto& point : screen->dataPoints())
        order << point.first;
    EXPECT_EQ(order, QStringList({"1.5", "2", "10"}));

    // "2.0" names the standard "2": refused, nothing changes.
    quanttest::addStandard(*screen, "2.0", {});
    EXPECT_TRUE(waitForPopup(UVTranslator::current().getPopupConcentrationErrorContentStr()));
    tapPopupButton(UVTranslator::current().getPopupOkButtonText());
    EXPECT_EQ(screen->curveDataPointsCount(), 3);

    quanttest::addStandard(*screen, "2.5", {"0.1234", "0.1240"});
    const auto rows = quanttest::pointRows(*screen);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2], std::vector<QString>({"3", "2.5 mg/l", "0.124(2)"}));
    EXPECT_EQ(rows[0], std::vector<QString>({"1", "1.5 mg/l", "---(0)"}));
    const auto stored = quanttest::storedPoints(quantOf(*screen));
    EXPECT_EQ(stored[0], "1.5,,N/A");
    EXPECT_EQ(stored[2], "2.5,,0.1234,0.1240");
    EXPECT_EQ(stored[4], "");

    // A new concentration for a measured standard drops its readings.
    screen->rowClicked(2);
    screen->setPointConcentration("3");
    EXPECT_EQ(screen->pointMeasurements(), 0);
    EXPECT_EQ(quanttest::storedPoints(quantOf(*screen))[2], "3,,N/A");

    // Readings: seven keep the last five; with the replace flag each one replaces them.
    for (const char* reading : {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7"})
        screen->updateCurveAbsorbance(QString(), reading, QString());
    EXPECT_EQ(screen->pointAbsorbances(), QStringList({"0.3", "0.4", "0.5", "0.6", "0.7"}));
    EXPECT_EQ(screen->pointAbsorbance(), "0.500");
    // A measurement that failed brings no reading.
    for (const char* failed : {"---", "", "x"})
        screen->updateCurveAbsorbance(QString(), failed, QString());
    EXPECT_EQ(screen->pointAbsorbances(), QStringList({"0.3", "0.4", "0.5", "0.6", "0.7"}));
    EXPECT_EQ(quanttest::storedPoints(quantOf(*screen))[2], "3,,0.3,0.4,0.5,0.6,0.7");
}

TEST_F(ParametersPages, QuantificationStoredStandardsParseAndLoadWithoutWriting)
{
    struct Case
    {
        QString text;
        QString concentration;
        QString absorbances;
    };
    const Case cases[] = {
        {"2.5,,0.1234,0.1240", "2.5", "0.1234,0.1240"},
        {"2.5,,N/A,0.1240", "2.5", "0.1240"},
        {"2.5,,N/A", "2.5", ""},
        {"7", "7", ""},
        {",,N/A", "", ""},
    };
    for (const Case& c : cases) {
        QString concentration;
        QString absorbances;
        QuantificationParametersContext::parseDataPointText(c.text, concentration, absorbances);
        EXPECT_EQ(concentration, c.concentration) << c.text.toStdString();
        EXPECT_EQ(absorbances.split(',', Qt::SkipEmptyParts).join(','), c.absorbances)
            << c.text.toStdString();
    }

    // A first slot left empty keeps the others: reading loads every stored standard.
    {
        QuantificationParametersContext* screen = quanttest::openQuantification(navigator(), "303");
        quantOf(*screen).m_datapoint_2 = "1,,0.100";
        quantOf(*screen).m_datapoint_3 = "2,,x,0.200";
        screen->saveMethodChanges();
        navigator()->popContext(screen);
        testsupport::settle();
    }
    QuantificationParametersContext* screen = quanttest::openQuantification(navigator(), "303");
    EXPECT_EQ(screen->curveDataPointsCount(), 2);
    EXPECT_NE(screen->dataPointsModel(), nullptr);
    screen->curveDataPointsValue();
    EXPECT_EQ(screen->curveDataPointsCount(), 2) << "reading again adds nothing";
    const auto stored = testsupport::storedStep<method::MF_Quantification>(*serviceProxy, "303");
    EXPECT_EQ(stored.m_datapoint_2, "1,,0.100");
    EXPECT_EQ(stored.m_datapoint_3, "2,,x,0.200");
    // A reading that is no number is left out of the mean.
    EXPECT_EQ(quanttest::pointRows(*screen)[1],
              std::vector<QString>({"2", "2 " + screen->curveResUnitValue(), "0.200(1)"}));
}

// A standard's stored readings are averaged and counted alike by the list,
// its page, the screen's check and fit that the method stores, and the
// evaluation of a sample: a reading that is no number ("---" of a refused
// measurement, an older store's spoilt entry) is none, a standard without a
// reading neither counts toward the curve type's minimum nor is a point, and
// the curve a sample is computed with is the one the screen shows.
TEST_F(ParametersPages, QuantificationScreensAndTheEvaluationAverageAndCountAStandardAlike)
{
    struct Case
    {
        int curveType;
        bool forceZero;
        std::vector<std::string> stored; // the standards; the last one is looked at
        QString row;                     // its list cell
        int measurements;                // the readings its page counts
        std::string formula;             // the curve both fit; empty: none
        double concentration;            // of a sample of 0.400 A (with a curve)
    };
    const std::string line = "c(A)=5.000A+0.000";
    const std::string throughZero = "c(A)=5.000A";
    const Case cases[] = {
        {0, false, {"1,,0.200", "3,,0.600"}, "0.600(1)", 1, line, 2.0},
        {0, false, {"1,,0.200", "3,,---,0.600"}, "0.600(1)", 1, line, 2.0},
        {0, false, {"1,,0.200", "3,,N/A,0.600"}, "0.600(1)", 1, line, 2.0},
        {0, false, {"1,,0.200", "3,,0.590,x,0.610"}, "0.600(2)", 2, line, 2.0},
        {0, false, {"1,,0.200", "3,,nan,0.600,inf"}, "0.600(1)", 1, line, 2.0},
        {0, false, {"1,,0.200", "3,, 0.600 ,"}, "0.600(1)", 1, line, 2.0},
        // Summed as decimals, rounded half even: 0.6005 is 0.600.
        {0, false, {"1,,0.200", "3,,0.6000,0.6010"}, "0.600(2)", 2, line, 2.0},
        // An older store's standard whose one reading failed: none counted,
        // so its page asks no "measure again" and the next reading replaces it.
        {0, false, {"1,,0.200", "3,,---"}, "---(0)", 0, "", 0},
        // Through zero one standard makes a line; a standard without a
        // reading does not make it two.
        {0, true, {"1,,0.200", "3,,0.600"}, "0.600(1)", 1, throughZero, 2.0},
        {0, true, {"1,,0.200", "3,,---"}, "---(0)", 0, "", 0},
        {0, true, {"1,,0.200", "3,,N/A"}, "---(0)", 0, "", 0},
        {0, true, {"1,,0.200", "3"}, "---(0)", 0, "", 0},
        {1,
         false,
         {"1,,0.100", "4,,0.200", "9,,0.300"},
         "0.300(1)",
         1,
         "c(A)=1.000E+02A²+0.000A+0.000",
         16.0},
        {1, false, {"1,,0.100", "4,,0.200", "9,,---"}, "---(0)", 0, "", 0},
        {2,
         false,
         {"1,,0.100", "8,,0.200", "27,,0.300", "64,,0.400"},
         "0.400(1)",
         1,
         "c(A)=1.000E+03A³+0.000A²+0.000A+0.000",
         64.0},
        {2, false, {"1,,0.100", "8,,0.200", "27,,0.300", "64,,N/A"}, "---(0)", 0, "", 0},
    };
    ASSERT_LE(std::size(cases), 20u) << "one user method slot each";
    const UVTranslator& tr = UVTranslator::current();
    int slot = 301;
    for (const Case& c : cases) {
        const std::string id = std::to_string(slot++);
        SCOPED_TRACE(id + ": " + c.stored.back() + (c.forceZero ? " through zero" : "") + ", curve type " +
                     std::to_string(c.curveType));
        {
            QuantificationParametersContext* screen = quanttest::openQuantification(navigator(), id);
            ASSERT_TRUE(screen->hasMethod());
            quanttest::makeCurve(*screen);
            calcOf(*screen).m_curveType = static_cast<ECurveType>(c.curveType);
            calcOf(*screen).m_forceZero = c.forceZero;
            std::string* const points[] = {&quantOf(*screen).m_datapoint_1, &quantOf(*screen).m_datapoint_2,
                                           &quantOf(*screen).m_datapoint_3, &quantOf(*screen).m_datapoint_4};
            for (std::size_t i = 0; i < c.stored.size(); ++i)
                *points[i] = c.stored[i];
            screen->saveMethodChanges();
            navigator()->popContext(screen);
            testsupport::settle();
        }
        QuantificationParametersContext* screen = quanttest::openQuantification(navigator(), id);
        screen->curveDataPointsValue();
        const auto rows = quanttest::pointRows(*screen);
        ASSERT_EQ(rows.size(), c.stored.size());
        EXPECT_EQ(rows.back()[2], c.row);

        // The screen's verdict: its check (which the graph and a sample start
        // ask) and the curve it fits and stores.
        const bool curve = !c.formula.empty();
        EXPECT_EQ(screen->checkDataPointsMeasured(true), curve);
        if (!curve) {
            EXPECT_TRUE(waitForPopup(tr.getCurveInsufficientdatapointsContentStr()));
            tapPopupButton(tr.getPopupOkButtonText());
        }
        screen->calculateCurve();
        const MFCalculationRecord calc = testsupport::storedStep<method::MF_Calculation>(*serviceProxy, id);
        EXPECT_EQ(calc.m_curveFormula, c.formula);

        // A sample of 0.400 A evaluated with the method as stored.
        method::calculation::QuantificationInputs in;
        in.calculation = calc;
        in.quantification = testsupport::storedStep<method::MF_Quantification>(*serviceProxy, id);
        in.methodCalculationType = eCalculationType_curve;
        in.methodCurveType = calc.m_curveType;
        result::ResultRack rack("job");
        method::calculation::SampleResults results(rack, "S1");
        results.setDecimal("OpticalPath_Cal", decfloat(10));
        results.setInt("Unit", 1);
        results.setTexts("AbsorbanceResults", {"0.400"});
        results.setInt("ResultLimits", 0);
        method::calculation::ScreenReport report;
        ASSERT_TRUE(method::calculation::calQuantificationResults(in, results, report));
        std::string formula, status, value;
        results.getText("Formula", formula);
        results.getText("CurveStatus", status);
        results.getText("CurveValue", value);
        EXPECT_EQ(formula, c.formula) << "the evaluation's curve";
        if (!curve) {
            EXPECT_EQ(status, "NaN") << "no concentration without a curve";
        } else {
            EXPECT_EQ(status, "OK");
            EXPECT_DOUBLE_EQ(std::atof(value.c_str()), c.concentration) << value;
            // The stored curve at 0.400 A, to the result's decimals.
            const decfloat a("0.400");
            decfloat fitted = ((calc.m_curveFormulaP3 * a) * a) * a + (calc.m_curveFormulaP2 * a) * a +
                              calc.m_curveFormulaP1 * a + calc.m_curveFormulaP0;
            fitted.rescale(-static_cast<int>(in.quantification.m_result_curve_decimals));
            EXPECT_DOUBLE_EQ(fitted.toDouble(), c.concentration) << "the screen's curve";
        }

        // The standard's page counts its readings.
        screen->goListDataPointsParam();
        screen->rowClicked(static_cast<int>(rows.size()) - 1);
        EXPECT_EQ(screen->pointMeasurements(), c.measurements);
        if (c.measurements == 0) {
            screen->updateCurveAbsorbance(QString(), "0.500", QString());
            EXPECT_EQ(screen->pointAbsorbances(), QStringList({"0.500"})) << "the next reading replaces it";
        }
        navigator()->popContext(screen);
        testsupport::settle();
    }
}

TEST_F(ParametersPages, QuantificationCurveFitsStoresAndRefusesTooFewStandards)
{
    struct Case
    {
        const char* what;
        int curveType;
        bool forceZero;
        std::vector<std::pair<QString, QStringList>> standards;
        QString formula; // empty: no curve
    };
    const Case cases[] = {
        {"linear", 0, false, {{"1", {"0.100"}}, {"2", {"0.200"}}, {"3", {"0.300"}}}, "c(A)=1.000E+01A+0.000"},
        {"negative intercept", 0, false, {{"1", {"0.200"}}, {"2", {"0.300"}}}, "c(A)=1.000E+01A-1.000"},
        {"through zero", 0, true, {{"1", {"0.100"}}, {"2", {"0.200"}}}, "c(A)=1.000E+01A"},
        {"one absorbance", 0, false, {{"1", {"0.500"}}, {"2", {"0.500"}}}, "A = 0.500"},
        {"cubic from three", 2, false, {{"1", {"0.1"}}, {"2", {"0.2"}}, {"3", {"0.35"}}}, ""},
        {"one standard measured", 0, false, {{"1", {"0.1"}}, {"2", {}}}, ""},
    };
    QuantificationParametersContext* screen = nullptr;
    std::string id;
    int slot = 312;
    for (const Case& c : cases) {
        id = std::to_string(slot++);
        screen = quanttest::openQuantification(navigator(), id);
        ASSERT_TRUE(screen->hasMethod()) << c.what;
        quanttest::makeCurve(*screen);
        calcOf(*screen).m_curveType = static_cast<ECurveType>(c.curveType);
        calcOf(*screen).m_forceZero = c.forceZero;
        for (const auto& standard : c.standards)
            quanttest::addStandard(*screen, standard.first, standard.second);
        screen->calculateCurve();
        const auto stored = testsupport::storedStep<method::MF_Calculation>(*serviceProxy, id);
        EXPECT_EQ(QString::fromStdString(stored.m_curveFormula), c.formula) << c.what;
        if (c.formula.isEmpty()) {
            EXPECT_TRUE(stored.m_curveFormulaP1.isNaN()) << c.what << ": no coefficients beside no curve";
        } else if (c.formula.startsWith("c(A)")) {
            EXPECT_FALSE(stored.m_curveFormulaP1.isNaN()) << c.what;
        }
    }
    // The graph is refused below the curve type's count.
    calcOf(*screen).m_curveType = eCurveType_cubic;
    EXPECT_FALSE(screen->checkDataPointsMeasured(true));
    EXPECT_TRUE(waitForPopup(UVTranslator::current().getCurveInsufficientdatapointsContentStr()));
    tapPopupButton(UVTranslator::current().getPopupOkButtonText());
}

TEST_F(ParametersPages, QuantificationWavelengthsFactorsAndResultsKeepTheirRuns)
{
    QuantificationParametersContext* screen = quanttest::openQuantification(navigator(), "305");
    ASSERT_TRUE(screen->hasMethod());
    const UVTranslator& tr = UVTranslator::current();
    const MFWavePathRecord& wave = screen->wavePathHandle().getCopy()->getRecord();

    // Wavelengths: add gives 400.0 nm to the next; delete-all keeps the first and the values.
    screen->addLamadaItem(0);
    screen->addLamadaItem(0);
    EXPECT_EQ(screen->waveLengthsValue(), "3");
    EXPECT_EQ(screen->waveLength3Value(), "400.0 nm");
    EXPECT_EQ(screen->listIndex(), 2);
    EXPECT_EQ(screen->lamadaModel()->rowCount(), 3);
    screen->setWaveLength3ValueByStartDirect("300.04");
    EXPECT_EQ(screen->waveLength3Value(), "300.0 nm");
    screen->delAllLamadaItem();
    EXPECT_TRUE(waitForPopup(tr.getPopupdeldatapointcontentStr()));
    tapPopupButton(tr.getBoolYesStr());
    EXPECT_TRUE(testsupport::waitUntil([&] { return screen->waveLengthsValue() == "1"; }));
    EXPECT_FALSE(wave.m_wavelength2Active);
    EXPECT_EQ(screen->waveLength2Value(), "400.0 nm") << "values stay";

    // Sample factors: the rows show the active ones; adding fills the first gap.
    screen->setFormulaResAuxXActive(true);
    screen->setFormulaResAuxYActive(false);
    screen->setFormulaResAuxZActive(true);
    screen->setFormulaResAuxYNameValue("dilution");
    screen->goListLAuxValuesParam();
    screen->rowClicked(1);
    EXPECT_EQ(screen->shwoAuxValueIndex(), 2) << "row 1 shows z";
    screen->goBackButtonEvent();
    screen->goBackButtonEvent();
    screen->addAuxValueItem(0);
    EXPECT_TRUE(screen->formulaResAuxYActive());
    EXPECT_EQ(screen->formulaResAuxYNameValue(), "y");
    EXPECT_EQ(screen->formulaResAuxYValueValue(), "1.0000");
    EXPECT_EQ(screen->formulaResAuxValueValue(), "3");
    EXPECT_EQ(screen->listIndex(), 1);

    // Results: deleting row 1 of four moves 3 and 4 up and resets 4.
    screen->resultsModel();
    for (int result = 1; result <= 4; ++result)
        screen->addResultsItem(result - 1);
    screen->setFormulaResName_1Value("R1");
    screen->setFormulaResName_2Value("R2");
    screen->setFormulaResName_3Value("R3");
    screen->setFormulaResName_4Value("R4");
    screen->setFormulaRes_4Value("A1");
    screen->doDelResultsItem(1);
    EXPECT_EQ(screen->formulaNumOfResValue(), "3");
    EXPECT_EQ(screen->formulaResName_2Value(), "R3");
    EXPECT_EQ(screen->formulaResName_3Value(), "R4");
    EXPECT_EQ(screen->formulaRes_3Value(), "A1");
    EXPECT_EQ(screen->formulaResName_4Value(), "");
    EXPECT_EQ(screen->formulaResUpperLimit_4Value(), "1000.0000");
    EXPECT_FALSE(screen->resultDefined(4));
    EXPECT_EQ(screen->resultsModel()->rowCount(), 3);
}

TEST_F(ParametersPages, QuantificationLeavingFromTheStandardsKeepsTheUsersSampleIdAndCorrection)
{
    QuantificationParametersContext* screen = quanttest::openQuantification(navigator(), "306");
    ASSERT_TRUE(screen->hasMethod());
    const UVTranslator& tr = UVTranslator::current();
    quanttest::makeCurve(*screen);
    screen->setSampleIDValue(tr.getESampleIDType_VariableStr());
    screen->setQuantificationBackgroundCorrValue(tr.getBoolYesStr());
    screen->goListDataPointsParam();
    EXPECT_EQ(screen->sampleHandle().getCopy()->getRecord().m_sampleIDType, 0) << "swapped out";
    EXPECT_FALSE(screen->wavePathHandle().getCopy()->getRecord().m_backgroundCorrect);
    // Leaving by another road than the list's back button.
    navigator()->popContext(screen);
    testsupport::settle();
    EXPECT_EQ(testsupport::storedStep<method::MF_Sample>(*serviceProxy, "306").m_sampleIDType, 2);
    EXPECT_TRUE(testsupport::storedStep<method::MF_WavePath>(*serviceProxy, "306").m_backgroundCorrect);

    // The list's own back restores them as well.
    screen = quanttest::openQuantification(navigator(), "306");
    screen->goListDataPointsParam();
    screen->goBackButtonEvent();
    EXPECT_EQ(screen->sampleIDValue(), tr.getESampleIDType_VariableStr());
    EXPECT_EQ(screen->quantificationBackgroundCorrValue(), tr.getBoolYesStr());
    EXPECT_EQ(screen->currentPage(), QString::fromLatin1(QuantificationParametersContext::kPage));
}

TEST_F(ParametersPages, QuantificationCurveDeletionQuestionRestoresOrDeletes)
{
    QuantificationParametersContext* screen = quanttest::openQuantification(navigator(), "307");
    ASSERT_TRUE(screen->hasMethod());
    const UVTranslator& tr = UVTranslator::current();
    quanttest::makeCurve(*screen);
    screen->setLamadaMeasValue("500");
    quanttest::addStandard(*screen, "1", {"0.1"});

    // No takes the change back.
    screen->setQuantificationCalibValue(tr.getECalculationType_formulaStr());
    EXPECT_TRUE(waitForPopup(tr.getPopupdeletecurvecontentStr()));
    tapPopupButton(tr.getBoolNoStr());
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return screen->quantificationCalibValue() == tr.getECalculationType_curveStr(); }));
    EXPECT_EQ(screen->curveDataPointsCount(), 1);

    screen->setLamadaMeasValue("520");
    EXPECT_TRUE(waitForPopup(tr.getPopupdeletecurvecontentStr()));
    tapPopupButton(tr.getBoolNoStr());
    EXPECT_TRUE(testsupport::waitUntil([&] { return screen->lamadaMeasValue() == "500.0 nm"; }));

    // Yes deletes every standard, stored at once.
    screen->setLamadaMeasValue("520");
    EXPECT_TRUE(waitForPopup(tr.getPopupdeletecurvecontentStr()));
    tapPopupButton(tr.getBoolYesStr());
    EXPECT_TRUE(testsupport::waitUntil([&] { return screen->curveDataPointsCount() == 0; }));
    EXPECT_EQ(testsupport::storedStep<method::MF_Quantification>(*serviceProxy, "307").m_datapoint_1, "");
}

TEST_F(ParametersPages, QuantificationPrintoutWritesWhatTheSummaryRowsStandFor)
{
    QuantificationParametersContext* screen = quanttest::openQuantification(navigator(), "311");
    ASSERT_TRUE(screen->hasMethod());
    const UVTranslator& tr = UVTranslator::current();
    using Rows = QuantificationParametersContext::PrintRows;
    auto labels = [](const Rows& rows) {
        QStringList list;
        for (const auto& row : rows)
            list << row.first;
        return list;
    };

    EXPECT_EQ(screen->printExpansion(tr.getAandTStr()), Rows({{"λ A1/T1", "546.0 nm"}}));
    screen->setWaveLength1Active(tr.getBoolNoStr());
    EXPECT_TRUE(screen->printExpansion(tr.getAandTStr()).empty()) << "no active wavelength";

    const Rows constants = screen->printExpansion(tr.getConstantsStr());
    ASSERT_EQ(constants.size(), 10u) << "always ten";
    EXPECT_EQ(constants.front(), Rows::value_type(tr.getConstantStr() + "a", "1.0000"));
    EXPECT_EQ(constants.back().first, tr.getConstantStr() + "j");

    screen->setFormulaResAuxXActive(true);
    screen->setFormulaResAuxYActive(false);
    screen->setFormulaResAuxZActive(true);
    screen->setFormulaResAuxZNameValue("dil");
    EXPECT_EQ(labels(screen->printExpansion(tr.getSampleFactorsStr())), QStringList({"x", "dil"}));

    struct Case
    {
        int resultNum;
        bool limits;
        int decimals;
        size_t rows;
    };
    const Case cases[] = {
        {0, false, 1, 0}, {2, false, 1, 10}, {6, false, 1, 20}, {1, true, 1, 7}, {1, false, 7, 5}};
    for (const Case& c : cases) {
        MFQuantificationRecord& quant = quantOf(*screen);
        quant.m_resultNum = static_cast<EResultNum>(c.resultNum);
        quant.m_result_1_limits = c.limits;
        quant.m_result_1_decimal = static_cast<EDecimals>(c.decimals);
        const Rows rows = screen->printExpansion(tr.getResultsStr());
        EXPECT_EQ(rows.size(), c.rows) << "result number " << c.resultNum;
        if (c.decimals > 4 && !rows.empty()) {
            EXPECT_EQ(rows.back(), Rows::value_type(tr.getDecimalPlaceStr(), QString()));
        }
    }
    EXPECT_TRUE(screen->printExpansion(screen->methodNameName()).empty())
        << "a general row stands for itself";
    EXPECT_TRUE(screen->printExpansion(tr.getDatapointsStr()).empty()) << "no standards for a formula";

    quanttest::makeCurve(*screen);
    EXPECT_TRUE(screen->printExpansion(tr.getDatapointsStr()).empty()) << "a curve without standards";
    EXPECT_TRUE(screen->printExpansion(tr.getConstantsStr()).empty()) << "no constants for a curve";
    screen->setCurveResUnitValue("mg/l");
    quanttest::addStandard(*screen, "2.5", {"0.1234", "0.1240"});
    EXPECT_EQ(screen->printExpansion(tr.getDatapointsStr()),
              Rows({{tr.getConcentrationStr(), tr.getAbsorbanceStr()}, {"2.5 mg/l", "0.124(2)"}}));
}

TEST(QuantificationDataPointTable, StandardsAreKeyedByTheirNumericValue)
{
    context::QuantificationDataPointTable table;
    table.insert({"2.0", "0.2"});
    EXPECT_FALSE(table.insert({"2", "0.3"}).second) << "2 names the standard 2.0";
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table.begin()->first, "2.0");
    EXPECT_EQ(table.begin()->second, "0.2");
    table.insert({"10", ""});
    table.insert({"9", ""});
    table.insert(table.end(), {"0", "zero"});
    QStringList order;
    for (const auto& entry : table)
        order << entry.first;
    EXPECT_EQ(order, QStringList({"0", "2.0", "9", "10"}));
    EXPECT_FALSE(table.insert({"abc", "x"}).second) << "letters count as 0";
    EXPECT_EQ(table.find("abc")->second, "zero");
    EXPECT_EQ(table.lower_bound("3")->first, "9");

    context::QuantificationParamRows rows;
    const context::QuantificationParamRow& added = rows[3];
    EXPECT_EQ(rows.size(), 1);
    EXPECT_TRUE(added.title.isEmpty());
    EXPECT_EQ(added.setter, nullptr);
    EXPECT_FALSE(added.flag);
}

TEST_F(ParametersPages, QuantificationRefusedStartsLeaveTheScreenReadyToStart)
{
    // A slot without its method: refused at once.
    QuantificationParametersContext* missing = quanttest::openQuantification(navigator(), "399");
    EXPECT_FALSE(missing->hasMethod());
    EXPECT_TRUE(missing->methodNameValue().isEmpty());
    missing->setaValue("3");
    EXPECT_TRUE(missing->aValue().isEmpty());
    missing->startButtonEvent();
    EXPECT_FALSE(missing->busy());
    EXPECT_FALSE(missing->startPending());
    rig->controller().cancelAllInteractions();
    navigator()->popContext(missing);
    testsupport::settle();

    // No cell answers: the error, no job, and start works again.
    QuantificationParametersContext* screen = quanttest::openQuantification(navigator(), "313");
    ASSERT_TRUE(screen->hasMethod());
    screen->startButtonEvent();
    EXPECT_TRUE(screen->busy());
    screen->startButtonEvent();
    EXPECT_TRUE(testsupport::waitUntil([&] { return !screen->busy(); }, 60000));
    EXPECT_EQ(screen->runningJobId(), 0u);
    EXPECT_FALSE(screen->startPending());
    rig->controller().cancelAllInteractions();
}
