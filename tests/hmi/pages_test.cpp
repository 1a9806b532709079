// The kit's pages in the running user interface: the date and time picker
// with a test context and the generic popup, driven by taps, with 480 x 272
// screenshots under screenshots/hmi/; the language switch of QML bindings.

#include "context/shared/AbstractDateTimePickerContext.h"
#include "context/shared/DateTimePickerContext.h"
#include "context/shared/GenericPopupInteractionContext.h"
#include "hmi_rig.h"
#include "model/DateTimePickerModel.h"
#include "model/InfoPopupInteractionModel.h"
#include "translator/UVTranslator.h"
#include "util/EnumStringConverter.h"
#include "util/NonTranslationStr.h"

#include <QQmlContext>
#include <QSignalSpy>
#include <QTimeZone>
#include <gtest/gtest.h>

using hmitest::HmiRig;

namespace {

// The picker context a keyboard field would register: English month names
// and half-day texts.
class TestPickerContext : public context::AbstractDateTimePickerContext
{
public:
    TestPickerContext()
        : AbstractDateTimePickerContext(kPage,
                                        {QString(),
                                         "OK",
                                         QString(),
                                         "Cancel",
                                         QString(),
                                         {"January", "February", "March", "April", "May", "June", "July",
                                          "August", "September", "October", "November", "December"},
                                         {"am", "pm"}})
    {
    }
};

// A kit popup decorated by its context: a title and one OK button.
class TestGenericContext : public context::GenericPopupInteractionContext
{
public:
    explicit TestGenericContext(const QString& title)
        : GenericPopupInteractionContext("qrc:/ORV/Popups/GenericPopup.qml")
    {
        setTitle(title, QString());
        setButton(0, {"OK", QString(), true, true});
    }
};

} // namespace

TEST(Pages, DateTimePickerWithATestContext)
{
    HmiRig rig;
    rig.controller().registerInteraction(model::DateTimePickerModel::kInteractionType,
                                         [] { return new TestPickerContext(); });
    auto picker = std::make_unique<model::DateTimePickerModel>(
        "Date and time", QDateTime(QDate(2024, 1, 31), QTime(13, 5, 9)),
        model::DateTimePickerModel::PickerType_DateTime, model::DateTimePickerModel::TimeFormat_AmPm);
    QSignalSpy response(picker.get(), &model::DateTimePickerModel::datetimeResponse);
    ASSERT_GE(rig.start(std::move(picker)), 0);
    QObject* popup = rig.waitFor("dateTimePicker");
    ASSERT_NE(popup, nullptr);
    // The wheels start at the proposed value: 31 January 2024, 01:05:09 pm.
    const std::pair<const char*, int> start[] = {{"dayWheel", 30},   {"monthWheel", 0},  {"yearWheel", 24},
                                                 {"hourWheel", 0},   {"minuteWheel", 5}, {"secondWheel", 9},
                                                 {"halfDayWheel", 1}};
    for (const auto& [wheel, position] : start)
        EXPECT_EQ(rig.find(wheel)->property("currentIndex").toInt(), position) << wheel;
    rig.screenshot("DateTimePicker");

    // February of a leap year: the day moves to the 29th.
    rig.find("monthWheel")->setProperty("currentIndex", 1);
    testsupport::settle();
    EXPECT_EQ(rig.find("dayWheel")->property("count").toInt(), 29);
    EXPECT_EQ(rig.find("dayWheel")->property("currentIndex").toInt(), 28);
    rig.find("halfDayWheel")->setProperty("currentIndex", 0); // 01 am
    rig.tap("dateTimePickerOk");
    ASSERT_TRUE(testsupport::waitUntil([&response] { return response.count() == 1; }));
    const auto result = response.at(0).at(0).value<model::DateTimePickerModel::DatetimeResult>();
    EXPECT_EQ(result.result, model::DateTimePickerModel::DatetimeResult_Ok);
    EXPECT_EQ(result.datetime, QDateTime(QDate(2024, 2, 29), QTime(1, 5, 9)));
}

TEST(Pages, ThePickerOfTheKeyboardFieldsSpeaksTheUsersLanguage)
{
    testsupport::guiApplication();
    hmitest::TestCatalogueTranslator ui;
    ASSERT_TRUE(ui.loadLanguage(translator::TranslatorBase::ELanguage::kEnglish));
    auto english = context::DateTimePickerContext::decorationOf(ui);
    EXPECT_EQ(english.okButtonText, "OK");
    EXPECT_EQ(english.cancelButtonText, "Cancel");
    ASSERT_EQ(english.monthModel.size(), 12);
    EXPECT_EQ(english.monthModel.front(), "January");
    EXPECT_EQ(english.monthModel.back(), "December");
    EXPECT_EQ(english.amPmModel.size(), 2);
    ui.prefix = "tst";
    ASSERT_TRUE(ui.loadLanguage(translator::TranslatorBase::ELanguage::kGerman));
    EXPECT_EQ(context::DateTimePickerContext::decorationOf(ui).monthModel.at(2), QString::fromUtf8("März"));

    // On the kit's page, through the controller.
    HmiRig rig;
    translator::UVTranslator texts(false);
    ASSERT_TRUE(texts.loadLanguage(translator::TranslatorBase::ELanguage::kEnglish));
    rig.controller().registerInteraction(model::DateTimePickerModel::kInteractionType,
                                         [&texts] { return new context::DateTimePickerContext(texts); });
    auto picker = std::make_unique<model::DateTimePickerModel>(
        "Expiry date", QDateTime(QDate(2025, 3, 14), QTime(8, 0)),
        model::DateTimePickerModel::PickerType_DateOnly, model::DateTimePickerModel::TimeFormat_24h);
    QSignalSpy response(picker.get(), &model::DateTimePickerModel::datetimeResponse);
    ASSERT_GE(rig.start(std::move(picker)), 0);
    ASSERT_NE(rig.waitFor("dateTimePicker"), nullptr);
    rig.screenshot("DateTimePicker-keyboardField");
    rig.tap("dateTimePickerOk");
    ASSERT_TRUE(testsupport::waitUntil([&response] { return response.count() == 1; }));
}

TEST(Pages, KitPopupShowsTheLanguageNamesInTheirOwnScripts)
{
    HmiRig rig;
    rig.controller().registerInteraction(model::InfoPopupInteractionModel::kInteractionType, [] {
        return new TestGenericContext(util::NonTranslationStr::getSelectLanguageText());
    });
    using T = util::NonTranslationStr;
    const QStringList names = {
        T::getELanguage_EnglishStr(),  T::getELanguage_ChineseStr(),    T::getELanguage_GermanStr(),
        T::getELanguage_SpanishStr(),  T::getELanguage_FrenchStr(),     T::getELanguage_ItalianStr(),
        T::getELanguage_JapaneseStr(), T::getELanguage_PortugueseStr(), T::getELanguage_ThaiStr(),
        T::getELanguage_TurkishStr(),  T::getELanguage_KoreanStr(),     T::getELanguage_PolishStr(),
        T::getELanguage_BahasaStr(),   T::getELanguage_RussianStr()};
    auto info = std::make_unique<model::InfoPopupInteractionModel>(names.join(QStringLiteral(" · ")));
    QSignalSpy response(info.get(), &model::GenericPopupInteractionModel::interaction_response);
    ASSERT_GE(rig.start(std::move(info)), 0);
    ASSERT_NE(rig.waitFor("genericPopup"), nullptr);
    EXPECT_EQ(rig.find("genericPopupMessage")->property("text").toString(),
              names.join(QStringLiteral(" · ")));
    EXPECT_EQ(rig.find("genericPopupButton2"), nullptr); // one button: the rest of the row is empty
    // The kit's style is made for larger screens: a smaller message font shows all fourteen names.
    QObject* style = rig.find("genericPopupPage")->property("style").value<QObject*>();
    ASSERT_NE(style, nullptr);
    style->setProperty("messageFontSize", 18);
    testsupport::settle();
    rig.screenshot("LanguageNames");
    rig.tap("genericPopupButton1");
    ASSERT_TRUE(testsupport::waitUntil([&response] { return response.count() == 1; }));
    EXPECT_EQ(response.at(0).at(0).toInt(), model::InfoPopupInteractionModel::Ok);
}

namespace {

} // namespace

TEST(Pages, ALanguageSwitchReachesPropertyBindingsAtOnceAndGetterCallsOnTheNextPage)
{
    testsupport::guiApplication();
    hmitest::TestCatalogueTranslator ui;
    util::EnumStringConverter enumTexts;
    ASSERT_TRUE(ui.loadLanguage(translator::TranslatorBase::ELanguage::kEnglish));
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty("_uvtr", &ui);
    engine.loadData("import QtQuick 2.12\n"
                    "Item {\n"
                    "  property string help: _uvtr.methodNameHelpText\n"
                    "  property string measurement: _uvtr.getMeasurementStr()\n"
                    "}\n");
    ASSERT_EQ(engine.rootObjects().size(), 1);
    QObject* page = engine.rootObjects().first();
    EXPECT_EQ(page->property("help").toString(),
              QStringLiteral("Name of the method, as shown in the method list."));
    EXPECT_EQ(page->property("measurement").toString(), QStringLiteral("Measurement"));
    EXPECT_EQ(enumTexts.getEPathLengthTypeStr(1), QStringLiteral("Fixed"));

    ui.prefix = "tst";
    ASSERT_TRUE(ui.loadLanguage(translator::TranslatorBase::ELanguage::kGerman));
    EXPECT_EQ(page->property("help").toString(),
              QStringLiteral("Name der Methode, wie ihn die Methodenliste zeigt."));
    EXPECT_EQ(page->property("measurement").toString(), QStringLiteral("Measurement"));
    EXPECT_EQ(ui.getMeasurementStr(), QStringLiteral("Messung"));
    // Enumeration texts follow the language; fixed texts do not.
    EXPECT_EQ(enumTexts.getEPathLengthTypeStr(1), QStringLiteral("Fest"));
    EXPECT_EQ(enumTexts.getEIlluminantStr(1), QStringLiteral("D65"));
    EXPECT_EQ(enumTexts.getBoolYesNoStr(true), QStringLiteral("Ja"));
    EXPECT_EQ(enumTexts.getBoolOnOffStr(true), QStringLiteral("On"));
}
