#include "model/ListChartModel.h"

#include "translator/UVTranslator.h"

#include <algorithm>

namespace model {

namespace listchartmodel_detail {

std::vector<QString> header(int mode)
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    switch (mode) {
    case 1:
        return {QString(), QString(), tr.getLamdaStr(), tr.getDisplayAbsorbanceAStr()};
    case 2:
        return {QString(), QString(), tr.getLamdaStr(), tr.getTransmittanceHeader()};
    default:
        return {QString(), QString(), QString(), QString()};
    }
}

} // namespace listchartmodel_detail

TextRows ListChartModel::buildRows(const std::vector<PointGroup>& groups, int mode)
{
    struct Point
    {
        QPointF at;
        int kind;
    };
    std::vector<Point> points;
    for (const PointGroup& group : groups)
        for (const QPointF& point : group.points)
            points.push_back({point, group.kind});
    std::stable_sort(points.begin(), points.end(),
                     [](const Point& a, const Point& b) { return a.at.x() < b.at.x(); });

    const int decimals = mode == 2 ? 2 : 3;
    TextRows rows;
    int peaks = 0;
    int valleys = 0;
    for (const Point& point : points) {
        QString number;
        QString letter;
        QString kind;
        switch (point.kind) {
        case kPeak:
            number = QString::number(++peaks);
            letter = QStringLiteral("P");
            kind = QStringLiteral("peak");
            break;
        case kValley:
            number = QString::number(++valleys);
            letter = QStringLiteral("V");
            kind = QStringLiteral("valley");
            break;
        case kPlain:
            kind = QStringLiteral("normal");
            break;
        default:
            continue;
        }
        rows.push_back({number, letter, QString::number(point.at.x(), 'f', 1),
                        QString::number(point.at.y(), 'f', decimals), kind});
    }
    return rows;
}

ListChartModel::ListChartModel(QObject* parent, const std::vector<PointGroup>& groups, int mode)
    : NormalListModel(parent, listchartmodel_detail::header(mode), buildRows(groups, mode), false)
{
    for (size_t i = 0; i < rows().size(); ++i) {
        const QString& kind = rows()[i][4];
        if (kind == QLatin1String("peak"))
            setRowStyle(static_cast<int>(i), RowPropertiesModel::Highlighted1);
        else if (kind == QLatin1String("valley"))
            setRowStyle(static_cast<int>(i), RowPropertiesModel::Highlighted2);
    }
}

bool ListChartModel::insertRowData(const QString&, int)
{
    return false;
}

} // namespace model
