// Starts from the colour parameter screen against the simulated measuring
// cell and a job service: the start value or weight class asked first and
// stored before the job, the full ranges stored as the limits of a method
// whose limits are off, the list's direct start, and a start after a failed
// initialisation.

#include "colour_helpers.h"

#include "context/lists/MethodListContext.h"
#include "hmi/ContextManager.h"
#include "methods/steps/MF_Color.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_Sample.h"
#include "methods/helper/MethodHelper.h"
#include "resource/MethodSessions.h"
#include "setup/SystemInfo.h"
#include "support/device_standins.h"
#include "translator/UVTranslator.h"
#include "util/NonTranslationStr.h"

#include <QSignalSpy>

namespace {

using context::ColorParametersContext;
using translator::UVTranslator;

class ColourStartEndToEnd : public parameterstest::ParametersStarts
{
protected:
    template <typename Step> typename Step::RecordType storedStep(const std::string& methodId)
    {
        return testsupport::storedStep<Step>(*serviceProxy, methodId);
    }
};

} // namespace

TEST_F(ColourStartEndToEnd, AnAnisidineStartStoresTheEnteredWeightAndStartsOneJob)
{
    ColorParametersContext* screen = parameterstest::openColour(navigator(), *rig, page, "407");
    ASSERT_TRUE(screen->hasMethod());
    screen->startButtonEvent();
    // The factory's weight of 0 lies below the keyboard's minimum: it opens there.
    EXPECT_EQ(parameterstest::keyboardOffer(*rig).text, "0.001");
    typeIntoKeyboard("2.5");
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->runningJobId() != 0; }, 60000));
    EXPECT_EQ(run.created.load(), 1);
    EXPECT_EQ(storedStep<method::MF_Sample>("407").m_sampleSize.toString(), "2.500");
    const MFColorRecord color = storedStep<method::MF_Color>("407");
    EXPECT_EQ(color.m_result_name, "Anisidine value");
    EXPECT_EQ(color.m_result_unit, "AV");
    EXPECT_EQ(storedStep<method::MF_Photometric>("407").m_unit, eUnitid_Unit_absorbance) << "read in absorbance";

    // A second start of the started screen asks again and starts nothing.
    screen->startButtonEvent();
    typeIntoKeyboard("3");
    testsupport::settle();
    EXPECT_EQ(run.created.load(), 1);
}

TEST_F(ColourStartEndToEnd, ACielabStartWithLimitsOffStoresTheFullRangesBeforeTheJob)
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    ColorParametersContext* screen = parameterstest::openColour(navigator(), *rig, page, "408");
    ASSERT_TRUE(screen->hasMethod());
    screen->setColorScaleValue(tr.getEColorScale_cielabStr());
    ASSERT_EQ(screen->colorResultLimitationValue(), tr.getBoolNoStr());
    screen->startButtonEvent();
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->runningJobId() != 0; }, 60000));
    EXPECT_EQ(run.created.load(), 1);
    const MFColorRecord color = storedStep<method::MF_Color>("408");
    const std::vector<std::string> limits = {
        color.m_result_1_lowerlimit.toString(), color.m_result_1_upperlimit.toString(),
        color.m_result_2_lowerlimit.toString(), color.m_result_2_upperlimit.toString(),
        color.m_result_3_lowerlimit.toString(), color.m_result_3_upperlimit.toString(),
        color.m_result_4_lowerlimit.toString(), color.m_result_4_upperlimit.toString()};
    EXPECT_EQ(limits, (std::vector<std::string>{"0", "105", "-180", "180", "-180", "180", "0", "300"}));
    EXPECT_EQ(color.m_result_name, "CIELab");
    EXPECT_EQ(color.m_result_unit, "");
    EXPECT_EQ(color.m_result_norm, "CIE 015:2018");
    EXPECT_EQ(storedStep<method::MF_Photometric>("408").m_unit, eUnitid_Unit_transmittance) << "a spectrum in %T";
}

TEST_F(ColourStartEndToEnd, AWeightClassChosenAtTheStartIsStoredBeforeTheJob)
{
    const UVTranslator& tr = UVTranslator::current();
    ColorParametersContext* screen = parameterstest::openColour(navigator(), *rig, page, "409");
    ASSERT_TRUE(screen->hasMethod());
    screen->setColorScaleValue(tr.getEColorScale_sugar91238Str());
    screen->startButtonEvent();
    ASSERT_TRUE(waitForPopup(tr.getSampleWeightPromptStr()));
    answerPopup("sampleFactor2Button");
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->runningJobId() != 0; }, 60000));
    EXPECT_EQ(run.created.load(), 1);
    EXPECT_EQ(storedStep<method::MF_Sample>("409").m_sampleSizeType, eSampleSizeType_10g);
    EXPECT_EQ(screen->sampleWeightListValue(), util::NonTranslationStr::getSampleSizeType_10g());
}

// In start mode the colour list opens the method's screen waiting and starts
// it once.
TEST_F(ColourStartEndToEnd, TheListsStartModeOpensTheScreenWaitingAndStartsOnce)
{
    ColorParametersContext* edited = parameterstest::openColour(navigator(), *rig, page, "410");
    edited->setColorScaleValue(UVTranslator::current().getEColorScale_cielabStr());
    navigator()->resetContextStack();
    testsupport::settle();

    context::MethodListContext* list = openList(4);
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->getIsEditMode());
    std::vector<bool> waitingWhenPushed;
    QObject::connect(navigator(), &hmi::ContextManager::pushPage, list,
                     [&](const QString&, context::ContextBase* pushed) {
                         if (auto* colour = qobject_cast<ColorParametersContext*>(pushed))
                             waitingWhenPushed.push_back(colour->isWaittingShow());
                     });
    list->rowClicked(9);
    // The job's id reaches the screen after the job service made the job.
    ColorParametersContext* screen = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] {
            const auto stack = navigator()->getContextStack();
            screen = stack.size() > 1 ? qobject_cast<ColorParametersContext*>(stack[1]) : nullptr;
            return screen != nullptr && screen->runningJobId() != 0;
        },
        60000));
    testsupport::settle();
    EXPECT_EQ(waitingWhenPushed, std::vector<bool>{true});
    EXPECT_EQ(run.created.load(), 1);
    EXPECT_EQ(screen->methodId(), "410");
    EXPECT_FALSE(screen->isEditModeEnter());
}

// After a failed initialisation a start sounds the three-tone pattern and
// says a restart is needed; nothing starts.
TEST_F(ColourStartEndToEnd, AStartAfterAFailedInitialisationBeepsThreeTimesAndStartsNothing)
{
    testsupport::StandInBuzzer buzzer(*serviceProxy, "BUZZER");
    setup::SystemInfo::instance()->m_audioSignal = true;
    ColorParametersContext* screen = parameterstest::openColour(navigator(), *rig, page, "411");
    g_isInitFailed = true;
    screen->startButtonEvent();
    const bool asked = waitForPopup(UVTranslator::current().getInitFailedRequireRestartPopContentStr());
    g_isInitFailed = false;
    setup::SystemInfo::instance()->m_audioSignal = false;
    EXPECT_TRUE(asked);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !buzzer.slot.calls().empty(); }));
    EXPECT_EQ(buzzer.slot.calls(), std::vector<std::string>{"beep 500 100 3 100"});
    testsupport::settle();
    EXPECT_EQ(run.created.load(), 0);
    EXPECT_EQ(screen->runningJobId(), 0u);
    rig->controller().cancelAllInteractions();
}
