#include "methods/calculation/WavelengthWindows.h"

#include "context/shared/ContextHelper.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace method {
namespace calculation {

namespace wavelengthwindows_detail {

constexpr int kInstrumentVis = 1;

// The record's ten slots, in order.
template <typename Record> auto slotsOf(Record& record)
{
    using Wavelength = std::conditional_t<std::is_const_v<Record>, const decfloat*, decfloat*>;
    using Active = std::conditional_t<std::is_const_v<Record>, const bool*, bool*>;
    return std::array<std::pair<Wavelength, Active>, 10>{
        {{&record.m_wavelength1, &record.m_wavelength1Active},
         {&record.m_wavelength2, &record.m_wavelength2Active},
         {&record.m_wavelength3, &record.m_wavelength3Active},
         {&record.m_wavelength4, &record.m_wavelength4Active},
         {&record.m_wavelength5, &record.m_wavelength5Active},
         {&record.m_wavelength6, &record.m_wavelength6Active},
         {&record.m_wavelength7, &record.m_wavelength7Active},
         {&record.m_wavelength8, &record.m_wavelength8Active},
         {&record.m_wavelength9, &record.m_wavelength9Active},
         {&record.m_wavelength10, &record.m_wavelength10Active}}};
}

// A range end on the 0.5 nm grid with one decimal.
decfloat onHalfNanometres(decfloat value)
{
    value.rescale(-2);
    decfloat rounded = ContextHelper::roundToWavelengthStep(value, decfloat("0.5"));
    rounded.rescale(-1);
    return rounded;
}

double bound(const decfloat& value)
{
    return rescaled(value, -1).toDouble();
}

} // namespace wavelengthwindows_detail

std::vector<decfloat> activeWavelengths(const MFPerformanceTestRecord& record)
{
    std::vector<decfloat> wavelengths;
    for (const auto& slot : wavelengthwindows_detail::slotsOf(record))
        if (*slot.second)
            wavelengths.push_back(*slot.first);
    return wavelengths;
}

void setActiveWavelengths(MFPerformanceTestRecord& record, const std::vector<decfloat>& nominal)
{
    const auto slots = wavelengthwindows_detail::slotsOf(record);
    const std::size_t count = std::min(nominal.size(), slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        *slots[i].second = i < count;
        if (i < count)
            *slots[i].first = nominal[i];
    }
    record.m_wavelengthNum = static_cast<std::int16_t>(count);
}

std::optional<std::pair<decfloat, decfloat>> wavelengthAccuracyScanRange(const std::vector<decfloat>& nominal,
                                                                         int instrumentType)
{
    using wavelengthwindows_detail::onHalfNanometres;
    if (nominal.empty())
        return std::nullopt;
    const auto [lowest, highest] = std::minmax_element(nominal.begin(), nominal.end());
    const decfloat lower(instrumentType == 1 ? 330 : instrumentType == 2 ? 190 : 0);
    const decfloat upper(1000);
    const decfloat margin(10);
    const decfloat first = *lowest - margin < lower ? lower : *lowest - margin;
    const decfloat last = upper < *highest + margin ? upper : *highest + margin;
    return std::make_pair(onHalfNanometres(first), onHalfNanometres(last));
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
