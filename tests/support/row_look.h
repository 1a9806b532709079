#pragma once
// The state and style a list model gives a row, as the views read them.

#include "model/ListModel.h"
#include "model/RowPropertiesModel.h"

#include <utility>

namespace testsupport {

// {state, style} of the row; {0, 0} for a row that is not there.
inline std::pair<int, int> rowLook(const model::ListModel& table, int row)
{
    const QVariant props = table.data(table.index(row, 0), model::ListModel::RowStateRole);
    auto* look = qvariant_cast<model::RowPropertiesModel*>(props);
    return look != nullptr ? std::make_pair(static_cast<int>(look->state()), static_cast<int>(look->style()))
                           : std::make_pair(0, 0);
}

} // namespace testsupport
