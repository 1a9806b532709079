#pragma once
// A sorted index over the names of a fixed table, made once: finds a name's
// position in the table in O(log n) instead of a scan. Of equal names the
// first in the table is found, as a scan from the front would find it. The
// names must outlive the index (table texts, string literals).

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace util {

class NameIndex
{
public:
    // nameOf(table[i]) gives the i-th name.
    template <typename Table, typename NameOf> NameIndex(const Table& table, NameOf nameOf)
    {
        int position = 0;
        for (const auto& entry : table)
            m_sorted.emplace_back(std::string_view(nameOf(entry)), position++);
        std::stable_sort(m_sorted.begin(), m_sorted.end(),
                         [](const Entry& a, const Entry& b) { return a.first < b.first; });
    }

    // The table position of name, or -1.
    int find(std::string_view name) const
    {
        const auto found = std::lower_bound(m_sorted.begin(), m_sorted.end(), name,
                                            [](const Entry& entry, std::string_view key) { return entry.first < key; });
        return found != m_sorted.end() && found->first == name ? found->second : -1;
    }

private:
    using Entry = std::pair<std::string_view, int>;
    std::vector<Entry> m_sorted;
};

} // namespace util
