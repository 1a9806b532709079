#pragma once
// Everything one analysis produces: the method that ran, its samples, a
// metadata map of job and method facts, and the results in named slots and
// groups. Each added result is announced to the rack's subscribers: through
// the result service's thread for racks the service created (they hold its
// internal proxy), otherwise directly on the adding thread.
//
// Stored form (little-endian): name (text), u32 slot count, the slots in
// name order, the method record, the sample list, the metadata blob, u16
// reserved word (0xFFFF).
//
// The slot and group maps have no lock: a rack is filled by one thread at a
// time and read afterwards. The subscriber map has its own lock.

#include "coreex/MetaData.h"
#include "methods/Method.h"
#include "result/ResultSlot.h"
#include "result/sample/SampleList.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace result {

class IResultMessageSubscriber;
class ResultMessage;

namespace component {
class ResultServiceInternalProxy;
}

class ResultRack
{
public:
    ResultRack() = default;
    explicit ResultRack(const std::string& name) : m_name(name) {}
    ~ResultRack();

    ResultRack(const ResultRack&) = delete;
    ResultRack& operator=(const ResultRack&) = delete;

    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }

    ResultSlot* getSlot(const std::string& name) const;
    // The existing slot of the name, or a new empty one.
    ResultSlot* createSlot(const std::string& name);
    bool removeSlot(const std::string& name);
    std::vector<ResultSlot*> getSlots() const;

    method::Method& getMethod() { return m_method; }
    const method::Method& getMethod() const { return m_method; }
    void setMethod(const method::Method& method) { m_method = method; }
    sample::SampleList& getSamples() { return m_samples; }
    const sample::SampleList& getSamples() const { return m_samples; }
    void setSamples(const sample::SampleList& samples) { m_samples = samples; }
    coreex::MetaData& getMetaData() { return m_metadata; }
    const coreex::MetaData& getMetaData() const { return m_metadata; }

    // Key: a group name or "*" (every group). False for a null subscriber, an
    // empty key or one already registered under the key.
    bool registerSubscriber(IResultMessageSubscriber* subscriber, const std::string& key);
    // For "*" also removes it from every other key's list; answers whether it
    // was in the key's list.
    bool deregisterSubscriber(IResultMessageSubscriber* subscriber, const std::string& key);
    // The "*" list followed by the group's list.
    std::vector<IResultMessageSubscriber*> getSubscribers(const std::string& groupName) const;
    void republishSlot(const std::string& slotName);
    void republishGroup(const std::string& slotName, const std::string& groupName);

    // Set by the result service for the racks it created.
    void setServiceProxy(const std::shared_ptr<component::ResultServiceInternalProxy>& proxy)
    {
        m_serviceProxy = proxy;
    }
    const std::shared_ptr<component::ResultServiceInternalProxy>& getServiceProxy() const
    {
        return m_serviceProxy;
    }
    // Hands a message to the subscribers (see the class comment).
    void deliver(const std::vector<IResultMessageSubscriber*>& subscribers,
                 const std::shared_ptr<ResultMessage>& message) const;

    bool serialize(core::bytebuffer& buffer) const;
    // Reads into this rack; a slot whose record fails is dropped and the
    // next one read. False when a later part fails (the slots read stay).
    bool deserialize(core::bytebuffer& buffer);
    // "RR \"name\"" as a branch at depth; metadata, slots, method and samples
    // one level deeper.
    void dump(std::string& out, std::uint32_t depth) const;

private:
    std::shared_ptr<component::ResultServiceInternalProxy> m_serviceProxy;
    std::string m_name;
    std::map<std::string, std::unique_ptr<ResultSlot>> m_slots;
    method::Method m_method;
    sample::SampleList m_samples;
    coreex::MetaData m_metadata;
    std::uint16_t m_reserved = 0xFFFF;
    std::map<std::string, std::vector<IResultMessageSubscriber*>> m_subscribers;
    mutable std::mutex m_subscriberLock;
};

} // namespace result
