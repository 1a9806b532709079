#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace method {

// The store of the reagent blanks of all coded tests (MFTervalinRecord::m_reagentAllBlanks):
// groups each closed by ";", entries separated by ",": entity number, cuvette position,
// batch number, save time, then the measured values. A group is found by its first
// three entries. Entries are read by their places: an empty one stays an entry.
namespace reagentblankstore {

struct Entry
{
    std::string saveTime;
    std::vector<std::string> values;
};

// The batch number under which nothing is stored.
inline constexpr const char* kNoLot = "None";

std::optional<Entry> find(const std::string& store, int32_t entityNo, int32_t cuvettePosition,
                          const std::string& lotNo);

// The store with the group of that test, position and batch replaced (or appended);
// unchanged while the batch number is "None".
std::string put(const std::string& store, int32_t entityNo, int32_t cuvettePosition, const std::string& lotNo,
                const Entry& entry);

} // namespace reagentblankstore
} // namespace method
