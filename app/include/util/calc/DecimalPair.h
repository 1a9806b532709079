#pragma once
// A point of two decimal values, x then y.

#include "core/decfloat.h"

#include <vector>

namespace util {
namespace calc {

class DecimalPair
{
public:
    DecimalPair() = default;
    DecimalPair(const decfloat& x, const decfloat& y) : m_x(x), m_y(y) {}

    decfloat x() const { return m_x; }
    decfloat y() const { return m_y; }

private:
    decfloat m_x;
    decfloat m_y;
};

// The x values and the y values of the points, in order (both replaced).
void splitPairs(const std::vector<DecimalPair>& points, std::vector<decfloat>& x, std::vector<decfloat>& y);

} // namespace calc
} // namespace util
