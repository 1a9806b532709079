#pragma once
// The choice between export and import ("qrc:/Popups/ImportAndExportPopup.qml").
// The creator labels the two choices; the export button (upper, Button2)
// reports 3, the import button (Button3) 2, Cancel 1.

#include "model/ClosablePopupInteractionModel.h"

namespace model {

class ImportAndExportPopupInteractionModel : public ClosablePopupInteractionModel
{
    Q_OBJECT
    Q_PROPERTY(QString importPositionText READ importPositionText WRITE setImportPositionText NOTIFY
                   importPositionTextChanged)
    Q_PROPERTY(QString exportPositionText READ exportPositionText WRITE setExportPositionText NOTIFY
                   exportPositionTextChanged)
public:
    enum EImportAndExportPopupResult
    {
        Error = 0,
        Timeout = 0,
        Cancel = 1,
        Import = 2,
        Export = 3,
    };
    Q_ENUM(EImportAndExportPopupResult)

    static constexpr int32_t kInteractionType = 2056;

    explicit ImportAndExportPopupInteractionModel(const QString& title) : ClosablePopupInteractionModel(title)
    {
    }

    QString importPositionText() const { return m_importPositionText; }
    QString exportPositionText() const { return m_exportPositionText; }
    void setImportPositionText(const QString& text);
    void setExportPositionText(const QString& text);

    core::future<EImportAndExportPopupResult> result() const { return m_result; }
    int32_t interactionType() const override { return kInteractionType; }
    bool handleSignal(int32_t signalId) override
    {
        return deliver(m_result, mapSignal(signalId, {Cancel, Export, Import, Error}));
    }

Q_SIGNALS:
    void importPositionTextChanged();
    void exportPositionTextChanged();

private:
    QString m_importPositionText;
    QString m_exportPositionText;
    core::future<EImportAndExportPopupResult> m_result;
};

} // namespace model
