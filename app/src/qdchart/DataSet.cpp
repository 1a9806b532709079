#include "qdchart/DataSet.h"

namespace qdchart {

DataSet::DataSet(std::string name) : m_name(std::move(name)) {}

DataSet::~DataSet()
{
    clear();
}

void DataSet::setChartObject(int id, std::unique_ptr<ChartObject> object)
{
    m_objects.erase(id);
    if (object)
        m_objects.emplace(id, std::move(object));
}

bool DataSet::removeChartObject(int id)
{
    return m_objects.erase(id) > 0;
}

void DataSet::clear()
{
    // In id order, as the objects were drawn.
    while (!m_objects.empty())
        m_objects.erase(m_objects.begin());
}

const ChartObject* DataSet::chartObject(int id) const
{
    const auto it = m_objects.find(id);
    return it == m_objects.end() ? nullptr : it->second.get();
}

void DataSet::bounds(WorldPort& world) const
{
    if (m_objects.empty())
        return;
    m_objects.begin()->second->bounds(world, true);
    for (const auto& entry : m_objects)
        entry.second->bounds(world, false);
}

void DataSet::draw(DevicePrimitives& device, const ViewPort& view) const
{
    for (const auto& entry : m_objects)
        entry.second->draw(view, m_worldPort, device);
}

} // namespace qdchart
