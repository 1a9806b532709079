#include "methods/calculation/SampleResults.h"

namespace method {
namespace calculation {

bool SampleResults::getInt(const std::string& name, int& value) const
{
    return m_helper.getResultValue(m_slot, name, value);
}

bool SampleResults::getDecimal(const std::string& name, decfloat& value) const
{
    return m_helper.getResultDecimal(m_slot, name, value);
}

bool SampleResults::getText(const std::string& name, std::string& text) const
{
    return m_helper.getResultString(m_slot, name, text);
}

bool SampleResults::getTexts(const std::string& name, std::vector<std::string>& texts) const
{
    std::uint16_t unit = 0;
    return getTexts(name, texts, unit);
}

bool SampleResults::getTexts(const std::string& name, std::vector<std::string>& texts,
                             std::uint16_t& unit) const
{
    return m_helper.getResultStrings(m_slot, name, texts, unit);
}

bool SampleResults::getDecimals(const std::string& name, std::vector<decfloat>& values) const
{
    std::uint16_t unit = 0;
    return m_helper.getResultDecimals(m_slot, name, values, unit);
}

void SampleResults::setInt(const std::string& name, int value)
{
    m_helper.setResultInteger(m_slot, name, value);
}

void SampleResults::setDecimal(const std::string& name, const decfloat& value)
{
    m_helper.setResultDecimal(m_slot, name, value, 0);
}

void SampleResults::setText(const std::string& name, const std::string& text)
{
    m_helper.setResultString(m_slot, name, text, 0);
}

bool SampleResults::setTexts(const std::string& name, const std::vector<std::string>& texts,
                             std::uint16_t unit)
{
    return m_helper.setResultStrings(m_slot, name, texts, unit);
}

bool SampleResults::setDecimals(const std::string& name, const std::vector<decfloat>& values,
                                std::uint16_t unit)
{
    return m_helper.setResultDecimals(m_slot, name, values, unit);
}

} // namespace calculation
} // namespace method
