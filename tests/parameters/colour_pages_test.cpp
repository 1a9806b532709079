// The colour parameter screen and its page over the user method slots of a
// real store: the two tables and the rows that follow the scale and the
// switches, the scale's defaults and limits, the setters' rounding, stamps
// and refusals, the keyboards' offers and ranges, a barcode another method
// carries, the option lists by instrument and scale, the start values asked
// before a run, and the print button of a table.

#include "colour_helpers.h"

#include "methods/steps/MF_Color.h"
#include "methods/helper/MethodHelper.h"
#include "resource/MethodSessions.h"
#include "support/started_edition.h"
#include "translator/TranslatorManager.h"
#include "translator/UVTranslator.h"
#include "util/NonTranslationStr.h"

#include <QAbstractItemModel>
#include <QMetaObject>
#include <QMetaProperty>
#include <QQuickItem>
#include <QSignalSpy>

#include <functional>

using namespace parameterstest;
using context::ColorParametersContext;
using translator::UVTranslator;

namespace {

core::datetime colourStamp(const ColorParametersContext& screen)
{
    return screen.titleHandle().getCopy()->getRecord().m_methodModifiedTime;
}
void setColourStamp(const ColorParametersContext& screen, const char* text)
{
    screen.titleHandle().getCopy()->getRecord().m_methodModifiedTime = core::datetime(std::string(text));
}

// The limit rows' labels and values of the scale's results, lower before
// upper.
QStringList colourLimits(const ColorParametersContext& screen)
{
    QStringList limits;
    for (int k = 1; k <= screen.resultCount(); ++k) {
        const QByteArray low = QByteArray("result") + QByteArray::number(k) + "LowLimit";
        const QByteArray high = QByteArray("result") + QByteArray::number(k) + "HighLimit";
        limits << screen.property(low + "Name").toString() + "=" + screen.property(low + "Value").toString();
        limits << screen.property(high + "Name").toString() + "=" + screen.property(high + "Value").toString();
    }
    return limits;
}

} // namespace

TEST_F(ParametersPages, ColourTablesFollowTheScaleAndTheSwitches)
{
    const UVTranslator& tr = UVTranslator::current();
    ColorParametersContext* screen = openColour(navigator(), *rig, page, "401");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(testsupport::tableRowLabels(page, "methodTable"),
              QStringList({tr.getMethodNameStr(), tr.getPrintoutStr(), tr.getResultExportToUSBStr(),
                           tr.getResultExportToKovaDirectStr(), tr.getSampleIDStr(), tr.getMethodBarcodeStr(),
                           tr.getFavoritePositionStr()}));
    EXPECT_EQ(testsupport::tableRowValue(page, "methodTable", tr.getMethodNameStr()), "401");
    rig->screenshot("ColorParameters-method", "parameters");

    rig->tap("tab1");
    testsupport::settle();
    EXPECT_EQ(testsupport::tableRowLabels(page, "colorTable"),
              QStringList({tr.getPathLengthStr(), tr.getColorScaleStr(), tr.getSampleWeightStr(),
                           tr.getResultLimitStr()}));
    EXPECT_EQ(testsupport::tableRowValue(page, "colorTable", tr.getColorScaleStr()), tr.getEColorScale_avStr());
    EXPECT_EQ(testsupport::tableRowValue(page, "colorTable", tr.getSampleWeightStr()), "0.000 g");
    rig->screenshot("ColorParameters-colour", "parameters");

    // CIELUV with its limits: the tristimulus rows and ten limit rows, lower
    // before upper; a fixed path length and a fixed sample ID bring theirs.
    screen->setColorScaleValue(tr.getEColorScale_cieluvStr());
    screen->setColorResultLimitationValue(tr.getBoolYesStr());
    screen->setPathLengthValue(tr.getEPathLengthType_FixedStr());
    screen->setSampleIDValue(tr.getESampleIDType_FixedStr());
    testsupport::settle();
    QStringList expected = {tr.getPathLengthStr(),   tr.getPathLengthFixedStr(), tr.getColorScaleStr(),
                            tr.getIlluminantStr(),   tr.getObserverStr(),        tr.getStepStr(),
                            tr.getNormalizationStr(), tr.getWavelengthRangeStr(), tr.getResultLimitStr()};
    for (const QString& limit : colourLimits(*screen))
        expected << limit.section('=', 0, 0);
    EXPECT_EQ(expected.size(), 19);
    EXPECT_EQ(testsupport::tableRowLabels(page, "colorTable"), expected);
    EXPECT_EQ(testsupport::tableRowValue(page, "colorTable", tr.getColor_LowerLimit_u_Str()), "-180.0");
    EXPECT_TRUE(testsupport::tableRowLabels(page, "methodTable").contains(tr.getIDStr()));
    rig->screenshot("ColorParameters-limits", "parameters");

    // Limits off again: no limit rows; Color 410 brings a and its unit.
    screen->setColorResultLimitationValue(tr.getBoolNoStr());
    screen->setColorScaleValue(tr.getEColorScale_color410Str());
    testsupport::settle();
    EXPECT_EQ(testsupport::tableRowLabels(page, "colorTable"),
              QStringList({tr.getPathLengthStr(), tr.getPathLengthFixedStr(), tr.getColorScaleStr(), tr.getAStr(),
                           tr.getUnitStr(), tr.getResultLimitStr()}));
}

// A tap on a cell in help mode opens its help text, which scrolls.
TEST_F(ParametersPages, AColourCellInHelpModeShowsItsHelpText)
{
    openColour(navigator(), *rig, page, "401");
    ASSERT_NE(page, nullptr);
    QObject* table = rig->find("methodTable");
    ASSERT_NE(table, nullptr);
    tapBelow(table, "helpButton");
    tapBelow(table, "tableCell1");
    ASSERT_NE(rig->waitFor("onlineHelp"), nullptr);
    EXPECT_EQ(rig->find("onlineHelpText")->property("text").toString(), UVTranslator::current().getMethodNameHelpText());
    rig->screenshot("ColorParameters-help", "parameters");
}

// The anisidine value's limit names are the longest in Russian: they wrap
// to a second line of their cells.
TEST_F(ParametersPages, RussianAnisidineLimitNamesTakeTwoLines)
{
    translator::TranslatorManager* translators = translator::TranslatorManager::instance();
    ASSERT_NE(translators, nullptr);
    ASSERT_TRUE(translators->loadLanguage(translator::TranslatorBase::ELanguage::kRussian, false));
    const UVTranslator& tr = UVTranslator::current();
    ColorParametersContext* screen = openColour(navigator(), *rig, page, "401");
    ASSERT_NE(page, nullptr);
    rig->tap("tab1");
    screen->setColorScaleValue(tr.getEColorScale_avStr());
    screen->setColorResultLimitationValue(tr.getBoolYesStr());
    testsupport::settle();
    QObject* table = rig->find("colorTable");
    ASSERT_NE(table, nullptr);
    auto limitCell = [&]() -> QQuickItem* {
        for (QQuickItem* name : table->findChildren<QQuickItem*>("cellName"))
            if (name->isVisible() && name->property("text").toString() == tr.getColor_LowerLimit_AV_Str())
                return name;
        return nullptr;
    };
    if (limitCell() == nullptr) {
        tapBelow(table, "pageRight");
        testsupport::settle();
    }
    QQuickItem* name = limitCell();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("lineCount").toInt(), 2);
    EXPECT_FALSE(name->property("truncated").toBool());
    rig->screenshot("ColorParameters-limits-av-ru", "parameters");
    EXPECT_TRUE(translators->loadLanguage(translator::TranslatorBase::ELanguage::kEnglish, false));
}

TEST_F(ParametersPages, AColourScaleBringsItsDefaultsAndLimits)
{
    const UVTranslator& tr = UVTranslator::current();
    ColorParametersContext* screen = openColour(navigator(), *rig, page, "402");
    ASSERT_TRUE(screen->hasMethod());
    const MFColorRecord& color = screen->colorHandle().getCopy()->getRecord();
    const MFWavePathRecord& wave = screen->wavePathHandle().getCopy()->getRecord();
    using util::NonTranslationStr;

    // Tristimulus first, then chromaticity: the defaults rounded to four
    // decimals although the texts were the same.
    screen->setColorScaleValue(tr.getEColorScale_tvStr());
    screen->setColorResultLimitationValue(tr.getBoolYesStr());
    screen->setColorScaleValue(tr.getEColorScale_chromaticityStr());
    EXPECT_EQ(colourLimits(*screen),
              QStringList({tr.getColor_LowerLimit_x_Str() + "=0.0000", tr.getColor_UpperLimit_x_Str() + "=1.0000",
                           tr.getColor_LowerLimit_y_Str() + "=0.0000", tr.getColor_UpperLimit_y_Str() + "=1.0000",
                           tr.getColor_LowerLimit_z_Str() + "=0.0000", tr.getColor_UpperLimit_z_Str() + "=1.0000"}));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(screen->resultLimitRange(k).first == decfloat(-100)) << k;
        EXPECT_TRUE(screen->resultLimitRange(k).second == decfloat(100)) << k;
    }
    EXPECT_EQ(screen->colorResultLimitationValue(), tr.getBoolNoStr()) << "limits off after a new scale";
    EXPECT_EQ(screen->colorIlluminantValue(), NonTranslationStr::getEIlluminant_CStr());
    EXPECT_EQ(screen->colorObserverValue(), NonTranslationStr::getEObserver_2Str());
    EXPECT_EQ(screen->colorStepValue(), "5 nm");
    EXPECT_EQ(screen->colorNormalizationValue(), tr.getBoolYesStr());
    EXPECT_EQ(screen->colorWavelengthRangeValue(), "360.0 - 830.0 nm");
    EXPECT_TRUE(screen->startBtnEnabled());

    // Saybolt: the fixed illuminant, +30 and -16 without decimals.
    screen->setColorIlluminantValue(NonTranslationStr::getEIlluminant_D65Str());
    screen->setColorScaleValue(tr.getEColorScale_sayboltStr());
    EXPECT_EQ(screen->result1LowLimitValue(), "+30");
    EXPECT_EQ(screen->result1HighLimitValue(), "-16");
    EXPECT_EQ(screen->colorIlluminantValue(), NonTranslationStr::getEIlluminant_CStr());

    // Color 410: its unit and a, one wavelength.
    screen->setColorScaleValue(tr.getEColorScale_color410Str());
    EXPECT_EQ(screen->colorUnitValue(), QString::fromUtf8("mg l⁻¹ Pt"));
    EXPECT_EQ(screen->coloraValue(), "0.00005400");
    EXPECT_EQ(wave.m_wavelength1.toString(), "410.0");
    EXPECT_EQ(wave.m_lamdaMeasure.toString(), "410.0");
    EXPECT_EQ(wave.m_wavelengthNum, 1);

    // CIELUV to AV: results 2 to 5 keep their CIELUV limits and names.
    screen->setColorScaleValue(tr.getEColorScale_cieluvStr());
    screen->setColorScaleValue(tr.getEColorScale_avStr());
    EXPECT_EQ(screen->resultCount(), 1);
    EXPECT_EQ(screen->result2LowLimitValue(), "-180.0");
    EXPECT_EQ(screen->result5HighLimitValue(), "200.000");
    EXPECT_EQ(screen->result5HighLimitName(), tr.getColor_UpperLimit_Suv_Str());
    EXPECT_EQ(screen->sampleWeightValue(), "0.001 g");

    // The scale already set changes nothing: limits stay on, no stamp.
    screen->setColorResultLimitationValue(tr.getBoolYesStr());
    setColourStamp(*screen, "2020-01-01 00:00:00");
    const core::datetime before = colourStamp(*screen);
    QSignalSpy names(screen, &ColorParametersContext::result1LowLimitNameChanged);
    screen->setColorScaleValue(tr.getEColorScale_avStr());
    EXPECT_EQ(screen->colorResultLimitationValue(), tr.getBoolYesStr());
    EXPECT_TRUE(colourStamp(*screen) == before);
    EXPECT_EQ(names.count(), 0);

    // OIV wine shows its limits with two decimals whatever is stored.
    screen->setColorScaleValue(tr.getEColorScale_oivwineStr());
    screen->colorHandle().getCopy()->getRecord().m_result_1_lowerlimit = decfloat("1.23456");
    EXPECT_EQ(screen->result1LowLimitValue(), "1.23");
    EXPECT_EQ(screen->colorIlluminantValue(), NonTranslationStr::getEIlluminant_D65Str());
    EXPECT_EQ(color.m_observer, eObserver_10);
}

TEST_F(ParametersPages, ColourSettersRoundStampAndRefuseWhatIsNoNumberOrChoice)
{
    const UVTranslator& tr = UVTranslator::current();
    ColorParametersContext* screen = openColour(navigator(), *rig, page, "403");
    ASSERT_TRUE(screen->hasMethod());
    screen->setColorMinWavelengthValue("400.0");
    const struct
    {
        const char* property;
        QString text;
        QString shown; // what the property reads after
        bool changed;  // stamped and signalled
    } cases[] = {
        {"sampleWeightValue", "1.23456", "1.235 g", true},
        {"sampleWeightValue", "0.0004", "0.000 g", true},
        {"sampleWeightValue", "many", "0.000 g", false},
        {"colorMinWavelengthValue", "400.04", "400 nm", true}, // differs before rounding
        {"colorMinWavelengthValue", "400", "400 nm", false},
        {"colorReferencePathValue", "10.005", "10.005", true},
        {"colorDilutionfactorValue", "2.3456", "2.346", true},
        {"colorRdsValue", "12.3456", "12.346", true},
        {"coloraValue", "0.000123456789", "0.00012346", true},
        {"coloraValue", "a lot", "0.00012346", false},
        {"colorStepValue", "10 nm", "10 nm", true},
        {"colorStepValue", "7 nm", "10 nm", false},
        {"colorIlluminantValue", "D65", "D65", true},
        {"colorIlluminantValue", "B", "D65", false},
        {"colorWavelengthRangeValue", "380.0 - 780.0 nm", "380.0 - 780.0 nm", true},
        {"colorWavelengthRangeValue", "380.0-780.0", "380.0 - 780.0 nm", false},
        {"sampleWeightListValue", QString::fromUtf8("10.0 ± 0.02 g"), QString::fromUtf8("10.0 ± 0.02 g"), true},
        {"sampleWeightListValue", "10 g", QString::fromUtf8("10.0 ± 0.02 g"), false},
        {"exportToUsbValue", tr.getEExportToUSBType_LongStr(), tr.getEExportToUSBType_LongStr(), true},
        {"colorResultLimitationValue", tr.getBoolYesStr(), tr.getBoolYesStr(), true},
    };
    for (const auto& c : cases) {
        const QMetaProperty property =
            screen->metaObject()->property(screen->metaObject()->indexOfProperty(c.property));
        ASSERT_TRUE(property.isValid()) << c.property;
        QSignalSpy changed(screen, property.notifySignal());
        setColourStamp(*screen, "2020-01-01 00:00:00");
        const core::datetime before = colourStamp(*screen);
        property.write(screen, c.text);
        EXPECT_EQ(screen->property(c.property).toString(), c.shown) << c.property << " " << c.text.toStdString();
        EXPECT_EQ(changed.count(), c.changed ? 1 : 0) << c.property << " " << c.text.toStdString();
        EXPECT_EQ(!(colourStamp(*screen) == before), c.changed) << c.property << " " << c.text.toStdString();
    }
    EXPECT_EQ(screen->wavePathHandle().getCopy()->getRecord().m_step.toString(), "10.0");

    // A start needs the range to be whole steps.
    screen->setColorWavelengthRangeValue("360.5 - 830.0 nm");
    screen->setColorStepValue("1 nm");
    EXPECT_FALSE(screen->startBtnEnabled());
    screen->setColorWavelengthRangeValue("360.0 - 830.0 nm");
    EXPECT_TRUE(screen->startBtnEnabled());
}

TEST_F(ParametersPages, ColourKeyboardsOfferTheirRowsRanges)
{
    const UVTranslator& tr = UVTranslator::current();
    ColorParametersContext* screen = openColour(navigator(), *rig, page, "404");
    ASSERT_TRUE(screen->hasMethod());
    screen->setColorWavelengthRangeValue("380.0 - 780.0 nm");
    screen->setColorDilutionfactorValue("2.5");
    const struct
    {
        QString label;
        QString value; // the row's text
        QString text, minimum, maximum;
    } offers[] = {
        {tr.getMinWavelengthStr(), "380 nm", "380", "360", "780"},
        {tr.getMaxWavelengthStr(), "780 nm", "780", "380", "830"},
        {tr.getAStr(), screen->coloraValue(), "0.00005400", "", "1.00000000"},
        // A row text without a leading number: the stored value.
        {tr.getDilutionfStr(), "no number", "2.500", "1.000", "100.000"},
        {tr.getMinWavelengthStr(), "- nm", "380", "360", "780"},
    };
    for (const auto& o : offers) {
        screen->showStringKeyboardInteraction(o.label, o.value);
        const KeyboardOffer offer = keyboardOffer(*rig);
        EXPECT_EQ(offer.text, o.text) << o.label.toStdString();
        if (!o.minimum.isEmpty()) {
            EXPECT_EQ(offer.minimum, o.minimum) << o.label.toStdString();
        }
        EXPECT_EQ(offer.maximum, o.maximum) << o.label.toStdString();
        rig->tap("keyboardCancel");
        EXPECT_TRUE(keyboardClosed());
    }

    // An entered wavelength is taken to half nanometres.
    screen->showStringKeyboardInteraction(tr.getMaxWavelengthStr(), screen->colorMaxWavelengthValue());
    typeIntoKeyboard("455");
    EXPECT_TRUE(keyboardClosed());
    EXPECT_EQ(screen->wavePathHandle().getCopy()->getRecord().m_maxWavelength.toString(), "455.0");
    EXPECT_EQ(screen->colorMaxWavelengthValue(), "455 nm");

    // A lower limit is bounded by its upper one; Saybolt's range runs down.
    screen->setColorScaleValue(tr.getEColorScale_cielabStr());
    screen->showStringKeyboardInteraction(screen->result1LowLimitName(), screen->result1LowLimitValue());
    KeyboardOffer offer = keyboardOffer(*rig);
    EXPECT_EQ(offer.text, "0.00");
    EXPECT_EQ(offer.maximum, "105.00");
    typeIntoKeyboard("12.5");
    EXPECT_TRUE(keyboardClosed());
    EXPECT_EQ(screen->result1LowLimitValue(), "12.50");
    screen->setColorScaleValue(tr.getEColorScale_sayboltStr());
    screen->showStringKeyboardInteraction(screen->result1LowLimitName(), screen->result1LowLimitValue());
    offer = keyboardOffer(*rig);
    EXPECT_EQ(offer.text, "30");
    typeIntoKeyboard("-3");
    EXPECT_TRUE(keyboardClosed());
    EXPECT_EQ(screen->result1LowLimitValue(), "-3");

    // Cancelling changes nothing and stamps nothing.
    setColourStamp(*screen, "2020-01-01 00:00:00");
    const core::datetime before = colourStamp(*screen);
    screen->showStringKeyboardInteraction(tr.getMethodNameStr(), screen->methodNameValue());
    ASSERT_NE(rig->waitFor("keyboardInput"), nullptr);
    rig->tap("keyboardCancel");
    EXPECT_TRUE(keyboardClosed());
    EXPECT_EQ(screen->methodNameValue(), "404");
    EXPECT_TRUE(colourStamp(*screen) == before);
}

TEST_F(ParametersPages, AColourStartAsksItsValueAndCancelGoesHomeWithTheEdits)
{
    const UVTranslator& tr = UVTranslator::current();
    ColorParametersContext* screen = openColour(navigator(), *rig, page, "405");
    ASSERT_TRUE(screen->hasMethod());
    screen->setMethodNameValue("Oil");
    QSignalSpy home(screen, &ColorParametersContext::goHome);
    screen->startButtonEvent();
    const KeyboardOffer offer = keyboardOffer(*rig);
    EXPECT_EQ(offer.text, "0.001") << "the weight of 0 opens at the minimum";
    EXPECT_EQ(offer.minimum, "0.001");
    EXPECT_EQ(offer.maximum, "9.0");
    rig->screenshot("ColorParameters-weight", "parameters");
    // A weight is never negative: the sign key stays greyed, also on an
    // empty field, where a point starts a weight below 1 g.
    const auto enabled = [&](const char* key) { return rig->find(key)->property("enabled").toBool(); };
    EXPECT_FALSE(enabled("signKey"));
    rig->tap("key_backspace");
    EXPECT_EQ(keyboardOffer(*rig).text, "");
    EXPECT_FALSE(enabled("signKey"));
    EXPECT_TRUE(enabled("key_dot"));
    rig->screenshot("ColorParameters-weightEmpty", "parameters");
    // Leaving the measurement is asked first: Yes.
    rig->tap("keyboardCancel");
    EXPECT_TRUE(waitForPopup(tr.getPopupLeaveMeasContentStr()));
    tapLastPopupButton();
    EXPECT_TRUE(keyboardClosed());
    EXPECT_TRUE(testsupport::waitUntil([&] { return home.count() == 1; }));
    EXPECT_FALSE(screen->startPending()) << "no run";
    EXPECT_EQ(testsupport::storedStep<method::MF_Title>(*serviceProxy, "405").m_method_title, "Oil");

    // The sugar scales ask for the RDS; the weight classes' popup closed
    // without a choice starts nothing.
    screen->setColorScaleValue(tr.getEColorScale_sugar137Str());
    screen->startButtonEvent();
    EXPECT_EQ(keyboardOffer(*rig).text, "30.000");
    rig->tap("keyboardCancel");
    EXPECT_TRUE(waitForPopup(tr.getPopupLeaveMeasContentStr()));
    tapLastPopupButton();
    EXPECT_TRUE(keyboardClosed());
    screen->setColorScaleValue(tr.getEColorScale_sugar91238Str());
    screen->startButtonEvent();
    EXPECT_TRUE(waitForPopup(tr.getSampleWeightPromptStr()));
    rig->screenshot("ColorParameters-weightClasses", "parameters");
    rig->controller().cancelAllInteractions();
    testsupport::settle();
    EXPECT_FALSE(screen->startPending());
    EXPECT_EQ(screen->runningJobId(), 0u);
}

// Without its method (leased elsewhere, or a slot beyond the twenty) the
// colour screen reads and takes nothing, and a start only says so.
TEST_F(ParametersPages, WithoutItsMethodTheColourScreenShowsNothingAndStartsNothing)
{
    const UVTranslator& tr = UVTranslator::current();
    resource::MethodEditSession leased("406");
    leased.setOwner("job");
    serviceProxy->requestSession(leased);
    ASSERT_TRUE(leased.isActive());
    const std::function<ColorParametersContext*()> makes[] = {
        [&] { return new ColorParametersContext(navigator(), std::string("406")); },
        [&] { return new ColorParametersContext(navigator(), 20); }};
    for (const auto& make : makes) {
        ColorParametersContext* screen = make();
        screen->setIsEditModeEnter(true);
        navigator()->pushContext(screen);
        page = rig->waitFor("colorParametersPage");
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(screen->hasMethod());
        // Every value the page reads, and every text it may write.
        const QMetaObject* meta = screen->metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            (void)property.read(screen);
            if (property.isWritable() && property.type() == QVariant::String)
                property.write(screen, QStringLiteral("2"));
        }
        screen->setColorScaleValue(tr.getEColorScale_cielabStr());
        EXPECT_EQ(screen->colorUnitValue(), "");
        EXPECT_EQ(screen->resultCount(), 0);
        screen->startButtonEvent();
        EXPECT_TRUE(waitForPopup(tr.get1127NoMethodAvailableContentStr()));
        EXPECT_FALSE(screen->isWaittingShow());
        EXPECT_EQ(screen->runningJobId(), 0u);
        rig->controller().cancelAllInteractions();
        screen->goBackButtonEvent();
        testsupport::settle();
    }
    serviceProxy->releaseSession(leased);
    EXPECT_EQ(testsupport::storedStep<method::MF_Color>(*serviceProxy, "406").m_colorScale, eColorScale_av)
        << "nothing stored";
}

TEST_F(ParametersPages, TheColourTablesPrintButtonPrintsItsRows)
{
    const UVTranslator& tr = UVTranslator::current();
    ASSERT_NO_FATAL_FAILURE(connectPrinter("USB-L17"));
    ColorParametersContext* screen = openColour(navigator(), *rig, page, "406");
    screen->setColorScaleValue(tr.getEColorScale_ebcStr());
    screen->setIsLinePrinterConnected(true);
    rig->tap("tab1");
    testsupport::settle();
    QObject* table = testsupport::parameterTable(page, "colorTable");
    ASSERT_NE(table, nullptr);
    auto* button = testsupport::findObject<QQuickItem>(table, QStringLiteral("printButton"));
    ASSERT_NE(button, nullptr);
    const std::string printed =
        printedDuring(*this, [&] { EXPECT_TRUE(testsupport::tapWhenReady(rig->window(), button)); });
    EXPECT_NE(printed.find("Path length Auto        \r\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Color scale EBC         \r\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Dilution factor f       \r\n            1.000       \r\n"), std::string::npos)
        << printed;
}

TEST_F(ParametersPages, AColourBarcodeAnotherMethodCarriesIsRefusedNamingIt)
{
    const UVTranslator& tr = UVTranslator::current();
    {
        resource::MethodEditSession edit("303");
        serviceProxy->requestSession(edit);
        ASSERT_TRUE(edit.isActive());
        std::shared_ptr<method::MFNode> step;
        MethodHelper::findMFByType(edit.getMethod(), method::MF_Title::kTypeId, step);
        auto& title = std::static_pointer_cast<method::MF_Title>(step)->getRecord();
        title.m_methodBarcodeStr = "Q-303";
        title.m_method_title = "Iron";
        ASSERT_TRUE(edit.commit());
        serviceProxy->releaseSession(edit);
    }
    ColorParametersContext* screen = openColour(navigator(), *rig, page, "409");
    ASSERT_TRUE(screen->hasMethod());
    screen->setMethodBarcodeValue("OWN-9");
    screen->showStringKeyboardInteraction(tr.getMethodBarcodeStr(), screen->methodBarcodeValue());
    typeIntoKeyboard("Q-303");
    EXPECT_TRUE(waitForPopup(tr.getPopupMtehodbarcodeContentStr().arg("Iron")));
    EXPECT_EQ(screen->methodBarcodeValue(), "OWN-9");
    tapPopupButton();
    QObject* input = rig->waitFor("keyboardInput");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->property("text").toString(), "Q-303") << "reopened with the refused text";
    rig->tap("keyboardCancel");
    EXPECT_TRUE(keyboardClosed());
    EXPECT_EQ(screen->methodBarcodeValue(), "OWN-9");
}

namespace {

// The texts of the option list the colour page opens for the row's label.
QStringList colourListTexts(QObject* page, const QString& label)
{
    QVariant list;
    QMetaObject::invokeMethod(page, "listFor", Q_RETURN_ARG(QVariant, list), Q_ARG(QVariant, QVariant(label)));
    QStringList texts;
    auto* model = qobject_cast<QAbstractItemModel*>(qvariant_cast<QObject*>(list));
    if (model == nullptr)
        return texts;
    const int role = model->roleNames().key("value");
    for (int i = 0; i < model->rowCount(); ++i)
        texts << model->data(model->index(i, 0), role).toString();
    return texts;
}


} // namespace

TEST_F(ParametersPages, TheColourListsFollowTheInstrumentAndTheScale)
{
    const UVTranslator& tr = UVTranslator::current();
    testsupport::StartedEdition vis;
    ASSERT_NO_FATAL_FAILURE(vis.start(*this, "vis"));
    ColorParametersContext* screen = openColour(navigator(), *rig, page, "410");
    ASSERT_TRUE(screen->hasMethod());
    ASSERT_NE(page, nullptr);
    // A VIS instrument lists the 25 scales it measures, the UV scales left
    // out, and the screen takes each of them.
    const QStringList scales = colourListTexts(page, tr.getColorScaleStr());
    EXPECT_EQ(scales.size(), 25);
    for (const QString& uvOnly :
         {tr.getEColorScale_sacu254Str(), tr.getEColorScale_uvabs254Str(), tr.getEColorScale_orgconstStr()})
        EXPECT_FALSE(scales.contains(uvOnly)) << uvOnly.toStdString();
    for (const QString& scale : scales) {
        screen->setColorScaleValue(scale);
        EXPECT_EQ(screen->colorScaleValue(), scale);
    }
    // The Yellowness Index is lit by C or D65 only; the other scales also by A.
    ASSERT_EQ(screen->colorScaleValue(), tr.getEColorScale_yellownessStr());
    testsupport::settle();
    EXPECT_EQ(colourListTexts(page, tr.getIlluminantStr()), QStringList({"C", "D65"}));
    screen->setColorScaleValue(tr.getEColorScale_cielabStr());
    testsupport::settle();
    EXPECT_EQ(colourListTexts(page, tr.getIlluminantStr()), QStringList({"A", "C", "D65"}));
}
