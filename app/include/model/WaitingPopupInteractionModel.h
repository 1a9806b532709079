#pragma once
// The busy indicator ("qrc:/Popups/WaitingPopup.qml"). A screen ends it by a
// close request (result 11) or by cancelling it (0).

#include "model/ClosablePopupInteractionModel.h"

namespace model {

class WaitingPopupInteractionModel : public ClosablePopupInteractionModel
{
    Q_OBJECT
public:
    enum EWaitingPopupResult
    {
        Error = 0,
        Timeout = 0,
        Cancel = 10,
        Ok = 11,
    };
    Q_ENUM(EWaitingPopupResult)

    static constexpr int32_t kInteractionType = 2055;

    WaitingPopupInteractionModel() = default;

    core::future<EWaitingPopupResult> result() const { return m_result; }
    int32_t interactionType() const override { return kInteractionType; }
    bool handleSignal(int32_t signalId) override
    {
        return deliver(m_result, mapSignal(signalId, {Cancel, Error, Ok, Ok}));
    }

private:
    core::future<EWaitingPopupResult> m_result;
};

} // namespace model
