#include "context/SetupContext.h"

#include "context/HomeScreens.h"
#include "core/log.h"
#include "device/component/USBObserverPluginTfw.h"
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

// A screen whose own class comes with later work: titled, with its home
// button.
ScreenStandIn* standIn(hmi::ContextManager* manager, const QString& title)
{
    return new ScreenStandIn(QStringLiteral("ScreenStandIn.qml"), manager, title);
}

} // namespace setupcontext_detail

using namespace setupcontext_detail;
using translator::UVTranslator;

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

template <typename Screen> Screen* SetupContext::open(Screen* screen, bool relayHome)
{
    if (relayHome)
        connect(screen, &Screen::goHome, this, &SetupContext::goHome);
    if (contextManager() != nullptr)
        contextManager()->pushContext(screen);
    return screen;
}

void SetupContext::settingsButtonEvent()
{
    open(standIn(contextManager(), UVTranslator::current().getSetupSettingsText()), false);
}

void SetupContext::languageButtonEvent()
{
    open(standIn(contextManager(), UVTranslator::current().getSetupLanuageText()), false);
}

void SetupContext::adjustmentButtonEvent()
{
    open(standIn(contextManager(), UVTranslator::current().getSetupAdjustmentText()), true);
}

void SetupContext::diagnosticsButtonEvent()
{
    open(standIn(contextManager(), UVTranslator::current().getSetupDiagnosticsText()), true);
}

void SetupContext::toolboxButtonEvent()
{
    open(standIn(contextManager(), UVTranslator::current().getSetupToolboxText()), true);
}

void SetupContext::tervalinButtonEvent()
{
    open(standIn(contextManager(), UVTranslator::current().getSetupTervalinText()), false);
}

void SetupContext::goHomeButtonEvent()
{
    if (contextManager() != nullptr)
        contextManager()->popContext(this);
    Q_EMIT goHome();
}

} // namespace context
