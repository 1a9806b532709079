#pragma once
// The application's OK/Cancel popup: a kind (icon and buttons), a title and a
// message. Every page signal completes it and is reported through
// interaction_response.

#include "model/AbstractInteractionModel.h"

#include <QString>

namespace model {

class OkCancelPopupInteractionModel : public AbstractInteractionModel
{
    Q_OBJECT
    Q_PROPERTY(QString titleText READ titleText CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
public:
    static constexpr int32_t kInteractionType = 2053;
    // Kinds used by the error popups.
    static constexpr uint32_t kKindErrorNoButton = 14;
    static constexpr uint32_t kKindErrorOk = 17;

    OkCancelPopupInteractionModel(uint32_t kind, const QString& title, const QString& message)
        : m_kind(kind), m_title(title), m_message(message)
    {
    }

    uint32_t kind() const { return m_kind; }
    QString titleText() const { return m_title; }
    QString message() const { return m_message; }

    int32_t interactionType() const override { return kInteractionType; }
    // Every signal completes the popup; the signal id is its answer.
    bool handleSignal(int32_t signalId) override;

Q_SIGNALS:
    void interaction_response(int result);

private:
    uint32_t m_kind;
    QString m_title;
    QString m_message;
};

} // namespace model
