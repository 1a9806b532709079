#include "methods/steps/BlankDataText.h"

#include "methods/steps/TextList.h"
#include "util/TextConversions.h"
#include "util/fieldtext.h"

#include <cmath>
#include <cstdio>

namespace method {
namespace blankdatatext {

std::optional<double> Entry::wavelengthNm() const
{
    return textlist::toNumber(wavelength);
}

std::optional<std::uint32_t> Entry::wavelengthTenths() const
{
    const std::optional<double> number = wavelengthNm();
    if (!number || !std::isfinite(*number) || *number <= 0.0 || *number >= 1.0e8)
        return std::nullopt;
    const bool olderTenths = *number > 1100.0 && std::floor(*number) == *number;
    return static_cast<std::uint32_t>(std::llround(olderTenths ? *number : *number * 10.0));
}

std::vector<Entry> parse(const std::string& text)
{
    std::vector<Entry> entries;
    for (const auto& group : textlist::split(text, ';')) {
        // Fields keep their places: an empty value stays empty, and the gain
        // after it is never taken for the value.
        const std::vector<std::string> fields = splitFields(group, ',');
        if (fields.size() < 2 || fields[0].empty() || fields[1].empty())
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

std::string nanometres(std::uint32_t tenths)
{
    char text[24];
    std::snprintf(text, sizeof text, "%u.%u", tenths / 10, tenths % 10);
    return text;
}

std::string fromBlanks(const std::vector<Blank>& blanks)
{
    std::vector<Entry> entries;
    for (const Blank& blank : blanks) {
        if (blank._wavelength != 0)
            entries.push_back({nanometres(blank._wavelength), blank._referBlank, blank._sampleBlank});
    }
    return write(entries);
}

std::vector<Blank> toBlanks(const std::string& text)
{
    std::vector<Blank> blanks;
    for (const Entry& entry : parse(text)) {
        if (!util::isFiniteNumber(entry.value) || (!entry.gain.empty() && !util::isFiniteNumber(entry.gain)))
            return {};
        if (const std::optional<std::uint32_t> tenths = entry.wavelengthTenths())
            blanks.push_back({*tenths, entry.gain, entry.value});
    }
    return blanks;
}

} // namespace blankdatatext
} // namespace method
