#pragma once
// What the result screen tests share: a stored method of a type made of the
// steps a test gives it, a spectrum on a half-nanometre grid, the texts of
// a list model's rows and the result page shown for a screen.

#include "scanquantcolour/scanquantcolour_rig.h"

#include "model/NormalListModel.h"
#include "qdchart/WorldPort.h"
#include "support/row_look.h"
#include "support/titled_method.h"

#include <QStringList>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace scanquantcolourtest {

// A method of the analysis type, titled with its id; the test adds the
// steps and sets their records before it stores it.
class ResultMethod
{
public:
    ResultMethod(const std::string& id, int analysisType) : m_method(testsupport::makeMethod(id, id, analysisType))
    {
    }
    template <typename Step> typename Step::RecordType& add()
    {
        auto step = std::make_shared<Step>();
        m_method.addChild(step);
        return step->getRecord();
    }
    const method::Method& method() const { return m_method; }

private:
    method::Method m_method;
};

using Points = std::vector<qdchart::WorldPoint>;

// From..to (nm) every half nanometre, one smooth hill.
inline Points spectrum(double from, double to)
{
    Points points;
    for (double x = from; x <= to + 1e-9; x += 0.5)
        points.push_back({x, 0.5 + 0.4 * std::sin((x - from) / 3.0)});
    return points;
}

// The points of the spectrum at these wavelengths.
inline Points pointsAt(const Points& curve, const std::vector<double>& wavelengths)
{
    Points found;
    for (double wavelength : wavelengths)
        for (const qdchart::WorldPoint& point : curve)
            if (std::abs(point.x - wavelength) < 1e-6)
                found.push_back(point);
    return found;
}

inline qdchart::WorldPort portOf(const Points& curve)
{
    return {curve.front().x, 0.0, curve.back().x, 1.0};
}

// The first n cells of every row.
inline QList<QStringList> cellsOf(const model::NormalListModel& table, int n)
{
    QList<QStringList> shown;
    for (const model::TextRow& row : table.rows()) {
        QStringList cells;
        for (int i = 0; i < n && i < static_cast<int>(row.size()); ++i)
            cells << row[static_cast<std::size_t>(i)];
        shown << cells;
    }
    return shown;
}

} // namespace scanquantcolourtest
