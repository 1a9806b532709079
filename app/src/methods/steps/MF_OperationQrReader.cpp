#include "methods/steps/MF_OperationQrReader.h"

#include "context/measurement/ContextInterfaceQrReaderTests.h"
#include "context/shared/StepScreen.h"
#include "device/component/peripherals/USBObserverPluginTfw.h"
#include "methods/steps/OperationTest.h"
#include "methods/steps/StepCell.h"

#include <QByteArray>
#include <QDebug>

namespace method {

namespace mf_operationqrreader_detail {

// Switches the automatic scanning off, also when it was never on. An error
// goes to the handler's popup after a stop, to the log otherwise.
void stopScanning(StepCell& reader, ServiceWatch& watch, bool report)
{
    errorhandling::ErrInfo err;
    reader.stopAutoScan(err);
    if (!err.isError())
        return;
    if (report)
        watch.report(err);
    else
        CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_OperationQrReader::executeImp stop barcode error");
}

} // namespace mf_operationqrreader_detail

bool MF_OperationQrReader::executeImpl(job::JobExecutionContext& ctx)
{
    using namespace mf_operationqrreader_detail;
    logHook("executeImpl");
    const auto screen = context::makeAdaptor<context::ContextInterfaceQrReaderTests>(ctx);
    ServiceWatch watch(ctx, *this, kClassName);
    StepCell reader(nullptr, m_session.getProxy().get());
    StepCell::ScanCode scan;
    const bool present = device::component::g_usbObserverPlugin != nullptr &&
                         device::component::g_usbObserverPlugin->getInnerBarcodeRdStatus();
    const bool recognised = present && reader.watchScans(watch.wait(), scan);
    if (present && !recognised)
        CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_OperationQrReader::executeImp start barcode error");
    if (recognised) {
        qDebug() << "--MF_OperationQrReader::executeImp barcode reader is recognized";
    } else {
        qDebug() << "--MF_OperationQrReader::executeImp barcode reader isn't recognized";
        Q_EMIT screen->sendIsQrReaderRecognized(false);
    }

    bool passed = false;
    for (;;) {
        const OperationMessage taken = nextOperationMessage(watch, nullptr);
        if (taken != OperationMessage::None) {
            watch.unwatch(scan);
            stopScanning(reader, watch, taken == OperationMessage::Stop);
            if (taken == OperationMessage::Finish)
                return true;
            watch.terminateJob();
            return false;
        }
        if (!recognised || !scan.readyAndNotRead())
            continue;
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "MF_OperationQrReader::barCodeInfofuture.readyAndNotRead() enter");
        const device::component::SerialBarcodeRdProxy::SgetScanCode code = scan.get();
        if (!code.scanCode.empty()) {
            const QByteArray bytes(reinterpret_cast<const char*>(code.scanCode.data()),
                                   static_cast<int>(code.scanCode.size()));
            qDebug() << "--service byteInfo=" << bytes;
            passed = passed || bytes.contains(kTestLabel);
            Q_EMIT screen->sendQrReaderStatus(passed);
        }
        watch.unwatch(scan);
        scan = reader.reader()->getScanCode();
        watch.watch(scan);
    }
}

} // namespace method
