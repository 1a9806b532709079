#include "context/setupmenu/SetupDiagnosticsContext.h"

#include "context/shared/ContextHelper.h"
#include "context/performance/PerformanceListContext.h"
#include "context/setupmenu/PeripheralCheckContext.h"
#include "context/shared/ScreenPopups.h"
#include "core/datetime.h"
#include "device/component/peripherals/BuzzerProxy.h"
#include "device/component/DeviceResource.h"
#include "device/component/peripherals/LinePrinterProxy.h"
#include "device/component/peripherals/USBObserverPluginTfw.h"
#include "hmi/ContextManager.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"

namespace context {

namespace setupdiagnostics_detail {

// How long the test waits for each answer of the printer component; the
// printer itself answers its identification within 5 s.
constexpr std::uint32_t kPrinterAnswerMs = 10000;
// An information popup with one OK button.
constexpr std::uint32_t kKindPrinterCheckInfo = 5;

template <typename T> bool await(const core::future<T>& future, T& value)
{
    return future.get(value, kPrinterAnswerMs);
}

} // namespace setupdiagnostics_detail

using namespace setupdiagnostics_detail;

SetupDiagnosticsContext::SetupDiagnosticsContext(hmi::ContextManager* contextManager)
    : ContextBase(QStringLiteral("Setup_Diagnostics.qml"), contextManager)
{
}

void SetupDiagnosticsContext::goBackButtonEvent()
{
    if (contextManager() != nullptr)
        contextManager()->popContext(this);
    Q_EMIT goBack();
}

void SetupDiagnosticsContext::peripheralCheckButtonClick()
{
    if (contextManager() != nullptr)
        contextManager()->pushContext(new PeripheralCheckContext(contextManager()));
}

void SetupDiagnosticsContext::performanceTestButtonClick()
{
    if (contextManager() == nullptr)
        return;
    auto* list = new PerformanceListContext(contextManager(), false);
    connect(list, &PerformanceListContext::goHome, this, &SetupDiagnosticsContext::goHome);
    // Leaving a parameter table opens a fresh list.
    connect(list, &PerformanceListContext::parameterTableGoBack, this,
            &SetupDiagnosticsContext::performanceTestButtonClick);
    contextManager()->pushContext(list);
}

std::string SetupDiagnosticsContext::printerTestText()
{
    const core::datetime now;
    return "     This is printer test.\n" + std::string("    ") + now.formatDefault() + "\n" + "    " +
           g_InstrumentSerialNumber.get() + "\n\n\n";
}

bool SetupDiagnosticsContext::runPrinterTest(
    const std::shared_ptr<resource::component::ResourceServiceProxy>& resources)
{
    device::component::DeviceLease<resource::LinePrinterProxy_ExecuteSession> lease(resources.get(),
                                                                                    "Line_Printer");
    const auto printer = lease.isActive() ? lease.proxy() : nullptr;
    if (!printer)
        return false;
    bool opened = false;
    if (!await(printer->open(), opened) || !opened)
        return false;
    bool printed = false;
    device::component::ELinePrinterType type = device::component::eLinePrinterTypeNone;
    if (await(printer->getPrinterType(), type) && type == device::component::eLinePrinterTypeUSBL17) {
        bool took = false;
        printed = await(printer->printText(printerTestText()), took) && took;
    }
    // Not awaited: the printer runs its requests in order before the lease
    // is taken by anyone else.
    printer->close();
    return printed;
}

void SetupDiagnosticsContext::printerCheckButtonClick()
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    const auto* usb = device::component::g_usbObserverPlugin;
    if (usb == nullptr || !usb->getLinePrinterStatus()) {
        popups::show(*this, device::component::eBeepInformation, kKindPrinterCheckInfo, tr.getInfoPopupTitleStr(),
                     tr.getNoPrinterConnectedStr());
        return;
    }
    if (m_printerTestRunning)
        return;
    m_printerTestRunning = true;
    m_waitingPopup = popups::showWaiting(*this);
    ContextHelper::answerLater(
        this, [resources = projectResources(contextManager())] { return runPrinterTest(resources); },
        [this](bool printed) {
            m_printerTestRunning = false;
            popups::cancel(*this, m_waitingPopup);
            m_waitingPopup = -1;
            // Only a page that went out is told; a printer leased elsewhere,
            // not opening or of another type ends the test silently.
            if (printed)
                popups::show(*this, device::component::eBeepInformation, kKindPrinterCheckInfo,
                             translator::UVTranslator::current().getInfoPopupTitleStr(),
                             translator::UVTranslator::current().getPopInfo1102Printercheck108Str());
            Q_EMIT printerTestDone(printed);
        });
}

} // namespace context
