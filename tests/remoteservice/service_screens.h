#pragma once
// The service screens for the remote method runs: the user interface up on an
// empty scene with the service home screen at the bottom of its stack, and a
// stand-in for the home screen that answers a service event of type 3 by
// opening the code's screen (the test's `opens`) and registering it under the
// code, as the home screen does in service mode.
//
//   hesk3test::ServiceScreens screens;
//   screens.start(folder, new ServiceScreen("ServiceHome", nullptr),
//                 [&](const std::string& code) { return new ServiceScreen(code, jobs); });
//   ...
//   screens.stop();

#include "context/HeskContextManager.h"
#include "context/ServiceEvent.h"
#include "context/ServiceMethodScreen.h"
#include "hmi/ContextManager.h"
#include "hmi/HmiComponent.h"
#include "hmi/HmiProxy.h"
#include "hmi/HmiProxyProvider.h"
#include "support/screen_standin.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace hesk3test {

// A service screen: a stand-in for the step screens that removes its
// registry entry when it goes.
class ServiceScreen : public testsupport::ScreenStandIn, public context::ServiceMethodScreen
{
public:
    ServiceScreen(std::string code, std::shared_ptr<job::component::JobServiceProxy> jobs)
        : ScreenStandIn(std::move(jobs)), m_code(std::move(code))
    {
    }
    ~ServiceScreen() override
    {
        auto& registry = context::HeskContextManager::instance();
        if (registry.findContext(m_code) == this)
            registry.removeContext(m_code);
    }
    const std::string& code() const { return m_code; }

private:
    std::string m_code;
};

struct ServiceScreens
{
    // The screen the home screen opens for a code (GUI thread), or null.
    using Opens = std::function<ServiceScreen*(const std::string& code)>;

    hmi::component::HmiProxyProvider provider{nullptr};
    hmi::component::HmiComponent component{&provider};
    std::shared_ptr<hmi::component::HmiProxy> proxy = std::make_shared<hmi::component::HmiProxy>(&component);

    // Starts the user interface with its scene in the folder (ends in '/').
    void start(const std::string& folder, ServiceScreen* home, Opens opens)
    {
        const std::string main = folder + "main.qml";
        ASSERT_TRUE(testsupport::writeFile(main, "import QtQuick 2.12\nItem {}\n"));
        component.setMainUrlForTesting(QUrl::fromLocalFile(QString::fromStdString(main)));
        ASSERT_TRUE(proxy->systemStartInProgress().get());
        hmi::ContextManager* screens = manager();
        screens->pushContext(home);
        context::HeskContextManager::instance().registerContext(home->code(), home);
        QObject::connect(
            screens, &hmi::ContextManager::processEvent, screens,
            [screens, opens](std::shared_ptr<context::AbstractEvent> event) {
                const auto* service = dynamic_cast<const context::ServiceEvent*>(event.get());
                if (service == nullptr || service->getEventType() != context::ServiceEvent::kExecuteMethod)
                    return;
                if (ServiceScreen* screen = opens(service->getEventText())) {
                    screens->pushContext(screen);
                    context::HeskContextManager::instance().registerContext(screen->code(), screen);
                }
            });
    }
    void stop()
    {
        if (hmi::ContextManager* screens = manager())
            screens->resetContextStack();
        context::HeskContextManager::instance().removeContext("ServiceHome");
        proxy->systemShutdown();
    }

    hmi::ContextManager* manager() const { return proxy->getContextManager(); }
    std::size_t stackSize() const { return manager()->getContextStack().size(); }
};

} // namespace hesk3test
