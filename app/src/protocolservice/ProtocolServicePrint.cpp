// Printing a printout on the line printer.

#include "protocolservice/ProtocolService.h"

namespace protocolservice::component {

bool ProtocolService::printOnLinePrinter(const PrintoutList&, LinePrinterSession&,
                                         errorhandling::ErrInfo& error)
{
    // The line-printer layout is not in place yet.
    error.SetErrInfo(kErrorGroup, 1);
    return true;
}

} // namespace protocolservice::component
