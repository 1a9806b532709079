#include "methods/steps/AdjustmentTexts.h"

#include "methods/steps/TextList.h"

namespace method {
namespace adjustmenttext {

std::string writeBaselineResults(const std::vector<BaselinePoint>& points)
{
    std::string text;
    for (const auto& point : points) {
        if (point.wavelength == 0)
            continue;
        text += std::to_string(point.wavelength) + "," + point.value + ";";
    }
    return text;
}

std::vector<BaselinePoint> parseBaselineResults(const std::string& text)
{
    std::vector<BaselinePoint> points;
    for (const auto& entry : textlist::splitGroups(text)) {
        const auto wavelength = textlist::toNumber(entry.front());
        if (!wavelength)
            continue;
        BaselinePoint point;
        point.wavelength = static_cast<int>(*wavelength);
        if (entry.size() > 1)
            point.value = entry[1];
        points.push_back(std::move(point));
    }
    return points;
}

std::vector<std::string> darkCurrentParts(const std::string& text)
{
    return textlist::split(text, ',');
}

bool hasDoneTime(const MFAdjustmentRecord& record)
{
    return record.m_measurementDoneTime.size() >= 19;
}

std::string remotePropertyText(const MFAdjustmentRecord& record)
{
    return record.m_measurementDoneTime + ";" + (record.m_result == eRESULT_OK ? "1" : "0");
}

} // namespace adjustmenttext
} // namespace method
