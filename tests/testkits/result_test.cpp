// The coded-test result rules (citation, unit, range checks) as tables of
// cases, and the coded-test result screen over a stored kit: the verdict
// row, a unit change stored in the method, the blank series with its
// measure-again question.

#include "kit_screens_rig.h"

#include "context/shared/ContextHelper.h"
#include "context/testkits/TervalinResultContext.h"
#include "context/testkits/TestKitResults.h"
#include "methods/steps/MF_Tervalin.h"
#include "model/NormalListModel.h"
#include "support/store_rig.h"
#include "translator/UVTranslator.h"

#include <gtest/gtest.h>

namespace testkit = context::testkit;
using testkitstest::KitScreensRig;
using testkitstest::syntheticKit;

namespace {

struct RangeCase
{
    const char* name;
    std::function<void(MFTervalinRecord&)> change;
    const char* value;
    const char* formatted;
    const char* shown;
    int verdict;
};

} // namespace

TEST(ResultKitRules, DisplayRangeCheck)
{
    const auto none = [](MFTervalinRecord&) {};
    const RangeCase cases[] = {
        {"inside", none, "1.234", "1.23", "1.23", testkit::kInRange},
        {"on the low bound", none, "0.10", "0.10", "0.10", testkit::kInRange},
        {"on the high bound", none, "5.00", "5.00", "5.00", testkit::kInRange},
        {"below, within the band", none, "0.09", "0.09", "↓ 0.09", testkit::kOutOfRange},
        {"below the band", none, "0.05", "0.05", "↓LO", testkit::kOutOfRange},
        {"above, within the band", none, "5.50", "5.50", "↑ 5.50", testkit::kOutOfRange},
        {"above the band", none, "7", "7.00", "↑HI", testkit::kOutOfRange},
        {"not a number", none, "NaN", "NaN", "NaN", testkit::kOutOfRange},
        {"unknown lot", [](MFTervalinRecord& k) { k.m_LotNo = "None"; }, "1.234", "1.23", "Exp.? 1.23",
         testkit::kInRange},
        {"expired lot", [](MFTervalinRecord& k) { k.m_isExpired = true; }, "1.234", "1.23", "Exp. 1.23",
         testkit::kInRange},
        {"dilution widens the bounds",
         [](MFTervalinRecord& k) {
             k.m_dilution = true;
             k.m_dilutionfactor = decfloat(2);
         },
         "9", "9.00", "9.00", testkit::kInRange},
        {"no range for the path length", [](MFTervalinRecord& k) { k.m_rangeLows.clear(); }, "1.0", "1.00",
         "NaN", testkit::kOutOfRange},
    };
    for (const RangeCase& c : cases) {
        MFTervalinRecord kit = syntheticKit();
        c.change(kit);
        QString value = QString::fromUtf8(c.value);
        const int verdict =
            testkit::checkDisplayRange(kit, eCuvettePosition_10mm, value, QString::fromUtf8(c.formatted));
        EXPECT_EQ(value, QString::fromUtf8(c.shown)) << c.name;
        EXPECT_EQ(verdict, c.verdict) << c.name;
    }
    EXPECT_EQ(testkit::verdictColour(testkit::kOutOfRange), "Red");
    EXPECT_EQ(testkit::verdictColour(testkit::kInRange), "Black");
}

// The result table's header: the concentration's unit in brackets after a
// blank, as the data-point screen shows it; none without a unit.
TEST(ResultKitRules, TheHeaderSetsTheUnitApart)
{
    const auto& tr = translator::UVTranslator::current();
    EXPECT_EQ(testkit::resultHeader("mg/l"),
              (std::vector<QString>{tr.getNameStr(), tr.getConcAbbrText() + " [mg/l]"}));
    EXPECT_EQ(testkit::resultHeader(QString()),
              (std::vector<QString>{tr.getNameStr(), tr.getConcAbbrText()}));
}

TEST(ResultKitRules, ColumnRangeCheck)
{
    MFTervalinRecord kit = syntheticKit();
    kit.m_rangeLows = "0.10,1.00";
    kit.m_rangeHighs = "5.00,2.00";
    const struct
    {
        const char* value;
        int column;
        const char* shown;
        int verdict;
    } cases[] = {
        {"0.50", 0, "0.50", testkit::kInRange},  {"0.50", 1, "LO", testkit::kOutOfRange},
        {"3.00", 1, "HI", testkit::kOutOfRange}, {"0.50", 2, "NaN", testkit::kOutOfRange},
        {"NaN", 0, "NaN", testkit::kOutOfRange},
    };
    for (const auto& c : cases) {
        QString value = c.value;
        EXPECT_EQ(testkit::checkColumnRange(kit, eCuvettePosition_10mm, value, c.value, c.column), c.verdict)
            << c.value << " column " << c.column;
        EXPECT_EQ(value, QString::fromUtf8(c.shown)) << c.value << " column " << c.column;
    }
}

TEST(ResultKitRules, UnitsByKitGroup)
{
    const struct
    {
        const char* name;
        std::int64_t article;
        const char* citations;
        const char* units;
        bool differentiation;
        testkit::UnitRule rule;
        const char* list;
        const char* shown;
    } cases[] = {
        {"plain kit, two units", 123456, "Fe", "mg/l,mmol/l", false, testkit::UnitRule::Online, "mg/l,mmol/l",
         "mg/l"},
        {"one unit", 123456, "Fe", "mg/l", false, testkit::UnitRule::Online, "mg/l", "mg/l"},
        {"hardness in degrees", 742385, "°dH,CaCO₃", "mg/l,mmol/l", false, testkit::UnitRule::Online, "", ""},
        {"hardness on the result screen", 759026, "CaCO₃,°dH", "mg/l", false, testkit::UnitRule::Result,
         "mg/l,ppm,mmol/l", "mg/l"},
        {"hardness online", 759026, "CaCO₃,°dH", "mg/l", false, testkit::UnitRule::Online, "mg/l", "mg/l"},
        {"OH", 795203, "OH,CaCO₃", "mg/l,mmol/l", false, testkit::UnitRule::Online, "mmol/l", "mmol/l"},
        {"CaCO₃", 795203, "CaCO₃,OH", "mg/l,mmol/l", false, testkit::UnitRule::Result, "mg/l", "mg/l"},
        {"microgram kit", 783592, "Pb", "mg/l,mmol/l", false, testkit::UnitRule::Online, "mg/l,mmol/l",
         "µg/l"},
    };
    for (const auto& c : cases) {
        MFTervalinRecord kit = syntheticKit();
        kit.m_articalNo = c.article;
        kit.m_citations = c.citations;
        kit.m_resultsUnit = c.units;
        kit.m_differentiation = c.differentiation;
        EXPECT_EQ(testkit::unitList(kit, c.rule), QString::fromUtf8(c.list)) << c.name;
        EXPECT_EQ(testkit::unitShown(kit, c.rule), QString::fromUtf8(c.shown)) << c.name;
    }
}

TEST(ResultKitRules, ChoicesAreRememberedPerKit)
{
    MFTervalinRecord kit = syntheticKit();
    kit.m_citations = "OH,CaCO₃";
    EXPECT_EQ(testkit::citationShown(kit), "OH");
    EXPECT_TRUE(testkit::rememberChoice(kit.m_selectedCitation, kit.m_entityNo, QString::fromUtf8("CaCO₃")));
    EXPECT_EQ(kit.m_selectedCitation, "10001,CaCO₃");
    EXPECT_EQ(testkit::citationShown(kit), QString::fromUtf8("CaCO₃"));
    EXPECT_FALSE(testkit::rememberChoice(kit.m_selectedCitation, kit.m_entityNo, QString::fromUtf8("CaCO₃")));

    // Another kit's choice stays where it is.
    kit.m_selectedUnit = "777,ppm";
    EXPECT_TRUE(testkit::rememberChoice(kit.m_selectedUnit, kit.m_entityNo, "mmol/l"));
    EXPECT_EQ(kit.m_selectedUnit, "777,ppm;10001,mmol/l");
    EXPECT_EQ(testkit::unitShown(kit, testkit::UnitRule::Online), "mmol/l");
    EXPECT_TRUE(testkit::rememberChoice(kit.m_selectedUnit, 777, "mg/l"));
    EXPECT_EQ(kit.m_selectedUnit, "777,mg/l;10001,mmol/l");
}

class ResultScreens : public KitScreensRig
{
protected:
    static const translator::UVTranslator& tr() { return translator::UVTranslator::current(); }
};

TEST_F(ResultScreens, SampleResultShowsTheVerdictAndStoresAUnitChange)
{
    storeKit(syntheticKit());
    // The results in mg/l and mmol/l; the raw value lies above the range
    // but inside its display band.
    auto* result = new context::TervalinResultContext(navigator(), session(), false,
                                                      {{"Fe", "5.50", "", "Red"}}, {"Fe,5.50,0.098"}, false);
    result->setAbsorbanceValue("0.734");
    result->setLotIdValue("LOT00001");
    result->setSampeIdValue("Well 3");
    result->tabBar()->setCurrentIndexTabForStartAMeasurement(2);
    navigator()->pushContext(result);
    ASSERT_NE(pageOf("resultTervalinScreen"), nullptr);
    ASSERT_EQ(result->shownRows().size(), 1u);
    EXPECT_EQ(result->shownRows()[0], model::TextRow({"Fe", "↑ 5.50", "", "Red"}));
    EXPECT_TRUE(result->tabBar()->bTabbarSettings_D_T_Enable());
    EXPECT_FALSE(result->tabBar()->bTabbarBlanks_S_R_Enable());
    EXPECT_EQ(result->lotIdValue(), "LOT00001");
    screenshot("ResultTervalinScreen-sample");

    // mmol/l: the second value column, the choice stored in the method.
    result->setUnitValue("mmol/l");
    EXPECT_EQ(result->unitIndex(), 1);
    EXPECT_EQ(result->shownRows()[0][1], "↑ 0.098");
    const MFTervalinRecord stored = testsupport::storedStep<method::MF_Tervalin>(*serviceProxy, "501");
    EXPECT_EQ(stored.m_selectedUnit, "10001,mmol/l");
    // An empty choice changes nothing.
    result->setUnitValue(QString());
    EXPECT_EQ(result->unitValue(), "mmol/l");
}

// A differential result checks each row against its own range; the third
// row, the difference, reads "NaN" in red once an earlier row is out of
// range, whatever its own value.
TEST_F(ResultScreens, ADifferentialResultHidesTheDifferenceOfAnOutOfRangeRow)
{
    MFTervalinRecord kit = syntheticKit();
    kit.m_allowDifferential = true;
    kit.m_differentiation = true;
    kit.m_rangeLows = "0.10,0.10,0.10;";
    kit.m_rangeHighs = "5.00,5.00,5.00;";
    storeKit(kit);
    const struct
    {
        model::TextRows rows;
        model::TextRows shown;
    } cases[] = {
        {{{"A", "3.00"}, {"B", "1.00"}, {"A-B", "2.00"}},
         {{"A", "3.00", "", "Black"}, {"B", "1.00", "", "Black"}, {"A-B", "2.00", "", "Black"}}},
        {{{"A", "9.00"}, {"B", "1.00"}, {"A-B", "2.00"}},
         {{"A", "HI", "", "Red"}, {"B", "1.00", "", "Black"}, {"A-B", "NaN", "", "Red"}}},
        {{{"A", "3.00"}, {"B", "0.01"}, {"A-B", "2.99"}},
         {{"A", "3.00", "", "Black"}, {"B", "LO", "", "Red"}, {"A-B", "NaN", "", "Red"}}},
    };
    for (const auto& c : cases) {
        context::TervalinResultContext result(navigator(), session(), false, c.rows, {}, false);
        EXPECT_EQ(result.shownRows(), c.shown)
            << c.rows[0][1].toStdString() << " " << c.rows[1][1].toStdString();
    }
}

TEST_F(ResultScreens, BlankSeriesAsksBeforeMeasuringAgain)
{
    storeKit(syntheticKit());
    ContextHelper::setTervalinMeasureKind(2);
    // The question counts the rows with a reading: not a row still to come,
    // nor one whose text is none (empty, failed, an older store's "N/A").
    const model::TextRows cases[] = {
        {{"1", "0.101"}, {"2", "0.103"}, {"3", "---"}, {"4", "---"}, {"5", "---"}, {"Ø", "0.102"}},
        {{"1", "0.101"},
         {"2", ""},
         {"3", tr().getEResultType_FailStr()},
         {"4", "N/A"},
         {"5", "0.103"},
         {"Ø", "0.102"}},
    };
    const QString question = tr().getPopupMeasurereagentnumberContentStr().arg("0.102").arg(2);
    context::TervalinResultContext* result = nullptr;
    for (const model::TextRows& rows : cases) {
        SCOPED_TRACE(rows[2][1].toStdString());
        if (result != nullptr) {
            navigator()->popContext(result);
            testsupport::settle();
        }
        result = new context::TervalinResultContext(navigator(), session(), true, rows, {}, false);
        navigator()->pushContext(result);
        ASSERT_NE(pageOf("resultTervalinScreen"), nullptr);
        EXPECT_EQ(result->getModel()->rowCount(), 6);
        if (&rows == &cases[0])
            screenshot("ResultTervalinScreen-blank");

        result->promptStartButtonEvent();
        ASSERT_TRUE(testsupport::waitUntil([&] { return !popupMessage().isEmpty(); }));
        EXPECT_EQ(popupMessage().toStdString(), question.toStdString());
        // Cancel keeps the screen and the plain answer.
        tap("stackCancelButton");
        ASSERT_TRUE(testsupport::waitUntil([&] { return popupMessage().isEmpty(); }));
        EXPECT_EQ(top(), result);
        EXPECT_EQ(ContextHelper::getBlankMeasureChoice(), 11);
    }
    // Measure and average: the screen leaves with a plain restart.
    bool restarted = false;
    QObject::connect(result, qOverload<bool>(&context::UVContextBase::restart),
                     [&](bool isCuvetteRestart) { restarted = !isCuvetteRestart; });
    result->promptStartButtonEvent();
    ASSERT_TRUE(waitForPopup(question));
    tap("measureAndMeanButton");
    EXPECT_TRUE(testsupport::waitUntil([&] { return restarted; }));
    EXPECT_EQ(ContextHelper::getBlankMeasureChoice(), 15);
    ContextHelper::setTervalinMeasureKind(0);
    ContextHelper::setBlankMeasureChoice(11);
}
