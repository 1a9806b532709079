// The photometric parameter screen and its page over the user method slots
// of a real store: the two tables and their dependent rows, the setters'
// refusals and stamps, the favourites slot, the keyboards (wavelengths
// rounded to half nanometres, the λ corr. keyboard offering only half
// nanometres and asking for a value, a barcode another method carries
// refused, a scan typed into the open keyboard), the print buttons following the
// printer, storing on leaving, the start's refusals before any job, the
// start and restarts against the simulated cell, and the stored blank's age.

#include "photometric/photometric_pages.h"

#include "context/measurement/OnlineScreenBlankContext.h"
#include "context/shared/BarcodeEvent.h"
#include "device/component/peripherals/USBObserverVDD.h"
#include "methods/SavedBlanks.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_OpticalPath.h"
#include "support/start_parts.h"

#include "core/platform.h"
#include "importexport/FavoriteXml.h"
#include "methods/steps/MF_Title.h"
#include "methods/steps/MF_WavePath.h"
#include "translator/UVTranslator.h"

#include <QDir>
#include <QSignalSpy>

#include <algorithm>
#include <functional>

namespace {

using context::PhotometricParametersContext;
using photometrictest::PhotometricPages;
using translator::UVTranslator;

} // namespace

TEST_F(PhotometricPages, BothTablesShowTheMethodAndTheirDependentRows)
{
    const UVTranslator& tr = UVTranslator::current();
    PhotometricParametersContext* screen = open("101");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(rowLabels("methodTable"),
              QStringList({tr.getMethodNameStr(), tr.getPrintoutStr(), tr.getResultExportToUSBStr(),
                           tr.getResultExportToKovaDirectStr(), tr.getSampleIDStr(), tr.getMethodBarcodeStr(),
                           tr.getFavoritePositionStr()}));
    EXPECT_EQ(rowValue("methodTable", tr.getMethodNameStr()), "101");
    EXPECT_EQ(rowValue("methodTable", tr.getFavoritePositionStr()), tr.get_favoritePos_0_Str());
    screenshot("PhotometricParameters");

    showTab(1);
    EXPECT_EQ(rowLabels("photometricTable"),
              QStringList({tr.getPathLengthStr(), tr.getResultsStr(), tr.getPromptForWavelengthStr(),
                           tr.getWavelengthsNumberStr(), tr.getWavelength1Str(), tr.getBackGroundCorrStr(),
                           tr.getLambdaCorrStr(), tr.getDecimalsAbsStr()}));
    EXPECT_EQ(rowValue("photometricTable", tr.getWavelength1Str()), "546.0 nm");
    EXPECT_EQ(rowValue("photometricTable", tr.getLambdaCorrStr()), "840.0 nm");
    screenshot("PhotometricParameters-photometric");

    // Two wavelengths, background correction, both units: the order of the
    // Part's example.
    screen->setWaveLengthsValue("2");
    screen->setPhotometricUnitValue(tr.getEUnit_bothStr());
    testsupport::settle();
    EXPECT_EQ(rowLabels("photometricTable"),
              QStringList({tr.getPathLengthStr(), tr.getResultsStr(), tr.getPromptForWavelengthStr(),
                           tr.getWavelengthsNumberStr(), tr.getWavelength1Str(), tr.getWavelength2Str(),
                           tr.getBackGroundCorrStr(), tr.getLambdaCorrStr(), tr.getDecimalsAbsStr(),
                           tr.getDecimalTransStr()}));
    // Prompted wavelengths leave the table; a fixed path length and a fixed
    // sample ID bring their rows.
    screen->setPromptForWavelengthsValue(tr.getBoolYesStr());
    screen->setPathLengthValue(tr.getEPathLengthType_FixedStr());
    screen->setSampleIDValue(tr.getESampleIDType_FixedStr());
    testsupport::settle();
    EXPECT_EQ(
        rowLabels("photometricTable"),
        QStringList({tr.getPathLengthStr(), tr.getPathLengthFixedStr(), tr.getResultsStr(),
                     tr.getPromptForWavelengthStr(), tr.getWavelengthsNumberStr(), tr.getBackGroundCorrStr(),
                     tr.getLambdaCorrStr(), tr.getDecimalsAbsStr(), tr.getDecimalTransStr()}));
    EXPECT_EQ(screen->sampleIDValue(), tr.getESampleIDType_FixedStr());
    EXPECT_TRUE(rowLabels("methodTable").contains(tr.getIDStr()))
        << rowLabels("methodTable").join(",").toStdString();
}

TEST_F(PhotometricPages, SettersStoreAndStampOnlyChangesAndRefuseWhatNamesNothing)
{
    const UVTranslator& tr = UVTranslator::current();
    PhotometricParametersContext* screen = open("101");
    ASSERT_TRUE(screen->hasMethod());
    const MFWavePathRecord& wave = screen->wavePathHandle().getCopy()->getRecord();

    struct Case
    {
        const char* what;
        std::function<void()> write;
        std::function<QString()> read;
        QString expected;
        bool stamps;
    };
    const std::vector<Case> cases = {
        {"printout Short", [&] { screen->setPrintOutValue(tr.getEPrintoutType_ShortStr()); },
         [&] { return screen->printOutValue(); }, tr.getEPrintoutType_ShortStr(), true},
        {"printout Short again", [&] { screen->setPrintOutValue(tr.getEPrintoutType_ShortStr()); },
         [&] { return screen->printOutValue(); }, tr.getEPrintoutType_ShortStr(), false},
        {"printout naming nothing", [&] { screen->setPrintOutValue("Sometimes"); },
         [&] { return screen->printOutValue(); }, tr.getEPrintoutType_ShortStr(), false},
        {"wavelength 2 of 400.5", [&] { screen->setWaveLength2Value("400.5"); },
         [&] { return screen->waveLength2Value(); }, "400.5 nm", true},
        {"wavelength 2 of 400.50", [&] { screen->setWaveLength2Value("400.50"); },
         [&] { return screen->waveLength2Value(); }, "400.5 nm", false},
        {"wavelength 3 of 400 over 400.0", [&] { screen->setWaveLength3Value("400"); },
         [&] { return screen->waveLength3Value(); }, "400.0 nm", false},
        {"wavelength no number", [&] { screen->setWaveLength2Value("abc"); },
         [&] { return screen->waveLength2Value(); }, "400.5 nm", false},
        {"decimals no number", [&] { screen->setDecimals_A_Value("x"); },
         [&] { return screen->decimals_A_Value(); }, "3", false},
        {"wavelength count 7", [&] { screen->setWaveLengthsValue("7"); },
         [&] { return screen->waveLengthsValue(); }, "1", false},
        {"wavelength count 3", [&] { screen->setWaveLengthsValue("3"); },
         [&] { return screen->waveLengthsValue(); }, "3", true},
        {"export to USB 5", [&] { screen->setExportToUsbValue(5); },
         [&] { return QString::number(screen->exportToUsbValue()); }, "0", false},
        {"unit naming nothing", [&] { screen->setPhotometricUnitValue("mA"); },
         [&] { return screen->photometricUnitValue(); }, tr.getEUnit_absorbanceStr(), false},
    };
    for (const Case& c : cases) {
        setStamp(*screen, "2020-01-01 00:00:00");
        const core::datetime before = stampOf(*screen);
        c.write();
        EXPECT_EQ(c.read(), c.expected) << c.what;
        EXPECT_EQ(!(stampOf(*screen) == before), c.stamps) << c.what;
    }
    EXPECT_TRUE(wave.m_wavelength1Active && wave.m_wavelength2Active && wave.m_wavelength3Active);
    EXPECT_FALSE(wave.m_wavelength4Active || wave.m_wavelength5Active);

    QSignalSpy changed(screen, &PhotometricParametersContext::waveLength2ValueChanged);
    screen->setWaveLength2Value("401");
    EXPECT_EQ(changed.count(), 1);
    screen->setWaveLength2Value("401.0");
    EXPECT_EQ(changed.count(), 1) << "an equal value announces nothing";
}

TEST_F(PhotometricPages, TheFavouritesSlotMovesTheMethodAndIsWrittenWhenStored)
{
    storeFavorites({{"105", "105"}, {"106", "106"}, {"101", "101"}});
    PhotometricParametersContext* screen = open("101");
    EXPECT_EQ(screen->favoritePositionValue(), "3");
    EXPECT_EQ(screen->getFavoritePositionCount(), 3);

    tapIn("methodTable", "pageRight"); // page 2 holds the favourites row alone
    tapIn("methodTable", "tableCell1");
    ASSERT_NE(rig->waitFor("parameterChoices"), nullptr);
    screenshot("PhotometricParameters-favourites");
    QObject* fifth = rig->find("choice4");
    ASSERT_NE(fifth, nullptr);
    EXPECT_FALSE(fifth->property("itemEnabled").toBool()) << "beyond the next free slot";
    EXPECT_TRUE(rig->find("choice3")->property("itemEnabled").toBool()) << "the next free slot";
    screenshot("PhotometricParameters-favourites");
    rig->tap("choice0");
    testsupport::settle();
    EXPECT_EQ(screen->favoritePositionValue(), "1");
    EXPECT_EQ(favoriteIds(), std::vector<std::string>({"105", "106", "101"}))
        << "not written before the save";
    ASSERT_TRUE(screen->saveParameters());
    EXPECT_EQ(favoriteIds(), std::vector<std::string>({"101", "105", "106"}));

    screen->setMethodNameValue("Iron");
    screen->setFavoritePositionValue("7");
    EXPECT_EQ(screen->favoritePositionValue(), "1") << "a slot beyond the filled ones leaves it";
    screen->setFavoritePositionValue(UVTranslator::current().get_favoritePos_0_Str());
    ASSERT_TRUE(screen->saveParameters());
    EXPECT_EQ(favoriteIds(), std::vector<std::string>({"105", "106"}));
    EXPECT_EQ(screen->favoritePositionValue(), UVTranslator::current().get_favoritePos_0_Str());

    // No favourite now: the list opens at its top on whole rows, where the
    // slots it can take are, not at the greyed ones before "None".
    testsupport::settle();
    tapIn("methodTable", "tableCell1");
    QObject* choices = rig->waitFor("choiceList");
    ASSERT_NE(choices, nullptr);
    testsupport::settle();
    EXPECT_EQ(choices->property("contentY").toDouble() - choices->property("originY").toDouble(), 0.0);
    EXPECT_TRUE(rig->find("choice2")->property("itemEnabled").toBool()) << "the next free slot";
    screenshot("PhotometricParameters-favourites-none");
}

TEST_F(PhotometricPages, WavelengthKeyboardsRoundToHalfNanometres)
{
    const UVTranslator& tr = UVTranslator::current();
    PhotometricParametersContext* screen = open("101");
    screen->setWaveLengthsValue("2");
    showTab(1);
    testsupport::settle();
    struct Case
    {
        const char* typed;
        const char* shown;
    };
    for (const Case& c : {Case{"499.8", "500.0 nm"}, Case{"499.7", "499.5 nm"}, Case{"405.3", "405.5 nm"}}) {
        screen->showStringKeyboardInteraction(tr.getWavelength2Str(), screen->waveLength2Value());
        typeIntoKeyboard(c.typed);
        EXPECT_TRUE(keyboardClosed());
        EXPECT_EQ(screen->waveLength2Value(), c.shown) << c.typed;
        EXPECT_EQ(rowValue("photometricTable", tr.getWavelength2Str()), c.shown) << c.typed;
    }
    // The row's tap opens the keyboard with the stored value and the
    // instrument's range; cancelling changes nothing.
    tapIn("photometricTable", "tableCell5"); // Wavelength 1
    QObject* input = rig->waitFor("keyboardInput");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->property("text").toString(), "546.0");
    screenshot("PhotometricParameters-keyboard");
    setStamp(*screen, "2020-01-01 00:00:00");
    const core::datetime before = stampOf(*screen);
    rig->tap("keyboardCancel");
    EXPECT_TRUE(keyboardClosed());
    EXPECT_EQ(screen->waveLength1Value(), "546.0 nm");
    EXPECT_TRUE(stampOf(*screen) == before);
}

// The λ corr. row's keyboard offers the field's half nanometres: after the
// point only 0 and 5 take a tap, so what is keyed is what the row shows, and
// the other keys take taps again, at once, when the point is gone; and
// confirming nothing asks for a value instead of naming a range.
TEST_F(PhotometricPages, TheLambdaCorrKeyboardOffersHalfNanometresAndAsksForAValue)
{
    const UVTranslator& tr = UVTranslator::current();
    PhotometricParametersContext* screen = open("101");
    showTab(1);
    const int row = rowLabels("photometricTable").indexOf(tr.getLambdaCorrStr());
    ASSERT_GE(row, 0);
    for (int shown = 0; shown < row / 6; ++shown)
        tapIn("photometricTable", "pageRight");
    tapIn("photometricTable", QStringLiteral("tableCell%1").arg(row % 6 + 1).toLatin1().constData());
    QObject* input = rig->waitFor("keyboardInput");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->property("text").toString(), "840.0");

    rig->tap("key_backspace");
    EXPECT_EQ(input->property("text").toString(), "");
    rig->tap("keyboardConfirm");
    ASSERT_TRUE(waitForPopup(tr.getKeyboardValidationNoValueText()));
    screenshot("PhotometricParameters-keyboard-novalue");
    tapPopupButton();

    for (const char* key : {"key_5", "key_0", "key_0", "key_dot"})
        rig->tap(key);
    EXPECT_EQ(input->property("text").toString(), "500.");
    for (const char* key : {"key_1", "key_2", "key_3", "key_4", "key_6", "key_7", "key_8", "key_9"})
        EXPECT_FALSE(rig->find(key)->property("enabled").toBool()) << key;
    for (const char* key : {"key_0", "key_5"})
        EXPECT_TRUE(rig->find(key)->property("enabled").toBool()) << key;
    testsupport::settle();
    screenshot("PhotometricParameters-keyboard-halfstep");
    // A key the text allows again takes the very next tap: the keyboard
    // stays, so quick typing is never dropped.
    rig->tap("key_backspace");
    testsupport::tapAt(window(), testsupport::centreOf(qobject_cast<QQuickItem*>(rig->find("key_1"))));
    EXPECT_EQ(input->property("text").toString(), "5001");
    rig->tap("key_backspace");
    rig->tap("key_dot");
    rig->tap("key_5");
    EXPECT_EQ(input->property("text").toString(), "500.5");
    rig->tap("keyboardConfirm");
    EXPECT_TRUE(keyboardClosed());
    EXPECT_EQ(screen->corrValue(), "500.5 nm");
    EXPECT_EQ(rowValue("photometricTable", tr.getLambdaCorrStr()), "500.5 nm");
}

TEST_F(PhotometricPages, ABarcodeAnotherMethodCarriesIsRefusedNamingIt)
{
    const UVTranslator& tr = UVTranslator::current();
    {
        resource::MethodEditSession edit("203");
        serviceProxy->requestSession(edit);
        ASSERT_TRUE(edit.isActive());
        std::shared_ptr<method::MFNode> step;
        MethodHelper::findMFByType(edit.getMethod(), method::MF_Title::kTypeId, step);
        auto& title = std::static_pointer_cast<method::MF_Title>(step)->getRecord();
        title.m_methodBarcodeStr = "B-203";
        title.m_method_title = "Nitrite";
        ASSERT_TRUE(edit.commit());
        serviceProxy->releaseSession(edit);
    }
    PhotometricParametersContext* screen = open("101");
    screen->setMethodBarcodeValue("OWN-1");
    screen->showStringKeyboardInteraction(tr.getMethodBarcodeStr(), screen->methodBarcodeValue());
    typeIntoKeyboard("B-203");
    EXPECT_TRUE(waitForPopup(tr.getPopupMtehodbarcodeContentStr().arg("Nitrite")));
    screenshot("PhotometricParameters-barcodetaken");
    EXPECT_EQ(screen->methodBarcodeValue(), "OWN-1");
    tapPopupButton();
    QObject* input = rig->waitFor("keyboardInput");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->property("text").toString(), "B-203") << "reopened with the refused text";
    rig->tap("keyboardCancel");
    EXPECT_TRUE(keyboardClosed());
    EXPECT_EQ(screen->methodBarcodeValue(), "OWN-1");

    screen->showStringKeyboardInteraction(tr.getMethodBarcodeStr(), screen->methodBarcodeValue());
    typeIntoKeyboard("");
    EXPECT_TRUE(testsupport::waitUntil([&] { return screen->methodBarcodeValue().isEmpty(); }));
}

// The method name typed on its keyboard is stored when the screen leaves.
TEST_F(PhotometricPages, LeavingStoresTheEdits)
{
    const UVTranslator& tr = UVTranslator::current();
    PhotometricParametersContext* screen = open("101");
    screen->showStringKeyboardInteraction(tr.getMethodNameStr(), screen->methodNameValue());
    typeIntoKeyboard("Iron");
    EXPECT_TRUE(keyboardClosed());
    EXPECT_EQ(rowValue("methodTable", tr.getMethodNameStr()), "Iron");
    EXPECT_EQ(stored<method::MF_Title>("101").m_method_title, "101");
    screen->goBackButtonEvent();
    testsupport::settle();
    EXPECT_EQ(stored<method::MF_Title>("101").m_method_title, "Iron");
}

// The letter switch key names the layout its next tap shows, so one layout
// has one label: the first opening's upper case as the upper case the cycle
// comes back to.
TEST_F(PhotometricPages, TheLetterSwitchKeyHasOneLabelForEachLayout)
{
    const UVTranslator& tr = UVTranslator::current();
    PhotometricParametersContext* screen = open("101");
    screen->showStringKeyboardInteraction(tr.getMethodNameStr(), screen->methodNameValue());
    ASSERT_NE(rig->waitFor("keyboardInput"), nullptr);
    const auto label = [&] {
        QObject* key = rig->find("letterSwitch");
        return key != nullptr ? key->property("contentIcon").toString().toStdString() : std::string();
    };
    const auto shows = [&](const char* key) {
        return testsupport::waitUntil([&] { return rig->find(key) != nullptr; });
    };
    const std::string upperCase = label();
    EXPECT_EQ(upperCase, "qrc:///icons/Keyboard_SwitchToCharacters");
    screenshot("PhotometricParameters-keyboard-letters");
    rig->tap("letterSwitch");
    ASSERT_TRUE(shows("key_q"));
    EXPECT_EQ(label(), "qrc:///icons/Keyboard_SwitchToNumbers");
    rig->tap("letterSwitch");
    ASSERT_TRUE(shows("numberSwitch"));
    rig->tap("numberSwitch");
    // The special characters come next where the keyboard has them, else upper case.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return rig->find("key_x²") != nullptr || rig->find("key_Q") != nullptr; }));
    if (rig->find("key_x²") != nullptr) {
        EXPECT_EQ(label(), "qrc:///icons/Keyboard_SwitchToCapitalCharacters");
        rig->tap("letterSwitch");
    }
    ASSERT_TRUE(shows("key_Q"));
    EXPECT_EQ(label(), upperCase) << "upper case again after one cycle";
    rig->tap("keyboardCancel");
    EXPECT_TRUE(keyboardClosed());
}

TEST_F(PhotometricPages, WithoutItsMethodTheScreenShowsNothingAndTakesNoEdit)
{
    resource::MethodEditSession leased("104");
    leased.setOwner("job");
    serviceProxy->requestSession(leased);
    ASSERT_TRUE(leased.isActive());
    PhotometricParametersContext* screen = open("104");
    EXPECT_FALSE(screen->hasMethod());
    EXPECT_EQ(screen->methodNameValue(), "");
    EXPECT_EQ(screen->waveLength1Value(), "");
    screen->setMethodNameValue("Iron");
    screen->setWaveLengthsValue("3");
    EXPECT_EQ(screen->methodNameValue(), "");
    EXPECT_TRUE(screen->saveParameters());
    serviceProxy->releaseSession(leased);
    EXPECT_EQ(stored<method::MF_Title>("104").m_method_title, "104");
}

TEST_F(PhotometricPages, AStartIsRefusedBeforeAnyJob)
{
    // A failed initialisation: the restart popup, nothing started.
    PhotometricParametersContext* screen = open("101", false);
    g_isInitFailed = true;
    screen->startButtonEvent();
    EXPECT_TRUE(waitForPopup(UVTranslator::current().getInitFailedRequireRestartPopContentStr()));
    EXPECT_FALSE(screen->startPending());
    EXPECT_EQ(screen->runningJobId(), 0u);
    rig->controller().cancelAllInteractions();
    g_isInitFailed = false;

    // No measuring cell answers: the error popup, nothing started, and a
    // new start may follow.
    screen->startButtonEvent();
    EXPECT_TRUE(screen->startPending());
    EXPECT_TRUE(testsupport::waitUntil([&] { return !screen->startPending(); }, 60000));
    EXPECT_NE(rig->waitFor("popupErrorCode"), nullptr);
    EXPECT_EQ(screen->runningJobId(), 0u);
    screenshot("PhotometricParameters-cellerror");
}

// Prompted wavelengths: one keyboard each, titled with its row; the typed
// value rounded to half nanometres; a cancel stores what was entered and
// goes home without a job.
TEST_F(PhotometricPages, TheWavelengthPromptStoresWhatWasEnteredWhenCancelled)
{
    const UVTranslator& tr = UVTranslator::current();
    PhotometricParametersContext* screen = open("101", false);
    screen->setWaveLengthsValue("3");
    screen->setPromptForWavelengthsValue(tr.getBoolYesStr());
    QSignalSpy home(screen, &PhotometricParametersContext::goHome);
    screen->startButtonEvent();
    EXPECT_EQ(screen->promptRemaining(), 3);
    QObject* input = rig->waitFor("keyboardInput");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->property("text").toString(), "546.0");
    typeIntoKeyboard("405.3");
    EXPECT_TRUE(testsupport::waitUntil([&] { return screen->promptRemaining() == 2; }));
    ASSERT_NE(rig->waitFor("keyboardInput"), nullptr);
    rig->tap("keyboardCancel");
    // Leaving the measurement is asked first: Yes.
    EXPECT_TRUE(waitForPopup(tr.getPopupLeaveMeasContentStr()));
    tapLastPopupButton();
    EXPECT_TRUE(testsupport::waitUntil([&] { return home.count() == 1; }));
    EXPECT_EQ(stored<method::MF_WavePath>("101").m_wavelength1.toString(), "405.5");
    EXPECT_FALSE(screen->startPending());
    EXPECT_EQ(screen->runningJobId(), 0u);
}

namespace {

// A scan reaches the open keyboard of a field that takes scanned texts (the
// sample ID), never a number keyboard, and nothing while no keyboard is open.
TEST_F(PhotometricPages, AScannedBarcodeIsTypedIntoTheOpenIdKeyboardOnly)
{
    const UVTranslator& tr = UVTranslator::current();
    PhotometricParametersContext* screen = open("101");
    const auto scan = [&](const char* code) {
        Q_EMIT navigator()->processEvent(
            std::make_shared<context::BarcodeEvent>(context::BarcodeEvent::kOtherPageScan, code));
        testsupport::settle();
    };
    scan("S-0001");

    screen->showStringKeyboardInteraction(tr.getIDStr(), screen->idNameValue());
    QObject* input = rig->waitFor("keyboardInput");
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(input->property("text").toString().isEmpty()) << "the scan before the keyboard went nowhere";
    scan("S-0042");
    EXPECT_TRUE(testsupport::waitUntil([&] { return input->property("text").toString() == "S-0042"; }));
    rig->tap("keyboardConfirm");
    EXPECT_TRUE(keyboardClosed());
    EXPECT_EQ(screen->idNameValue(), "S-0042");

    screen->showStringKeyboardInteraction(tr.getWavelength1Str(), screen->waveLength1Value());
    input = rig->waitFor("keyboardInput");
    ASSERT_NE(input, nullptr);
    scan("777");
    EXPECT_EQ(input->property("text").toString(), "546.0");
    rig->tap("keyboardCancel");
    EXPECT_TRUE(keyboardClosed());
    EXPECT_EQ(screen->waveLength1Value(), "546.0 nm");
}

// The print buttons of both tables are enabled exactly while a printer is
// plugged in, also when it comes and goes while the page shows.
TEST_F(PhotometricPages, ThePrintButtonsFollowThePrinter)
{
    PhotometricParametersContext* screen = open("101");
    showTab(1); // the second table is made when its tab first opens
    showTab(0);
    const QList<QQuickItem*> buttons = page->findChildren<QQuickItem*>(QStringLiteral("printButton"));
    ASSERT_EQ(buttons.size(), 2);
    const auto plug = [&](bool connected) {
        device::component::DeviceStateEvent event;
        event.resourceType = 14;
        event.connected = connected;
        usb->deviceStateChanged(event);
    };
    const auto allEnabled = [&](bool enabled) {
        return testsupport::waitUntil([&] {
            return std::all_of(buttons.begin(), buttons.end(),
                               [&](QQuickItem* b) { return b->isEnabled() == enabled; });
        });
    };
    EXPECT_FALSE(screen->isLinePrinterConnected());
    EXPECT_TRUE(allEnabled(false));
    plug(true);
    EXPECT_TRUE(allEnabled(true));
    EXPECT_TRUE(screen->isLinePrinterConnected());
    plug(false);
    EXPECT_TRUE(allEnabled(false));
    EXPECT_FALSE(screen->isLinePrinterConnected());
}

// The screen names its class; its waiting popup with home ends on the
// screen's close request and takes the user home; without show nothing
// appears.
TEST_F(PhotometricPages, TheWaitingPopupWithHomeClosesIntoGoingHome)
{
    PhotometricParametersContext* screen = open("101");
    EXPECT_EQ(screen->getContextName(), "PhotometricParametersContext");
    QSignalSpy home(screen, &context::ParameterContext::goHome);
    screen->showWaitingPopupWithHome(false);
    testsupport::settle();
    EXPECT_EQ(rig->find("waitingPopup"), nullptr);

    screen->showWaitingPopupWithHome(true);
    EXPECT_TRUE(waitShown("waitingPopup"));
    EXPECT_EQ(home.count(), 0);
    Q_EMIT screen->closePopUp(true);
    EXPECT_TRUE(waitGone("waitingPopup"));
    EXPECT_TRUE(testsupport::waitUntil([&] { return home.count() == 1; }));
}

// The start against the simulated measuring cell and a job service whose
// method jobs (type 0) run until they are terminated.
class PhotometricStart : public photometrictest::PhotometricRig
{
protected:
    void SetUp() override
    {
        PhotometricRig::SetUp();
        run.start(*this, project);
    }
    void TearDown() override
    {
        run.endJobs();
        PhotometricRig::TearDown();
        run.stop();
    }
    context::OnlineScreenBlankContext* onlineScreen() const
    {
        return qobject_cast<context::OnlineScreenBlankContext*>(top());
    }

    testsupport::RunStartParts run;
    jobtest::ServiceRig& jobs = run.jobs;
    std::atomic<int>& created = run.created;
};

} // namespace

// A method whose blank is to be measured: its online blank screen is pushed
// with the job's id, and a second start of the screen makes no job.
TEST_F(PhotometricStart, OneStartOneJobAndItsOnlineScreen)
{
    PhotometricParametersContext* screen = open("101", false);
    screen->setMethodNameValue("Iron");
    screen->startButtonEvent();
    screen->startButtonEvent();
    ASSERT_TRUE(testsupport::waitUntil([&] { return onlineScreen() != nullptr; }, 60000));
    EXPECT_EQ(created.load(), 1);
    EXPECT_NE(screen->runningJobId(), 0u);
    EXPECT_EQ(onlineScreen()->jobId(), screen->runningJobId());
    EXPECT_FALSE(onlineScreen()->isBlankRestart());
    EXPECT_EQ(stored<method::MF_Title>("101").m_method_title, "Iron") << "stored before the start";
    EXPECT_TRUE(stored<method::MF_Blank>("101").m_remeasureBlank);

    screen->startBlankAndSampleMeasurement(false);
    testsupport::settle();
    EXPECT_FALSE(screen->startPending());
    EXPECT_EQ(created.load(), 1);
    EXPECT_TRUE(waitGone("waitingPopup"));
}

// A job the service does not create: the error popup, no online screen,
// and the next start creates one.
TEST_F(PhotometricStart, AStartAnsweredZeroLeavesTheScreenReadyToStartAgain)
{
    jobs.shutdown();
    PhotometricParametersContext* screen = open("101", false);
    screen->startButtonEvent();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !screen->startPending(); }, 60000));
    EXPECT_TRUE(waitShown("popupFrame"));
    screenshot("PhotometricParameters-jobnotcreated");
    EXPECT_EQ(screen->runningJobId(), 0u);
    EXPECT_EQ(top(), screen);
    EXPECT_TRUE(waitGone("waitingPopup"));
    rig->controller().cancelAllInteractions();

    jobs.start();
    screen->startButtonEvent();
    ASSERT_TRUE(testsupport::waitUntil([&] { return onlineScreen() != nullptr; }, 60000));
    EXPECT_EQ(created.load(), 1);
}

// A stored blank still valid for the method: the job starts behind the
// waiting popup and the online screen is not pushed; a job that ends before
// that screen shows itself takes the popup with it, and start works again.
TEST_F(PhotometricStart, AJobEndingBeforeItsScreenShowsClosesTheWaitingPopup)
{
    {
        // The blank of holder position 1, saved now under the method's factor.
        MethodHelper::setCuvettePosUsedForBlankCheck(1);
        resource::MethodEditSession edit("101");
        serviceProxy->requestSession(edit);
        ASSERT_TRUE(edit.isActive());
        std::string factor;
        ASSERT_TRUE(ContextHelper::generateBlankRelatedFactor(edit, factor, true, 0));
        std::shared_ptr<method::MFNode> step;
        MethodHelper::findMFByType(edit.getMethod(), method::MF_Blank::kTypeId, step);
        MFBlankRecord& blank = std::static_pointer_cast<method::MF_Blank>(step)->getRecord();
        method::savedblanks::content(blank, 1) = "546.0,0.1,1;";
        method::savedblanks::savedTime(blank, 1) = core::datetime(true).toString();
        blank.m_blankValidationVec = factor;
        ASSERT_TRUE(edit.commit());
        serviceProxy->releaseSession(edit);
    }
    PhotometricParametersContext* screen = open("101", false);
    screen->startButtonEvent();
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->runningJobId() != 0; }, 60000));
    EXPECT_FALSE(stored<method::MF_Blank>("101").m_remeasureBlank) << "the stored blank is used again";
    EXPECT_TRUE(waitShown("waitingPopup"));
    EXPECT_EQ(top(), screen) << "the online screen waits to show itself";

    jobs.proxy->terminateJobs();
    EXPECT_TRUE(testsupport::waitUntil([&] { return screen->runningJobId() == 0; }, 60000));
    EXPECT_TRUE(waitGone("waitingPopup"));
    EXPECT_EQ(top(), screen);

    screen->startButtonEvent();
    EXPECT_TRUE(testsupport::waitUntil([&] { return created.load() == 2; }, 60000));
}

// The online screens' restarts read the stored method again (edits not
// stored are dropped) and start at once, a new blank only for the blank
// restart; the plain restart asks for the wavelengths first.
TEST_F(PhotometricStart, RestartsReadTheStoredMethodAndStartAgain)
{
    const UVTranslator& tr = UVTranslator::current();
    PhotometricParametersContext* screen = open("101", false);
    screen->setPromptForWavelengthsValue(tr.getBoolYesStr());
    ASSERT_TRUE(screen->saveParameters());
    struct Case
    {
        const char* name;
        std::function<void()> restart;
        bool blankRestart;
    };
    const std::vector<Case> cases{
        {"cuvette restart", [&] { screen->restartButtonEvent(true); }, false},
        {"blank restart", [&] { screen->restartBlankButtonEvent(); }, true},
        {"blank result closed", [&] { screen->resultBlankCloseButtonEvent(); }, false}};
    int made = 0;
    for (const Case& c : cases) {
        screen->setMethodNameValue("Dropped");
        c.restart();
        ++made;
        ASSERT_TRUE(testsupport::waitUntil(
            [&] {
                return created.load() == made && onlineScreen() != nullptr &&
                       onlineScreen()->jobId() == screen->runningJobId();
            },
            60000))
            << c.name;
        EXPECT_EQ(onlineScreen()->isBlankRestart(), c.blankRestart) << c.name;
        EXPECT_EQ(stored<method::MF_Title>("101").m_method_title, "101") << c.name;
        EXPECT_EQ(rig->find("keyboardInput"), nullptr) << c.name << ": no wavelength prompt";
        jobs.proxy->terminateJobs();
        ASSERT_TRUE(jobtest::eventually([&] { return jobtest::await(jobs.proxy->getJobs(0)).jobIds.empty(); },
                                        60000));
    }
    screen->restartButtonEvent(false);
    EXPECT_NE(rig->waitFor("keyboardInput"), nullptr) << "the wavelength prompt first";
    EXPECT_EQ(screen->promptRemaining(), 1);
    EXPECT_EQ(created.load(), made);
    rig->controller().cancelAllInteractions();
}

// A stored blank serves while it is younger than seven days and was made
// under the method's blank factor; the performance check ignores the factor.
TEST_F(PhotometricStart, AStoredBlankServesForSevenDays)
{
    PhotometricParametersContext* screen = open("101");
    MethodHelper::setCuvettePosUsedForBlankCheck(1);
    struct Case
    {
        std::int64_t age;
        const char* factor;
        bool reused;
        bool reusedForPerformance;
    };
    for (const Case& c :
         {Case{604799, "F", true, true}, Case{604801, "F", false, false}, Case{60, "other", false, true}}) {
        method::MFStepHandle<method::MF_Blank> blank(std::make_shared<method::MF_Blank>());
        method::MFStepHandle<method::MF_OpticalPath> path(std::make_shared<method::MF_OpticalPath>());
        MFBlankRecord& record = blank.getCopy()->getRecord();
        core::datetime saved;
        saved.subtractSeconds(c.age);
        method::savedblanks::content(record, 1) = "546.0,0.1,1;";
        method::savedblanks::savedTime(record, 1) = saved.toString();
        record.m_blankValidationVec = "F";
        EXPECT_EQ(screen->checkBlankVaild(&project, blank, path, c.factor), c.reused) << c.age << c.factor;
        EXPECT_EQ(record.m_remeasureBlank, !c.reused) << c.age << c.factor;
        EXPECT_EQ(screen->checkPerformanceBlankVaild(&project, blank, path), c.reusedForPerformance)
            << c.age << c.factor;
    }
}
