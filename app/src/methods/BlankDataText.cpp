#include "methods/BlankDataText.h"

#include "methods/TextList.h"

namespace method {
namespace blankdatatext {

std::optional<double> Entry::wavelengthNm() const
{
    return textlist::toNumber(wavelength);
}

std::vector<Entry> parse(const std::string& text)
{
    std::vector<Entry> entries;
    for (const auto& fields : textlist::splitGroups(text)) {
        if (fields.size() < 2)
            continue;
        Entry entry;
        entry.wavelength = fields[0];
        entry.value = fields[1];
        if (fields.size() >= 3)
            entry.gain = fields[2];
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string write(const std::vector<Entry>& entries)
{
    std::string text;
    for (const auto& entry : entries) {
        text += entry.wavelength;
        text += ',';
        text += entry.value;
        if (!entry.gain.empty()) {
            text += ',';
            text += entry.gain;
        }
        text += ';';
    }
    return text;
}

} // namespace blankdatatext
} // namespace method
