#pragma once
// Base of every Linux driver: one plain object per device node, created at
// start-up with its module node name and owned by the driver manager, which
// hands it out by that name. Drivers have no threads, report failure with a
// false result and one error line on the "DEVICES" channel, retry only after
// EINTR and never reopen by themselves.

#include <string>

namespace device {

class AbstractDriver
{
public:
    explicit AbstractDriver(std::string nodeName) : m_nodeName(std::move(nodeName)) {}
    // Destroying a driver never closes its device; owners call close() first.
    virtual ~AbstractDriver() = default;
    AbstractDriver(const AbstractDriver&) = delete;
    AbstractDriver& operator=(const AbstractDriver&) = delete;

    virtual bool open() = 0;
    // Does nothing and reports false unless a driver overrides it.
    virtual bool close() { return false; }

    const std::string& getNodeName() const { return m_nodeName; }

private:
    std::string m_nodeName;
};

} // namespace device
