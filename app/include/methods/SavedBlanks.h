#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/datetime.h"
#include "methods/records/MFBlankRecord.h"
#include "methods/records/MFOpticalPathRecord.h"
#include "methods/records/MFWavePathRecord.h"

namespace method {

// The saved blanks of MFBlankRecord: nine slots of blank data and save time. Slot 0
// is the pair m_content / m_savedTime, slots 1 to 8 belong to the cuvette positions
// 1 to 8 (10 mm ... 50 mm); positions 9 to 14 (0.1 mm ... 5 mm) share slot 1.
namespace savedblanks {

constexpr int kFixedPathSlot = 0;
constexpr int kNoSlot = -1;
// How long a saved blank stays usable.
constexpr int64_t kValiditySeconds = 604800;

// The slot of a cuvette position, or kNoSlot for position 0 and unknown positions.
int slotOfCuvettePosition(int32_t cuvettePosition);
// The slot the blank step fills and reuses: the fixed-path slot for a fixed path
// length outside coded test kits, else the slot of the cuvette position.
int stepSlot(int32_t pathLengthType, int32_t cuvettePosition, bool codedTestKit);
// The slot of a step's optical path: stepSlot of its record. A method without a
// holder position of its own (no optical-path step) measuring with the
// automatic path length uses the holder in the beam, carouselPosition(), so
// that the blank step and the measuring steps find one slot.
int blankSlot(const MFOpticalPathRecord& path, bool codedTestKit,
              const std::function<int()>& carouselPosition);
// The slot the blank screen stores a new blank into: that of the position, or the
// fixed-path slot for a position above 14.
int screenSlot(int32_t cuvettePosition);

// The texts of a slot; slot must be 0 to 8.
std::string& content(MFBlankRecord& record, int slot);
std::string& savedTime(MFBlankRecord& record, int slot);
const std::string& content(const MFBlankRecord& record, int slot);
const std::string& savedTime(const MFBlankRecord& record, int slot);

// What the validation text of a method is made of.
struct ValidationInputs
{
    int32_t cuvettePosition = 0;
    int32_t analysisType = 0;    // EAnalysisType of the title record
    int32_t calculationType = 0; // ECalculationType of the calculation record
    const MFWavePathRecord* wavePath = nullptr;
    int32_t colorScale = 0; // EColorScale of the colour record
    int32_t scanSpeed = 0;  // EScanSpeed of the scan record
};

// The blank-related parameters of a method joined by ",": the cuvette position, then
// by analysis type the wavelength parameters that a blank depends on.
std::string validationText(const ValidationInputs& inputs);

// A saved blank is valid when its data and save time are set, its validation text
// equals the method's current one (unless compareValidation is false) and now is at
// most seven days after the save time (both as wall-clock seconds).
bool isValid(const MFBlankRecord& record, int slot, const std::string& currentValidation,
             const core::datetime& now, bool compareValidation = true);
// The check of the parameter and blank screens: sets m_remeasureBlank to false for a
// valid blank and to true otherwise; answers whether the blank must be measured.
bool checkNeedsRemeasure(MFBlankRecord& record, int slot, const std::string& currentValidation,
                         const core::datetime& now, bool compareValidation = true);

// The coded kits' zeros: a slot holds the zero of each kit's wavelengths in
// its blank data, and its time text the time of each, one entry per
// wavelength as the blank data has them ("565.0,2024-01-09 08:00:00;").
// A time text without "," is a slot's one time, as earlier versions stored
// it: every zero of the slot has it.
//
// The time of the slot's zero at the wavelength (tenths of a nanometre);
// empty when the slot holds no zero there or no time for it.
std::string zeroTime(const MFBlankRecord& record, int slot, std::uint32_t wavelengthTenths);
// The zero is there and at most seven days old.
bool isZeroValid(const MFBlankRecord& record, int slot, std::uint32_t wavelengthTenths,
                 const core::datetime& now);
// The earliest time of the slot's zeros at the wavelengths of a blank data
// text (the zeros a measurement used); empty when one of them has none.
std::string earliestZeroTime(const MFBlankRecord& record, int slot, const std::string& used);
// The time text of a slot from each wavelength's time; a wavelength without
// a time is left out.
std::string zeroTimesText(const std::vector<std::pair<std::string, std::string>>& wavelengthTimes);

} // namespace savedblanks
} // namespace method
