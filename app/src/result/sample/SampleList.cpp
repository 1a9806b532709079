#include "result/sample/SampleList.h"

#include "core/bytebuffer.h"
#include "core/serialize.h"
#include "core/tree_line.h"
#include "result/sample/SampleFactory.h"

#include <cstdio>

namespace sample {

void AbstractSample::dump(std::string& out, std::uint32_t depth) const
{
    char head[32];
    std::snprintf(head, sizeof head, "SAMPLE[%u] ", unsigned(getType()));
    core::append_tree_line(out, int(depth), head + ("\"" + m_name + "\""), 0);
}

namespace samplefactory_detail {
SampleFactory* g_instance = nullptr;
}

SampleFactory& SampleFactory::getInstance()
{
    if (samplefactory_detail::g_instance == nullptr)
        samplefactory_detail::g_instance = new SampleFactory();
    return *samplefactory_detail::g_instance;
}

void SampleFactory::destroyInstance()
{
    delete samplefactory_detail::g_instance;
}

SampleFactory::~SampleFactory()
{
    if (samplefactory_detail::g_instance == this)
        samplefactory_detail::g_instance = nullptr;
}

bool SampleFactory::registerCreator(std::uint32_t type, Creator creator)
{
    if (creator == nullptr || m_creators.count(type) != 0)
        return false;
    const std::unique_ptr<AbstractSample> trial = creator();
    if (!trial || trial->getType() != type)
        return false;
    return m_creators.emplace(type, creator).second;
}

std::unique_ptr<AbstractSample> SampleFactory::create(std::uint32_t type) const
{
    const auto it = m_creators.find(type);
    return it == m_creators.end() ? nullptr : it->second();
}

AbstractSample* SampleList::getSample(std::uint32_t index) const
{
    return index < m_samples.size() ? m_samples[index].get() : nullptr;
}

void SampleList::addSample(std::unique_ptr<AbstractSample> sample)
{
    if (sample)
        m_samples.emplace_back(std::move(sample));
}

bool SampleList::insertSample(std::unique_ptr<AbstractSample> sample, std::uint32_t index)
{
    if (!sample || index > m_samples.size())
        return false;
    m_samples.insert(m_samples.begin() + index, std::shared_ptr<AbstractSample>(std::move(sample)));
    return true;
}

bool SampleList::removeSample(std::uint32_t index)
{
    if (index >= m_samples.size())
        return false;
    m_samples.erase(m_samples.begin() + index);
    return true;
}

bool SampleList::serialize(core::bytebuffer& buffer) const
{
    if (!buffer.writeLE<std::uint32_t>(getSampleCount()))
        return false;
    for (const auto& entry : m_samples) {
        if (!buffer.writeLE<std::uint8_t>(static_cast<std::uint8_t>(entry->getType())) ||
            !core::serialize(entry->getName(), buffer) || !entry->serializeValue(buffer))
            return false;
    }
    return true;
}

bool SampleList::deserialize(core::bytebuffer& buffer)
{
    clear();
    std::uint32_t count = 0;
    if (!buffer.readLE(count))
        return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint8_t type = 0;
        std::string name;
        if (!buffer.readLE(type) || !core::deserialize(name, buffer))
            return false;
        std::unique_ptr<AbstractSample> entry = SampleFactory::getInstance().create(type);
        if (!entry)
            return false;
        entry->setName(name);
        if (!entry->deserializeValue(buffer))
            return false;
        m_samples.emplace_back(std::move(entry));
    }
    return true;
}

void SampleList::dump(std::string& out, std::uint32_t depth) const
{
    core::append_tree_line(out, int(depth), "Samples", 0);
    for (const auto& entry : m_samples)
        entry->dump(out, depth + 1);
}

} // namespace sample
