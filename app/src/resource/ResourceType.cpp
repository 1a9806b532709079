#include "resource/ResourceType.h"

#include <cstdio>
#include <tuple>

namespace resource {

bool ResourceKey::operator<(const ResourceKey& other) const
{
    const auto left = std::make_tuple(type.getClass(), type.getType(), type.getSubtype());
    const auto right = std::make_tuple(other.type.getClass(), other.type.getType(), other.type.getSubtype());
    if (left != right)
        return left < right;
    // std::string compares through char_traits<char>, which orders as
    // unsigned char.
    return name.compare(other.name) < 0;
}

std::string ResourceKey::toString() const
{
    char head[48];
    std::snprintf(head, sizeof head, "class:%d type:%d name:", int(type.getClass()), int(type.getType()));
    return head + name;
}

} // namespace resource
