#include "device/component/peripherals/PrinterL43.h"

namespace device::component {

bool PrinterL43::getSerialNumber(std::string& serialNumber)
{
    return query("I4", serialNumber);
}

} // namespace device::component
