#pragma once
// Base of the popup models: a message, an error code for the title bar and
// the vocabulary of page signals (EPopupResult).
//
// Every popup answers through interaction_response: handleSignal maps the
// page signal to the model's result, sets it into the model's result future
// when another holder shares that future, emits interaction_response with it
// and completes the popup. Callers connect interaction_response before they
// start the popup.

#include "core/future.h"
#include "model/AbstractInteractionModel.h"

#include <QString>

namespace model {

class GenericPopupInteractionModel : public AbstractInteractionModel
{
    Q_OBJECT
    Q_PROPERTY(QString errorcode READ errorcode CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
public:
    enum EPopupResult
    {
        Error = 0,
        Timeout = 1,
        Button1 = 10,
        Button2 = 11,
        Button3 = 12,
        Button4 = 13,
        Return = 14,
        Escape = 15,
    };
    Q_ENUM(EPopupResult)

    explicit GenericPopupInteractionModel(const QString& message = QString(),
                                          const QString& errorcode = QString());

    QString errorcode() const { return m_errorcode; }
    QString message() const { return m_message; }

    // What a popup reports per page signal: Button1 and Escape share the
    // first entry; Button4, time-out, cancel and every other id report 0.
    struct ResultMap
    {
        int button1OrEscape;
        int button2;
        int button3;
        int returnKey;
    };
    static int mapSignal(int32_t signalId, const ResultMap& map);

Q_SIGNALS:
    void interaction_response(int result);

protected:
    // Sets the result into the future when it is shared, then emits
    // interaction_response; answers true (every signal completes a popup).
    template <typename Result> bool deliver(core::future<Result>& future, int result)
    {
        if (future.isInUse())
            future.set(static_cast<Result>(result));
        Q_EMIT interaction_response(result);
        return true;
    }

    void setMessage(const QString& message) { m_message = message; }

private:
    QString m_errorcode;
    QString m_message;
};

} // namespace model
