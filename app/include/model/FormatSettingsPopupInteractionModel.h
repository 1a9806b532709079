#pragma once
// The choice between the short and the long report format
// ("qrc:/Popups/FormatSettingsPopup.qml"). The page has no cancel button;
// Escape reports 1.

#include "model/ClosablePopupInteractionModel.h"

namespace model {

class FormatSettingsPopupInteractionModel : public ClosablePopupInteractionModel
{
    Q_OBJECT
public:
    enum EFormatSettingsPopupResult
    {
        Error = 0,
        Timeout = 0,
        Cancel = 1,
        Short = 2,
        Long = 3,
    };
    Q_ENUM(EFormatSettingsPopupResult)

    static constexpr int32_t kInteractionType = 2057;

    explicit FormatSettingsPopupInteractionModel(const QString& title) : ClosablePopupInteractionModel(title)
    {
    }

    core::future<EFormatSettingsPopupResult> result() const { return m_result; }
    int32_t interactionType() const override { return kInteractionType; }
    bool handleSignal(int32_t signalId) override
    {
        return deliver(m_result, mapSignal(signalId, {Cancel, Short, Long, Error}));
    }

private:
    core::future<EFormatSettingsPopupResult> m_result;
};

} // namespace model
