#pragma once
// An information popup. No page is registered for its type, so the
// interaction controller refuses it.

#include "model/GenericPopupInteractionModel.h"

namespace model {

class InfoPopupInteractionModel : public GenericPopupInteractionModel
{
    Q_OBJECT
public:
    enum EInfoPopupResult
    {
        Error = 0,
        Timeout = 0,
        Ok = 10,
    };
    Q_ENUM(EInfoPopupResult)

    static constexpr int32_t kInteractionType = 2054;

    explicit InfoPopupInteractionModel(const QString& message) : GenericPopupInteractionModel(message) {}

    core::future<EInfoPopupResult> result() const { return m_result; }
    int32_t interactionType() const override { return kInteractionType; }
    bool handleSignal(int32_t signalId) override
    {
        return deliver(m_result, mapSignal(signalId, {Ok, Error, Error, Ok}));
    }

private:
    core::future<EInfoPopupResult> m_result;
};

} // namespace model
