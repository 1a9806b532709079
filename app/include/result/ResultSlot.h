#pragma once
// A named slot of a result rack: the groups of results, by name.
//
// Stored form: name (text), u16 reserved word (0xFFFF), u32 count of the
// groups whose stored flag (bit 1) is set, then those groups in name order,
// each as ResultGroup::writeGroup writes it.

#include "result/ResultGroup.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace result {

class ResultRack;

class ResultSlot
{
public:
    ResultSlot() = default;
    ResultSlot(const std::string& name, ResultRack* rack) : m_name(name), m_rack(rack) {}
    ~ResultSlot();

    ResultSlot(const ResultSlot&) = delete;
    ResultSlot& operator=(const ResultSlot&) = delete;

    const std::string& getName() const { return m_name; }
    ResultRack* getRack() const { return m_rack; }
    // Adopts the slot: the rack becomes its rack and it the slot of each group.
    void setRack(ResultRack* rack);

    ResultGroup* getGroup(const std::string& name) const;
    // The existing group of the name when its result type and kind match (else
    // null, the group stays); otherwise a new group of the kind (null for a
    // kind other than 0, 1, 2).
    ResultGroup* createGroup(const std::string& name, std::uint16_t resultType, std::uint16_t kind);
    bool removeGroup(const std::string& name);
    // All groups in name order; true when not empty.
    bool getGroups(std::vector<ResultGroup*>& groups) const;
    void republishGroup(const std::string& name);
    void republishAll();

    bool serialize(core::bytebuffer& buffer) const;
    // Reads into this slot: name, reserved word, groups (a repeated group
    // name keeps the first); false at the first failing part.
    bool deserialize(core::bytebuffer& buffer);
    // A new slot read from the buffer; only a complete read is handed out.
    static bool readSlot(std::unique_ptr<ResultSlot>& slot, core::bytebuffer& buffer);
    void dump(std::string& out, std::uint32_t depth) const;

private:
    std::string m_name;
    ResultRack* m_rack = nullptr;
    std::uint16_t m_reserved = 0xFFFF;
    std::map<std::string, std::unique_ptr<ResultGroup>> m_groups;
};

} // namespace result
