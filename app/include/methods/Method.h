#pragma once
// The root of a method's step tree: a node with type id -1 named "Method"
// whose children are the method's steps in run order.
//
// Copies are deep: every step is cloned through the step factory; a step
// whose type id has no create function is left out of the copy.

#include "methods/MFNode.h"

namespace method {

class Method : public MFNode
{
public:
    static constexpr std::int16_t kTypeId = -1;

    Method();
    Method(const Method& other);
    Method(Method&& other) noexcept;
    Method& operator=(const Method& other);
    Method& operator=(Method&& other) noexcept;
    ~Method() override;

    void clearSteps() { removeChildren(); }
};

} // namespace method
