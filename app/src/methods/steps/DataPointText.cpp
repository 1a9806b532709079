#include "methods/steps/DataPointText.h"

#include "methods/steps/Readings.h"
#include "methods/steps/TextList.h"

namespace method {
namespace datapointtext {

namespace {
constexpr const char* kNoReadings = "N/A";
}

std::optional<double> DataPoint::concentrationValue() const
{
    return textlist::toNumber(concentration);
}

std::optional<decfloat> DataPoint::meanReading() const
{
    return method::readings::mean(readings);
}

std::optional<DataPoint> parse(const std::string& text)
{
    std::string cleaned = text;
    for (size_t at = cleaned.find(kNoReadings); at != std::string::npos; at = cleaned.find(kNoReadings, at))
        cleaned.erase(at, 3);
    auto parts = textlist::split(cleaned, ',');
    if (parts.empty())
        return std::nullopt;
    DataPoint point;
    point.concentration = parts.front();
    point.readings.assign(parts.begin() + 1, parts.end());
    return point;
}

std::string write(const DataPoint& point)
{
    return point.concentration + ",," +
           (point.readings.empty() ? std::string(kNoReadings) : textlist::join(point.readings));
}

} // namespace datapointtext
} // namespace method
