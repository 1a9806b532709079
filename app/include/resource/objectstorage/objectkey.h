#pragma once
// What resource handlers exchange with an object store.

#include "core/bytebuffer.h"
#include "coreex/MetaData.h"

#include <cstdint>
#include <string>

namespace objectstorage {

// Key of one stored value: its class id (resource class << 24 | type << 8 |
// subtype) and its name within the class.
struct objectkey
{
    std::uint32_t cid = 0;
    std::string name;

    objectkey() = default;
    objectkey(std::uint32_t classId, std::string objectName) : cid(classId), name(std::move(objectName)) {}
    bool operator==(const objectkey& other) const { return cid == other.cid && name == other.name; }
};

// A serialized value and the format version its writer chose. The version is
// kept in the store's version column, never inside the bytes.
struct objectblob
{
    core::bytebuffer buffer{core::bytebuffer::kDefaultCapacity, core::bytebuffer::kDefaultGrowStep};
    std::uint32_t version = 0;
};

// One entry of a listing.
struct objectinfo
{
    std::string name;
    coreex::MetaData metadata;
};

} // namespace objectstorage
