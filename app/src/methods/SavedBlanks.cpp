#include "methods/SavedBlanks.h"

#include "methods/helper/MethodHelper.h"
#include "methods/steps/BlankDataText.h"

#include <algorithm>
#include <vector>

#include "methods/MFEnums.h"

namespace method {
namespace savedblanks {

namespace {

template <typename Record, typename Text> Text& slotText(Record& record, int slot, bool wantContent)
{
    switch (slot) {
    case 0:
        return wantContent ? record.m_content : record.m_savedTime;
    case 1:
        return wantContent ? record.m_content_1 : record.m_savedTime_1;
    case 2:
        return wantContent ? record.m_content_2 : record.m_savedTime_2;
    case 3:
        return wantContent ? record.m_content_3 : record.m_savedTime_3;
    case 4:
        return wantContent ? record.m_content_4 : record.m_savedTime_4;
    case 5:
        return wantContent ? record.m_content_5 : record.m_savedTime_5;
    case 6:
        return wantContent ? record.m_content_6 : record.m_savedTime_6;
    case 7:
        return wantContent ? record.m_content_7 : record.m_savedTime_7;
    default:
        return wantContent ? record.m_content_8 : record.m_savedTime_8;
    }
}

// A wavelength times ten, cut to an integer (exact: decimal arithmetic, no rounding).
int tenthsOf(const decfloat& wavelength)
{
    decfloat tenths = wavelength * decfloat(10);
    decfloat fraction = tenths;
    fraction %= decfloat(1);
    tenths -= fraction;
    return tenths.toInt();
}

void appendWavelengthItems(std::vector<std::string>& items, const MFWavePathRecord& wavePath)
{
    items.push_back(std::to_string(wavePath.m_wavelengthNum));
    const std::pair<bool, const decfloat*> wavelengths[] = {
        {wavePath.m_wavelength1Active, &wavePath.m_wavelength1},
        {wavePath.m_wavelength2Active, &wavePath.m_wavelength2},
        {wavePath.m_wavelength3Active, &wavePath.m_wavelength3},
        {wavePath.m_wavelength4Active, &wavePath.m_wavelength4},
        {wavePath.m_wavelength5Active, &wavePath.m_wavelength5},
    };
    std::vector<int> active;
    for (const auto& [on, wavelength] : wavelengths) {
        if (on)
            active.push_back(tenthsOf(*wavelength));
    }
    std::sort(active.begin(), active.end());
    for (int tenths : active)
        items.push_back(std::to_string(tenths));
}

void appendBackgroundItems(std::vector<std::string>& items, const MFWavePathRecord& wavePath)
{
    if (wavePath.m_backgroundCorrect) {
        items.push_back("true");
        items.push_back(wavePath.m_lamdaCorrect.toString());
    }
}

void appendRangeItems(std::vector<std::string>& items, const MFWavePathRecord& wavePath)
{
    items.push_back(wavePath.m_minWavelength.toString());
    items.push_back(wavePath.m_maxWavelength.toString());
    items.push_back(wavePath.m_step.toString());
}

} // namespace

int slotOfCuvettePosition(int32_t cuvettePosition)
{
    if (cuvettePosition >= 1 && cuvettePosition <= 8)
        return cuvettePosition;
    if (cuvettePosition >= 9 && cuvettePosition <= 14)
        return 1;
    return kNoSlot;
}

int stepSlot(int32_t pathLengthType, int32_t cuvettePosition, bool codedTestKit)
{
    if (pathLengthType == ePathLengthType_Fixed && !codedTestKit)
        return kFixedPathSlot;
    return slotOfCuvettePosition(cuvettePosition);
}

int blankSlot(const MFOpticalPathRecord& path, bool codedTestKit,
              const std::function<int()>& carouselPosition)
{
    const int slot = stepSlot(path.m_pathLengthType, path.m_cuvettePosition, codedTestKit);
    if (slot != kNoSlot || path.m_pathLengthType != ePathLengthType_Auto || !carouselPosition)
        return slot;
    return slotOfCuvettePosition(carouselPosition());
}

int screenSlot(int32_t cuvettePosition)
{
    if (cuvettePosition > 14)
        return kFixedPathSlot;
    return slotOfCuvettePosition(cuvettePosition);
}

std::string& content(MFBlankRecord& record, int slot)
{
    return slotText<MFBlankRecord, std::string>(record, slot, true);
}

std::string& savedTime(MFBlankRecord& record, int slot)
{
    return slotText<MFBlankRecord, std::string>(record, slot, false);
}

const std::string& content(const MFBlankRecord& record, int slot)
{
    return slotText<const MFBlankRecord, const std::string>(record, slot, true);
}

const std::string& savedTime(const MFBlankRecord& record, int slot)
{
    return slotText<const MFBlankRecord, const std::string>(record, slot, false);
}

std::string validationText(const ValidationInputs& inputs)
{
    std::vector<std::string> items{std::to_string(inputs.cuvettePosition)};
    const MFWavePathRecord defaults;
    const MFWavePathRecord& wavePath = inputs.wavePath ? *inputs.wavePath : defaults;
    switch (inputs.analysisType) {
    case eAnalysisTypeid_AnalysisType_Photometric:
        appendWavelengthItems(items, wavePath);
        appendBackgroundItems(items, wavePath);
        break;
    case eAnalysisTypeid_AnalysisType_Quantification:
        if (inputs.calculationType == eCalculationType_formula) {
            appendWavelengthItems(items, wavePath);
            appendBackgroundItems(items, wavePath);
        } else if (inputs.calculationType == eCalculationType_curve) {
            items.push_back(wavePath.m_lamdaMeasure.toString());
            appendBackgroundItems(items, wavePath);
        }
        break;
    case eAnalysisTypeid_AnalysisType_Scan:
        appendRangeItems(items, wavePath);
        break;
    case eAnalysisTypeid_AnalysisType_Color:
        if (MethodHelper::getMeasurementTypeOfColorScale(inputs.colorScale) == 2) {
            items.push_back(std::to_string(inputs.scanSpeed));
            appendRangeItems(items, wavePath);
        }
        break;
    default:
        break;
    }
    std::string text;
    for (size_t i = 0; i < items.size(); ++i)
        text += (i ? "," : "") + items[i];
    return text;
}

bool isValid(const MFBlankRecord& record, int slot, const std::string& currentValidation,
             const core::datetime& now, bool compareValidation)
{
    if (slot < 0 || slot > 8)
        return false;
    const std::string& data = content(record, slot);
    const std::string& time = savedTime(record, slot);
    if (data.empty() || time.empty())
        return false;
    if (compareValidation && record.m_blankValidationVec != currentValidation)
        return false;
    // The save time is the wall-clock text of the default kind, read back as UTC;
    // compare it with the wall clock of now.
    const core::datetime saved(time);
    return now.toTimeT() <= saved.toTimeT() + kValiditySeconds;
}

bool checkNeedsRemeasure(MFBlankRecord& record, int slot, const std::string& currentValidation,
                         const core::datetime& now, bool compareValidation)
{
    record.m_remeasureBlank = !isValid(record, slot, currentValidation, now, compareValidation);
    return record.m_remeasureBlank;
}

std::string zeroTime(const MFBlankRecord& record, int slot, std::uint32_t wavelengthTenths)
{
    if (slot < 0 || slot > 8)
        return std::string();
    bool held = false;
    for (const blankdatatext::Entry& entry : blankdatatext::parse(content(record, slot)))
        held = held || entry.wavelengthTenths() == wavelengthTenths;
    const std::string& times = savedTime(record, slot);
    if (!held || times.find(',') == std::string::npos)
        return held ? times : std::string();
    std::string time;
    for (const blankdatatext::Entry& entry : blankdatatext::parse(times))
        if (entry.wavelengthTenths() == wavelengthTenths)
            time = entry.value; // the last entry of the wavelength decides
    return time;
}

bool isZeroValid(const MFBlankRecord& record, int slot, std::uint32_t wavelengthTenths, const core::datetime& now)
{
    const std::string time = zeroTime(record, slot, wavelengthTenths);
    // As isValid: the wall-clock text read back as UTC against the wall clock.
    return !time.empty() && now.toTimeT() <= core::datetime(time).toTimeT() + kValiditySeconds;
}

std::string earliestZeroTime(const MFBlankRecord& record, int slot, const std::string& used)
{
    std::string earliest;
    for (const blankdatatext::Entry& entry : blankdatatext::parse(used)) {
        const std::optional<std::uint32_t> tenths = entry.wavelengthTenths();
        const std::string time = tenths ? zeroTime(record, slot, *tenths) : std::string();
        if (time.empty())
            return std::string();
        if (earliest.empty() || core::datetime(time).toTimeT() < core::datetime(earliest).toTimeT())
            earliest = time;
    }
    return earliest;
}

std::string zeroTimesText(const std::vector<std::pair<std::string, std::string>>& wavelengthTimes)
{
    std::vector<blankdatatext::Entry> entries;
    for (const auto& [wavelength, time] : wavelengthTimes)
        if (!wavelength.empty() && !time.empty())
            entries.push_back({wavelength, time, std::string()});
    return blankdatatext::write(entries);
}

} // namespace savedblanks
} // namespace method
