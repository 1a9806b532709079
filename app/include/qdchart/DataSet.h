#pragma once
// A named set of chart objects kept under integer ids, with the visible data
// range they are drawn through. The data set owns its objects.

#include "qdchart/ChartObject.h"

#include <map>
#include <memory>
#include <string>

namespace qdchart {

class DataSet
{
public:
    // Empty, with the world port -100 to 100 on both axes.
    explicit DataSet(std::string name);
    ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    // Deletes what the id held, then keeps the object under it. A null
    // object only deletes.
    void setChartObject(int id, std::unique_ptr<ChartObject> object);
    // False when the id holds nothing.
    bool removeChartObject(int id);
    void clear();
    // Null when the id holds nothing.
    const ChartObject* chartObject(int id) const;
    std::size_t objectCount() const { return m_objects.size(); }

    const std::string& name() const { return m_name; }
    WorldPort& worldPort() { return m_worldPort; }
    const WorldPort& worldPort() const { return m_worldPort; }
    void setWorldPort(const WorldPort& world) { m_worldPort = world; }

    // Widens the port to the data of every object; with no objects it stays.
    // The object with the lowest id sets the starting box.
    void bounds(WorldPort& world) const;
    // Every object in ascending id order, through this set's world port.
    void draw(DevicePrimitives& device, const ViewPort& view) const;

private:
    std::map<int, std::unique_ptr<ChartObject>> m_objects;
    std::string m_name;
    WorldPort m_worldPort{-100.0, -100.0, 100.0, 100.0};
};

} // namespace qdchart
