// The adjustment result screen: the status and explanation of each outcome,
// the stopped baseline's empty chart over the edition's range, and its home
// button, which leads home, or in service mode back to the service home
// past the online screen under it.

#include "setupmenu/setupmenu_rig.h"

#include "brelantismodel/VuvizChartModel.h"
#include "context/setupmenu/AdjustmentResultContext.h"
#include "context/setupmenu/OnlineScreenAdjustmentContext.h"
#include "importexport/FactoryMethods.h"
#include "qdchart/DataSet.h"
#include "support/page_standin.h"

#include <QColor>
#include <QSignalSpy>

namespace setupmenutest {

namespace adjustresult {

using Result = context::AdjustmentResultContext;

QString tabTitle(QObject* page)
{
    QObject* tab = testsupport::findObject(page, QStringLiteral("tab0"));
    return tab != nullptr ? tab->property("text").toString() : QString();
}

} // namespace adjustresult

using namespace adjustresult;

TEST_F(SetupMenuPages, AdjustmentResultTextsFollowTheOutcome)
{
    for (const auto& m : importexport::adjustmentMethods())
        addMethod(*m);
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    const QColor blue(0, 35, 102);
    const QColor red(226, 0, 26);
    const struct
    {
        const char* method;
        bool stopped;
        bool passed;
        QString word;
        QString info;
        QColor colour;
        QString tab;
        const char* shot; // nullptr: none
    } cases[] = {
        {"Z01", false, true, tr.getEResultType_OKStr(), tr.getAdjustDarkcurrentOkStr(), blue,
         tr.getResultStr(), "ResultAdjustmentScreen-darkcurrent"},
        {"Z01", false, false, tr.getEResultType_FailStr(), tr.getAdjustDarkcurrentFailStr(), red,
         tr.getResultStr(), nullptr},
        {"Z01", true, false, tr.getEResultType_STOPPEDStr(), tr.getAdjustDarkcurrentStopStr(), blue,
         tr.getMeasurementStr(), nullptr},
        {"Y01", false, true, tr.getEResultType_OKStr(), tr.getAdjustSystembaselineOkStr(), blue,
         tr.getResultStr(), nullptr},
        {"Y01", false, false, tr.getEResultType_FailStr(), tr.getAdjustSystembaselineFailStr(), red,
         tr.getResultStr(), "ResultAdjustmentScreen-baseline_failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + (c.stopped ? " stopped" : c.passed ? " passed" : " failed"));
        auto* result = new Result(navigator(), resource::MethodEditSession(c.method));
        QSignalSpy changed(result, &Result::adjustResultChanged);
        result->setUserStop(c.stopped);
        result->setAdjustResult(c.passed);
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(result->adjustResult(), c.word);
        EXPECT_EQ(result->adjustInfo(), c.info);
        EXPECT_EQ(result->bAdjustRes(), c.passed || c.stopped);
        EXPECT_EQ(result->getIsMeasurementStopped(), c.stopped);
        navigator()->pushContext(result);
        page = rig->waitFor("resultAdjustmentScreen");
        ASSERT_NE(page, nullptr);
        ASSERT_NE(rig->waitFor("adjustmentResult"), nullptr);
        EXPECT_EQ(shownText("adjustmentResult"), c.word);
        EXPECT_EQ(shownText("adjustmentInfo"), c.info);
        EXPECT_EQ(testsupport::findObject(page, QStringLiteral("adjustmentResult"))
                      ->property("color")
                      .value<QColor>(),
                  c.colour);
        EXPECT_EQ(tabTitle(page), c.tab);
        EXPECT_EQ(shownText("pageTitle"), c.method == std::string("Z01")
                                              ? tr.getAdjustDarkcurrentTitleStr()
                                              : tr.getAdjustSystembaselineTitleStr());
        if (c.shot != nullptr)
            screenshot(c.shot);
        navigator()->resetContextStack();
        testsupport::settle();
    }
}

// The stopped baseline's empty chart starts at 190 nm on the UV edition and
// at 330 nm on the VIS edition, and ends at 1000 nm.
class AdjustmentResultEdition : public SetupMenuPages, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(AdjustmentResultEdition, StoppedBaselineChartSpansTheEdition)
{
    for (const auto& m : importexport::adjustmentMethods())
        addMethod(*m);
    const std::string name = GetParam();
    ASSERT_NO_FATAL_FAILURE(startEdition(name));
    const double lower = name == "vis" ? 330.0 : 190.0;
    auto* result = new Result(navigator(), resource::MethodEditSession("Y01"));
    auto* chart = static_cast<brelantismodel::VuvizChartModel*>(result->getChartModel());
    ASSERT_NE(chart, nullptr);
    {
        auto locked = chart->lockChart();
        const qdchart::WorldPort port = locked->getDataSet("Analog")->worldPort();
        EXPECT_EQ(port.xMin, lower);
        EXPECT_EQ(port.xMax, 1000.0);
        EXPECT_EQ(port.yMin, -0.1);
        EXPECT_EQ(port.yMax, 0.1);
    }
    result->setUserStop(true);
    result->setAdjustResult(false);
    EXPECT_TRUE(result->adjustResult().isEmpty());
    navigator()->pushContext(result);
    page = rig->waitFor("resultAdjustmentScreen");
    ASSERT_NE(rig->waitFor("scanStopped"), nullptr);
    EXPECT_TRUE(rig->find("scanStopped")->property("visible").toBool());
    if (name == "vis")
        screenshot("ResultAdjustmentScreen-stopped_vis");
    navigator()->resetContextStack();
    testsupport::settle();
}

INSTANTIATE_TEST_SUITE_P(Editions, AdjustmentResultEdition, ::testing::Values("uv", "vis"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Home: in service mode the result and the online screen go and the
// service home is reached once; otherwise home goes down the stack.
TEST_F(SetupMenuPages, AdjustmentResultHomeLeadsHomeOrToTheServiceHome)
{
    for (const auto& m : importexport::adjustmentMethods())
        addMethod(*m);
    for (const bool service : {true, false}) {
        SCOPED_TRACE(service ? "service" : "routine");
        auto* serviceHome = new testsupport::PageStandIn(navigator(), QStringLiteral("Service"));
        navigator()->pushContext(serviceHome);
        auto* online =
            new context::OnlineScreenAdjustmentContext(navigator(), resource::MethodEditSession("Z01"));
        online->setIsServiceMode(service);
        navigator()->pushContext(online);
        QSignalSpy serviceHomes(online, &context::OnlineScreenAdjustmentContext::goServiceHome);
        QSignalSpy homes(online, &context::UVContextBase::goHome);
        online->saveResultToDB(true);
        online->setAdjustmentResults({"0.4"});
        online->analysis_done(false);
        ASSERT_TRUE(testsupport::waitUntil([&] { return qobject_cast<Result*>(top()) != nullptr; }));
        page = rig->waitFor("resultAdjustmentScreen");
        ASSERT_NE(page, nullptr);
        tapOnPage("homebutton");
        ASSERT_TRUE(testsupport::waitUntil([&] { return serviceHomes.count() + homes.count() > 0; }));
        testsupport::settle();
        if (service) {
            EXPECT_EQ(serviceHomes.count(), 1);
            EXPECT_EQ(homes.count(), 0);
            EXPECT_EQ(top(), serviceHome);
        } else {
            EXPECT_EQ(serviceHomes.count(), 0);
            EXPECT_EQ(homes.count(), 1);
        }
        navigator()->resetContextStack();
        testsupport::settle();
    }
}

} // namespace setupmenutest
