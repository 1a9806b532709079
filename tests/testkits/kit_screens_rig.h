#pragma once
// The coded-test online and result screens in the running user interface
// over the store's method "501" holding a test kit built here: one citation
// form with two units, measuring range 0.10 to 5.00 at 10 mm, display range
// 20 % either side, results to 0.01.

#include "testkits_rig.h"

#include "context/shared/ContextHelper.h"
#include "methods/steps/MF_Blank.h"
#include "translator/UVTranslator.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/steps/MF_Tervalin.h"
#include "methods/helper/MethodHelper.h"

namespace testkitstest {

// The kit record of the test kit used by the screen tests.
inline MFTervalinRecord syntheticKit()
{
    MFTervalinRecord kit;
    kit.m_entityNo = 10001;
    kit.m_articalNo = 123456;
    kit.m_entityName = "Synthetic Iron";
    kit.m_LotNo = "LOT00001";
    kit.m_pathLengths = "10,";
    kit.m_citations = "Fe";
    kit.m_resultsUnit = "mg/l,mmol/l";
    kit.m_resultsValue = "0.5";
    kit.m_rangeLows = "0.10";
    kit.m_rangeHighs = "5.00";
    kit.m_displayLows = "20";
    kit.m_displayHighs = "20";
    kit.m_precisions = "3";
    kit.m_allowDifferential = false;
    kit.m_differentiation = false;
    kit.m_dilution = false;
    kit.m_allTurbidityCorr = false;
    return kit;
}

class KitScreensRig : public TestKitsRig
{
protected:
    // Stores "501" with the kit record, the cuvette at the position and no
    // zero blank.
    void storeKit(const MFTervalinRecord& kit, int position = eCuvettePosition_10mm)
    {
        resource::MethodEditSession edit("501");
        serviceProxy->requestSession(edit);
        ASSERT_TRUE(edit.isActive());
        method::Method& m = edit.getMethod();
        step<method::MF_Tervalin>(m)->getRecord() = kit;
        step<method::MF_OpticalPath>(m)->getRecord().m_cuvettePosition = static_cast<ECuvettePosition>(position);
        step<method::MF_Blank>(m)->getRecord().m_remeasureBlank = true;
        EXPECT_TRUE(edit.commit());
        serviceProxy->releaseSession(edit);
    }
    template <typename Step> static Step* step(method::Method& m)
    {
        std::shared_ptr<method::MFNode> node;
        MethodHelper::findMFByType(m, Step::kTypeId, node);
        EXPECT_NE(node, nullptr);
        return static_cast<Step*>(node.get());
    }
    void SetUp() override
    {
        TestKitsRig::SetUp();
        // The tab titles the measurement screen leaves for the coded-test
        // screens.
        const auto& tr = translator::UVTranslator::current();
        ContextHelper::setTabbarSettingsTitle(tr.getSettingsStr());
        ContextHelper::setTabbarBlanksTitle(tr.getBlanksStr());
    }
    void TearDown() override
    {
        ContextHelper::setTabbarSettingsTitle(QString());
        ContextHelper::setTabbarBlanksTitle(QString());
        TestKitsRig::TearDown();
    }
    static resource::MethodEditSession session() { return resource::MethodEditSession("501"); }
    // The screen of the type on top once it is there, or null.
    template <typename Screen> Screen* waitForTop()
    {
        Screen* screen = nullptr;
        testsupport::waitUntil([&] { return (screen = qobject_cast<Screen*>(top())) != nullptr; });
        return screen;
    }
    // The screen's page once it is on top.
    QObject* pageOf(const char* objectName) { return page = rig->waitFor(objectName); }
};

} // namespace testkitstest
