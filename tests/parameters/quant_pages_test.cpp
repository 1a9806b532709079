// The quantification screen's eleven pages in the running user interface:
// the main page's rows for a formula and a curve method, every sub-page
// reached the way its buttons reach it, the keyboards of typed rows, and a
// picture of each page.

#include "parameters/parameters_rig.h"
#include "parameters/quant_helpers.h"

#include "methods/steps/MF_OpticalPath.h"
#include "model/BrelantisKeyboardModel.h"
#include "util/NonTranslationStr.h"

#include <QFont>
#include <QQuickItem>
#include <QTest>

#include <ostream>

namespace {

using context::QuantificationParametersContext;
using parameterstest::ParametersPages;
using translator::UVTranslator;

// The labels of a parameter table's rows, in order.
QStringList quantRowLabels(QObject* page, const char* table)
{
    QStringList labels;
    QObject* grid = page != nullptr ? page->findChild<QObject*>(QString::fromLatin1(table)) : nullptr;
    if (grid != nullptr)
        for (const QVariant& row : grid->property("tableContents").toList())
            labels << row.toList().value(0).toString();
    return labels;
}

// Where a page shows its title: its top left corner on the window, its
// height and font size (its width is what the page's bottom row leaves);
// empty when the page shows none.
struct TitlePlace
{
    QPointF topLeft;
    qreal height = 0;
    int pixelSize = 0;
    bool operator==(const TitlePlace& other) const
    {
        return topLeft == other.topLeft && height == other.height && pixelSize == other.pixelSize;
    }
};

TitlePlace titlePlace(QObject* page)
{
    auto* title = testsupport::findObject<QQuickItem>(page, QStringLiteral("pageTitle"));
    if (title == nullptr)
        return {};
    return {title->mapToScene(QPointF(0, 0)), title->height(),
            title->property("font").value<QFont>().pixelSize()};
}

std::ostream& operator<<(std::ostream& out, const TitlePlace& place)
{
    return out << place.topLeft.x() << "," << place.topLeft.y() << " height " << place.height << ", "
               << place.pixelSize << " px";
}

} // namespace

TEST_F(ParametersPages, QuantificationMainPageRowsFollowTheCalculationType)
{
    QuantificationParametersContext* screen = quanttest::openQuantification(navigator(), "308");
    QObject* main = rig->waitFor("quantificationParametersPage");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(screen->pageTitle(), "QUANT: 308");
    const QStringList method = quantRowLabels(main, "methodTable");
    EXPECT_EQ(method.size(), 7);
    EXPECT_EQ(method.first(), screen->methodNameName());
    EXPECT_EQ(method.last(), screen->favoritePositionName());

    const UVTranslator& tr = UVTranslator::current();
    QStringList formula = quantRowLabels(main, "quantificationTable");
    EXPECT_TRUE(formula.contains(tr.getConstantsStr()));
    EXPECT_TRUE(formula.contains(screen->normPathName()));
    EXPECT_FALSE(formula.contains(screen->curveDataPointsName()));
    rig->tap("tab1");
    testsupport::settle();
    rig->screenshot("QuantificationParameters-formula", "parameters");

    quanttest::makeCurve(*screen);
    testsupport::settle();
    const QStringList curve = quantRowLabels(main, "quantificationTable");
    EXPECT_TRUE(curve.contains(screen->curveDataPointsName()));
    EXPECT_TRUE(curve.contains(screen->curveForceZeroName())) << "linear by default";
    EXPECT_FALSE(curve.contains(tr.getConstantsStr()));
    EXPECT_FALSE(curve.contains(screen->normPathName()));
    rig->screenshot("QuantificationParameters-curve", "parameters");
}

// A curve picked on a fresh method is measured in the cuvette of the path
// length the method holds (10.00 mm): the fixed path-length row reads it,
// its list opens on it, and the stored method fixes it for the run's check.
TEST_F(ParametersPages, ACurvesFixedPathLengthReadsTheCuvetteItIsMeasuredIn)
{
    const UVTranslator& tr = UVTranslator::current();
    const std::string tenMillimetres = util::NonTranslationStr::geteCuvettePosition_10mmStr().toStdString();
    QuantificationParametersContext* screen = quanttest::openQuantification(navigator(), "302");
    QObject* main = rig->waitFor("quantificationParametersPage");
    ASSERT_NE(main, nullptr);
    rig->tap("tab1");
    testsupport::settle();
    QObject* table = testsupport::parameterTable(main, "quantificationTable");
    const auto tapRow = [&](const QString& label) {
        const int index = quantRowLabels(main, "quantificationTable").indexOf(label);
        ASSERT_TRUE(index >= 0 && index < 6) << label.toStdString();
        tapBelow(table, ("tableCell" + QByteArray::number(index + 1)).constData());
        ASSERT_NE(rig->waitFor("parameterChoices"), nullptr) << label.toStdString();
    };
    tapRow(screen->quantificationCalibName());
    const QString curve = tr.getECalculationType_curveStr();
    bool chosen = false;
    for (const char* name : {"choice0", "choice1", "choice2"})
        if (QObject* choice = rig->find(name); !chosen && choice != nullptr)
            for (QObject* child : choice->findChildren<QObject*>())
                if (!chosen && child->property("text").toString() == curve) {
                    rig->tap(name);
                    chosen = true;
                }
    ASSERT_TRUE(chosen);
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->quantificationCalibValue() == curve; }));
    testsupport::settle();
    EXPECT_EQ(screen->pathLengthValue(), tr.getEPathLengthType_FixedStr());
    EXPECT_EQ(
        testsupport::tableRowValue(main, "quantificationTable", screen->pathLengthFixedName()).toStdString(),
        tenMillimetres);
    rig->screenshot("QuantificationParameters-curve-fixedpath", "parameters");

    tapRow(screen->pathLengthFixedName());
    QObject* choices = rig->find("parameterChoices");
    EXPECT_EQ(choices->property("currentSelectedContent").toString().toStdString(), tenMillimetres);
    rig->screenshot("QuantificationParameters-curve-fixedpath-list", "parameters");
    rig->tap("choice0");
    testsupport::settle();
    EXPECT_EQ(screen->pathLengthFixedValue().toStdString(), tenMillimetres);
    screen->saveMethodChanges();
    const MFOpticalPathRecord stored = testsupport::storedStep<method::MF_OpticalPath>(*serviceProxy, "302");
    EXPECT_EQ(stored.m_pathLengthType, ePathLengthType_Fixed);
    EXPECT_EQ(stored.m_cuvettePosition, eCuvettePosition_10mm);
    EXPECT_EQ(stored.m_currentPathLength, decfloat("10.0"));
}

TEST_F(ParametersPages, QuantificationSubPagesOpenAndGoBack)
{
    QuantificationParametersContext* screen = quanttest::openQuantification(navigator(), "309");
    QObject* mainPage = rig->waitFor("quantificationParametersPage");
    ASSERT_NE(mainPage, nullptr);
    // Every page of the screen has its title in the main page's place.
    const TitlePlace mainTitle = titlePlace(mainPage);
    ASSERT_GT(mainTitle.pixelSize, 0);
    screen->setFormulaResAuxXActive(true);
    struct Step
    {
        const char* picture;
        const char* page;
        std::function<void()> open;
        int backs;          // back taps that return to the main page
        bool titled = true; // the graph has its formula in place of a title
    };
    const Step steps[] = {
        {"QuantificationLamadaList", "quantificationLamadaListPage", [&] { screen->goListLamadaParam(); }, 1},
        {"QuantificationLamadaParam", "quantificationLamadaParamPage",
         [&] {
             screen->goListLamadaParam();
             screen->rowClicked(0);
         },
         2},
        {"QuantificationConstants", "quantificationConstantsPage", [&] { screen->goSetConstantsParam(); }, 1},
        {"QuantificationAuxValueList", "quantificationAuxValueListPage",
         [&] { screen->goListLAuxValuesParam(); }, 1},
        {"QuantificationAuxValueParam", "quantificationAuxValueParamPage",
         [&] {
             screen->goListLAuxValuesParam();
             screen->rowClicked(0);
         },
         2},
        {"QuantificationResSettingList", "quantificationResSettingListPage",
         [&] { screen->goListResultsParam(); }, 1},
        {"QuantificationResSettingParam", "quantificationResSettingParamPage",
         [&] {
             screen->goListResultsParam();
             screen->rowClicked(0);
         },
         2},
        {"QuantificationDataPointsList", "quantificationDataPointsListPage",
         [&] {
             quanttest::addStandard(*screen, "1", {"0.100"});
             quanttest::addStandard(*screen, "2", {"0.210", "0.190"});
             quanttest::addStandard(*screen, "4", {"0.400"});
             screen->goListDataPointsParam();
         },
         1},
        {"QuantificationDataPointsParam", "quantificationDataPointsParamPage",
         [&] {
             screen->goListDataPointsParam();
             screen->rowClicked(1);
         },
         2},
        {"QuantificationDataPointsGraph", "quantificationDataPointsGraphPage",
         [&] {
             screen->goListDataPointsParam();
             screen->checkDataPointsWhenShowGraph();
         },
         2, false},
    };
    const QString main = QString::fromLatin1(QuantificationParametersContext::kPage);
    for (const Step& step : steps) {
        step.open();
        QObject* shown = rig->waitFor(step.page);
        EXPECT_NE(shown, nullptr) << step.picture;
        EXPECT_EQ(screen->currentPage(), QString::fromLatin1(step.picture) + ".qml");
        if (step.titled) {
            EXPECT_EQ(titlePlace(shown), mainTitle) << step.picture;
        }
        rig->screenshot(step.picture, "parameters");
        if (QString::fromLatin1(step.picture) == "QuantificationDataPointsList") {
            // The menu's entries, whole.
            rig->tap("menuButton");
            for (const char* entry : {"measureBlankEntry", "showGraphEntry", "deleteAllEntry"})
                EXPECT_TRUE(testsupport::waitUntil([&] { return rig->find(entry) != nullptr; })) << entry;
            rig->screenshot("QuantificationDataPointsList-menu", "parameters");
            QObject* menu = rig->find("dataPointsMenu");
            ASSERT_NE(menu, nullptr);
            menu->setProperty("visible", false);
            EXPECT_TRUE(testsupport::waitUntil([&] { return rig->find("measureBlankEntry") == nullptr; }));
        }
        for (int i = 0; i < step.backs; ++i) {
            screen->goBackButtonEvent();
            testsupport::settle();
        }
        EXPECT_EQ(screen->currentPage(), main) << step.picture;
        EXPECT_NE(rig->waitFor("quantificationParametersPage"), nullptr) << step.picture;
    }
    EXPECT_FALSE(screen->curveFormula().isEmpty()) << "the graph fitted the standards";
}

TEST_F(ParametersPages, QuantificationKeyboardsRouteRoundAndBound)
{
    QuantificationParametersContext* screen = quanttest::openQuantification(navigator(), "310");
    ASSERT_NE(rig->waitFor("quantificationParametersPage"), nullptr);
    const UVTranslator& tr = UVTranslator::current();
    struct Case
    {
        QString label;
        QString typed;
        std::function<QString()> shown;
        QString expected;
    };
    const Case cases[] = {
        {tr.getConstantStr() + "c", "2.5", [&] { return screen->cValue(); }, "2.5000"},
        {screen->formulaResName_2Name(), "Iron", [&] { return screen->formulaResName_2Value(); }, "Iron"},
        {"λ A1/T1", "404.3", [&] { return screen->waveLength1Value(); }, "404.5 nm"},
        {screen->corrName(), "404.2", [&] { return screen->corrValue(); }, "404.0 nm"},
        {screen->lamadaMeasName(), "404.8", [&] { return screen->lamadaMeasValue(); }, "405.0 nm"},
    };
    for (const Case& c : cases) {
        screen->showStringKeyboardInteraction(c.label, c.shown());
        typeIntoKeyboard(c.typed);
        EXPECT_TRUE(keyboardClosed()) << c.label.toStdString();
        EXPECT_EQ(c.shown(), c.expected) << c.label.toStdString();
    }
    // The concentration keyboard shows the curve's unit.
    screen->setCurveResUnitValue("mg/l");
    screen->showStringKeyboardInteraction(tr.getConcentrationStr(), QString());
    ASSERT_NE(screen->currentKeyboard(), nullptr);
    EXPECT_EQ(screen->currentKeyboard()->property("unit").toString(), "mg/l");
    ASSERT_NE(rig->waitFor("keyboardCancel"), nullptr);
    rig->tap("keyboardCancel");
    EXPECT_TRUE(keyboardClosed());
    // An unknown label opens nothing.
    model::BrelantisKeyboardModel* last = screen->currentKeyboard();
    screen->showStringKeyboardInteraction("No such row", QString());
    EXPECT_EQ(screen->currentKeyboard(), last);
}

// A standard's concentration typed from a keyboard plugged in (or a reader
// that types): the number keys make digits, one point and the sign, so a
// form with an exponent is refused naming the value, and the keyboard stays
// open with nothing stored; the same value as the keys make it is taken.
TEST_F(ParametersPages, AStandardsConcentrationTypedWithAnExponentIsRefusedAsAForm)
{
    QuantificationParametersContext* screen = quanttest::openQuantification(navigator(), "310");
    ASSERT_NE(rig->waitFor("quantificationParametersPage"), nullptr);
    quanttest::makeCurve(*screen);
    screen->setCurveResUnitValue("mg/l");
    quanttest::addStandard(*screen, "2", {});
    ASSERT_EQ(screen->pointConcentration(), "2 mg/l");
    const UVTranslator& tr = UVTranslator::current();
    screen->showStringKeyboardInteraction(tr.getConcentrationStr(), screen->pointConcentration());
    QObject* input = rig->waitFor("keyboardInput");
    ASSERT_NE(input, nullptr);
    // Key by key over the field's text, as a keyboard plugged in types.
    const auto type = [&](const char* text) {
        QMetaObject::invokeMethod(input, "selectAll");
        for (const char* c = text; *c != '\0'; ++c)
            QTest::keyClick(rig->window(), *c);
    };
    for (const char* typed : {"1e3", "2.5e2", "1e-7"}) {
        type(typed);
        ASSERT_EQ(input->property("text").toString(), typed);
        QTest::keyClick(rig->window(), Qt::Key_Return);
        EXPECT_TRUE(waitForPopup(tr.getKeyboardValidationFailedText().arg(typed))) << typed;
        if (std::string(typed) == "1e3")
            rig->screenshot("QuantificationDataPointsParam-exponentRefused", "parameters");
        tapPopupButton();
        ASSERT_TRUE(shown("keyboardInput")) << typed << ": the keyboard went";
        EXPECT_EQ(screen->pointConcentration(), "2 mg/l") << typed;
    }
    type("1000");
    QTest::keyClick(rig->window(), Qt::Key_Return);
    EXPECT_TRUE(keyboardClosed());
    EXPECT_EQ(screen->pointConcentration(), "1000 mg/l");
}

// λ corr. takes no negative value: its keyboard greys the sign key, and a
// tap on the greyed key changes nothing.
TEST_F(ParametersPages, TheCorrectionWavelengthsKeyboardGreysTheSignKey)
{
    QuantificationParametersContext* screen = quanttest::openQuantification(navigator(), "302");
    ASSERT_NE(rig->waitFor("quantificationParametersPage"), nullptr);
    screen->showStringKeyboardInteraction(screen->corrName(), screen->corrValue());
    ASSERT_NE(rig->waitFor("keyboardInput"), nullptr);
    for (const char* key : {"key_5", "key_0", "key_0", "key_dot", "key_5"})
        rig->tap(key);
    const auto typed = [&] { return rig->find("keyboardInput")->property("text").toString(); };
    EXPECT_EQ(typed(), "500.5");
    auto* sign = qobject_cast<QQuickItem*>(rig->find("signKey"));
    ASSERT_NE(sign, nullptr);
    EXPECT_FALSE(sign->property("enabled").toBool());
    rig->screenshot("QuantificationParameters-corrSignGreyed", "parameters");
    testsupport::tapAt(rig->window(), testsupport::centreOf(sign));
    testsupport::settle();
    EXPECT_EQ(typed(), "500.5");
    rig->tap("keyboardConfirm");
    EXPECT_TRUE(keyboardClosed());
    EXPECT_EQ(screen->corrValue(), "500.5 nm");
}

TEST_F(ParametersPages, TheFormulaKeyboardsGroupsFollowEachChosenToken)
{
    QuantificationParametersContext* screen = quanttest::openQuantification(navigator(), "311");
    ASSERT_NE(rig->waitFor("quantificationParametersPage"), nullptr);
    screen->showStringKeyboardInteraction(screen->formulaRes_1Name(), QString());
    QObject* formula = rig->waitFor("formulaText");
    ASSERT_NE(formula, nullptr);
    const auto enabled = [&](const char* group) {
        QObject* key = rig->find(group);
        return key != nullptr && key->property("enabled").toBool();
    };
    // Each token from its selection window; the four group keys right after it.
    const struct
    {
        const char* group;
        const char* entry;
        const char* text;
        bool operands, constants, operators, parentheses;
    } steps[] = {
        {"group0", "entry0", "A1", false, false, true, true},
        {"group2", "entry2", "A1*", true, true, false, true},
        {"group3", "entry0", "A1*(", true, true, false, true},
        {"group0", "entry5", "A1*(T1", false, false, true, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.text);
        rig->tap(step.group);
        ASSERT_NE(rig->waitFor(step.entry), nullptr);
        if (std::string(step.group) == "group2")
            rig->screenshot("formulaKeyboard-operators", "parameters");
        rig->tap(step.entry);
        ASSERT_TRUE(testsupport::waitUntil([&] { return rig->find("selectionClose") == nullptr; }));
        testsupport::settle();
        EXPECT_EQ(formula->property("text").toString(), step.text);
        EXPECT_EQ(enabled("group0"), step.operands);
        EXPECT_EQ(enabled("group1"), step.constants);
        EXPECT_EQ(enabled("group2"), step.operators);
        EXPECT_EQ(enabled("group3"), step.parentheses);
    }
    rig->screenshot("formulaKeyboard-token-states", "parameters");
    rig->tap("formulaCancel");
    EXPECT_TRUE(testsupport::waitUntil([&] { return rig->find("formulaText") == nullptr; }));
}

// The first result's formula ("A1" as shipped), opened from its row on the
// results page: the keyboard shows its cursor at the end of the formula and
// offers what may follow an operand from the first moment.
TEST_F(ParametersPages, TheFormulaKeyboardOpensAtTheEndOfTheFormula)
{
    QuantificationParametersContext* screen = quanttest::openQuantification(navigator(), "301");
    ASSERT_NE(rig->waitFor("quantificationParametersPage"), nullptr);
    screen->goListResultsParam();
    screen->rowClicked(0);
    QObject* results = rig->waitFor("quantificationResSettingParamPage");
    ASSERT_NE(results, nullptr);
    const int index = quantRowLabels(results, "resultTable")
                          .indexOf(UVTranslator::current().getECalculationType_formulaStr());
    ASSERT_TRUE(index >= 0 && index < 6);
    tapBelow(testsupport::parameterTable(results, "resultTable"),
             ("tableCell" + QByteArray::number(index + 1)).constData());
    QObject* formula = rig->waitFor("formulaText");
    ASSERT_NE(formula, nullptr);
    testsupport::settle();
    EXPECT_EQ(formula->property("text").toString(), "A1");
    EXPECT_EQ(formula->property("cursorPosition").toInt(), 2);
    EXPECT_TRUE(formula->property("cursorVisible").toBool());
    const auto enabled = [&](const char* name) {
        QObject* item = rig->find(name);
        return item != nullptr && item->property("enabled").toBool();
    };
    EXPECT_FALSE(enabled("group0"));
    EXPECT_TRUE(enabled("group2"));
    rig->screenshot("formulaKeyboard-opened", "parameters");
    rig->tap("group2");
    ASSERT_NE(rig->waitFor("entry0"), nullptr);
    EXPECT_TRUE(enabled("entry0"));
    EXPECT_TRUE(enabled("entry5"));
    rig->screenshot("formulaKeyboard-opened-operators", "parameters");
    rig->tap("entry0");
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig->find("selectionClose") == nullptr; }));
    EXPECT_EQ(formula->property("text").toString(), "A1+");
    // A key of a keyboard plugged in writes nothing: the tokens come from the groups.
    QTest::keyClick(rig->window(), Qt::Key_B);
    testsupport::settle();
    EXPECT_EQ(formula->property("text").toString(), "A1+");
    rig->tap("formulaCancel");
    EXPECT_TRUE(testsupport::waitUntil([&] { return rig->find("formulaText") == nullptr; }));
}
