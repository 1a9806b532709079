#pragma once
// The result side of the performance tests in the running user interface:
// the blank result screen, the online test screen and the result screens
// over the stored factory tests with a listening job service, and the test
// history and a stored result over stored results with the report service
// and the simulated line printer. Pictures go under
// screenshots/performanceresults/.

#include "performance/performance_job_rig.h"

#include "context/performanceresults/MultiTestResultsContext.h"
#include "context/performanceresults/OnlineScreenPerformanceTestContext.h"
#include "context/performanceresults/SingleTestResultContext.h"
#include "context/shared/ContextHelper.h"
#include "result/ResultHelper.h"
#include "translator/TranslatorBase.h"
#include "translator/UVTranslator.h"

#include <QPointer>
#include <QSignalSpy>

#include <memory>
#include <string>
#include <utility>

namespace performanceresults {

using Rows = context::OnlineScreenPerformanceTestContext::Rows;

inline QString translated(const char* key)
{
    return translator::UVTranslator::current().translate(key);
}
inline QString passText()
{
    return translator::UVTranslator::current().getColorresultAsbcPassFreeturbidityStr();
}
inline QString failText()
{
    return translator::UVTranslator::current().getEResultType_FailStr();
}
// The languages a stored result is looked at in (the widest and a CJK one
// beside English), each with the suffix of its grabs.
inline const std::pair<translator::TranslatorBase::ELanguage, std::string> kResultLanguages[] = {
    {translator::TranslatorBase::ELanguage::kEnglish, ""},
    {translator::TranslatorBase::ELanguage::kRussian, "-ru"},
    {translator::TranslatorBase::ELanguage::kChinese, "-zh"}};

class PerformanceResultsPages : public performancetest::PerformanceJobRig
{
protected:
    static constexpr int kWaitMs = testsupport::ShownWindow::kShownWaitMs;

    void screenshot(const std::string& name)
    {
        testsupport::settle();
        rig->screenshot(name, "performanceresults");
    }

    // The online screen of the stored test, not pushed.
    std::unique_ptr<context::OnlineScreenPerformanceTestContext> screenOf(const std::string& id)
    {
        return std::make_unique<context::OnlineScreenPerformanceTestContext>(navigator(),
                                                                             resource::MethodEditSession(id));
    }
    // The photometric accuracy test at 400.0, 500.0 and 600.0 nm on its
    // online screen, pushed, its table set up from the blanks.
    context::OnlineScreenPerformanceTestContext* accuracyOfThreeWavelengths()
    {
        editTest(
            "701",
            [](MFPerformanceTestRecord& r) {
                r.m_wavelength1Active = r.m_wavelength2Active = r.m_wavelength3Active = true;
                r.m_wavelength4Active = r.m_wavelength5Active = false;
            },
            4);
        auto* screen =
            new context::OnlineScreenPerformanceTestContext(navigator(), resource::MethodEditSession("701"));
        navigator()->pushContext(screen);
        screen->initTable(blankRows({"400.0", "500.0", "600.0"}));
        return screen;
    }
    // The blank result screen's rows: the lamda row, then one per wavelength.
    static Rows blankRows(const std::vector<QString>& wavelengths)
    {
        Rows rows{{QStringLiteral("---")}};
        for (const QString& wavelength : wavelengths)
            rows.push_back({wavelength});
        return rows;
    }

    // A stored performance test of the type; sampleId empty names it by
    // methodId.
    std::string storeTest(const std::string& date, int type, const std::string& sampleId,
                          const std::string& methodId, const std::string& status)
    {
        liststest::StoredResult result{
            date, type, sampleId, "Method " + methodId, "", status == "FAIL" ? 1 : 0, status};
        result.more = [methodId](result::ResultRack& rack) {
            printouttest::SlotWriter(rack, "S1").text("MethodID", methodId);
        };
        return store(result);
    }
    // A photometric-accuracy result of two filters, as the test stores it.
    std::string storeAccuracy()
    {
        liststest::StoredResult result{minutesBefore(0), 7, "", "Method 702", "", 0, "PASS"};
        result.more = [](result::ResultRack& rack) {
            auto writer = printouttest::SlotWriter(rack, "S1")
                              .text("MethodID", "702")
                              .text("ReferenceMaterialID", "F1")
                              .text("CertificationID", "C2")
                              .integer("PerformanceWavelengthNum", 2)
                              .text("OverAllStatus", "Passed");
            for (int i = 1; i <= 2; ++i) {
                const std::string n = std::to_string(i);
                writer.text("RefWavelength" + n, "546.1")
                    .text("RefAbsorbance" + n, "0.500" + n)
                    .text("CalibrationUncertainty" + n, "0.0030")
                    .text("InstrumentSpecification" + n, "0.0050");
            }
            result::ResultHelper helper(&rack);
            helper.setResultStrings("S1", "AbsorbanceResults", {"0.5034", "1.0021"}, 0);
            helper.setResultStrings("S1", "PerformanceResultValue", {"0.0033 [OK]", "0.0020 [OK]"}, 0);
            helper.setResultStrings("S1", "PhotometricAccuracyLimit", {"± 0.0050", "± 0.0090"}, 0);
        };
        return store(result);
    }
    void setTimeFormat(int format)
    {
        resource::GeneralSettingsRecord_EditSession edit("GeneralSettings");
        serviceProxy->requestSession(edit);
        ASSERT_TRUE(edit.isActive());
        edit.getRecord().m_timeFormat = static_cast<ETimeFormat>(format);
        ASSERT_TRUE(edit.commit());
        serviceProxy->releaseSession(edit);
    }
    // The history pushed as the performance-test list pushes it, once its
    // rows are read and its buttons take taps.
    context::MultiTestResultsContext* openHistory()
    {
        auto* history = new context::MultiTestResultsContext(navigator());
        navigator()->pushContext(history);
        // The page shows at once; its buttons wait for the rows (the read
        // answers queued, so it cannot have answered yet).
        EXPECT_TRUE(history->isBusy());
        QQuickItem* back = itemOn("multiPerformanceResultsHistory", "backButton");
        EXPECT_TRUE(back != nullptr && !back->isEnabled());
        EXPECT_TRUE(waitShown("multiPerformanceResultsHistory"));
        EXPECT_TRUE(testsupport::waitUntil([&] { return !history->isBusy(); }, kWaitMs));
        EXPECT_TRUE(readyOn("multiPerformanceResultsHistory", "backButton"));
        return history;
    }
    context::SingleTestResultContext* openResult(const std::string& rack, int status = 0)
    {
        auto* single =
            new context::SingleTestResultContext(navigator(), QString::fromStdString(rack), status);
        navigator()->pushContext(single);
        EXPECT_TRUE(waitShown("historyAllData"));
        return single;
    }
    void plugPrinter(bool connected)
    {
        usb->deviceStateChanged({14, "Line_Printer", connected});
        testsupport::settle();
    }
    // Taps print: the waiting popup shows, the run ends (printed or not) and
    // the popup goes.
    void printFromPage(context::SingleTestResultContext& single, bool printed)
    {
        QSignalSpy done(&single, &context::SingleResultContext::jobDone);
        ASSERT_TRUE(readyOn("singlePerformanceResultHistory", "printButton"));
        tap("printButton");
        ASSERT_TRUE(waitForPopup(translator::UVTranslator::current().translate("vuviz_Printer_WaitStr")));
        ASSERT_TRUE(testsupport::waitUntil([&] { return done.count() == 1; }, 60000));
        EXPECT_EQ(done.at(0).at(0).toBool(), printed);
        ASSERT_TRUE(popupsGone());
    }
    // The named item of the page shown (a page popped a moment ago may still
    // hold one of the same name) once it takes a tap: shown, enabled, and no
    // popup over it.
    QQuickItem* itemOn(const char* page, const char* name) const
    {
        return testsupport::findObject<QQuickItem>(find(page), QString::fromLatin1(name));
    }
    bool readyOn(const char* page, const char* name)
    {
        return testsupport::waitUntil(
                   [&] {
                       QQuickItem* item = itemOn(page, name);
                       return item != nullptr && item->isVisible() && item->isEnabled();
                   },
                   kWaitMs) &&
               popupsGone();
    }
    void tapOn(const char* page, const char* name)
    {
        ASSERT_TRUE(readyOn(page, name)) << name;
        tapBelow(find(page), name);
    }
    bool printEnabled() const { return find("printButton")->property("enabled").toBool(); }
};

// The print template logs each line it prints as a debug message: those are
// no page's warnings and are left out while it lives.
class PrintedLinesUnlogged
{
public:
    PrintedLinesUnlogged() { s_previous = qInstallMessageHandler(&PrintedLinesUnlogged::handle); }
    ~PrintedLinesUnlogged() { qInstallMessageHandler(s_previous); }
    PrintedLinesUnlogged(const PrintedLinesUnlogged&) = delete;
    PrintedLinesUnlogged& operator=(const PrintedLinesUnlogged&) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type != QtDebugMsg && s_previous != nullptr)
            s_previous(type, context, text);
    }
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace performanceresults
