// The prompt tab of the online pages and the prompts of the measuring-screen
// base: wavelengths, sample identifier and a test kit's barcode.

#include "measurement/measurement_rig.h"

#include "context/shared/BarcodeEvent.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_Sample.h"
#include "methods/steps/MF_WavePath.h"
#include "translator/UVTranslator.h"

#include <QDir>
#include <QPointer>
#include <QSignalSpy>

namespace measurementtest {
namespace {

// The prompt tab on a frame of the online pages' size, for the screen.
const QByteArray kPromptFrame = R"(
import QtQuick 2.12
import "qrc:/Controls"
import "qrc:/Style"
Rectangle {
    width: 480
    height: 272
    color: Colors.backgroundColor
    property alias context: prompt.context
    property alias tipText: prompt.tipText
    MeasurementPrompt {
        id: prompt
        x: 5
        y: 38
        width: 385
        height: 190
    }
}
)";

method::Method wavelengthMethod(int count, bool remeasure)
{
    auto wave = std::make_shared<method::MF_WavePath>();
    MFWavePathRecord& record = wave->getRecord();
    record.m_wavelengthNum = static_cast<short>(count);
    record.m_wavelength1 = decfloat("400.0");
    record.m_wavelength2 = decfloat("500.0");
    record.m_wavelength3 = decfloat("600.0");
    auto blank = std::make_shared<method::MF_Blank>();
    blank->getRecord().m_remeasureBlank = remeasure;
    auto sample = std::make_shared<method::MF_Sample>();
    sample->getRecord().m_sampleID = "S-1";
    return methodWith("101", "Nitrate", 1, {wave, blank, sample});
}

template <typename Step>
std::shared_ptr<Step> storedStep(resource::component::ResourceServiceProxy& resources)
{
    resource::MethodReadSession read("101");
    resources.requestSession(read);
    std::shared_ptr<method::MFNode> step;
    std::shared_ptr<Step> copy;
    if (read.isActive() && MethodHelper::findMFByType(read.getMethod(), Step::kTypeId, step) >= 0)
        copy = std::dynamic_pointer_cast<Step>(step->clone());
    resources.releaseSession(read);
    return copy;
}

// Answers the open keyboard, first writing the text when given.
void answerKeyboard(hmitest::HmiRig& rig, const char* button, const QString* text = nullptr)
{
    QObject* input = rig.waitFor("keyboardInput");
    ASSERT_NE(input, nullptr);
    if (text != nullptr)
        input->setProperty("text", *text);
    QPointer<QObject> answered(input);
    rig.tap(button);
    // The keyboard goes (the next one may come at once).
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return answered.isNull() || !answered->property("visible").toBool(); }));
}

QString keyboardTitleOf(hmitest::HmiRig& rig)
{
    QObject* title = rig.waitFor("keyboardTitle");
    return title != nullptr ? title->property("text").toString() : QString();
}

TEST_F(MeasurementPages, MeasurementPromptPicturesFollowLidAndTip)
{
    addMethod(methodWith("101", "Nitrate", 1));
    BaseScreen* screen = pushScreen("101");
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    hmitest::ShownItem frame(*rig, kPromptFrame);
    ASSERT_NE(frame.item(), nullptr);
    frame.item()->setProperty("context", QVariant::fromValue<QObject*>(screen));
    const auto shown = [&](const char* name) {
        QObject* picture = rig->find(name);
        return picture != nullptr && picture->property("visible").toBool();
    };

    frame.item()->setProperty("tipText", tr.getInsertSampleStr().arg(QString()));
    testsupport::settle();
    EXPECT_TRUE(shown("promptOpenLidPicture"));
    EXPECT_FALSE(shown("promptPlaceCuvettePicture"));
    screenshot("MeasurementPrompt-lidclosed");

    frame.item()->setProperty("tipText", tr.getInsertSampleStr().arg(tr.getStartWhenLidCloseStr()));
    testsupport::settle();
    EXPECT_TRUE(shown("promptPlaceCuvettePicture"));
    EXPECT_FALSE(shown("promptOpenLidPicture"));
    screenshot("MeasurementPrompt-lidopen");

    frame.item()->setProperty("tipText", tr.getScan2DBarcodePromptTextStr());
    testsupport::settle();
    EXPECT_TRUE(shown("promptBarcodePicture"));
    EXPECT_FALSE(shown("promptPlaceCuvettePicture"));
    screenshot("MeasurementPrompt-barcode");

    // With the lid open any tip asks to place the cuvette and close the lid.
    screen->onlySetLidCloseStatus(false);
    screen->lidCloseStatusChanged(false);
    frame.item()->setProperty("tipText", tr.getInsertStandardStr().arg(QString()));
    testsupport::settle();
    EXPECT_TRUE(shown("promptPlaceCuvettePicture"));
}

TEST_F(MeasurementPages, MeasurementPromptAsksWavelengthsInOrder)
{
    addMethod(wavelengthMethod(3, false));
    const std::uint64_t job = listeningJob();
    BaseScreen* screen = pushScreen("101", job);
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    screen->setPromptWavelength();
    EXPECT_TRUE(keyboardTitleOf(*rig).startsWith(tr.getWavelength1Str()));
    EXPECT_EQ(rig->find("keyboardInput")->property("text").toString(), "400.0");
    screenshot("WavelengthKeyboard");
    const QString same = "400.0";
    answerKeyboard(*rig, "keyboardConfirm", &same);
    EXPECT_TRUE(keyboardTitleOf(*rig).startsWith(tr.getWavelength2Str()));
    const QString changed = "546.3"; // rounded to the wavelength step
    answerKeyboard(*rig, "keyboardConfirm", &changed);
    EXPECT_TRUE(keyboardTitleOf(*rig).startsWith(tr.getWavelength3Str()));
    answerKeyboard(*rig, "keyboardConfirm");
    EXPECT_TRUE(tookExactly(job, {8120}));
    EXPECT_EQ(screen->wavelengthsLeft(), 0);
    EXPECT_TRUE(screen->blankRequired());
    // A new wavelength needs a new blank: no waiting popup.
    testsupport::settle();
    QObject* waiting = rig->find("waitingPopup");
    EXPECT_TRUE(waiting == nullptr || !waiting->property("opened").toBool());

    screen->releaseMethodSession();
    const auto wave = storedStep<method::MF_WavePath>(*serviceProxy);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->getRecord().m_wavelength1.toString(), "400.0");
    EXPECT_EQ(wave->getRecord().m_wavelength2.toString(), "546.5");
    EXPECT_EQ(wave->getRecord().m_wavelength3.toString(), "600.0");
    const auto blank = storedStep<method::MF_Blank>(*serviceProxy);
    ASSERT_TRUE(blank);
    EXPECT_TRUE(blank->getRecord().m_remeasureBlank);
}

TEST_F(MeasurementPages, MeasurementPromptUnchangedWavelengthsWaitForTheRun)
{
    addMethod(wavelengthMethod(2, false));
    const std::uint64_t job = listeningJob();
    BaseScreen* screen = pushScreen("101", job);
    QSignalSpy spy(screen, &context::UVContextBase::closeWavelengthInputWaiting);
    screen->setPromptWavelength();
    answerKeyboard(*rig, "keyboardConfirm");
    answerKeyboard(*rig, "keyboardConfirm");
    EXPECT_TRUE(tookExactly(job, {8120}));
    EXPECT_FALSE(screen->blankRequired());
    ASSERT_NE(rig->waitFor("waitingPopup"), nullptr);
    screenshot("WavelengthWaiting");
    // The screen takes it down when the run goes on.
    Q_EMIT screen->closeWavelengthInputWaiting(true);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        QObject* waiting = rig->find("waitingPopup");
        return waiting == nullptr || !waiting->property("opened").toBool();
    }));
}

TEST_F(MeasurementPages, MeasurementPromptCancelledWavelengthStops)
{
    addMethod(wavelengthMethod(3, false));
    const std::uint64_t job = listeningJob();
    BaseScreen* screen = pushScreen("101", job);
    screen->setPromptWavelength();
    answerKeyboard(*rig, "keyboardConfirm");
    answerKeyboard(*rig, "keyboardCancel");
    EXPECT_TRUE(tookExactly(job, {8080}));
    EXPECT_TRUE(screen->userStopped());
    // No third keyboard.
    QTest::qWait(300);
    testsupport::settle();
    EXPECT_EQ(rig->find("keyboardInput"), nullptr);
}

TEST_F(MeasurementPages, MeasurementPromptTakesSampleIdTypedOrScanned)
{
    addMethod(wavelengthMethod(1, false));
    const std::uint64_t job = listeningJob();
    BaseScreen* screen = pushScreen("101", job);
    screen->setPromptSampleID();
    EXPECT_TRUE(keyboardTitleOf(*rig).startsWith(translator::UVTranslator::current().getSampleIDStr()));
    QObject* input = rig->waitFor("keyboardInput");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->property("text").toString(), "S-1");
    EXPECT_TRUE(screen->sampleIdKeyboardOpen());
    // A hand-reader scan fills the field, without the reader's control marks.
    Q_EMIT navigator()->processEvent(std::make_shared<context::BarcodeEvent>(1, "AB!C(7)"));
    EXPECT_TRUE(testsupport::waitUntil([&] { return input->property("text").toString() == "ABC7"; }));
    screenshot("SampleIdKeyboard");
    rig->tap("keyboardConfirm");
    EXPECT_TRUE(tookExactly(job, {8121}));
    EXPECT_FALSE(screen->sampleIdKeyboardOpen());
    screen->releaseMethodSession();
    const auto sample = storedStep<method::MF_Sample>(*serviceProxy);
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->getRecord().m_sampleID, "ABC7");

    // Scans after the keyboard went change nothing.
    Q_EMIT navigator()->processEvent(std::make_shared<context::BarcodeEvent>(1, "XYZ"));
    testsupport::settle();
    EXPECT_EQ(taken(job), std::vector<std::uint16_t>{8121});
}

TEST_F(MeasurementPages, MeasurementPromptBarcodeOfRunningOrUnknownTestChangesNothing)
{
    addMethod(methodWith("501", "", 5, {codedTestStep("$pH", 123456, 0x1234, "LOT00001")}));
    const std::uint64_t job = listeningJob();
    BaseScreen* screen = pushScreen("501", job);
    QSignalSpy waitingClosed(screen, &context::UVContextBase::closeBarcodeWaitingPopUp);
    QSignalSpy restart(screen, &context::UVContextBase::signal_newBarcodeStart);
    // Too short, without an expiry month (unreadable), then the test that
    // runs (number 0x1234, same lot).
    screen->setScanBarcodeInfo(QByteArray("\x01\x34", 2));
    screen->setScanBarcodeInfo(QByteArray("\x01\x99\x00LOT00002\x00\x28", 13));
    screen->setScanBarcodeInfo(QByteArray("\x01\x34\x12LOT00001\x0c\x28", 13));
    testsupport::settle();
    EXPECT_EQ(waitingClosed.count(), 0);
    // A test without a definition: the waiting popup comes and goes.
    screen->setScanBarcodeInfo(QByteArray("\x01\x99\x00LOT00002\x0c\x28", 13));
    EXPECT_TRUE(testsupport::waitUntil([&] { return waitingClosed.count() == 1; }));
    EXPECT_EQ(restart.count(), 0);
    EXPECT_FALSE(screen->barcodeRestartPending());
    EXPECT_TRUE(taken(job).empty());
    EXPECT_EQ(top(), screen);
}

TEST_F(MeasurementPages, MeasurementPromptKeyboardClosedOtherwiseStops)
{
    addMethod(wavelengthMethod(1, false));
    const std::uint64_t job = listeningJob();
    BaseScreen* screen = pushScreen("101", job);
    screen->setPromptSampleID();
    ASSERT_NE(rig->waitFor("keyboardInput"), nullptr);
    // Taken down by the screen (a new barcode): the method does not wait on.
    Q_EMIT screen->closeKeybordInput();
    EXPECT_TRUE(tookExactly(job, {8080}));
    EXPECT_FALSE(screen->sampleIdKeyboardOpen());
}

// A test-kit definition file with one kit of that entity number.
void writeKitDefinition(const std::string& dataRoot, const std::string& entity)
{
    const auto b64 = [](const std::string& text) {
        return QByteArray::fromStdString(text).toBase64().toStdString();
    };
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TestKits>\n<Test><Group><Entity><Name>" + b64("kit") +
        "</Name><EntityNo>" + b64(entity) + "</EntityNo><Version>" + b64("1") + "</Version><Devices>" +
        b64("C") + "</Devices><ArticleNo>" + b64("914660") +
        "</ArticleNo></Entity><PathLength><Range><Length>" + b64("10") + "</Length><RangeLow>" + b64("0.1") +
        "</RangeLow><RangeHigh>" + b64("4.0") + "</RangeHigh></Range><Reference>" + b64("10") +
        "</Reference></PathLength><Method/><Wavelengths/><Calibration/><ResultRendering><Result><Id>1</"
        "Id><Name/>"
        "<Expression/><Format/><Citation>Fe</Citation><Units><Unit><Text>" +
        b64("mg/l") + "</Text></Unit></Units></Result></ResultRendering></Group></Test>\n</TestKits>\n";
    const std::string folder = dataRoot + "uvspec/watertest/";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    ASSERT_TRUE(testsupport::writeFile(folder + "TK1.xml", xml));
}

TEST_F(MeasurementPages, MeasurementPromptNewBarcodeStopsTheJobOrLeaves)
{
    writeKitDefinition(roots.dataRoot(), "4660");
    addMethod(methodWith("501", "", 5, {codedTestStep("$pH", 123456, 77, "LOT00001")}));
    const QByteArray barcode("\x01\x34\x12LOT00009\x0c\x28", 13); // test 0x1234 = 4660, 2040-12

    // While a job runs: it is stopped, the new test waits for its end.
    const std::uint64_t job = listeningJob();
    BaseScreen* running = pushScreen("501", job);
    running->setScanBarcodeInfo(barcode);
    EXPECT_TRUE(tookExactly(job, {8080}));
    EXPECT_TRUE(running->barcodeRestartPending());
    EXPECT_TRUE(running->testFileName().endsWith("TK1.xml"));
    EXPECT_EQ(running->barcodeInfo(), barcode);
    EXPECT_EQ(top(), running);

    // Without a job the screen leaves for the new test at once.
    BaseScreen* idle = pushScreen("501");
    QSignalSpy start(idle, &context::UVContextBase::signal_newBarcodeStart);
    idle->setScanBarcodeInfo(barcode);
    ASSERT_TRUE(testsupport::waitUntil([&] { return start.count() == 1; }));
    EXPECT_EQ(start.at(0).at(0).toByteArray(), barcode);
    EXPECT_TRUE(start.at(0).at(1).toString().endsWith("TK1.xml"));
    EXPECT_EQ(top(), running);
}

} // namespace
} // namespace measurementtest
