#pragma once
// A hand-reader scan for the screens (processEvent): type 0 while the home
// page is on top, with the scanned text; type 1 on other pages.

#include "context/shared/AbstractEvent.h"

#include <string>

namespace context {

class BarcodeEvent : public abstractevent
{
public:
    static constexpr std::int32_t kHomeScan = 0;
    static constexpr std::int32_t kOtherPageScan = 1;

    BarcodeEvent(std::int32_t type, std::string barcode) : abstractevent(type), m_barcode(std::move(barcode))
    {
    }
    const std::string& barcode() const { return m_barcode; }

private:
    std::string m_barcode;
};

} // namespace context
