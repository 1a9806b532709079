#include "methods/calculation/WavelengthWindows.h"

#include "context/shared/ContextHelper.h"

namespace method {
namespace calculation {

namespace wavelengthwindows_detail {

constexpr int kInstrumentVis = 1;

double bound(const decfloat& value)
{
    return rescaled(value, -1).toDouble();
}

} // namespace wavelengthwindows_detail

std::vector<decfloat> activeWavelengths(const MFPerformanceTestRecord& record)
{
    const std::pair<const decfloat*, bool> slots[] = {{&record.m_wavelength1, record.m_wavelength1Active},
                                                      {&record.m_wavelength2, record.m_wavelength2Active},
                                                      {&record.m_wavelength3, record.m_wavelength3Active},
                                                      {&record.m_wavelength4, record.m_wavelength4Active},
                                                      {&record.m_wavelength5, record.m_wavelength5Active},
                                                      {&record.m_wavelength6, record.m_wavelength6Active},
                                                      {&record.m_wavelength7, record.m_wavelength7Active},
                                                      {&record.m_wavelength8, record.m_wavelength8Active},
                                                      {&record.m_wavelength9, record.m_wavelength9Active},
                                                      {&record.m_wavelength10, record.m_wavelength10Active}};
    std::vector<decfloat> wavelengths;
    for (const auto& slot : slots)
        if (slot.second)
            wavelengths.push_back(*slot.first);
    return wavelengths;
}

void buildWavelengthWindows(const MFPerformanceTestRecord& record, int instrumentType,
                            WavelengthWindows& windows)
{
    for (const decfloat& nominal : activeWavelengths(record))
        addWavelengthWindow(nominal, instrumentType, windows);
}

void addWavelengthWindow(const decfloat& nominal, int instrumentType, WavelengthWindows& windows)
{
    using wavelengthwindows_detail::bound;
    const decfloat centre = ContextHelper::roundToWavelengthStep(nominal, decfloat("0.5"));
    const decfloat shortest(instrumentType == wavelengthwindows_detail::kInstrumentVis ? 330 : 190);
    const decfloat longest(1000);
    const decfloat half("2.5");
    if (centre < shortest + half)
        windows.emplace_back(bound(shortest), bound(centre + half));
    else if (longest - half < centre)
        windows.emplace_back(bound(centre - half), bound(longest));
    else
        windows.emplace_back(bound(centre - half), bound(centre + half));
}

} // namespace calculation
} // namespace method
