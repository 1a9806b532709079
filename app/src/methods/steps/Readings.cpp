#include "methods/steps/Readings.h"

#include "methods/steps/TextList.h"

#include <cmath>

namespace method {
namespace readings {

std::optional<decfloat> value(const std::string& text)
{
    const std::optional<double> number = textlist::toNumber(text);
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    // toNumber took the text between its blanks, a leading "+" dropped.
    std::size_t begin = text.find_first_not_of(" \t");
    const std::size_t end = text.find_last_not_of(" \t") + 1;
    if (text[begin] == '+')
        ++begin;
    return decfloat::fromChars(text.data() + begin, end - begin);
}

std::size_t count(const std::vector<std::string>& texts)
{
    std::size_t n = 0;
    for (const std::string& text : texts)
        n += value(text) ? 1 : 0;
    return n;
}

std::optional<decfloat> mean(const std::vector<std::string>& texts)
{
    decfloat sum(0);
    long n = 0;
    for (const std::string& text : texts) {
        if (const std::optional<decfloat> reading = value(text)) {
            sum += *reading;
            ++n;
        }
    }
    if (n == 0)
        return std::nullopt;
    decfloat result = sum / decfloat(n);
    result.rescale(-3);
    return result;
}

bool CurveStandards::add(const decfloat& concentration, const std::vector<std::string>& readings)
{
    const std::optional<decfloat> absorbance = mean(readings);
    if (!absorbance)
        return false;
    m_concentrations.push_back(concentration);
    m_absorbances.push_back(*absorbance);
    return true;
}

std::size_t CurveStandards::needed(int curveType)
{
    return curveType == 1 ? 3 : curveType == 2 ? 4 : 2;
}

} // namespace readings
} // namespace method
