#pragma once
// The process-wide registry that creates method steps by type id.
//
// Registration happens during start-up before any method is read or run;
// afterwards the map is only read. The map has no lock.

#include "methods/MFNode.h"

#include <cstdint>
#include <map>
#include <memory>

namespace method {

// Implemented by every concrete step: its type id and create function.
class iMFFactoryElement
{
public:
    virtual ~iMFFactoryElement() = default;
    virtual void getFactoryInfo(std::int16_t& type, MFNode::CreateFn& create) const = 0;
};

class MFFactory
{
public:
    static MFFactory& getInstance();
    // Deletes the instance (tests and shutdown); the next getInstance() makes
    // an empty one.
    static void destroyInstance();

    // False for a missing function, an id already registered, or a function
    // whose probe step is empty or reports another type id.
    bool registerCreateFn(std::int16_t type, MFNode::CreateFn create);
    bool registerElement(const iMFFactoryElement& element);
    // A new step of the id in step (its old pointer released); false, step
    // untouched, for an id without create function.
    bool create(std::int16_t type, std::shared_ptr<MFNode>& step) const;

    ~MFFactory();

private:
    MFFactory() = default;

    std::map<std::int16_t, MFNode::CreateFn> m_creators;
};

} // namespace method
