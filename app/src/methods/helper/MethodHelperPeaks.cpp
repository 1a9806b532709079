// MethodHelper: peaks and valleys of a scanned spectrum.

#include "methods/helper/MethodHelper.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <functional>

namespace method_helper_detail {

// The window half width of the prominence p.
long peakWindow(double p)
{
    if (!(p >= 1 && p <= 10))
        return 40;
    return static_cast<long>(std::floor(std::fma((p - 2) * p, 6.0, 8.0) + 0.5));
}

// The windowed local maxima of the points, in scan order.
void searchPeaks(const std::vector<QPointF>& points, long w, double t,
                 const std::function<void(const QPointF&)>& found)
{
    QPointF highest, lowest;
    MethodHelper::getMaxPoint(points, highest);
    MethodHelper::getMinPoint(points, lowest);
    const double span = highest.y() - lowest.y();
    const double level = span * t / 100 + lowest.y();
    const long n = static_cast<long>(points.size());
    long i = 0;
    while (i < n) {
        const double y = points[std::size_t(i)].y();
        if (y < level) {
            ++i;
            continue;
        }
        const long lo = std::max(i - w, 0L), hi = std::min(n - 1, i + w);
        const auto first = points.begin() + lo, last = points.begin() + hi + 1;
        if (std::any_of(first, last, [y](const QPointF& q) { return q.y() > y; })) {
            ++i;
            continue;
        }
        const double m = std::min_element(first, last, &MethodHelper::lessByY)->y();
        if (!(y > (double(w) / 1500 + 1) * m) || !((y - m) / span > double(w) / 15000)) {
            ++i;
            continue;
        }
        found(points[std::size_t(i)]);
        i += w;
    }
}

} // namespace method_helper_detail

void MethodHelper::getMaxPoint(const std::vector<QPointF>& points, QPointF& point)
{
    point = QPointF(0, 0);
    if (!points.empty())
        point = *std::max_element(points.begin(), points.end(), &lessByY);
}

void MethodHelper::getMinPoint(const std::vector<QPointF>& points, QPointF& point)
{
    point = QPointF(0, 0);
    if (!points.empty())
        point = *std::min_element(points.begin(), points.end(), &lessByY);
}

void MethodHelper::findPeaks(const std::vector<QPointF>& points, std::vector<QPointF>& peaks, bool, double p,
                             double t)
{
    findPeaksInWindow(points, peaks, method_helper_detail::peakWindow(p), t);
}

void MethodHelper::findPeaksInWindow(const std::vector<QPointF>& points, std::vector<QPointF>& peaks, long w,
                                     double t)
{
    method_helper_detail::searchPeaks(points, w, t, [&](const QPointF& peak) { peaks.push_back(peak); });
}

void MethodHelper::findValleys(const std::vector<QPointF>& points, std::vector<QPointF>& valleys, bool,
                               double p, double t)
{
    // The extremes of the negated values the search runs on.
    QPointF highest, lowest;
    getMaxPoint(points, highest);
    getMinPoint(points, lowest);
    qDebug() << "!!!!!!!!!!!!!maxPoint is : " << (points.empty() ? 0.0 : -lowest.y());
    qDebug() << "!!!!!!!!!!!!!minPoint is : " << (points.empty() ? 0.0 : -highest.y());
    findValleysInWindow(points, valleys, method_helper_detail::peakWindow(p), t);
}

void MethodHelper::findValleysInWindow(const std::vector<QPointF>& points, std::vector<QPointF>& valleys,
                                       long w, double t)
{
    std::vector<QPointF> negated;
    negated.reserve(points.size());
    for (const QPointF& point : points)
        negated.emplace_back(point.x(), -point.y());
    method_helper_detail::searchPeaks(
        negated, w, t, [&](const QPointF& valley) { valleys.emplace_back(valley.x(), -valley.y()); });
}

QVector<QPointF> MethodHelper::toPointVector(const std::vector<QPointF>& points)
{
    QVector<QPointF> vector;
    for (const QPointF& point : points)
        vector.append(point);
    return vector;
}
