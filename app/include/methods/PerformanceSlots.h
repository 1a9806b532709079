#pragma once
// The numbered fields of the performance-test and service records (same
// names on both sides) as arrays of member pointers, so that the steps walk
// them by index: test wavelengths 1 to 10, reference absorbances and
// calibration uncertainties 1 to 5, and the performance test's active flags.

#include "core/decfloat.h"
#include "methods/records/MFPerformanceTestRecord.h"

namespace method {

template <typename R> struct PerformanceSlots
{
    static constexpr decfloat R::*wavelength[10] = {
        &R::m_wavelength1, &R::m_wavelength2, &R::m_wavelength3, &R::m_wavelength4, &R::m_wavelength5,
        &R::m_wavelength6, &R::m_wavelength7, &R::m_wavelength8, &R::m_wavelength9, &R::m_wavelength10};
    static constexpr decfloat R::*refAbsorbance[5] = {&R::m_refAbsorbance1, &R::m_refAbsorbance2,
                                                      &R::m_refAbsorbance3, &R::m_refAbsorbance4,
                                                      &R::m_refAbsorbance5};
    static constexpr decfloat R::*uncertainty[5] = {
        &R::m_calibrationUncertainty1, &R::m_calibrationUncertainty2, &R::m_calibrationUncertainty3,
        &R::m_calibrationUncertainty4, &R::m_calibrationUncertainty5};
};

using PerformanceTestActive = bool MFPerformanceTestRecord::*;
inline constexpr PerformanceTestActive kWavelengthActive[10] = {
    &MFPerformanceTestRecord::m_wavelength1Active, &MFPerformanceTestRecord::m_wavelength2Active,
    &MFPerformanceTestRecord::m_wavelength3Active, &MFPerformanceTestRecord::m_wavelength4Active,
    &MFPerformanceTestRecord::m_wavelength5Active, &MFPerformanceTestRecord::m_wavelength6Active,
    &MFPerformanceTestRecord::m_wavelength7Active, &MFPerformanceTestRecord::m_wavelength8Active,
    &MFPerformanceTestRecord::m_wavelength9Active, &MFPerformanceTestRecord::m_wavelength10Active};

} // namespace method
