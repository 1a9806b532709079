#include "methods/Method.h"

namespace method {

Method::Method() : MFNode(kTypeId)
{
    setName("Method");
}

Method::Method(const Method& other) : Method()
{
    *this = other;
}

Method::Method(Method&& other) noexcept : Method()
{
    *this = std::move(other);
}

Method& Method::operator=(const Method& other)
{
    if (&other != this)
        copyTreeFrom(other, true);
    return *this;
}

Method& Method::operator=(Method&& other) noexcept
{
    if (&other != this) {
        setName(other.getName());
        takeChildren(other);
    }
    return *this;
}

Method::~Method() = default;

} // namespace method
