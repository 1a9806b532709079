// ContextHelper's tables and texts: cuvettes, languages, wavelength steps,
// test-kit names, colour scales, limit checks, shared screen values and step
// lookup.

#include "context/shared/ContextHelper.h"
#include "methods/MFStepClasses.h"
#include "methods/steps/MF_FilterInitialization.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/steps/MF_Title.h"
#include "methods/Method.h"
#include "translator/UVTranslator.h"

#include <gtest/gtest.h>

namespace {

class ContextHelperTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(translator.loadLanguage(translator::TranslatorBase::ELanguage::kEnglish));
    }
    translator::UVTranslator translator{false};
};

} // namespace

TEST(ContextHelperTables, CuvettePositionsTextsAndPathLengths)
{
    const struct
    {
        const char* text;
        int position;
    } known[] = {{"10.0 mm", 1}, {"Ø16.0 mm", 2}, {"1.0 inch", 7}, {"0.1 mm", 9}, {"5.0 mm", 14}};
    for (const auto& c : known) {
        int type = -1;
        EXPECT_TRUE(ContextHelper::getCuvetteTypeByText(QString::fromUtf8(c.text), type)) << c.text;
        EXPECT_EQ(type, c.position) << c.text;
    }
    int untouched = 42;
    EXPECT_FALSE(ContextHelper::getCuvetteTypeByText(QStringLiteral("16.0 mm"), untouched));
    EXPECT_FALSE(ContextHelper::getCuvetteTypeByText(QString(), untouched));
    EXPECT_EQ(untouched, 42);

    const struct
    {
        int position;
        const char* length;
        int unit;
    } lengths[] = {{1, "10", 6},   {2, "16", 6}, {7, "1", 7},   {9, "0.1", 6},
                   {11, "0.5", 6}, {14, "5", 6}, {0, "99", -1}, {15, "99", -1}};
    for (const auto& c : lengths) {
        decfloat length("99");
        int unit = -1;
        EXPECT_TRUE(ContextHelper::getPathLengthByCuvetteType(c.position, length, unit));
        EXPECT_EQ(length, decfloat(c.length)) << c.position;
        EXPECT_EQ(unit, c.unit) << c.position;
    }
}

TEST(ContextHelperTables, ShortPathLengthTexts)
{
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {{"10", "10.0"}, {"13", "13.0"}, {"16", "Ø16.0"},  {"50", "50.0"},           {"1", "10.0"},
                 {"02", "10.0"}, {"05", "10.0"}, {"10.0", "10.0"}, {"1.0 inch", "1.0 inch"}, {"", ""},
                 {"100", "100"}};
    for (const auto& c : cases) {
        QString text = QString::fromUtf8(c.in);
        ContextHelper::normalizePathLengthText(text);
        EXPECT_EQ(text, QString::fromUtf8(c.out)) << c.in;
    }
}

TEST(ContextHelperTables, LanguagesByOwnNameAndTranslatorIndex)
{
    const struct
    {
        const char* name;
        int language;
    } names[] = {{"English", 0},  {"", 0},        {"中文", 1},   {"Deutsch", 2},
                 {"Русский", 13}, {"ภาษาไทย", 8}, {"Türkçe", 9}, {"Bahasa Indonesia", 12},
                 {"deutsch", 0}};
    for (const auto& c : names)
        EXPECT_EQ(ContextHelper::getLanguageByText(QString::fromUtf8(c.name)), c.language) << c.name;

    const int expected[] = {2, 1, 4, 12, 3, 6, 7, 10, 13, 14, 8, 9, 15, 11, 2};
    for (int language = 0; language <= 14; ++language)
        EXPECT_EQ(ContextHelper::toTranslatorLanguageIndex(language), expected[language]) << language;
    EXPECT_EQ(ContextHelper::toTranslatorLanguageIndex(-1), 2);
}

TEST(ContextHelperTables, WavelengthStepTextsAndRanges)
{
    const struct
    {
        const char* wavelength;
        const char* step;
        const char* rounded;
    } texts[] = {{"500.25", "1", "500.0"},    {"500.5", "1", "501.0"},    {"500.75", "1", "501.0"},
                 {"500.125", "0.5", "500.0"}, {"500.25", "0.5", "500.5"}, {"500.625", "0.5", "500.5"},
                 {"500.75", "0.5", "501.0"},  {"500", "1", "500.0"},      {"500", "0.5", "500.0"},
                 {"abc", "1", "0.0"}};
    for (const auto& c : texts)
        EXPECT_EQ(ContextHelper::roundToWavelengthStepText(QString::fromUtf8(c.wavelength), decfloat(c.step)),
                  QString::fromUtf8(c.rounded))
            << c.wavelength << " by " << c.step;

    const struct
    {
        const char* start;
        const char* end;
        const char* step;
        bool onGrid;
    } ranges[] = {{"190", "1100", "5", true},    {"190", "1100", "3", false}, {"190", "1100", "0.5", true},
                  {"200", "200", "0", true},     {"200", "201", "0", false},  {"1100", "190", "5", false},
                  {"190.5", "191", "0.5", true}, {"NaN", "191", "0.5", false}};
    for (const auto& c : ranges)
        EXPECT_EQ(ContextHelper::isRangeMultipleOfStep(decfloat(c.start), decfloat(c.end), decfloat(c.step)),
                  c.onGrid)
            << c.start << ".." << c.end << " by " << c.step;
}

TEST(ContextHelperTables, AnalysisTypeClasses)
{
    for (int type = -1; type <= 28; ++type) {
        const bool normal = type >= 1 && type <= 5;
        const bool performance = (type >= 6 && type <= 8) || (type >= 10 && type <= 13);
        const bool service = type == 9 || (type >= 14 && type <= 27);
        EXPECT_EQ(ContextHelper::isNormalAnalysisType(type), normal) << type;
        EXPECT_EQ(ContextHelper::isPerformanceTestType(type), performance) << type;
        EXPECT_EQ(ContextHelper::isServiceOrFavoritesType(type), service) << type;
    }
}

TEST_F(ContextHelperTexts, TestKitNames)
{
    EXPECT_EQ(ContextHelper::getTestNameTranslation("$pH"), QStringLiteral("pH"));
    EXPECT_EQ(ContextHelper::getTestNameTranslation("$AOX"), QStringLiteral("AOX"));
    EXPECT_EQ(ContextHelper::getTestNameTranslation("$Saeurekapazitaet"), QStringLiteral("Acid capacity"));
    EXPECT_EQ(ContextHelper::getTestNameTranslation("$SAKµ254"),
              translator.translate("vuviz_spectro_sac_µ254_title"));
    EXPECT_FALSE(ContextHelper::getTestNameTranslation("$SAKµ254").isEmpty());
    for (const char* unknown : {"$ph", "pH", "", "$pH "})
        EXPECT_TRUE(ContextHelper::getTestNameTranslation(unknown).isEmpty()) << unknown;
}

TEST_F(ContextHelperTexts, ColourScaleResultNames)
{
    EXPECT_EQ(ContextHelper::buildColorResultTexts(6, 1), QStringLiteral("L*₁₀,a*₁₀,b*₁₀,C*ab__₁₀"));
    EXPECT_EQ(ContextHelper::buildColorResultTexts(6, 0), QStringLiteral("L*,a*,b*,C*ab"));
    EXPECT_EQ(ContextHelper::buildColorResultTexts(13, 0), QStringLiteral("APHA,"));
    EXPECT_EQ(ContextHelper::buildColorResultTexts(13, 1), QStringLiteral("APHA,"));
    EXPECT_EQ(ContextHelper::buildColorResultTexts(16, 0), ContextHelper::buildColorResultTexts(16, 1));
    EXPECT_EQ(ContextHelper::buildColorResultTexts(12, 1), QStringLiteral("I,T"));
    EXPECT_EQ(ContextHelper::buildColorResultTexts(8, 0),
              translator.translate("vuviz_eColorScale_color410Str") + QLatin1Char(','));
    EXPECT_EQ(ContextHelper::buildColorResultTexts(2, 0),
              QStringLiteral("°SRM,") + translator.translate("vuviz_eColorScale_ebcStr") + QLatin1Char(',') +
                  translator.translate("vuviz_result_turbidity_check_text"));
    const QStringList anisidine = ContextHelper::buildColorResultTexts(1, 0).split(QLatin1Char(','));
    ASSERT_EQ(anisidine.size(), 4);
    EXPECT_EQ(anisidine[0], QStringLiteral("1. ") +
                                translator.translate("vuviz_colorresultsampleblank_text") +
                                QStringLiteral(" (A₂)"));
    EXPECT_EQ(anisidine[3], translator.translate("vuviz_result_anisidine_text"));
    for (int outside : {0, 32, -1})
        EXPECT_TRUE(ContextHelper::buildColorResultTexts(outside, 0).isEmpty()) << outside;

    const struct
    {
        int scale;
        int mode;
        int count;
    } modes[] = {{1, 1, 1}, {2, 1, 2},  {17, 1, 2}, {9, 1, 3},  {14, 1, 3}, {29, 1, 1},
                 {3, 2, 0}, {30, 2, 0}, {0, 0, 0},  {31, 0, 0}, {40, 0, 0}};
    for (const auto& c : modes) {
        EXPECT_EQ(ContextHelper::getColorScaleMeasureMode(c.scale), c.mode) << c.scale;
        EXPECT_EQ(ContextHelper::getColorScaleWavelengthCount(c.scale), c.count) << c.scale;
    }
}

TEST(ContextHelperTables, ScreenTitles)
{
    const QString name = QStringLiteral("Nitrate");
    EXPECT_EQ(ContextHelper::getScreenTitle(1, name), QStringLiteral("PHOT: Nitrate"));
    EXPECT_EQ(ContextHelper::getScreenTitle(3, name), QStringLiteral("QUANT: Nitrate"));
    EXPECT_EQ(ContextHelper::getScreenTitle(5, name), QStringLiteral("SPEC: Nitrate"));
    EXPECT_EQ(ContextHelper::getScreenTitle(9, name), name);
    EXPECT_EQ(ContextHelper::getScreenTitle(0, QStringLiteral("50%")), QStringLiteral("50%"));
}

TEST_F(ContextHelperTexts, LimitChecksAndMarks)
{
    const struct
    {
        const char* text;
        int verdict;
        const char* after;
    } checks[] = {{"12.5 mg/l", 1, "12.5"},    {"25 mg/l", 3, "25"}, {"10", 1, "10"}, {"20.000", 1, "20.000"},
                  {"9.99", 3, "9.99"},         {"NaN", 3, "NaN"},    {"", 3, ""},     {"   ", 3, "   "},
                  {"abc mg/l", 3, "abc mg/l"}, {"  15  x", 1, "15"}};
    for (const auto& c : checks) {
        QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(ContextHelper::checkValueInLimits(text, decfloat(10), decfloat(20)), c.verdict) << c.text;
        EXPECT_EQ(text, QString::fromUtf8(c.after)) << c.text;
    }

    const QString stop = translator.getEMeasurementStatus_StopStr();
    const struct
    {
        QString text;
        QString marked;
    } marks[] = {{QStringLiteral("5 mg/l"), QStringLiteral("↓ 5 mg/l")},
                 {QStringLiteral("25 mg/l"), QStringLiteral("↑ 25 mg/l")},
                 {QStringLiteral("20 mg/l"), QStringLiteral("20 mg/l")},
                 {QStringLiteral("10"), QStringLiteral("10")},
                 {QStringLiteral("25 ") + stop, QStringLiteral("25 ") + stop},
                 {QStringLiteral(""), QStringLiteral("")},
                 {QStringLiteral(" "), QStringLiteral(" ")},
                 {QStringLiteral("NaN"), QStringLiteral("NaN")}};
    for (const auto& c : marks) {
        QString text = c.text;
        ContextHelper::markValueOutOfLimits(text, decfloat(10), decfloat(20));
        EXPECT_EQ(text, c.marked) << c.text.toStdString();
    }
}

TEST(ContextHelperTables, SharedScreenValuesStartNeutralAndKeepCopies)
{
    EXPECT_EQ(ContextHelper::getBlankMeasureChoice(), 11);
    EXPECT_EQ(ContextHelper::getTervalinMeasureKind(), 0);
    EXPECT_EQ(ContextHelper::getReferenceMinorVersion(), 1);
    ContextHelper::setBlankMeasureChoice(15);
    ContextHelper::setTervalinMeasureKind(3);
    ContextHelper::setTabbarBlanksTitle(QStringLiteral("Blanks"));
    ContextHelper::setCurrentTestInfo("reagent");
    ContextHelper::setSharedSpectroText4("sample");
    EXPECT_EQ(ContextHelper::getBlankMeasureChoice(), 15);
    EXPECT_EQ(ContextHelper::getTervalinMeasureKind(), 3);
    EXPECT_EQ(ContextHelper::getTabbarBlanksTitle(), QStringLiteral("Blanks"));
    EXPECT_TRUE(ContextHelper::getTabbarSettingsTitle().isEmpty());
    EXPECT_EQ(ContextHelper::getCurrentTestInfo(), "reagent");
    EXPECT_EQ(ContextHelper::getSharedSpectroText1(), "");
    EXPECT_EQ(ContextHelper::getSharedSpectroText4(), "sample");
    ContextHelper::setBlankMeasureChoice(11);
    ContextHelper::setTervalinMeasureKind(0);
}

TEST(ContextHelperTables, StepLookupAndTopLevelCopies)
{
    method::registerStepClasses();
    method::Method method;
    auto title = std::make_shared<method::MF_Title>();
    auto firstPath = std::make_shared<method::MF_OpticalPath>();
    auto secondPath = std::make_shared<method::MF_OpticalPath>();
    auto end = std::make_shared<method::MF_FilterInitialization>();
    method.addChild(title);
    method.addChild(firstPath);
    method.addChild(secondPath);
    method.addChild(end);
    auto nested = std::make_shared<method::MF_Title>();
    firstPath->addChild(nested);
    ASSERT_GT(end->getType(), 16) << "no top-level step to copy";

    std::shared_ptr<method::MFNode> found;
    EXPECT_EQ(ContextHelper::findStepByType(nested.get(), firstPath->getType(), found), 1);
    EXPECT_EQ(found, firstPath) << "the search starts at the root and takes the first";
    EXPECT_EQ(ContextHelper::findStepByType(&method, 99, found), -1);
    EXPECT_EQ(found, firstPath) << "no match leaves the output";
    EXPECT_EQ(ContextHelper::getStepByType(secondPath.get(), title->getType()), title);
    EXPECT_EQ(ContextHelper::getStepByType(&method, 99), nullptr);
    EXPECT_EQ(ContextHelper::findStepByType(nullptr, 1, found), -1);

    firstPath->getRecord().m_cuvettePosition = eCuvettePosition_16mm;
    ContextHelper::cloneTopLevelSteps(&method);
    ASSERT_EQ(method.getChildCount(), 4u);
    EXPECT_EQ(method.getChild(1), firstPath) << "the step object stays";
    ASSERT_EQ(firstPath->getChildCount(), 1u);
    EXPECT_NE(firstPath->getChild(0), nested) << "its subtree is fresh";
    EXPECT_EQ(firstPath->getRecord().m_cuvettePosition, eCuvettePosition_16mm);
}
