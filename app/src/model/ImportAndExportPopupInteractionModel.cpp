#include "model/ImportAndExportPopupInteractionModel.h"

namespace model {

void ImportAndExportPopupInteractionModel::setImportPositionText(const QString& text)
{
    if (m_importPositionText == text)
        return;
    m_importPositionText = text;
    Q_EMIT importPositionTextChanged();
}

void ImportAndExportPopupInteractionModel::setExportPositionText(const QString& text)
{
    if (m_exportPositionText == text)
        return;
    m_exportPositionText = text;
    Q_EMIT exportPositionTextChanged();
}

} // namespace model
