// What the popups report for each page signal, and how they are decorated.

#include "model/DateTimePickerModel.h"
#include "model/FormatSettingsPopupInteractionModel.h"
#include "model/FwVerificationPopupInteractionModel.h"
#include "model/ImportAndExportPopupInteractionModel.h"
#include "model/InfoPopupInteractionModel.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "model/WaitingPopupInteractionModel.h"
#include "setup/SystemInfo.h"
#include "setup/UpdateArming.h"
#include "support/qmlrig.h"
#include "support/testsupport.h"
#include "translator/UVTranslator.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using model::GenericPopupInteractionModel;
using model::OkCancelPopupInteractionModel;
using P = GenericPopupInteractionModel;
using R = OkCancelPopupInteractionModel;

namespace {

// The answer of a new popup of the kind to one page signal.
int answerOf(uint32_t kind, int signal, bool closedFromCode = false)
{
    OkCancelPopupInteractionModel popup(kind, "t", "m");
    QSignalSpy response(&popup, &OkCancelPopupInteractionModel::interaction_response);
    if (closedFromCode)
        popup.setBclosePopUp(true);
    EXPECT_TRUE(popup.handleSignal(signal));
    EXPECT_EQ(response.count(), 1);
    return response.isEmpty() ? -1 : response.at(0).at(0).toInt();
}

struct EnglishTexts
{
    EnglishTexts() { translator.loadLanguage(translator::TranslatorBase::ELanguage::kEnglish); }
    translator::UVTranslator translator{false};
};

} // namespace

TEST(OkCancelPopup, EveryKindReportsItsTable)
{
    struct Row
    {
        uint32_t kind;
        int button1OrEscape, button2, button3, returnKey;
    };
    const Row rows[] = {
        {0, R::Cancel, R::No, R::Ok, R::Ok},
        {1, R::Cancel, R::No, R::Ok, R::Ok},
        {2, R::Cancel, R::No, R::Yes, R::Yes},
        {3, R::Cancel, R::No, R::Ok, R::Ok},
        {4, R::Cancel, R::No, R::Yes, R::Yes},
        {5, R::Cancel, R::No, R::Ok, R::Ok},
        {6, R::Cancel, R::No, R::Ok, R::Ok},
        {7, R::Cancel, R::No, R::Ok, R::Ok},
        {8, R::CancelMeasurement, R::No, R::Ok, R::Ok},
        {9, R::Continue, R::Continue, R::Ok, R::Ok},
        {10, R::Cancel, R::Continue, R::Ok, R::Ok},
        {11, R::Cancel, R::Repeat, R::Exit, R::Exit},
        {12, R::Cancel, R::No, R::Yes, R::Exit},
        {13, R::Cancel, R::MEASUREANDOVERWRITE, R::MEASUREANDCALCULATEMEAN, R::MEASUREANDCALCULATEMEAN},
        {14, R::Cancel, R::No, R::Ok, R::Ok},
        {15, R::Continue, R::No, R::Ok, R::Ok},
        {16, R::Exit, R::No, R::Ok, R::Ok},
        {17, R::Exit, R::No, R::Ok, R::Ok},
        {18, R::Cancel, R::No, R::Ok, R::Ok},
        {19, R::Cancel, R::No, R::Yes, R::Yes},
        {20, R::Cancel, R::No, R::Yes, R::Yes},
        {21, R::CancelMeasurement, R::No, R::Ok, R::Ok},
        {22, R::CancelMeasurement, R::No, R::ContinueAnyway, R::ContinueAnyway},
        {23, R::Continue, R::No, R::Ok, R::Ok},
        {24, R::Cancel, R::Selection1, R::Selection2, R::Selection2},
        {25, R::Selection3, R::Selection1, R::Selection2, R::Selection2},
        {26, R::Exit, R::No, R::Ok, R::Ok},
        {27, R::Cancel, R::No, R::Ok, R::Ok},
        {1000, R::Cancel, R::No, R::Ok, R::Ok},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        EXPECT_EQ(answerOf(row.kind, P::Button1), row.button1OrEscape);
        EXPECT_EQ(answerOf(row.kind, P::Escape), row.button1OrEscape);
        EXPECT_EQ(answerOf(row.kind, P::Button2), row.button2);
        EXPECT_EQ(answerOf(row.kind, P::Button3), row.button3);
        EXPECT_EQ(answerOf(row.kind, P::Return), row.returnKey);
        for (int noAnswer : {int(P::Button4), int(P::Timeout), int(P::Error), 16, -3})
            EXPECT_EQ(answerOf(row.kind, noAnswer), 0) << noAnswer;
    }
}

TEST(OkCancelPopup, CloseFromCodeIsNoAnswerToAQuestion)
{
    // Kinds that ask the user to decide report no decision.
    for (uint32_t kind : {1u, 2u, 4u, 10u, 11u, 12u, 13u, 19u, 20u, 22u, 24u, 25u})
        EXPECT_EQ(answerOf(kind, P::Return, true), 0) << kind;
    // The others report their Return entry, which creators that close
    // messages from code rely on.
    for (uint32_t kind : {0u, 3u, 5u, 6u, 7u, 8u, 9u, 14u, 15u, 16u, 17u, 18u, 21u, 23u, 26u, 30u})
        EXPECT_EQ(answerOf(kind, P::Return, true), answerOf(kind, P::Return)) << kind;
    // The Return key itself keeps the table.
    EXPECT_EQ(answerOf(20, P::Return), R::Yes);
}

TEST(OkCancelPopup, KindsDecorateThePopup)
{
    EnglishTexts english;
    struct Row
    {
        uint32_t kind;
        const char* icon;
        const char* buttons[3]; // null: not shown
    };
    const Row rows[] = {
        {0, "popup_info", {}},
        {1, "popup_info", {"Cancel", nullptr, "OK"}},
        {4, "popup_info", {"Cancel", "No", "Yes"}},
        {8, "popup_info", {"Cancel measurement"}},
        {11, "popup_info", {nullptr, "Repeat", "Exit"}},
        {12, "popup_info", {nullptr, "Skip", "Cancel"}},
        {16, "popup_error", {"Close"}},
        {17, "popup_error", {"OK"}},
        {19, "popup_warning", {nullptr, "No", "Yes"}},
        {22, "popup_warning", {"Cancel measurement"}},
        {23, "popup_warning", {"Continue"}},
        {99, "popup_info", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        OkCancelPopupInteractionModel popup(row.kind, "Title", "Message");
        EXPECT_EQ(popup.titleIconSource(), QStringLiteral("qrc:///icons/%1.png").arg(row.icon));
        const bool visible[] = {popup.button1Visible(), popup.button2Visible(), popup.button3Visible()};
        const QString texts[] = {popup.button1Text(), popup.button2Text(), popup.button3Text()};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(visible[i], row.buttons[i] != nullptr) << i;
            if (row.buttons[i] != nullptr) {
                EXPECT_EQ(texts[i], QString::fromUtf8(row.buttons[i])) << i;
            }
        }
    }
    const std::pair<uint32_t, bool (OkCancelPopupInteractionModel::*)() const> switches[] = {
        {6, &R::onlineHelpIconVisible},         {13, &R::specialPopUpForMeasure},
        {22, &R::bContinueAnywayBtnVisible},    {24, &R::spectroSelectConcentrationRange},
        {25, &R::colorSampleFactorListVisible},
    };
    for (const auto& [kind, on] : switches) {
        OkCancelPopupInteractionModel popup(kind, "", "");
        for (const auto& [other, getter] : switches)
            EXPECT_EQ((popup.*getter)(), other == kind) << kind << " " << other;
    }
    OkCancelPopupInteractionModel untitled(5, QString(), "m");
    EXPECT_EQ(untitled.titleText(), QStringLiteral("Info"));
    EXPECT_EQ(untitled.message(), QStringLiteral("m"));
}

TEST(OkCancelPopup, TheResultFutureIsSetOnlyWhenSomeoneHoldsIt)
{
    OkCancelPopupInteractionModel held(20, "t", "m");
    core::future<R::EOkCancelPopupResult> answer = held.result();
    held.handleSignal(P::Button2);
    R::EOkCancelPopupResult value = R::Error;
    ASSERT_TRUE(answer.get(value, 0));
    EXPECT_EQ(value, R::No);

    OkCancelPopupInteractionModel alone(20, "t", "m");
    alone.handleSignal(P::Button2);
    EXPECT_FALSE(alone.result().isReady());
}

TEST(OkCancelPopup, CreatorTextsAnnounceTheirChanges)
{
    OkCancelPopupInteractionModel popup(24, "t", "m");
    QSignalSpy range(&popup, &R::spectroCRange1TextChanged);
    popup.setSpectroCRange1Text("0.1 - 5 mg/L");
    popup.setSpectroCRange1Text("0.1 - 5 mg/L");
    EXPECT_EQ(range.count(), 1);
    QSignalSpy close(&popup, &R::bclosePopUpChanged);
    popup.setBclosePopUp(true);
    EXPECT_EQ(close.count(), 1);
}

TEST(OtherPopups, ReportTheirTables)
{
    struct Row
    {
        const char* name;
        std::function<std::unique_ptr<GenericPopupInteractionModel>()> make;
        int interactionType;
        int button1OrEscape, button2, button3, returnKey;
    };
    const Row rows[] = {
        {"waiting", [] { return std::make_unique<model::WaitingPopupInteractionModel>(); }, 2055, 10, 0, 11,
         11},
        {"info", [] { return std::make_unique<model::InfoPopupInteractionModel>("i"); }, 2054, 10, 0, 0, 10},
        {"format", [] { return std::make_unique<model::FormatSettingsPopupInteractionModel>("f"); }, 2057, 1,
         2, 3, 0},
        {"import/export", [] { return std::make_unique<model::ImportAndExportPopupInteractionModel>("x"); },
         2056, 1, 3, 2, 0},
        {"verification",
         [] { return std::make_unique<model::FwVerificationPopupInteractionModel>(nullptr, true, "v", "m"); },
         2058, 0, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::pair<int, int> cases[] = {{P::Button1, row.button1OrEscape},
                                             {P::Escape, row.button1OrEscape},
                                             {P::Button2, row.button2},
                                             {P::Button3, row.button3},
                                             {P::Return, row.returnKey},
                                             {P::Error, 0},
                                             {P::Timeout, 0},
                                             {P::Button4, 0}};
        for (const auto& [signal, expected] : cases) {
            std::unique_ptr<GenericPopupInteractionModel> popup = row.make();
            EXPECT_EQ(popup->interactionType(), row.interactionType);
            QSignalSpy response(popup.get(), &GenericPopupInteractionModel::interaction_response);
            EXPECT_TRUE(popup->handleSignal(signal));
            ASSERT_EQ(response.count(), 1);
            EXPECT_EQ(response.at(0).at(0).toInt(), expected) << signal;
        }
    }
}

TEST(FwVerificationPopup, ProgressCountsDistinctMessagesAndTheStateShowsOnThePage)
{
    testsupport::guiApplication();
    EnglishTexts english;
    model::FwVerificationPopupInteractionModel popup(nullptr, true, "Update", "m");
    EXPECT_TRUE(popup.isVerificationSuccess());
    EXPECT_FALSE(popup.isOKButtonVisible());
    EXPECT_EQ(popup.updateTabIcon(), QStringLiteral("qrc:///icons/busy_indicator_re.png"));
    EXPECT_EQ(popup.updateTabText(), QStringLiteral("Verifying update file..."));
    QSignalSpy progress(&popup, &model::FwVerificationPopupInteractionModel::isVerificationProgressChanged);
    popup.onProgress(10, "Checking bundle", 1);
    popup.onProgress(10, "Checking bundle", 1); // repeated: counts once
    for (int i = 1; i < 9; ++i)
        popup.onProgress(10 * i, "step " + std::to_string(i), 2);
    EXPECT_DOUBLE_EQ(popup.verificationProgress(), 1.125);
    // The page hears of it in the GUI thread.
    EXPECT_TRUE(testsupport::waitUntil([&progress] { return progress.count() == 9; }));
}

TEST(DateTimePicker, EverySignalEndsItWithTheCurrentValue)
{
    const QDateTime proposed(QDate(2024, 1, 31), QTime(13, 5, 9));
    for (int signal : {int(model::DateTimePickerModel::DatetimeResult_Ok),
                       int(model::DateTimePickerModel::DatetimeResult_Cancel),
                       int(model::DateTimePickerModel::DatetimeResult_Timeout), 0}) {
        model::DateTimePickerModel picker("Date", proposed, model::DateTimePickerModel::PickerType_DateTime,
                                          model::DateTimePickerModel::TimeFormat_24h);
        EXPECT_EQ(picker.interactionType(), 1);
        auto answer = picker.result();
        QSignalSpy response(&picker, &model::DateTimePickerModel::datetimeResponse);
        EXPECT_TRUE(picker.handleSignal(signal));
        ASSERT_EQ(response.count(), 1);
        model::DateTimePickerModel::DatetimeResult result;
        ASSERT_TRUE(answer.get(result, 0));
        EXPECT_EQ(result.result, signal);
        EXPECT_EQ(result.datetime, proposed);
    }
}

namespace {

// EEPROM operations that are never reached here.
class NoEeprom : public setup::UpdateArmingEeprom
{
public:
    bool readFirstStart(bool&) override { return false; }
    bool writeFirstStart(bool) override { return false; }
    bool readUpgradeEntry(std::uint32_t&) override { return false; }
    bool writeUpgradeEntry(std::uint32_t) override { return false; }
};

} // namespace

TEST(FwVerificationPopup, GoingAwayNeverWaitsForTheWorker)
{
    testsupport::guiApplication();
    testsupport::TempDir dir;
    // An update service that takes the connection and never answers: the
    // worker stays in its bundle check until the service goes.
    QLocalServer silentService;
    ASSERT_TRUE(silentService.listen(QString::fromStdString(dir.file("bus"))));
    ::setenv("BRELANTIS_SYSTEM_BUS_ADDRESS", ("unix:path=" + dir.file("bus")).c_str(), 1);
    // A bundle on the stick, which the check hands on to the service.
    ASSERT_TRUE(testsupport::writeFile(dir.file("stick/zorazovedirer.raucb"), "bundle"));
    setup::SystemInfo::instance()->setRootPath(dir.file("stick"));

    // The update page holds the power key off while the bundle is checked.
    setup::SystemInfo::instance()->setPowerOffIgnored(1);
    auto popup = std::make_unique<model::FwVerificationPopupInteractionModel>(std::make_shared<NoEeprom>(),
                                                                              true, "Update", "m");
    popup->start();
    ASSERT_TRUE(silentService.waitForNewConnection(30000));
    QLocalSocket* worker = silentService.nextPendingConnection();
    ASSERT_NE(worker, nullptr);
    popup->stop();
    popup.reset(); // returns while the worker still waits for the service
    EXPECT_EQ(worker->state(), QLocalSocket::ConnectedState);
    ::unsetenv("BRELANTIS_SYSTEM_BUS_ADDRESS");
    // The service goes; the worker ends by itself, nothing armed, and gives
    // the power key back. Waiting for that keeps the worker from outliving
    // the program's singletons.
    worker->disconnectFromServer();
    silentService.close();
    EXPECT_TRUE(
        testsupport::waitUntil([] { return setup::SystemInfo::instance()->getPowerOffIgnored() == 0; }));
    setup::SystemInfo::instance()->setRootPath("");
}
