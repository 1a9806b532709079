// Printing a printout on the line printer.

#include "protocolservice/ProtocolService.h"

#include "device/component/LinePrinterProxy.h"
#include "methods/MethodHelper.h"
#include "protocolservice/LinePrinterNativeTemplate.h"
#include "protocolservice/ProtocolServiceProxyProvider.h"

namespace protocolservice::component {

namespace print_detail {

// The printer's character table and the template flag of a user language.
struct LanguageSetup
{
    bool setCodePage;
    std::uint32_t codePage;
    bool flag;
};

LanguageSetup setupFor(int language)
{
    switch (language) {
    case 4:  // French
    case 11: // Polish
        return {true, 51, true};
    case 13: // Russian
        return {true, 52, false};
    case 1:  // Chinese
    case 6:  // Japanese
    case 8:  // Thai
    case 10: // Korean
    case 12: // Bahasa
        return {false, 0, false};
    default: // English, German, Spanish, Italian, Portuguese, Turkish; an unknown language prints as English
        return {true, 51, false};
    }
}

} // namespace print_detail

bool ProtocolService::printOnLinePrinter(const PrintoutList& items, LinePrinterSession& printer,
                                         errorhandling::ErrInfo& error)
{
    const auto resources = m_proxyProvider != nullptr ? m_proxyProvider->getResourceServiceProxy() : nullptr;
    const print_detail::LanguageSetup setup = print_detail::setupFor(MethodHelper::getLanguage(resources));
    // The code page request is not awaited: it goes to the printer's queue
    // before every line of the printout.
    if (setup.setCodePage && printer.getProxy())
        printer.getProxy()->setCodePage(setup.codePage);
    LinePrinterNativeTemplate print(printer, setup.flag, 24, 12, "|");
    print.print(items, error);
    return true;
}

} // namespace protocolservice::component
