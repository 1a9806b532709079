#include "remoteservice/FIFields.h"

#include "core/whole_number.h"
#include "util/TextConversions.h"
#include "util/fieldtext.h"

#include <algorithm>

namespace remoteservice::fifields {

namespace {

std::optional<std::int64_t> wholePart(const std::string& part, Range range)
{
    return core::wholeNumber(part, range.min, range.max);
}

} // namespace

std::optional<std::int64_t> leadingField(const std::string& field, Range range)
{
    // Read from its leading characters, the text after the number ignored;
    // a production station may rely on it, as on the low 8 bits some
    // commands hand on ("@GGAN<650abc>" sends GGAN<138>).
    return core::leadingNumber(field, range.min, range.max);
}

std::vector<std::string> splitList(const std::string& text)
{
    std::vector<std::string> parts = splitFields(text);
    parts.erase(std::remove(parts.begin(), parts.end(), std::string()), parts.end());
    return parts;
}

std::optional<std::int64_t> numberField(const std::string& text, std::size_t index, Range range)
{
    const std::vector<std::string> parts = splitFields(text);
    if (index >= parts.size())
        return std::nullopt;
    return leadingField(parts[index], range);
}

std::string afterFirstField(const std::string& text)
{
    const std::size_t comma = text.find(',');
    return comma == std::string::npos ? std::string() : text.substr(comma + 1);
}

bool numberList(const std::string& text, Range range, std::size_t most, std::vector<std::uint32_t>& numbers)
{
    const std::vector<std::string> parts = splitList(text);
    if (parts.size() > most)
        return false;
    std::vector<std::uint32_t> read;
    for (const std::string& part : parts) {
        const auto number = wholePart(part, range);
        if (!number)
            return false;
        read.push_back(static_cast<std::uint32_t>(*number));
    }
    numbers = std::move(read);
    return true;
}

bool blankRecords(const std::string& text, std::size_t most,
                  std::vector<device::component::IOpticalUnit::SwaveBlank>& blanks)
{
    if (text.empty()) {
        blanks.clear();
        return true;
    }
    const std::vector<std::string> parts = splitFields(text);
    if (parts.size() % 3 != 0 || parts.size() / 3 > most)
        return false;
    std::vector<device::component::IOpticalUnit::SwaveBlank> read;
    for (std::size_t i = 0; i < parts.size(); i += 3) {
        const auto wavelength = leadingField(parts[i], kNatural);
        if (!wavelength || !util::isFiniteNumber(parts[i + 1]) || !util::isFiniteNumber(parts[i + 2]))
            return false;
        read.push_back({static_cast<std::uint32_t>(*wavelength), parts[i + 1], parts[i + 2]});
    }
    blanks = std::move(read);
    return true;
}

bool scanFields(const std::string& text, std::size_t needed, std::vector<std::int32_t>& fields,
                std::uint16_t& count)
{
    const std::vector<std::string> parts = splitList(text);
    if (parts.size() < needed)
        return false;
    std::vector<std::int32_t> read;
    for (std::size_t i = 0; i < needed; ++i) {
        const auto number = wholePart(parts[i], i < 3 ? kInteger : kNatural);
        if (!number)
            return false;
        read.push_back(static_cast<std::int32_t>(*number));
    }
    const std::int64_t interval = read[2];
    if (interval == 0)
        return false;
    const std::int64_t points = (std::int64_t{read[1]} - read[0]) / interval + 1;
    if (points < 1 || points > 65535)
        return false;
    fields = std::move(read);
    count = static_cast<std::uint16_t>(points);
    return true;
}

} // namespace remoteservice::fifields
