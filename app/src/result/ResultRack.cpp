#include "result/ResultRack.h"

#include "core/serialize.h"
#include "core/tree_line.h"
#include "resource/MethodResourceHandler.h"
#include "result/ResultMessage.h"
#include "result/component/ResultServiceInternalProxy.h"

#include <algorithm>

namespace result {

ResultRack::~ResultRack()
{
    m_slots.clear();
}

ResultSlot* ResultRack::getSlot(const std::string& name) const
{
    const auto it = m_slots.find(name);
    return it == m_slots.end() ? nullptr : it->second.get();
}

ResultSlot* ResultRack::createSlot(const std::string& name)
{
    if (ResultSlot* existing = getSlot(name))
        return existing;
    auto slot = std::make_unique<ResultSlot>(name, this);
    ResultSlot* created = slot.get();
    m_slots.emplace(name, std::move(slot));
    return created;
}

bool ResultRack::removeSlot(const std::string& name)
{
    return m_slots.erase(name) != 0;
}

std::vector<ResultSlot*> ResultRack::getSlots() const
{
    std::vector<ResultSlot*> slots;
    for (const auto& entry : m_slots)
        slots.push_back(entry.second.get());
    return slots;
}

bool ResultRack::registerSubscriber(IResultMessageSubscriber* subscriber, const std::string& key)
{
    if (subscriber == nullptr || key.empty())
        return false;
    std::lock_guard<std::mutex> lock(m_subscriberLock);
    auto& list = m_subscribers[key];
    if (std::find(list.begin(), list.end(), subscriber) != list.end())
        return false;
    list.push_back(subscriber);
    return true;
}

bool ResultRack::deregisterSubscriber(IResultMessageSubscriber* subscriber, const std::string& key)
{
    if (subscriber == nullptr || key.empty())
        return false;
    std::lock_guard<std::mutex> lock(m_subscriberLock);
    auto removeFrom = [&](const std::string& listKey) {
        const auto it = m_subscribers.find(listKey);
        if (it == m_subscribers.end())
            return false;
        auto& list = it->second;
        const auto found = std::find(list.begin(), list.end(), subscriber);
        if (found == list.end())
            return false;
        list.erase(found);
        if (list.empty())
            m_subscribers.erase(it);
        return true;
    };
    const bool removed = removeFrom(key);
    if (key == "*" && removed) {
        std::vector<std::string> keys;
        for (const auto& entry : m_subscribers)
            keys.push_back(entry.first);
        for (const auto& other : keys)
            removeFrom(other);
    }
    return removed;
}

std::vector<IResultMessageSubscriber*> ResultRack::getSubscribers(const std::string& groupName) const
{
    std::vector<IResultMessageSubscriber*> subscribers;
    std::lock_guard<std::mutex> lock(m_subscriberLock);
    const auto all = m_subscribers.find("*");
    if (all != m_subscribers.end())
        subscribers = all->second;
    if (groupName != "*") {
        const auto own = m_subscribers.find(groupName);
        if (own != m_subscribers.end())
            subscribers.insert(subscribers.end(), own->second.begin(), own->second.end());
    }
    return subscribers;
}

void ResultRack::republishSlot(const std::string& slotName)
{
    if (ResultSlot* slot = getSlot(slotName))
        slot->republishAll();
}

void ResultRack::republishGroup(const std::string& slotName, const std::string& groupName)
{
    if (ResultSlot* slot = getSlot(slotName))
        slot->republishGroup(groupName);
}

void ResultRack::deliver(const std::vector<IResultMessageSubscriber*>& subscribers,
                         const std::shared_ptr<ResultMessage>& message) const
{
    if (m_serviceProxy) {
        m_serviceProxy->dispatchResultMessage(subscribers, message);
        return;
    }
    for (IResultMessageSubscriber* subscriber : subscribers)
        subscriber->onResultMessage(message);
}

bool ResultRack::serialize(core::bytebuffer& buffer) const
{
    if (!core::serialize(m_name, buffer) || !buffer.writeLE<std::uint32_t>(std::uint32_t(m_slots.size())))
        return false;
    for (const auto& entry : m_slots) {
        if (!entry.second->serialize(buffer))
            return false;
    }
    return resource::MethodResourceHandler::serializeMethod(m_method, buffer) &&
           m_samples.serialize(buffer) && m_metadata.serialize(buffer) && buffer.writeLE(m_reserved);
}

bool ResultRack::deserialize(core::bytebuffer& buffer)
{
    if (!core::deserialize(m_name, buffer)) {
        m_slots.clear();
        m_reserved = 0xFFFF;
        return false;
    }
    std::uint32_t count = 0;
    const bool counted = buffer.readLE(count);
    m_slots.clear();
    if (counted) {
        for (std::uint32_t i = 0; i < count; ++i) {
            std::unique_ptr<ResultSlot> slot;
            const std::uint32_t position = buffer.readPosition();
            if (!ResultSlot::readSlot(slot, buffer)) {
                if (buffer.readPosition() == position)
                    break; // nothing left to read: every further record fails the same way
                continue;
            }
            if (m_slots.count(slot->getName()) != 0)
                continue; // a repeated name keeps the first
            slot->setRack(this);
            m_slots.emplace(slot->getName(), std::move(slot));
        }
        if (resource::MethodResourceHandler::deserializeMethod(m_method, buffer) &&
            m_samples.deserialize(buffer)) {
            const bool metadataRead = m_metadata.deserialize(buffer);
            m_reserved = 0xFFFF;
            return metadataRead && buffer.readLE(m_reserved);
        }
    }
    m_reserved = 0xFFFF;
    return false;
}

void ResultRack::dump(std::string& out, std::uint32_t depth) const
{
    core::append_tree_line(out, int(depth), "RR \"" + m_name + "\"", 0);
    m_metadata.dump(out, depth + 1);
    for (const auto& entry : m_slots)
        entry.second->dump(out, depth + 1);
    m_method.dump(out, depth + 1);
    m_samples.dump(out, depth + 1);
}

} // namespace result
