#pragma once
// The service home screen ("ServiceHome.qml"): shown while remote service
// mode runs, under the screens of the service methods the PC starts. It
// has no button: the PC or the pulled cable ends service mode.

#include "context/shared/ContextBase.h"

namespace context {

class ServiceHomeContext : public ContextBase
{
    Q_OBJECT
public:
    explicit ServiceHomeContext(hmi::ContextManager* manager);

    // Asks the remote service to start; its answer (false without one).
    bool startRemoteService();

Q_SIGNALS:
    void goHome();
};

} // namespace context
