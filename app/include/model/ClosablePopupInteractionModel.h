#pragma once
// A popup with a title that its creator can close from code: setBclosePopUp
// with true makes the page send Return, which the model reports as its
// Return entry.

#include "model/GenericPopupInteractionModel.h"

namespace model {

class ClosablePopupInteractionModel : public GenericPopupInteractionModel
{
    Q_OBJECT
    Q_PROPERTY(QString titleText READ titleText CONSTANT)
    Q_PROPERTY(bool bclosePopUp READ bclosePopUp WRITE setBclosePopUp NOTIFY bclosePopUpChanged)
public:
    explicit ClosablePopupInteractionModel(const QString& title = QString(),
                                           const QString& message = QString());

    QString titleText() const { return m_titleText; }
    bool bclosePopUp() const { return m_closeRequested; }

public Q_SLOTS:
    void setBclosePopUp(bool close);

Q_SIGNALS:
    void bclosePopUpChanged();

private:
    QString m_titleText;
    bool m_closeRequested = false;
};

} // namespace model
