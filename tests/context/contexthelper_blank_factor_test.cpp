// The blank-related factor text of stored methods of every analysis type, read
// through an edit session of a real store.

#include "context/shared/ContextHelper.h"
#include "core/log.h"
#include "methods/steps/MF_Calculation.h"
#include "methods/steps/MF_Color.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_Scan.h"
#include "methods/steps/MF_WavePath.h"
#include "methods/helper/MethodHelper.h"
#include "resource/MethodResourceHandler.h"
#include "resource/resourcefixture.h"
#include "support/logcapture.h"
#include "support/titled_method.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Shape
{
    int analysisType = 1;
    EPathLengthType pathLength = ePathLengthType_Fixed;
    int position = 1;
    std::function<void(MFWavePathRecord&)> wave;
    int unit = 1;
    int scanSpeed = 3;
    int calculationType = 1;
    int colorScale = 10;
    bool withTypeStep = true;
};

class ContextHelperBlankFactor : public ResourceFixture
{
protected:
    void SetUp() override
    {
        ResourceFixture::SetUp();
        ASSERT_TRUE(resource::MethodResourceHandler::registerHandler());
    }

    // Stores the method "101" of the shape and builds its text.
    bool factor(const Shape& shape, std::string& text, bool beforeBlank, int passed = 0)
    {
        method::Method m = testsupport::makeMethod("101", "M", shape.analysisType);
        auto optical = std::make_shared<method::MF_OpticalPath>();
        optical->getRecord().m_pathLengthType = shape.pathLength;
        optical->getRecord().m_cuvettePosition = static_cast<ECuvettePosition>(shape.position);
        m.addChild(optical);
        auto wave = std::make_shared<method::MF_WavePath>();
        wave->getRecord().m_backgroundCorrect = false;
        if (shape.wave)
            shape.wave(wave->getRecord());
        m.addChild(wave);
        if (shape.withTypeStep) {
            auto photometric = std::make_shared<method::MF_Photometric>();
            photometric->getRecord().m_unit = static_cast<EUnit>(shape.unit);
            m.addChild(photometric);
            auto scan = std::make_shared<method::MF_Scan>();
            scan->getRecord().m_unit = static_cast<EUnit>(shape.unit);
            scan->getRecord().m_scanSpeed = static_cast<EScanSpeed>(shape.scanSpeed);
            m.addChild(scan);
            auto calculation = std::make_shared<method::MF_Calculation>();
            calculation->getRecord().m_calculationType = static_cast<ECalculationType>(shape.calculationType);
            m.addChild(calculation);
            auto colour = std::make_shared<method::MF_Color>();
            colour->getRecord().m_colorScale = static_cast<EColorScale>(shape.colorScale);
            m.addChild(colour);
        }
        EXPECT_TRUE(testsupport::storeMethod(service, m));
        resource::MethodEditSession session("101");
        service.requestSession(session);
        text = "stale";
        const bool built = ContextHelper::generateBlankRelatedFactor(session, text, beforeBlank, passed);
        service.releaseSession(session);
        resource::MethodDelSession del("101");
        service.requestSession(del);
        EXPECT_TRUE(del.isActive() && del.commit());
        service.releaseSession(del);
        return built;
    }

    testsupport::StepFactoryScope steps;
};

void twoWavelengths(MFWavePathRecord& w)
{
    w.m_wavelengthNum = 2;
    w.m_wavelength1 = decfloat(std::string("610.0"));
    w.m_wavelength2 = decfloat(std::string("546.0"));
    w.m_wavelength1Active = true;
    w.m_wavelength2Active = true;
    w.m_wavelength3 = decfloat(std::string("300.0")); // not active
}

void scanRange(MFWavePathRecord& w)
{
    w.m_minWavelength = decfloat(std::string("190.0"));
    w.m_maxWavelength = decfloat(std::string("1100.0"));
    w.m_step = decfloat(std::string("1.0"));
}

} // namespace

TEST_F(ContextHelperBlankFactor, TextsOfEveryAnalysisType)
{
    const auto corrected = [](MFWavePathRecord& w) {
        twoWavelengths(w);
        w.m_backgroundCorrect = true;
        w.m_lamdaCorrect = decfloat(std::string("700.0"));
    };
    const auto curve = [](MFWavePathRecord& w) {
        twoWavelengths(w);
        w.m_lamdaMeasure = decfloat(std::string("520"));
    };
    const auto halfTenth = [](MFWavePathRecord& w) {
        w.m_wavelengthNum = 1;
        w.m_wavelength1 = decfloat(std::string("546.25"));
        w.m_wavelength1Active = true;
    };
    const struct
    {
        const char* what;
        Shape shape;
        const char* text;
    } cases[] = {
        {"photometric, sorted", {1, ePathLengthType_Fixed, 1, twoWavelengths}, "1,1,2,5460,6100"},
        {"background correction", {1, ePathLengthType_Fixed, 1, corrected}, "1,1,2,5460,6100,true,700.0"},
        {"half a tenth rounds to even", {1, ePathLengthType_Fixed, 1, halfTenth}, "1,1,1,5462"},
        {"scan", {2, ePathLengthType_Fixed, 1, scanRange}, "1,1,3,190.0,1100.0,1.0"},
        {"colour at fixed wavelengths", {4, ePathLengthType_Fixed, 1, scanRange}, "1,10"},
        {"spectral colour", {4, ePathLengthType_Fixed, 1, scanRange, 1, 3, 1, 6}, "1,6,3,190.0,1100.0,1.0"},
        {"quantification by formula",
         {3, ePathLengthType_Fixed, 2, corrected, 1, 3, 1},
         "2,1,1,2,5460,6100,true,700.0"},
        {"quantification by curve", {3, ePathLengthType_Fixed, 2, curve, 1, 3, 2}, "2,2,1,520"},
        {"other types: the position alone", {9, ePathLengthType_Fixed, 3, twoWavelengths}, "3"},
    };
    for (const auto& c : cases) {
        std::string text;
        EXPECT_TRUE(factor(c.shape, text, false)) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
    }
}

TEST_F(ContextHelperBlankFactor, CuvettePositionByPathLengthAndMoment)
{
    Shape automatic{1, ePathLengthType_Auto, 1, twoWavelengths};
    std::string text;
    // The online blank screen hands the position the cell reported.
    std::string log = testsupport::stdoutLogOf(core::log::log_channel_ALWAYS(),
                                               [&] { EXPECT_TRUE(factor(automatic, text, false, 4)); });
    EXPECT_EQ(text, "4,1,2,5460,6100");
    EXPECT_EQ(log.find("cuvettepos"), std::string::npos);

    // Before a job: the position the last check remembered; 9 to 14 read as 1.
    for (const auto& [remembered, first] : {std::pair{3, "3"}, std::pair{12, "1"}}) {
        MethodHelper::setCuvettePosUsedForBlankCheck(remembered);
        log = testsupport::stdoutLogOf(core::log::log_channel_ALWAYS(),
                                       [&] { EXPECT_TRUE(factor(automatic, text, true, 4)); });
        EXPECT_EQ(text, std::string(first) + ",1,2,5460,6100");
        EXPECT_NE(log.find("beforblank auto cuvettepos: " + std::string(first)), std::string::npos) << log;
    }
    MethodHelper::setCuvettePosUsedForBlankCheck(0);

    Shape fixed{1, ePathLengthType_Fixed, 5, twoWavelengths};
    log = testsupport::stdoutLogOf(core::log::log_channel_ALWAYS(),
                                   [&] { EXPECT_TRUE(factor(fixed, text, true, 4)); });
    EXPECT_EQ(text, "5,1,2,5460,6100");
    EXPECT_EQ(testsupport::countOf(log, "beforblank fix cuvettepos: 5"), 1u) << log;
}

TEST_F(ContextHelperBlankFactor, NoTextWithoutSessionOrSteps)
{
    resource::MethodEditSession missing("404");
    service.requestSession(missing);
    std::string text = "stale";
    const std::string log = testsupport::stdoutLogOf(core::log::log_channel_ALWAYS(), [&] {
        EXPECT_FALSE(ContextHelper::generateBlankRelatedFactor(missing, text, true, 0));
    });
    service.releaseSession(missing);
    EXPECT_EQ(text, "");
    EXPECT_NE(log.find("Session not active"), std::string::npos);

    // A method without the step of its analysis type: its blank counts as invalid.
    Shape bare{1, ePathLengthType_Fixed, 1, twoWavelengths};
    bare.withTypeStep = false;
    EXPECT_FALSE(factor(bare, text, false));
    EXPECT_EQ(text, "");
}
