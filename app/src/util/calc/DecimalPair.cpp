#include "util/calc/DecimalPair.h"

namespace util {
namespace calc {

void splitPairs(const std::vector<DecimalPair>& points, std::vector<decfloat>& x, std::vector<decfloat>& y)
{
    x.clear();
    y.clear();
    x.reserve(points.size());
    y.reserve(points.size());
    for (const DecimalPair& point : points) {
        x.push_back(point.x());
        y.push_back(point.y());
    }
}

} // namespace calc
} // namespace util
