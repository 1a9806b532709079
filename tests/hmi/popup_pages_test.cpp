// The application's popup pages in the running user interface: started
// through the interaction controller, answered by taps, keys and close
// requests, with 480 x 272 screenshots under screenshots/hmi/.

#include "hmi_rig.h"
#include "model/FormatSettingsPopupInteractionModel.h"
#include "model/FwVerificationPopupInteractionModel.h"
#include "model/ImportAndExportPopupInteractionModel.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "model/WaitingPopupInteractionModel.h"
#include "setup/SystemInfo.h"
#include "support/testsupport.h"

#include <QFont>
#include <QLocalServer>
#include <QLocalSocket>
#include <QQmlContext>
#include <QScopeGuard>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cstdlib>

using hmitest::HmiRig;
using model::OkCancelPopupInteractionModel;

namespace {

// The answers of one popup, as its creator hears them.
struct Answers
{
    explicit Answers(model::GenericPopupInteractionModel* popup)
        : spy(popup, &model::GenericPopupInteractionModel::interaction_response)
    {
    }
    bool arrived()
    {
        return testsupport::waitUntil([this] { return spy.count() == 1; });
    }
    int first() const { return spy.at(0).at(0).toInt(); }
    QSignalSpy spy;
};

// Starts the popup and waits until the named item shows.
template <typename Model> Model* show(HmiRig& rig, std::unique_ptr<Model> popup, const char* shownItem)
{
    Model* raw = popup.get();
    EXPECT_GE(rig.start(std::move(popup)), 0);
    EXPECT_NE(rig.waitFor(shownItem), nullptr) << shownItem;
    return raw;
}

// The popup's page has gone from the screen.
bool gone(HmiRig& rig, const char* item)
{
    return testsupport::waitUntil([&] { return rig.find(item) == nullptr; });
}

} // namespace

TEST(PopupPages, OkCancelKindsShowTheirButtonsAndReportTheTappedOne)
{
    HmiRig rig;
    struct Case
    {
        uint32_t kind;
        const char* title;
        const char* message;
        const char* tap;
        int expected;
    };
    const Case cases[] = {
        {5, "", "The method was saved.", "okCancelButton3", OkCancelPopupInteractionModel::Ok},
        {19, "Delete", "Delete the selected results? They cannot be restored afterwards.", "okCancelButton2",
         OkCancelPopupInteractionModel::No},
        {22, "Lamp", "The lamp energy is low. Results may be inaccurate.", "continueAnywayButton",
         OkCancelPopupInteractionModel::ContinueAnyway},
        {24, "Concentration range", "Select the concentration range.", "range1Button",
         OkCancelPopupInteractionModel::Selection1},
    };
    for (const Case& c : cases) {
        auto popup = std::make_unique<OkCancelPopupInteractionModel>(c.kind, c.title, c.message);
        if (c.kind == 24) {
            popup->setSpectroCRange1Text("0.5 - 50 mg/l");
            popup->setSpectroCRange2Text("5 - 500 mg/l");
        }
        Answers answers(popup.get());
        show(rig, std::move(popup), c.tap);
        EXPECT_EQ(rig.find("okCancelMessage")->property("text").toString(), c.message) << c.kind;
        if (c.kind == 5) { // no title given: the translated "info" title
            EXPECT_FALSE(rig.find("popupTitle")->property("text").toString().isEmpty());
        }
        if (c.kind == 24) {
            EXPECT_EQ(rig.find("okCancelActionBar"), nullptr); // only the stack of choices
        }
        rig.screenshot("OkCancel-kind" + std::to_string(c.kind));
        rig.tap(c.tap);
        ASSERT_TRUE(answers.arrived()) << c.kind;
        EXPECT_EQ(answers.first(), c.expected) << c.kind;
        EXPECT_TRUE(gone(rig, "okCancelMessage")) << c.kind;
    }
}

// The compact title bar holds one line: a title too wide for the regular
// face takes the narrow one (the Russian "invalid duration and interval").
TEST(PopupPages, ACompactTitleTooWideForTheRegularFaceTakesTheNarrowFace)
{
    HmiRig rig;
    auto popup = std::make_unique<OkCancelPopupInteractionModel>(
        24, QStringLiteral("Неверная длительность и интервал"), QStringLiteral("Select the concentration range."));
    popup->setSpectroCRange1Text("0.5 - 50 mg/l");
    popup->setSpectroCRange2Text("5 - 500 mg/l");
    show(rig, std::move(popup), "range1Button");
    QObject* title = rig.find("popupTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("lineCount").toInt(), 1);
    EXPECT_TRUE(title->property("font").value<QFont>().family().contains(QLatin1String("SemiCondensed")));
    EXPECT_FALSE(title->property("truncated").toBool());
    rig.screenshot("OkCancel-compactTitle-ru");
    rig.tap("stackCancelButton");
    EXPECT_TRUE(gone(rig, "okCancelMessage"));
}

namespace {

// What the OK/Cancel page reads of the home screen.
class HomeStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        bool isKVISMachineSpecialTipVisible MEMBER tipVisible NOTIFY isKVISMachineSpecialTipVisibleChanged)
public:
    bool tipVisible = false;
Q_SIGNALS:
    void isKVISMachineSpecialTipVisibleChanged();
};

} // namespace

TEST(PopupPages, WarmUpTipCountsDownTwentyMinutesThenAnswersWithItsThirdButton)
{
    HmiRig rig;
    HomeStandIn home;
    rig.engine()->rootContext()->setContextProperty("_homecxt", &home);
    auto popup = std::make_unique<OkCancelPopupInteractionModel>(7, "", "Instrument warm-up phase");
    popup->setSpecialForVISWarmUp(true);
    Answers answers(popup.get());
    show(rig, std::move(popup), "okCancelPopup");
    QObject* page = rig.find("okCancelPopup");
    QObject* timer = rig.find("warmUpTimer");
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->property("running").toBool()); // not before the home screen shows the tip

    home.tipVisible = true;
    Q_EMIT home.isKVISMachineSpecialTipVisibleChanged();
    EXPECT_TRUE(timer->property("running").toBool());
    EXPECT_EQ(timer->property("interval").toInt(), 1000);
    // From here the test is the countdown's one clock: a real tick on a busy
    // machine would count twice and end the popup early.
    timer->setProperty("running", false);
    QMetaObject::invokeMethod(page, "warmUpTick");
    EXPECT_TRUE(rig.find("okCancelMessage")
                    ->property("text")
                    .toString()
                    .startsWith("Instrument warm-up phase: 19 min 59 s"));
    for (int tick = 2; tick < 1200; ++tick)
        QMetaObject::invokeMethod(page, "warmUpTick");
    EXPECT_TRUE(rig.find("okCancelMessage")
                    ->property("text")
                    .toString()
                    .startsWith("Instrument warm-up phase: 00 min 01 s"));
    // Its two sentences take four lines in French and Spanish.
    EXPECT_EQ(rig.find("okCancelMessage")->property("maximumLineCount").toInt(), 5);
    rig.screenshot("OkCancel-warmup");
    testsupport::settle();
    EXPECT_EQ(answers.spy.count(), 0);
    QMetaObject::invokeMethod(page, "warmUpTick"); // the 1200th
    ASSERT_TRUE(answers.arrived());
    EXPECT_EQ(answers.first(), OkCancelPopupInteractionModel::Ok);
    rig.engine()->rootContext()->setContextProperty("_homecxt", nullptr);
}

TEST(PopupPages, WaitingPopupEndsByACloseRequestOfItsScreen)
{
    HmiRig rig;
    auto waiting = std::make_unique<model::WaitingPopupInteractionModel>();
    Answers answers(waiting.get());
    auto* shown = show(rig, std::move(waiting), "waitingSpinner");
    rig.screenshot("WaitingPopup");
    shown->setBclosePopUp(true);
    ASSERT_TRUE(answers.arrived());
    EXPECT_EQ(answers.first(), 11);
    EXPECT_TRUE(gone(rig, "waitingSpinner"));
}

TEST(PopupPages, ReportFormatAndImportExportChoices)
{
    HmiRig rig;
    {
        auto format = std::make_unique<model::FormatSettingsPopupInteractionModel>("Print format");
        Answers answers(format.get());
        show(rig, std::move(format), "longFormatButton");
        rig.screenshot("FormatSettingsPopup");
        rig.tap("longFormatButton");
        ASSERT_TRUE(answers.arrived());
        EXPECT_EQ(answers.first(), 3);
        EXPECT_TRUE(gone(rig, "longFormatButton"));
    }
    {
        // No cancel button, yet Escape reports the first answer.
        auto format = std::make_unique<model::FormatSettingsPopupInteractionModel>("Export format");
        Answers answers(format.get());
        show(rig, std::move(format), "shortFormatButton");
        rig.key(Qt::Key_Escape);
        ASSERT_TRUE(answers.arrived());
        EXPECT_EQ(answers.first(), 1);
        EXPECT_TRUE(gone(rig, "shortFormatButton"));
    }
    for (const auto& [tap, expected] :
         {std::pair{"exportButton", 3}, {"importButton", 2}, {"cancelButton", 1}}) {
        auto choice = std::make_unique<model::ImportAndExportPopupInteractionModel>("Methods");
        choice->setExportPositionText("Export to USB flash drive");
        choice->setImportPositionText("Import from USB flash drive");
        Answers answers(choice.get());
        show(rig, std::move(choice), tap);
        if (expected == 3)
            rig.screenshot("ImportAndExportPopup");
        rig.tap(tap);
        ASSERT_TRUE(answers.arrived()) << tap;
        EXPECT_EQ(answers.first(), expected) << tap;
        EXPECT_TRUE(gone(rig, tap));
    }
}

// The check fails or waits before it would reach the EEPROM: no provider.
hmi::component::ProjectHmiPluginProxyProvider* const kNoProvider = nullptr;

TEST(PopupPages, FirmwareVerificationInProgressAndFailed)
{
    // The update service's address is set before the rig's threads run and
    // unset after they end: they read the environment at any time.
    testsupport::TempDir dir;
    ::setenv("BRELANTIS_SYSTEM_BUS_ADDRESS", ("unix:path=" + dir.file("bus")).c_str(), 1);
    const auto unsetAddress = qScopeGuard([] { ::unsetenv("BRELANTIS_SYSTEM_BUS_ADDRESS"); });
    HmiRig rig;
    {
        // An update service that takes the connection and never answers:
        // the check stays in progress.
        QLocalServer silentService;
        ASSERT_TRUE(silentService.listen(QString::fromStdString(dir.file("bus"))));
        // A bundle on the stick, which the check hands on to the service.
        ASSERT_TRUE(testsupport::writeFile(dir.file("stick/zorazovedirer.raucb"), "bundle"));
        setup::SystemInfo::instance()->setRootPath(dir.file("stick"));
        setup::SystemInfo::instance()->setPowerOffIgnored(1);
        auto popup = std::make_unique<model::FwVerificationPopupInteractionModel>(kNoProvider, true,
                                                                                  "Firmware update", "");
        model::FwVerificationPopupInteractionModel* verification = popup.get();
        show(rig, std::move(popup), "verificationProgressBar");
        ASSERT_TRUE(silentService.waitForNewConnection(30000));
        verification->onProgress(12, "Checking bundle", 1);
        verification->onProgress(50, "Checking signature", 2);
        testsupport::settle();
        EXPECT_EQ(rig.find("verificationOkButton"), nullptr); // hidden while the check runs
        EXPECT_EQ(rig.find("verificationStateText")->property("text").toString(), "Verifying update file...");
        // No title shows, whatever title the model was given.
        const QObject* title = rig.find("popupTitle");
        EXPECT_TRUE(title == nullptr || title->property("text").toString().isEmpty());
        rig.screenshot("FwVerificationPopup-progress");
        Q_EMIT rig.controller().cancelAllInteractions();
        EXPECT_TRUE(gone(rig, "verificationProgressBar"));
        // The service goes: the worker ends by itself and gives the power
        // key back, so it never outlives the program's singletons.
        if (QLocalSocket* worker = silentService.nextPendingConnection())
            worker->disconnectFromServer();
        silentService.close();
        EXPECT_TRUE(
            testsupport::waitUntil([] { return setup::SystemInfo::instance()->getPowerOffIgnored() == 0; }));
        setup::SystemInfo::instance()->setRootPath("");
    }
    {
        // No update service at all (the silent one has gone): the check fails at once.
        auto popup = std::make_unique<model::FwVerificationPopupInteractionModel>(kNoProvider, true,
                                                                                  "Firmware update", "");
        Answers answers(popup.get());
        show(rig, std::move(popup), "verificationOkButton");
        EXPECT_EQ(rig.find("verificationProgressFill")->property("width").toDouble(),
                  rig.find("verificationProgressBar")->property("width").toDouble() - 2);
        rig.screenshot("FwVerificationPopup-failed");
        rig.key(Qt::Key_Return); // the keys do nothing here
        testsupport::settle();
        EXPECT_EQ(answers.spy.count(), 0);
        rig.tap("verificationOkButton");
        ASSERT_TRUE(answers.arrived());
        EXPECT_EQ(answers.first(), 0);
    }
}

#include "popup_pages_test.moc"
