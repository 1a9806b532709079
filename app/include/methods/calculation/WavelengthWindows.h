#pragma once
// Search windows of the wavelength-accuracy test: one window of ±2.5 nm
// around each active nominal wavelength (rounded to the nearest 0.5 nm),
// held inside the instrument's range (330 nm on a VIS instrument, 190 nm
// otherwise, up to 1000 nm). Bounds in nm with one decimal.

#include "core/decfloat.h"
#include "methods/records/MFPerformanceTestRecord.h"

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

} // namespace calculation
} // namespace method
