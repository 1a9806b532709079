#pragma once
// The service access screen: the service history and the service settings,
// and back to the toolbox. It asks for no password. GUI thread only.

#include "context/shared/ContextBase.h"

namespace context {

class SetupServiceContext : public ContextBase
{
    Q_OBJECT
public:
    static constexpr const char* kPage = "Setup_Service.qml";
    explicit SetupServiceContext(hmi::ContextManager* contextManager);
    static QString contextName() { return QStringLiteral("SetupServiceContext"); }

public Q_SLOTS:
    // Each pushes a new screen of its kind.
    void serviceHistoryButtonEvent();
    void serviceSettingsButtonEvent();
    // Pops this screen, then emits goBack.
    void goBackButtonEvent();
    // Resets the service history kept in the EEPROM (no button on the page).
    void resetServiceHistoryButtonEvent();

Q_SIGNALS:
    void goBack();
};

} // namespace context
