// The online screen's page of a photometric measurement: the single view of
// one wavelength by unit and correction, the value table of several, a
// stopped value, the values still awaited, the prompt with its buttons; each
// state grabbed as screenshots/photometric/OnlineScreen-<state>.png.

#include "photometric/online_helpers.h"
#include "photometric/photometric_pages.h"

#include "translator/UVTranslator.h"

namespace {

using context::OnlineScreenPhotometricContext;
using photometrictest::PhotometricPages;

} // namespace

TEST_F(PhotometricPages, OnlinePageShowsEachMeasurementState)
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    struct Case
    {
        std::string state;
        std::string id;
        std::vector<const char*> wavelengths;
        bool lamda;
        int unit;
        std::function<void(OnlineScreenPhotometricContext&)> measure;
        // Shown (true) or hidden (false) once the state is set.
        std::vector<std::pair<const char*, bool>> items;
    };
    const auto values = [](OnlineScreenPhotometricContext& s) {
        s.setlamda_A_Value("0.002");
        s.setlamda_T_Value("99.5");
        s.setWaveLength1_A_Value("0.850");
        s.setWaveLength1_T_Value("14.13");
        s.setWaveLength2_A_Value("0.412");
        s.setWaveLength2_T_Value("38.73");
    };
    const std::vector<Case> cases = {
        {"single",
         "101",
         {"546.0"},
         true,
         3,
         values,
         {{"singleAbsorbance", true}, {"singleTransmittance", true}, {"singleLamdaWavelength", true},
          {"stopbutton", true}, {"homebutton", false}}},
        {"single-A", "102", {"546.0"}, false, 1, values,
         {{"singleAbsorbance", true}, {"singleTransmittance", false}, {"singleLamdaWavelength", false}}},
        {"single-T-stopped", "103", {"546.0"}, false, 2,
         [&](OnlineScreenPhotometricContext& s) { s.setWaveLength1_T_Value(tr.getEMeasurementStatus_StopStr()); },
         {{"singleAbsorbance", false}, {"singleTransmittance", true}}},
        {"table", "104", {"400.0", "450.0", "500.0", "550.0", "600.0"}, true, 3, values,
         {{"onlineValueTable", true}, {"singleAbsorbance", false}}},
        {"table-A", "105", {"400.0", "500.0", "600.0"}, true, 1, values, {{"onlineValueTable", true}}},
        {"prompt", "106", {"546.0"}, false, 3,
         [](OnlineScreenPhotometricContext& s) { s.setIsShowPrompt(true); },
         {{"measurementPrompt", true}, {"homebutton", true}, {"stopbutton", false}, {"promptStartbutton", false}}},
        // Nothing measured yet.
        {"waiting", "107", {"400.0", "500.0"}, true, 3, [](OnlineScreenPhotometricContext&) {},
         {{"onlineValueTable", true}, {"stopbutton", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        onlinetest::configureMethod(*serviceProxy, c.id, c.wavelengths, c.lamda, c.unit);
        auto* screen = new OnlineScreenPhotometricContext(navigator(), resource::MethodEditSession(c.id));
        screen->setBlankValues(onlinetest::blankRows(c.wavelengths));
        navigator()->pushContext(screen);
        page = rig->waitFor("onlineScreen");
        ASSERT_NE(page, nullptr);
        // What the blank result's prompt start does with a job.
        screen->setIsShowPrompt(false);
        c.measure(*screen);
        testsupport::settle();
        const bool prompting = screen->isShowPrompt();
        QObject* tabs = rig->find("onlineTabs");
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->property("tabListModel").toStringList(),
                  QStringList{prompting ? tr.getMeasurementStr() : tr.getResultsStr()});
        for (const auto& [name, shown] : c.items) {
            QObject* item = rig->find(name);
            EXPECT_EQ(item != nullptr && item->property("visible").toBool(), shown) << name;
        }
        screenshot("OnlineScreen-" + c.state);
        screen->releaseMethodSession();
        navigator()->popContext(screen);
        testsupport::settle();
    }
}

TEST_F(PhotometricPages, OnlinePageValuesAndTipFollowTheScreen)
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    onlinetest::configureMethod(*serviceProxy, "101", {"546.0"}, false, 3);
    auto* screen = new OnlineScreenPhotometricContext(navigator(), resource::MethodEditSession("101"));
    screen->setBlankValues(onlinetest::blankRows({"546.0"}));
    navigator()->pushContext(screen);
    ASSERT_NE(rig->waitFor("onlineScreen"), nullptr);
    screen->setIsShowPrompt(false);
    testsupport::settle();
    screen->setWaveLength1_A_Value("0.850");
    testsupport::settle();
    QObject* absorbance = rig->waitFor("singleAbsorbance");
    ASSERT_NE(absorbance, nullptr);
    EXPECT_EQ(absorbance->property("text").toString(), "0.850");

    // The lid open: the tip asks to close it, one blank between the two
    // texts (each brings one); closed with the start allowed, the tip ends
    // in a blank.
    screen->setIsShowPrompt(true);
    QObject* tip = rig->waitFor("promptTipText");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->property("text").toString(),
              tr.getInsertSampleStr().arg(QString()) + tr.getStartWhenLidCloseStr().trimmed());
    screen->onlySetLidCloseStatus(true);
    screen->setIsShowPrompt(true);
    testsupport::settle();
    tip = rig->waitFor("promptTipText");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->property("text").toString(), tr.getInsertSampleStr().arg(QString()));
    screen->releaseMethodSession();
}
