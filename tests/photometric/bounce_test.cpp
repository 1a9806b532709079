// Quick second taps on the real screens, with the real job and result
// services and tools/measurecell-sim: a bounce of the finger sent through
// the window right after a tap, before the touch guard's time has passed.
// A tap that lands on what the first one opened, or on a control that has
// just taken another's place, goes nowhere; taps on a page that stays all
// count.

#include "photometric/walk_rig.h"

#include "context/photometric/OnlineScreenPhotometricContext.h"
#include "context/photometric/PhotometricResultContext.h"
#include "context/scanquantcolour/ColorParametersContext.h"
#include "hmi/TouchGuard.h"
#include "translator/UVTranslator.h"

namespace {

class PhotometricBouncedTaps : public photometrictest::WalkRig
{
protected:
    QQuickItem* shownItem(QObject* root, const char* name)
    {
        QQuickItem* item = nullptr;
        testsupport::waitUntil([&] {
            item = testsupport::findObject<QQuickItem>(root, QString::fromLatin1(name));
            return testsupport::takesTap(window(), item);
        });
        return item;
    }
    // Taps the item as a person does (once the guard takes it), then at once
    // lets the window lay out and draw what the tap brought. Answers the
    // tap's time: a bounce comes a few ms after it, however long a loaded
    // machine takes to show what the tap brought.
    ulong tapAndShow(QQuickItem* item)
    {
        window()->grabWindow();
        const QPointF centre = testsupport::centreOf(item);
        EXPECT_TRUE(testsupport::waitForTouchGuard(window(), centre));
        const ulong stamp = testsupport::inputStamp();
        testsupport::tapAt(window(), centre, stamp);
        testsupport::renderStill(window());
        return stamp;
    }
    QString typed() { return rig->find("keyboardInput")->property("text").toString(); }
};

} // namespace

// Home: Photometric, then a bounce where Scan is, which the photometric
// list's first row has just covered: method 101 does not start.
TEST_F(PhotometricBouncedTaps, ABounceOnTheListJustOpenedStartsNothing)
{
    QObject* home = rig->waitFor("homeContent");
    ASSERT_NE(home, nullptr);
    QQuickItem* photometric = shownItem(home, "appPhotometricBtn");
    QQuickItem* scan = shownItem(home, "appScanBtn");
    ASSERT_TRUE(photometric != nullptr && scan != nullptr);
    const QPointF scanPoint = testsupport::centreOf(scan);
    const ulong tapped = tapAndShow(photometric);
    auto* list = qobject_cast<context::MethodListContext*>(top());
    ASSERT_NE(list, nullptr) << "the photometric list opened";
    QQuickItem* firstRow =
        testsupport::findObject<QQuickItem>(window()->contentItem(), QStringLiteral("row0"));
    ASSERT_NE(firstRow, nullptr);
    ASSERT_TRUE(firstRow->contains(firstRow->mapFromScene(scanPoint))) << "the first row lies where Scan was";
    testsupport::tapAt(window(), scanPoint, tapped + 80);
    testsupport::settle();
    EXPECT_EQ(top(), list) << "the bounce started method 101";
    screenshot("bounce-1-List_method");
}

// The colour list: method 402's start, then a bounce on the sample-weight
// keyboard it opened, which types nothing; on the keyboard, which stays,
// two quick taps type two digits.
TEST_F(PhotometricBouncedTaps, ABounceOnTheKeyboardJustOpenedTypesNothing)
{
    QObject* home = rig->waitFor("homeContent");
    ASSERT_NE(home, nullptr);
    tapOn(home, "appColorBtn");
    QObject* listPage = rig->waitFor("methodListPage");
    ASSERT_NE(listPage, nullptr);
    QQuickItem* row402 = shownItem(listPage, "row1");
    ASSERT_NE(row402, nullptr);
    const QPointF startPoint = testsupport::centreOf(row402);
    const ulong tapped = tapAndShow(row402);
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig->find("keyboardInput") != nullptr; }))
        << "402 asks for its sample weight";
    window()->grabWindow(); // laid out as shown
    testsupport::tapAt(window(), startPoint, tapped + 80);
    testsupport::settle();
    EXPECT_EQ(typed().toStdString(), "0.001") << "the bounce typed on the keyboard";
    screenshot("bounce-2-Keyboard");

    QQuickItem* one = shownItem(window()->contentItem(), "key_1");
    ASSERT_NE(one, nullptr);
    tapAndShow(one);
    testsupport::tapAt(window(), testsupport::centreOf(one));
    testsupport::settle();
    EXPECT_EQ(typed().toStdString(), "11");
}

// Photometric 101 at its sample prompt: the start, then a tap where Home
// was, on the stop button that has just taken its place. The run goes on
// and its value is stored and shown.
TEST_F(PhotometricBouncedTaps, HomeTappedJustAfterTheStartDoesNotStopTheRun)
{
    QObject* home = rig->waitFor("homeContent");
    ASSERT_NE(home, nullptr);
    const std::size_t storedBefore = storedNames().size();
    tapOn(home, "appPhotometricBtn");
    ListsPages::page = rig->waitFor("methodListPage");
    ASSERT_NE(ListsPages::page, nullptr);
    tapRow(0);
    auto* blank = waitForTop<context::OnlineScreenBlankContext>();
    ASSERT_NE(blank, nullptr);
    startFromPrompt(*blank, false, nullptr);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return blank->isShowPromptStartButton() && blank->isShowSamplePrompt(); }, 60000));
    QObject* blankPage = rig->waitFor("onlineBlankScreen");
    ASSERT_NE(blankPage, nullptr);
    QQuickItem* homeButton = shownItem(blankPage, "homebutton");
    ASSERT_NE(homeButton, nullptr);
    const QPointF homePoint = testsupport::centreOf(homeButton);
    // The cell holds the sample's values until the test lets them go.
    ASSERT_TRUE(cell.control("hold=1"));
    QQuickItem* start = shownItem(blankPage, "promptStartbutton");
    ASSERT_NE(start, nullptr);
    const ulong started = tapAndShow(start);

    auto* online = waitForTop<context::OnlineScreenPhotometricContext>();
    ASSERT_NE(online, nullptr);
    QObject* onlinePage = rig->waitFor("onlineScreen");
    ASSERT_NE(onlinePage, nullptr);
    QQuickItem* stop = shownItem(onlinePage, "stopbutton");
    ASSERT_NE(stop, nullptr);
    ASSERT_TRUE(stop->contains(stop->mapFromScene(homePoint))) << "the stop button lies where Home was";
    testsupport::tapAt(window(), homePoint, started + 200);
    // A stop button that took the press clicks once its pause is over.
    QQuickItem* touch = testsupport::findObject<QQuickItem>(stop, QStringLiteral("touchArea"));
    ASSERT_NE(touch, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return touch->property("enabled").toBool(); }));
    testsupport::settle();
    EXPECT_FALSE(online->userStopPressed()) << "the tap aimed at Home stopped the run";
    EXPECT_FALSE(online->goHomePressed());

    ASSERT_TRUE(cell.control("hold=0"));
    auto* result = waitForTop<context::PhotometricResultContext>();
    ASSERT_NE(result, nullptr);
    const QString stopText = translator::UVTranslator::current().getEMeasurementStatus_StopStr();
    for (const auto& row : result->rows())
        for (const QString& value : row)
            EXPECT_NE(value.toStdString(), stopText.toStdString());
    const auto rows = result->rows();
    ASSERT_FALSE(rows.empty());
    bool measured = false;
    for (const QString& value : rows.back()) {
        bool number = false;
        value.toDouble(&number);
        measured = measured || number;
    }
    EXPECT_TRUE(measured) << "the sample's value shows";
    // The job ends by itself once the result shows.
    EXPECT_TRUE(jobtest::eventually(
        [&] { return jobtest::await(services->jobs.proxy->getJobs(0)).jobIds.empty(); }, 60000));
    EXPECT_EQ(storedNames().size(), storedBefore + 1) << "the sample's result is stored";
}
