#include "methods/steps/FormulaText.h"

namespace method {
namespace formulatext {

namespace {
struct PowerForm
{
    const char* superscript;
    const char* caret;
};
constexpr PowerForm kPowerForms[] = {
    {"\xC2\xB2", "^2"},
    {"\xC2\xB3", "^3"},
    {"\xE2\x81\xB4", "^4"},
    {"\xE2\x81\xB5", "^5"},
};

std::string replaceAllForms(std::string text, bool toCaret)
{
    for (const auto& form : kPowerForms) {
        const std::string from = toCaret ? form.superscript : form.caret;
        const std::string to = toCaret ? form.caret : form.superscript;
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
    return text;
}
} // namespace

std::string toCaretForm(const std::string& stored)
{
    return replaceAllForms(stored, true);
}

std::string toStoredForm(const std::string& edited)
{
    return replaceAllForms(edited, false);
}

} // namespace formulatext
} // namespace method
