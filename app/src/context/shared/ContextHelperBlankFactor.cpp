// The blank-related factor text: the measuring conditions a stored blank was
// measured under, compared before a measurement reuses the blank.

#include "context/shared/ContextHelper.h"
#include "core/log.h"
#include "methods/steps/MF_Calculation.h"
#include "methods/steps/MF_Color.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_Scan.h"
#include "methods/steps/MF_Title.h"
#include "methods/steps/MF_WavePath.h"
#include "methods/helper/MethodHelper.h"
#include "resource/MethodSessions.h"

#include <algorithm>

namespace contexthelper_detail {

// The record of the method's first top-level step of the class; null when
// there is none.
template <typename Step> const typename Step::RecordType* stepRecord(const method::Method& method)
{
    std::shared_ptr<method::MFNode> node;
    if (MethodHelper::findMFByType(method, Step::kTypeId, node) < 0)
        return nullptr;
    const auto step = std::dynamic_pointer_cast<Step>(node);
    return step ? &step->getRecord() : nullptr;
}

// Tenths of a nanometre, rounded half to even.
std::string tenthsOfNm(const decfloat& wavelength)
{
    return std::to_string((wavelength * decfloat(10)).toInt());
}

// The count and the active wavelengths in ascending order.
void addActiveWavelengths(const MFWavePathRecord& wave, std::vector<std::string>& factors)
{
    factors.push_back(std::to_string(wave.m_wavelengthNum));
    std::vector<decfloat> active;
    const std::pair<const decfloat*, bool> slots[] = {{&wave.m_wavelength1, wave.m_wavelength1Active},
                                                      {&wave.m_wavelength2, wave.m_wavelength2Active},
                                                      {&wave.m_wavelength3, wave.m_wavelength3Active},
                                                      {&wave.m_wavelength4, wave.m_wavelength4Active},
                                                      {&wave.m_wavelength5, wave.m_wavelength5Active}};
    for (const auto& slot : slots)
        if (slot.second)
            active.push_back(*slot.first);
    std::stable_sort(active.begin(), active.end());
    for (const decfloat& wavelength : active)
        factors.push_back(tenthsOfNm(wavelength));
}

void addBackgroundCorrection(const MFWavePathRecord& wave, std::vector<std::string>& factors)
{
    if (!wave.m_backgroundCorrect)
        return;
    factors.emplace_back("true");
    factors.push_back(wave.m_lamdaCorrect.toString());
}

void addScanRange(const MFWavePathRecord& wave, std::vector<std::string>& factors)
{
    factors.push_back(wave.m_minWavelength.toString());
    factors.push_back(wave.m_maxWavelength.toString());
    factors.push_back(wave.m_step.toString());
}

// The factors after the cuvette position; false when a step they need is
// missing.
bool addAnalysisFactors(const method::Method& method, int analysisType, const MFWavePathRecord& wave,
                        std::vector<std::string>& factors)
{
    const auto number = [&factors](int value) { factors.push_back(std::to_string(value)); };
    switch (analysisType) {
    case 1: {
        const auto* photometric = stepRecord<method::MF_Photometric>(method);
        if (photometric == nullptr)
            return false;
        number(photometric->m_unit);
        addActiveWavelengths(wave, factors);
        addBackgroundCorrection(wave, factors);
        return true;
    }
    case 2: {
        const auto* scan = stepRecord<method::MF_Scan>(method);
        if (scan == nullptr)
            return false;
        number(scan->m_unit);
        number(scan->m_scanSpeed);
        addScanRange(wave, factors);
        return true;
    }
    case 3: {
        const auto* calculation = stepRecord<method::MF_Calculation>(method);
        const auto* photometric = stepRecord<method::MF_Photometric>(method);
        if (calculation == nullptr || photometric == nullptr)
            return false;
        number(calculation->m_calculationType);
        number(photometric->m_unit);
        if (calculation->m_calculationType == eCalculationType_formula)
            addActiveWavelengths(wave, factors);
        else if (calculation->m_calculationType == eCalculationType_curve)
            factors.push_back(wave.m_lamdaMeasure.toString());
        addBackgroundCorrection(wave, factors);
        return true;
    }
    case 4: {
        const auto* colour = stepRecord<method::MF_Color>(method);
        if (colour == nullptr)
            return false;
        number(colour->m_colorScale);
        if (ContextHelper::getColorScaleMeasureMode(colour->m_colorScale) != 2)
            return true;
        const auto* scan = stepRecord<method::MF_Scan>(method);
        if (scan == nullptr)
            return false;
        number(scan->m_scanSpeed);
        addScanRange(wave, factors);
        return true;
    }
    default:
        return true;
    }
}

} // namespace contexthelper_detail

bool ContextHelper::generateBlankRelatedFactor(resource::MethodEditSession& session, std::string& text,
                                               bool beforeBlank, int cuvettePosition)
{
    using namespace contexthelper_detail;
    text.clear();
    if (!session.isActive()) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "ContextHelper::%s(%d) Session not active",
                 "generateBlankRelatedFactor", __LINE__);
        return false;
    }
    const method::Method& method = session.getMethod();
    const auto* title = stepRecord<method::MF_Title>(method);
    const auto* optical = stepRecord<method::MF_OpticalPath>(method);
    const auto* wave = stepRecord<method::MF_WavePath>(method);
    if (title == nullptr || optical == nullptr || wave == nullptr) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "ContextHelper::%s(%d) method lacks a step",
                 "generateBlankRelatedFactor", __LINE__);
        return false;
    }

    int position = optical->m_cuvettePosition;
    const bool automatic = optical->m_pathLengthType == ePathLengthType_Auto;
    if (beforeBlank && automatic) {
        position = MethodHelper::getCuvettePosUsedForBlankCheck();
        if (position >= 9 && position <= 14)
            position = 1;
        CORE_LOG(ALWAYS, core::log::kLevelAny, "ContextHelper::%s(%d) beforblank auto cuvettepos: %d\n",
                 "generateBlankRelatedFactor", __LINE__, position);
    } else if (beforeBlank) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "ContextHelper::%s(%d) beforblank fix cuvettepos: %d\n",
                 "generateBlankRelatedFactor", __LINE__, position);
    } else if (automatic) {
        position = cuvettePosition;
    }

    std::vector<std::string> factors{std::to_string(position)};
    if (!addAnalysisFactors(method, title->m_analysisType, *wave, factors)) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "ContextHelper::%s(%d) method lacks a step",
                 "generateBlankRelatedFactor", __LINE__);
        return false;
    }
    for (std::size_t i = 0; i < factors.size(); ++i)
        text += (i == 0 ? "" : ",") + factors[i];
    return true;
}
