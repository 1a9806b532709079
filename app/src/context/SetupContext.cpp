#include "context/SetupContext.h"

#include "context/HomeScreens.h"
#include "context/SetupLanguageContext.h"
#include "context/SetupSettingsContext.h"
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
    openRelayingHome(standIn(contextManager(), UVTranslator::current().getSetupAdjustmentText()));
}

void SetupContext::diagnosticsButtonEvent()
{
    openRelayingHome(standIn(contextManager(), UVTranslator::current().getSetupDiagnosticsText()));
}

void SetupContext::toolboxButtonEvent()
{
    openRelayingHome(standIn(contextManager(), UVTranslator::current().getSetupToolboxText()));
}

void SetupContext::tervalinButtonEvent()
{
    open(standIn(contextManager(), UVTranslator::current().getSetupTervalinText()));
}

void SetupContext::goHomeButtonEvent()
{
    if (contextManager() != nullptr)
        contextManager()->popContext(this);
    Q_EMIT goHome();
}

} // namespace context
