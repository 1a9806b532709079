#pragma once
// The peak and valley table of a scan result: the points of a spectrum
// grouped by kind (0 plain, 1 peak, 2 valley), merged and sorted by
// wavelength, one row per point: the running number and letter of a peak
// or valley, the wavelength, the value and the kind. Peak rows take the
// Highlighted1 style, valley rows Highlighted2. The list shows the rows it
// built; removing and moving rows relabel them as the result lists do.
// GUI thread only.

#include "model/NormalListModel.h"

#include <QPointF>

#include <vector>

namespace model {

struct PointGroup
{
    std::vector<QPointF> points;
    // 0 plain point, 1 peak, 2 valley; points of another kind get no row.
    int kind = 0;
};

class ListChartModel : public NormalListModel
{
    Q_OBJECT
public:
    static constexpr int kPlain = 0;
    static constexpr int kPeak = 1;
    static constexpr int kValley = 2;

    // Mode 1 absorbance (3 decimals), 2 transmittance (2 decimals); another
    // mode gives 3 decimals and no header texts.
    ListChartModel(QObject* parent, const std::vector<PointGroup>& groups, int mode);

    // The rows as built: number, letter, wavelength, value and kind
    // ("peak", "valley", "normal"); the list shows the first four.
    static TextRows buildRows(const std::vector<PointGroup>& groups, int mode);

    // Rows come only from the points.
    bool insertRowData(const QString& value, int to) override;
};

} // namespace model
