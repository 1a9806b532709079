#pragma once
// Process-wide registry of result creators by type code. The result service
// registers the three result classes at its start and deletes the factory at
// its shutdown; a rack read while no creator is registered reads no result.
// No lock: creators are registered on the result service's thread before
// racks are read.

#include "result/AbstractResult.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace result {

class ResultFactory
{
public:
    using Creator = std::function<std::unique_ptr<AbstractResult>()>;

    static ResultFactory& getInstance();
    static bool hasInstance();
    // Deletes the instance; the next getInstance() makes an empty one.
    static void destroyInstance();

    // False for an empty creator, a code already taken, or a creator whose
    // trial result is null or reports another code.
    bool registerCreator(std::uint16_t type, const Creator& creator);
    // A new empty result of the code, null without creator.
    std::unique_ptr<AbstractResult> create(std::uint16_t type) const;

    ~ResultFactory();

private:
    ResultFactory() = default;

    std::map<std::uint16_t, Creator> m_creators;
};

} // namespace result
