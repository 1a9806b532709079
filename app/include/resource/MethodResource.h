#pragma once
// A stored method as a resource (class 3, type 3 by default, subtype 0): its
// name and its step tree. The steps write the metadata; the title step puts
// the method id under "PK", so that id is the stored name.

#include "methods/Method.h"
#include "resource/AbstractResource.h"

namespace resource {

class MethodResource : public AbstractResource
{
public:
    static constexpr std::uint8_t kClass = 3;
    static constexpr std::uint16_t kDefaultType = 3;

    explicit MethodResource(const std::string& name) : MethodResource(kDefaultType, 0, name) {}
    MethodResource(std::uint16_t type, std::uint8_t subtype, const std::string& name)
        : AbstractResource(kClass, type, subtype, name)
    {
    }

    void fillMetaData(coreex::MetaData& metadata) const override { m_method.fillMetaDataTree(metadata); }

    method::Method& getMethod() { return m_method; }
    const method::Method& getMethod() const { return m_method; }

private:
    method::Method m_method;
};

} // namespace resource
