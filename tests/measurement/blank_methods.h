#pragma once
// Methods and texts of the blank screens' tests.

#include "measurement/measurement_rig.h"

#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_Sample.h"
#include "methods/steps/MF_WavePath.h"
#include "translator/UVTranslator.h"

namespace measurementtest::blanktest {

inline QString doneText()
{
    return translator::UVTranslator::current().getEMeasurementStatus_DoneStr();
}
inline QString stopText()
{
    return translator::UVTranslator::current().getEMeasurementStatus_StopStr();
}

// A wave path at 546.0 nm over the scan range given.
inline std::shared_ptr<method::MF_WavePath> wavePathStep(bool backgroundCorrect, const char* from = "400.0",
                                                         const char* to = "500.0")
{
    auto step = std::make_shared<method::MF_WavePath>();
    step->getRecord().m_backgroundCorrect = backgroundCorrect;
    step->getRecord().m_wavelength1 = decfloat("546.0");
    step->getRecord().m_wavelengthNum = 1;
    step->getRecord().m_minWavelength = decfloat(from);
    step->getRecord().m_maxWavelength = decfloat(to);
    return step;
}

// A method of the analysis type with the steps the blank screens read; its
// blank is to be measured.
inline method::Method blankMethod(const std::string& id, int analysisType, bool backgroundCorrect,
                                  int position = 1, std::vector<std::shared_ptr<method::MFNode>> more = {})
{
    auto blank = std::make_shared<method::MF_Blank>();
    blank->getRecord().m_remeasureBlank = true;
    std::vector<std::shared_ptr<method::MFNode>> steps = {wavePathStep(backgroundCorrect), blank,
                                                          std::make_shared<method::MF_Sample>(),
                                                          opticalPathStep(0, position)};
    steps.insert(steps.end(), more.begin(), more.end());
    return methodWith(id, "Nitrate", analysisType, steps);
}

} // namespace measurementtest::blanktest
