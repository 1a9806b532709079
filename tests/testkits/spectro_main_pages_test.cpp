// The coded test-kit main screen in the running user interface over a store
// with "501", the installed synthetic kits and the simulated cell: a read
// code fills the method and opens the measurement screen with its first
// action; repeats, unknown and unreadable codes, expired kits, wrong
// cuvettes, keyed article numbers, the ranges of a test over several path
// lengths, and screens left for home.

#include "testkits_rig.h"

#include "device/component/peripherals/ReaderSwitches.h"
#include "context/testkits/TestKitResults.h"
#include "methods/steps/TextList.h"
#include "support/logcapture.h"
#include "translator/UVTranslator.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <memory>

using testkitstest::TestKitsRig;
using Measure = context::SpectroMeasureContext;

class TestKitsPages : public TestKitsRig
{
protected:
    // The catalogue of the running interface.
    static const translator::UVTranslator& tr() { return translator::UVTranslator::current(); }
};

TEST_F(TestKitsPages, ACodeFillsTheMethodAndStartsWithAZero)
{
    ASSERT_NO_FATAL_FAILURE(cellWith(1));
    context::SpectroMainContext* main = openMain();
    ASSERT_NE(main, nullptr);
    // The prompt asks for the code or the keyed catalog number.
    ASSERT_TRUE(waitShown("promptTipText"));
    EXPECT_EQ(
        find("promptTipText")->property("text").toString(),
        QStringLiteral("Scan the 2D barcode or tap the icon on the right to enter the first 6 catalog number "
                       "digits."));
    screenshot("SpectroMainScreen");

    Q_EMIT g_homeContext->internalBarcodeDataReceivedForSpectroMain(code(10001, "LOT00001", 2, 24 + 20));
    context::SpectroMeasureContext* measure = measurement();
    ASSERT_NE(measure, nullptr);
    EXPECT_EQ(main->testNumber(), 10001u);
    EXPECT_EQ(main->lotText(), QStringLiteral("LOT00001"));
    // No zero blank stored for the position: the zero comes first.
    EXPECT_EQ(measure->lastOperation(), Measure::kZero);
    EXPECT_TRUE(measure->zeroWithLamdaHidden());
    EXPECT_EQ(measure->unitValue(), QStringLiteral("mg/l"));
    EXPECT_EQ(measure->printOutValue(), tr().getEPrintoutType_ShortStr());
    EXPECT_EQ(measure->spectroTab(), 2);

    // Home gives the method back: the store holds the kit.
    ASSERT_NO_FATAL_FAILURE(leave(measure));
    const MFTervalinRecord kit = testsupport::storedStep<method::MF_Tervalin>(*serviceProxy, "501");
    EXPECT_EQ(kit.m_entityNo, 10001);
    EXPECT_EQ(kit.m_entityName, "Synthetic Iron");
    EXPECT_EQ(kit.m_LotNo, "LOT00001");
    EXPECT_FALSE(kit.m_isExpired);
    EXPECT_EQ(kit.m_expiredDate, "2044/2/29");
    EXPECT_EQ(kit.m_pathLengths, "10,");
    EXPECT_EQ(testsupport::storedStep<method::MF_OpticalPath>(*serviceProxy, "501").m_cuvettePosition, eCuvettePosition_10mm);
    EXPECT_EQ(testsupport::storedStep<method::MF_WavePath>(*serviceProxy, "501").m_wavelength1.toDouble(), 565.0);
    EXPECT_TRUE(testsupport::storedStep<method::MF_Blank>(*serviceProxy, "501").m_remeasureBlank);
}

TEST_F(TestKitsPages, RepeatedAndUnknownCodes)
{
    ASSERT_NO_FATAL_FAILURE(cellWith(1));
    context::SpectroMainContext* main = openMain();
    ASSERT_NE(main, nullptr);

    // Unknown: said so, not remembered; the same code is looked up again.
    const QString unknown = tr().getSpectroNomatchingInputnumberContentStr();
    for (int i = 0; i < 2; ++i) {
        Q_EMIT g_homeContext->internalBarcodeDataReceivedForSpectroMain(code(4242));
        ASSERT_TRUE(waitForPopup(unknown)) << i;
        EXPECT_EQ(main->testNumber(), 0u);
        tapPopupButton();
    }
    // Too short to be a kit's code: ignored.
    main->internalBarcodeReaderDataReceivedEvent(code(10001).left(12));
    EXPECT_EQ(main->testNumber(), 0u);

    Q_EMIT g_homeContext->internalBarcodeDataReceivedForSpectroMain(code(10001));
    context::SpectroMeasureContext* first = measurement();
    ASSERT_NE(first, nullptr);
    endRun(first);
    while (top() != main && top() != nullptr)
        ASSERT_TRUE(navigator()->popContext(nullptr));
    testsupport::settle();
    ASSERT_EQ(top(), main);

    // The same kit again is ignored; another lot of it is measured.
    main->internalBarcodeReaderDataReceivedEvent(code(10001));
    EXPECT_FALSE(main->busy());
    testsupport::settle();
    EXPECT_EQ(top(), main);
    main->internalBarcodeReaderDataReceivedEvent(code(10001, "LOT00002"));
    EXPECT_NE(measurement(), nullptr);
    EXPECT_EQ(main->lotText(), QStringLiteral("LOT00002"));
}

TEST_F(TestKitsPages, AnExpiredKitAsks)
{
    ASSERT_NO_FATAL_FAILURE(cellWith(1));
    context::SpectroMainContext* main = openMain();
    ASSERT_NE(main, nullptr);

    main->internalBarcodeReaderDataReceivedEvent(code(10001, "LOT00001", 1, 20));
    ASSERT_TRUE(waitForPopup(tr().getReagentExpiredContentStr()));
    screenshot("SpectroMainScreen-expired");
    tapPopupButton(tr().getBoolNoStr());
    EXPECT_EQ(main->testNumber(), 0u);
    EXPECT_TRUE(main->lotText().isEmpty());
    EXPECT_EQ(top(), main);

    main->internalBarcodeReaderDataReceivedEvent(code(10001, "LOT00001", 1, 20));
    ASSERT_TRUE(waitForPopup(tr().getReagentExpiredContentStr()));
    EXPECT_TRUE(main->tervalinStep().getCopy()->getRecord().m_isExpired);
    EXPECT_EQ(main->tervalinStep().getCopy()->getRecord().m_expiredDate, "2020/1/31");
    tapPopupButton(tr().getBoolYesStr());
    EXPECT_NE(measurement(), nullptr);
}

TEST_F(TestKitsPages, AWrongCuvetteListsTheSizesAndEveryTurnOfTheCarouselIsCheckedUntilOneFits)
{
    ASSERT_NO_FATAL_FAILURE(cellWith(1));
    context::SpectroMainContext* main = openMain();
    ASSERT_NE(main, nullptr);

    // The nitrate test is measured in 50, 20 or 10 mm; the holder has 16 mm.
    ASSERT_TRUE(cell.control("position=2"));
    main->internalBarcodeReaderDataReceivedEvent(code(10002));
    ASSERT_TRUE(waitForPopup(
        tr().getPopupwrongcuvettesizecontentStr().arg(QStringLiteral("50.0 mm, 20.0 mm, 10.0 mm"))));
    screenshot("SpectroMainScreen-wrongcuvette");
    EXPECT_TRUE(main->waitsForCuvette());
    ASSERT_TRUE(testsupport::waitUntil([&] { return main->watchedPosition() == 2; }));

    // Each cuvette that does not fit leaves the popup up and the holder
    // watched; the turn to 20 mm starts the test without a touch.
    for (const int position : {3, 5, 7, 4}) {
        ASSERT_TRUE(cell.control("position=" + std::to_string(position)));
        if (position == 4)
            break;
        ASSERT_TRUE(testsupport::waitUntil([&] { return main->watchedPosition() == position; })) << position;
        EXPECT_TRUE(main->waitsForCuvette()) << position;
        EXPECT_EQ(top(), main) << position;
    }
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return qobject_cast<context::SpectroMeasureContext*>(top()) != nullptr; }));
    EXPECT_FALSE(main->waitsForCuvette());
    EXPECT_EQ(main->opticalPathStep().getCopy()->getRecord().m_cuvettePosition, eCuvettePosition_20mm);
    EXPECT_TRUE(waitGone("okCancelMessage"));
}

TEST_F(TestKitsPages, CancellingTheWrongCuvetteForgetsTheKit)
{
    ASSERT_NO_FATAL_FAILURE(cellWith(2));
    context::SpectroMainContext* main = openMain();
    ASSERT_NE(main, nullptr);
    main->internalBarcodeReaderDataReceivedEvent(code(10002));
    ASSERT_TRUE(waitForPopup(
        tr().getPopupwrongcuvettesizecontentStr().arg(QStringLiteral("50.0 mm, 20.0 mm, 10.0 mm"))));
    tapPopupButton();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !main->waitsForCuvette(); }));
    EXPECT_EQ(main->testNumber(), 0u);
    // A fitting cuvette no longer starts anything.
    ASSERT_TRUE(cell.control("position=8"));
    EXPECT_FALSE(testsupport::waitUntil([&] { return top() != main; }, 3000));
}

TEST_F(TestKitsPages, KeyedArticleNumbers)
{
    ASSERT_NO_FATAL_FAILURE(cellWith(1));
    context::SpectroMainContext* main = openMain();
    ASSERT_NE(main, nullptr);

    // No kit has the number: said so, and the keyboard opens again.
    main->keyboardInputButtonEvent();
    typeIntoKeyboard(QStringLiteral("123456"));
    ASSERT_TRUE(waitForPopup(tr().getSpectroNomatchingInputnumberContentStr()));
    tapPopupButton();
    ASSERT_NE(rig->waitFor("keyboardInput"), nullptr);

    // Two ammonium kits share the article: both ranges are offered.
    typeIntoKeyboard(QStringLiteral("910005"));
    ASSERT_TRUE(waitShown("range2Button"));
    screenshot("SpectroMainScreen-ranges");
    const QStringList keys = main->rangeMatches().keys();
    ASSERT_EQ(keys.size(), 2);
    // Shown with the citations as everywhere ("NH₄-N").
    EXPECT_EQ(find("range1Button")->property("text").toString(), context::testkit::convertCitation(keys[0]));
    EXPECT_EQ(find("range2Button")->property("text").toString(), context::testkit::convertCitation(keys[1]));
    EXPECT_TRUE(find("range1Button")->property("text").toString().contains(QString::fromUtf8("NH₄-N")));
    rig->tap("range2Button");
    context::SpectroMeasureContext* measure = measurement();
    ASSERT_NE(measure, nullptr);
    EXPECT_EQ(main->testNumber(), main->rangeMatches().value(keys[1]).toUInt());
    EXPECT_EQ(main->keyedArticleNumber(), 910005u);
    EXPECT_FALSE(main->tervalinStep().getCopy()->getRecord().m_isExpired);
}

// After "Cancel measurement" the screen takes the next kit: a code read or
// an article number keyed starts it.
TEST_F(TestKitsPages, AfterACancelledWrongCuvetteTheNextKitStarts)
{
    const auto read = [&](context::SpectroMainContext* main) { main->internalBarcodeReaderDataReceivedEvent(code(10005)); };
    const auto keyed = [&](context::SpectroMainContext* main) {
        main->keyboardInputButtonEvent();
        typeIntoKeyboard(QStringLiteral("910001"));
    };
    const struct
    {
        const char* how;
        std::function<void(context::SpectroMainContext*)> start;
        int fitting; // the carousel position the next kit fits
    } cases[] = {{"read", read, 4}, {"keyed", keyed, 1}};
    ASSERT_NO_FATAL_FAILURE(cellWith(1));
    for (const auto& c : cases) {
        ASSERT_TRUE(cell.control("position=1"));
        context::SpectroMainContext* main = openMain();
        ASSERT_NE(main, nullptr);
        // The low ammonium test wants 20 mm; the holder has 10 mm.
        main->internalBarcodeReaderDataReceivedEvent(code(10005));
        ASSERT_TRUE(waitForPopup(tr().getPopupwrongcuvettesizecontentStr().arg(QStringLiteral("20.0 mm"))))
            << c.how;
        tapPopupButton();
        ASSERT_TRUE(testsupport::waitUntil([&] { return !main->waitsForCuvette(); })) << c.how;

        ASSERT_TRUE(cell.control("position=" + std::to_string(c.fitting)));
        c.start(main);
        context::SpectroMeasureContext* measure = measurement();
        ASSERT_NE(measure, nullptr) << c.how << ": the screen ignored the start";
        EXPECT_EQ(main->opticalPathStep().getCopy()->getRecord().m_cuvettePosition, c.fitting) << c.how;
        ASSERT_NO_FATAL_FAILURE(leave(measure));
    }
}

// The nitrate test holds a range for each of 50, 20 and 10 mm: the cuvette
// in the holder chooses it, whether the test comes by its code or by its
// article number (which names this one test, so nothing is asked).
TEST_F(TestKitsPages, EveryRangeOfATestIsReachedThroughItsCuvette)
{
    const struct
    {
        int position;
        ECuvettePosition cuvette;
        const char* rangeLow;
    } ranges[] = {{8, eCuvettePosition_50mm, "0.5"}, {4, eCuvettePosition_20mm, "1.0"}, {1, eCuvettePosition_10mm, "5"}};
    ASSERT_NO_FATAL_FAILURE(cellWith(1));
    for (const bool keyed : {false, true}) {
        for (const auto& r : ranges) {
            ASSERT_TRUE(cell.control("position=" + std::to_string(r.position)));
            context::SpectroMainContext* main = openMain();
            ASSERT_NE(main, nullptr);
            if (keyed) {
                main->keyboardInputButtonEvent();
                typeIntoKeyboard(QStringLiteral("910002"));
            } else {
                main->internalBarcodeReaderDataReceivedEvent(code(10002));
            }
            context::SpectroMeasureContext* measure = measurement();
            ASSERT_NE(measure, nullptr) << r.position << (keyed ? " keyed" : " read");
            EXPECT_FALSE(shown("range2Button"));
            EXPECT_EQ(main->testNumber(), 10002u);
            const MFTervalinRecord& kit = main->tervalinStep().getCopy()->getRecord();
            EXPECT_EQ(kit.m_pathLengths, "50,20,10,");
            EXPECT_EQ(kit.m_rangeLows, "0.5,1.0,5,");
            const auto& path = main->opticalPathStep().getCopy()->getRecord();
            EXPECT_EQ(path.m_cuvettePosition, r.cuvette) << r.position;
            EXPECT_EQ(method::textlist::split(kit.m_rangeLows)
                          .at(static_cast<std::size_t>(context::testkit::pathLengthIndex(kit, path.m_cuvettePosition))),
                      r.rangeLow)
                << r.position;
            ASSERT_NO_FATAL_FAILURE(leave(measure));
        }
    }
}

// A code whose expiry month is 0 or above 12 names no expiry: refused as
// unreadable, the screen waits for a readable one.
TEST_F(TestKitsPages, ACodeWithoutAMonthIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(cellWith(1));
    context::SpectroMainContext* main = openMain();
    ASSERT_NE(main, nullptr);
    for (const int month : {0, 13, 255}) {
        Q_EMIT g_homeContext->internalBarcodeDataReceivedForSpectroMain(code(10001, "LOT00001", month));
        EXPECT_FALSE(main->busy()) << month;
        testsupport::settle();
        EXPECT_EQ(top(), main) << month;
        EXPECT_EQ(main->testNumber(), 0u) << month;
        EXPECT_TRUE(main->lastCode().isEmpty()) << month;
    }
    Q_EMIT g_homeContext->internalBarcodeDataReceivedForSpectroMain(code(10001, "LOT00001", 1, 41));
    ASSERT_NE(measurement(), nullptr);
    EXPECT_EQ(main->tervalinStep().getCopy()->getRecord().m_expiredDate, "2041/1/31");
}

// A test-kit screen left for home goes: it is deleted, and a code read on
// the next one is looked up once.
TEST_F(TestKitsPages, ScreensLeftForHomeGoAndTakeNoCode)
{
    ASSERT_NO_FATAL_FAILURE(cellWith(1));
    for (int visit = 0; visit < 3; ++visit) {
        QPointer<context::SpectroMainContext> left = openMain();
        ASSERT_FALSE(left.isNull());
        rig->tap("homebutton");
        ASSERT_TRUE(testsupport::waitUntil([&] { return top() == nullptr; })) << visit;
        EXPECT_TRUE(testsupport::waitUntil([&] { return left.isNull(); })) << visit << ": still alive";
    }
    testsupport::ChannelLogCapture log(core::log::log_channel_ALWAYS(), "kits");
    context::SpectroMainContext* main = openMain();
    ASSERT_NE(main, nullptr);
    Q_EMIT g_homeContext->internalBarcodeDataReceivedForSpectroMain(code(10001));
    ASSERT_NE(measurement(), nullptr);
    const std::string text = log.text();
    std::size_t lookups = 0;
    for (std::size_t at = text.find("find barcodeInfo"); at != std::string::npos;
         at = text.find("find barcodeInfo", at + 1))
        ++lookups;
    EXPECT_EQ(lookups, 1u) << text;
}

// A stored zero blank of the position decides the first action: a valid
// one (at the measuring wavelength, at most 7 days old) skips the zero.
TEST_F(TestKitsPages, StoredZeroBlankDecidesTheFirstAction)
{
    struct Case
    {
        const char* content;
        qint64 ageSeconds;
        int expected;
    } cases[] = {
        {"565.0,0.8123,3;", 3600, Measure::kNone},
        {"565.0,0.8123,3;", 7 * 24 * 3600 - 60, Measure::kNone},
        {"565.0,0.8123,3;", 7 * 24 * 3600 + 60, Measure::kZero},
        {"546.0,0.8123,3;", 3600, Measure::kZero},
        {"", 3600, Measure::kZero},
    };
    ASSERT_NO_FATAL_FAILURE(cellWith(1, false));
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(storeZeroBlank(c.content, c.ageSeconds));
        context::SpectroMainContext* main = openMain();
        ASSERT_NE(main, nullptr);
        main->internalBarcodeReaderDataReceivedEvent(code(10001));
        context::SpectroMeasureContext* measure = measurement();
        ASSERT_NE(measure, nullptr) << c.content << " " << c.ageSeconds;
        EXPECT_EQ(measure->lastOperation(), c.expected) << c.content << " " << c.ageSeconds;
        ASSERT_NO_FATAL_FAILURE(leave(measure));
    }
}

// A change of the reader's scan mode waits in the reader: the screens hand
// their switches off and come and go while one is under way (held here);
// the run the code starts takes the reader once the switches are through.
TEST_F(TestKitsPages, ScreensComeAndGoWhileTheReaderSwitches)
{
    ASSERT_NO_FATAL_FAILURE(cellWith(1));
    // Holds the reader's switches until let go (also when the test ends early).
    struct Hold
    {
        std::promise<void> release;
        Hold() { device::component::readerswitches::post([until = release.get_future().share()] { until.wait(); }); }
        ~Hold() { letGo(); }
        void letGo()
        {
            if (!done)
                release.set_value();
            done = true;
        }
        bool done = false;
    };
    auto held = std::make_unique<Hold>();
    context::SpectroMainContext* main = openMain();
    ASSERT_NE(main, nullptr);
    main->internalBarcodeReaderDataReceivedEvent(code(10001));
    QPointer<context::SpectroMeasureContext> measure = measurement();
    ASSERT_FALSE(measure.isNull());
    held->letGo();
    endRun(measure);
    while (top() != measure && top() != nullptr)
        ASSERT_TRUE(navigator()->popContext(nullptr));

    held = std::make_unique<Hold>();
    measure->goHomeButtonEvent();
    EXPECT_TRUE(testsupport::waitUntil([&] { return top() == nullptr; }));
    held->letGo();
    device::component::readerswitches::waitIdle();
}
