// Printing a printout on the line printer.

#include "protocolservice/ProtocolService.h"

#include "device/component/peripherals/LinePrinterProxy.h"
#include "methods/helper/MethodHelper.h"
#include "protocolservice/LinePrinterNativeTemplate.h"
#include "protocolservice/ProtocolServiceProxyProvider.h"

namespace protocolservice::component {

bool ProtocolService::printOnLinePrinter(const PrintoutList& items, LinePrinterSession& printer,
                                         errorhandling::ErrInfo& error)
{
    const auto resources = m_proxyProvider != nullptr ? m_proxyProvider->getResourceServiceProxy() : nullptr;
    const auto setup = LinePrinterNativeTemplate::languageSetup(MethodHelper::getLanguage(resources));
    // The code page request is not awaited: it goes to the printer's queue
    // before every line of the printout.
    if (setup.setCodePage && printer.getProxy())
        printer.getProxy()->setCodePage(setup.codePage);
    LinePrinterNativeTemplate print(printer, setup.flag, 24, 12, "|");
    print.print(items, error);
    return true;
}

} // namespace protocolservice::component
