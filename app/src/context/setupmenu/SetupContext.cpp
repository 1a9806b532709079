#include "context/setupmenu/SetupContext.h"

#include "context/setupmenu/SetupAdjustmentContext.h"
#include "context/setupmenu/SetupDiagnosticsContext.h"
#include "context/setupmenu/SetupLanguageContext.h"
#include "context/setupmenu/SetupSettingsContext.h"
#include "context/setupmenu/SetupTervalinContext.h"
#include "context/setupmenu/SetupToolboxContext.h"
#include "core/log.h"
#include "device/component/peripherals/USBObserverPluginTfw.h"
#include "hmi/ContextManager.h"
#include "translator/UVTranslator.h"

namespace context {

namespace setupcontext_detail {

bool innerBarcodeReaderConnected()
{
    if (const auto* usb = device::component::g_usbObserverPlugin)
        return usb->getInnerBarcodeRdStatus();
    CORE_LOG(ALWAYS, core::log::kLevelAny, "Get inner barcode reader state failed!! FILE: %d, LINE: %d", 0,
             __LINE__);
    return false;
}

} // namespace setupcontext_detail

using namespace setupcontext_detail;

SetupContext::SetupContext(hmi::ContextManager* contextManager)
    : ContextBase(QString::fromLatin1(kPage), contextManager),
      m_innerBarcodeReaderState(innerBarcodeReaderConnected())
{
}

void SetupContext::setInnerBarcodeReaderState(bool state)
{
    if (state == m_innerBarcodeReaderState)
        return;
    m_innerBarcodeReaderState = state;
    Q_EMIT innerBarcodeReaderStateChanged();
}

void SetupContext::open(ContextBase* screen)
{
    if (contextManager() != nullptr)
        contextManager()->pushContext(screen);
}

template <typename Screen> void SetupContext::openRelayingHome(Screen* screen)
{
    connect(screen, &Screen::goHome, this, &SetupContext::goHome);
    open(screen);
}

void SetupContext::settingsButtonEvent()
{
    auto* screen = new SetupSettingsContext(contextManager());
    open(screen);
    connect(this, &SetupContext::timeFormatChanged, screen, &SetupSettingsContext::timeFormatValueChanged);
    connect(this, &SetupContext::dataFormatChanged, screen, &SetupSettingsContext::dateFormatValueChanged);
    connect(this, &SetupContext::datetimeValueChanged, screen, &SetupSettingsContext::dateTimeValueChanged);
}

void SetupContext::languageButtonEvent()
{
    open(new SetupLanguageContext(contextManager()));
}

void SetupContext::adjustmentButtonEvent()
{
    openRelayingHome(new SetupAdjustmentContext(contextManager()));
}

void SetupContext::diagnosticsButtonEvent()
{
    openRelayingHome(new SetupDiagnosticsContext(contextManager()));
}

void SetupContext::toolboxButtonEvent()
{
    openRelayingHome(new SetupToolboxContext(contextManager()));
}

void SetupContext::tervalinButtonEvent()
{
    open(new SetupTervalinContext(contextManager()));
}

void SetupContext::goHomeButtonEvent()
{
    if (contextManager() != nullptr)
        contextManager()->popContext(this);
    Q_EMIT goHome();
}

} // namespace context
