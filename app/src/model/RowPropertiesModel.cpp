#include "model/RowPropertiesModel.h"

namespace model {

RowPropertiesModel::RowPropertiesModel(QObject* parent, State state, Style style)
    : QObject(parent), m_state(state), m_style(style)
{
}

void RowPropertiesModel::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT stateChanged(state);
}

void RowPropertiesModel::setStyle(Style style)
{
    if (style == m_style)
        return;
    m_style = style;
    Q_EMIT styleChanged(style);
}

} // namespace model
