#include "util/SharedConstants.h"

#include <cstring>

namespace util {

namespace pccmd {

const char* codeOf(std::int32_t id)
{
    for (const Row& row : kTable)
        if (row.id == id)
            return row.code;
    return nullptr;
}

std::int32_t idOf(const std::string& code)
{
    // Rows are in ascending id order, so the first hit is the lowest id.
    for (const Row& row : kTable)
        if (code == row.code)
            return row.id;
    return -1;
}

} // namespace pccmd

const std::string& emptyString()
{
    static const std::string kText;
    return kText;
}

} // namespace util
