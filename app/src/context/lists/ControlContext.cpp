#include "context/lists/ControlContext.h"

#include "context/shared/ContextHelper.h"
#include "context/shared/ScreenPopups.h"
#include "core/log.h"
#include "core/platform.h"
#include "core/shutdown_latch.h"
#include "device/component/peripherals/BarcodeReaderPlugin.h"
#include "device/component/DeviceResource.h"
#include "device/component/DriverManagerDriverRegistryProxy.h"
#include "device/component/peripherals/USBObserverPluginTfw.h"
#include "device/component/peripherals/USBObserverProxy.h"
#include "hmi/ContextManager.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "importexport/FileSafety.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"

#include <QDebug>
#include <QFileInfo>

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

std::atomic<bool> g_lidCloseStatus{false};
std::atomic<bool> g_powerStatus{true};
std::atomic<int> g_pathLengthIndex{1};

namespace context {

namespace controlcontext_detail {

// The printer's answer is awaited at most this long.
constexpr std::uint32_t kPrinterWaitMs = 10000;
// The error popup with its OK button.
constexpr std::uint32_t kLampResetKeptKind = 16;

} // namespace controlcontext_detail

using namespace controlcontext_detail;
using translator::UVTranslator;

ControlContext::ControlContext(hmi::ContextManager* contextManager) : ContextBase(QString(), contextManager)
{
}

std::string ControlContext::engineerFile()
{
    return core::platform::dataPath("brelantis_engineer.xml");
}

int ControlContext::readEngineerInstrumentType(const std::string& path)
{
    if (!QFileInfo(QString::fromStdString(path)).isFile())
        return 0;
    pugi::xml_document document;
    if (!document.load_file(path.c_str()))
        return 0;
    const pugi::xml_node type = document.child("brelantis-engineer").child("instrument-type");
    return type && std::string(type.text().get()) == "UA01" ? 1 : 0;
}

bool ControlContext::writeEngineerInstrumentType(const std::string& path, const char* word)
{
    if (!QFileInfo(QString::fromStdString(path)).isFile())
        return false;
    pugi::xml_document document;
    if (!document.load_file(path.c_str()))
        return false;
    pugi::xml_node type = document.child("brelantis-engineer").child("instrument-type");
    if (!type)
        return false;
    type.text().set(word);
    // Written whole, after a store's delete on its reserve if one runs.
    return importexport::saveWholeXml(document, path, "\t", pugi::format_indent);
}

bool ControlContext::lidCloseStatus() const
{
    return g_lidCloseStatus;
}

bool ControlContext::powerStatus() const
{
    return g_powerStatus;
}

int ControlContext::getPathLength() const
{
    return g_pathLengthIndex;
}

QString ControlContext::barcodeNumber() const
{
    return QString::fromStdString(g_barCodeRdInfo);
}

int ControlContext::getInstrumentType() const
{
    return readEngineerInstrumentType(engineerFile());
}

void ControlContext::setLidCloseStatus(bool status)
{
    g_lidCloseStatus = status;
}

void ControlContext::setPowerStatus(bool status)
{
    g_powerStatus = status;
}

void ControlContext::setPathLength(int index)
{
    if (index == 3)
        return;
    g_pathLengthIndex = index;
    Q_EMIT pathLengthChanged();
}

void ControlContext::setLampReset(bool reset)
{
    if (!reset)
        return;
    const auto resources = projectResources(contextManager());
    const std::int32_t waiting = popups::showWaiting(*this);
    auto kept = std::make_shared<std::vector<std::string>>();
    ContextHelper::answerLater(
        this,
        [resources, kept] {
            // The clearing ends whole: not begun once the end has begun,
            // waited for by the end once under way.
            const core::shutdown_latch::hold held;
            if (!held.granted())
                return false;
            *kept = ContextHelper::clearAllBlankValueWhenResetLamp(resources);
            return kept->empty();
        },
        [this, waiting, kept](bool) {
            popups::cancel(*this, waiting);
            // The methods that kept the old lamp's blanks are named.
            if (!kept->empty())
                popups::show(*this, 3, kLampResetKeptKind, UVTranslator::current().getLampResetStr(),
                             ContextHelper::blanksKeptText(*kept));
            Q_EMIT lampResetDone();
        });
}

void ControlContext::setInnerBarcodeRDActive(bool active)
{
    device::component::USBObserverPluginTfw* usb = device::component::g_usbObserverPlugin;
    if (usb == nullptr)
        return;
    usb->setInnerBarcodeRdFlag(active);
    Q_EMIT usb->usbDeviceStatusChanged();
    Q_EMIT usb->innerBarcodeRdStatusChanged(active);
}

void ControlContext::setBarcodeNumber(const QString& number)
{
    g_barCodeRdInfo = number.toStdString();
    qDebug() << "g_barCodeRdInfo is: " << number;
}

void ControlContext::setLotNumber(const QString& number)
{
    g_blotNumber = number.toStdString();
    qDebug() << "g_blotNumber is: " << number;
}

void ControlContext::setHandheldBR(const QString& barcode)
{
    if (device::component::BarcodeReaderPlugin* reader = device::component::g_barcodeReaderPlugin)
        reader->deliverBarcode(barcode.toStdString(), "handheldBR");
}

void ControlContext::setUsbMemoryStickStatus(bool status)
{
    if (device::component::USBObserverPluginTfw* usb = device::component::g_usbObserverPlugin)
        usb->setUsbMemoryStickStatus(status);
}

bool ControlContext::connectPrinter(hmi::ContextManager* manager, bool connect)
{
    const char* operation = connect ? "connectPrinter" : "disconnectPrinter";
    hmi::component::ProjectHmiPluginProxyProvider* provider =
        manager != nullptr ? manager->getProxyProvider() : nullptr;
    std::string node;
    if (provider != nullptr) {
        if (const auto registry = provider->getDriverRegistryProxy())
            registry->getModuleNodeName("PrinterPort", node);
    }
    const auto resources = projectResources(manager);
    device::component::DeviceLease<resource::USBObserverProxy_ExecuteSession> observer(resources.get(),
                                                                                       "USBObserver");
    if (!observer.isActive()) {
        CORE_LOG(DEVICE, core::log::kLevelAny, "ControlContext::%s(%d)session is not active", operation,
                 __LINE__);
        return false;
    }
    bool done = false;
    const auto proxy = observer.proxy();
    const bool answered =
        proxy &&
        (connect ? proxy->forceConnect(node) : proxy->forceDisconnect(node)).get(done, kPrinterWaitMs);
    const bool ok = answered && done;
    if (connect)
        CORE_LOG(DEVICE, core::log::kLevelAny,
                 ok ? "ControlContext::%s(%d)connect usb printer ok"
                    : "ControlContext::%s(%d)connect usb printer error",
                 operation, __LINE__);
    else
        CORE_LOG(DEVICE, core::log::kLevelAny,
                 ok ? "ControlContext::%s(%d)disconnect USB printer ok"
                    : "ControlContext::%s(%d)disconnect USB printer error",
                 operation, __LINE__);
    return ok;
}

void ControlContext::setLinePrintStatus(bool status)
{
    hmi::ContextManager* manager = contextManager();
    const std::int32_t waiting = popups::showWaiting(*this);
    ContextHelper::answerLater(
        this, [manager, status] { return connectPrinter(manager, status); },
        [this, waiting](bool connected) {
            popups::cancel(*this, waiting);
            Q_EMIT printerConnectionDone(connected);
        });
    // The flag follows the switch, whatever the connection achieves.
    if (device::component::USBObserverPluginTfw* usb = device::component::g_usbObserverPlugin) {
        usb->setLinePrinterFlag(status);
        Q_EMIT usb->usbDeviceStatusChanged();
        Q_EMIT usb->linePrinterStatusChanged(status);
    }
}

void ControlContext::setInstrumentType(int eType)
{
    if (eType == g_InstrumentType)
        return;
    g_InstrumentType.set(eType); // with the edition's wavelength range
    Q_EMIT instrumentTypeChanged();
    writeEngineerInstrumentType(engineerFile(), eType == 1 ? "VA01" : "UA01");
}

void ControlContext::setResult(int index, const QString& text)
{
    g_controlResults[static_cast<size_t>(index)] = text.isEmpty() ? QStringLiteral("0") : text;
}

void ControlContext::setResultEn(bool enabled)
{
    g_controlResultsEnabled = enabled;
}

} // namespace context
