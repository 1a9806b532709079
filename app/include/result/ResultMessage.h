#pragma once
// The announcement of one added result: where it went (rack, slot, group),
// the group's unit and precision, and a clone of the result, so subscribers
// may read it on any thread while the group goes on.

#include "result/AbstractResult.h"

#include <cstdint>
#include <memory>
#include <string>

namespace result {

class ResultMessage
{
public:
    ResultMessage(const std::string& rackid, const std::string& slotid, const std::string& groupid,
                  std::uint16_t unit, const std::string& unitstring, std::uint16_t precision,
                  const AbstractResult& result);
    ResultMessage(const ResultMessage& other);
    ResultMessage& operator=(const ResultMessage& other);
    ~ResultMessage() = default;

    // Appends "ResultMessage" with rackid, slotid, groupid, unit, unitstring,
    // precision and result; false when the message holds no result.
    bool toXml(pugi::xml_node& node) const;

    std::string rackid;
    std::string slotid;
    std::string groupid;
    std::uint16_t unit = 0;
    std::string unitstring;
    std::uint16_t precision = 0;
    std::unique_ptr<AbstractResult> result;
};

// Receives result messages; identified by its address, never owned by the
// racks or the result service that call it.
class IResultMessageSubscriber
{
public:
    virtual ~IResultMessageSubscriber() = default;
    virtual void onResultMessage(std::shared_ptr<ResultMessage> message) = 0;
};

} // namespace result
