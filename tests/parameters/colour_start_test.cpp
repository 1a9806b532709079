// Starts from the colour parameter screen against the simulated measuring
// cell and a job service: the start value asked first and stored before the
// job, and the full ranges stored as the limits of a method whose limits are
// off.

#include "colour_helpers.h"

#include "methods/MF_Color.h"
#include "methods/MF_Photometric.h"
#include "methods/MF_Sample.h"
#include "methods/MethodHelper.h"
#include "resource/MethodSessions.h"
#include "translator/UVTranslator.h"

namespace {

using context::ColorParametersContext;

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
