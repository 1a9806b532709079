#pragma once
// Reading what an evaluation left in a sample and told the screen.

#include "methods/calculation/SampleResults.h"
#include "methods/calculation/ScreenReport.h"

#include <string>

namespace calculationtest {

// The sample's text result, or "(missing)".
inline std::string resultText(const method::calculation::SampleResults& results, const std::string& name)
{
    std::string value = "(missing)";
    results.getText(name, value);
    return value;
}

// The result lines told to the screen, or "(none)".
inline QStringList screenLines(const method::calculation::ScreenReport& screen)
{
    return screen.results.value_or(QStringList{QStringLiteral("(none)")});
}

} // namespace calculationtest
