#pragma once
// Plug-in interface of the HMI component: the application-specific part of
// the user interface (its proxy provider, fonts, QML types, translators and
// interaction factories). Plug-ins are asked in attachment order.

#include "coreex/CComponentPlugin.h"
#include "hmi/CompoundControllerBase.h"

#include <memory>

class QQmlApplicationEngine;

namespace coreex {
class CProxyProvider;
}

namespace hmi {
class ContextManager;
class HamburgerMenuManager;
} // namespace hmi

namespace hmi::component {

class IProjectHmiPlugin : public coreex::CComponentPlugin
{
public:
    // The provider through which screens reach the service and device
    // proxies (not owned); none by default.
    virtual coreex::CProxyProvider* getProjectProxyProvider() const { return nullptr; }
    virtual std::unique_ptr<CompoundControllerBase> createCompoundController(ContextManager* contextManager)
    {
        return nullptr;
    }
    // Adds ":/NotoSansDisplay-Regular.ttf" and makes "Noto Sans Display" the
    // application font; stops the process when the font cannot be added.
    virtual void loadApplicationFont();
    // Registers the plug-in's QML types, context properties, translators and
    // interaction factories, before the main page is loaded.
    virtual void initProjectSpecificHmi(QQmlApplicationEngine* engine, ContextManager* contextManager,
                                        HamburgerMenuManager* hamburgerMenuManager,
                                        CompoundControllerBase* compoundController) = 0;
    virtual void prepareHmiShutdown() {}
    virtual void deinitProjectSpecificHmi() = 0;
    // True when the plug-in handled the click; later plug-ins are not asked.
    virtual bool controlClicked() { return false; }

protected:
    // Adds a font of the program's resources (":/<name>") to the application
    // font database, in place when it is stored uncompressed; the database's
    // id, -1 when it refuses the font.
    static int addResourceFont(const char* name);
};

} // namespace hmi::component
