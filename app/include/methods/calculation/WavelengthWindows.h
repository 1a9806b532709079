#pragma once
// Search windows of the wavelength-accuracy test: one window of ±2.5 nm
// around each active nominal wavelength (rounded to the nearest 0.5 nm),
// held inside the instrument's range (330 nm on a VIS instrument, 190 nm
// otherwise, up to 1000 nm). Bounds in nm with one decimal.

#include "core/decfloat.h"
#include "methods/records/MFPerformanceTestRecord.h"

#include <optional>
#include <utility>
#include <vector>

namespace method {
namespace calculation {

using WavelengthWindows = std::vector<std::pair<double, double>>;

// The nominal wavelengths of the record's active slots 1 to 10, in order.
std::vector<decfloat> activeWavelengths(const MFPerformanceTestRecord& record);

// Appends the window of every active wavelength 1 to 10 of the record, in
// order. instrumentType: 1 VIS, 2 UV (EInstrumentType).
void buildWavelengthWindows(const MFPerformanceTestRecord& record, int instrumentType,
                            WavelengthWindows& windows);
void addWavelengthWindow(const decfloat& nominal, int instrumentType, WavelengthWindows& windows);

// The record's slots 1 to 10 hold the nominal wavelengths in order, each
// active, the others inactive; m_wavelengthNum counts them. At most ten are
// taken.
void setActiveWavelengths(MFPerformanceTestRecord& record, const std::vector<decfloat>& nominal);

// The scan that covers the nominal wavelengths with 10 nm to spare: from the
// smallest less 10 nm, not below the instrument's lower limit (330 nm VIS,
// 190 nm UV, 0 otherwise), to the largest plus 10 nm, at most 1000 nm; each
// end on the 0.5 nm grid with one decimal. An empty list gives no range.
std::optional<std::pair<decfloat, decfloat>> wavelengthAccuracyScanRange(const std::vector<decfloat>& nominal,
                                                                         int instrumentType);

} // namespace calculation
} // namespace method
