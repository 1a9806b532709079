// The device configuration file ("devices.xml") as the driver manager reads
// it, with and without the checksum the configuration files may carry, and
// every typed look-up of the keys the system asks for.

#include "support/fuzz_support.h"

#include "coreex/configfile.h"

#include <string>
#include <vector>

namespace {

const char* const kKeys[] = {
    "UsbGadget",
    "UsbGadgetHID",
    "UsbGadgetCDC",
    "SerialMeasureCell",
    "SerialPeripheralUc",
    "SerialBarcodeRd",
    "SerialHesk3Port",
    "PowerOffDet_GpioChip",
    "LidDet_GpioChip",
    "CuvettePos_GpioChip",
    "E2prom",
    "Buzzer_PwmChip",
    "PrinterPort",
    "HandBCR",
    "BuiltInBCR",
    "BuiltInHIDBCR",
    "Backlight",
    "checksum",
    "",
    "devices",
};

void lookUpEverything(const coreex::configfile& config)
{
    for (const char* key : kKeys) {
        std::string text;
        int number = 0;
        double value = 0;
        std::vector<int> numbers;
        std::vector<double> values;
        coreex::configfile::string_list texts;
        config.getString(key, text);
        config.getInt(key, number);
        config.getDouble(key, value);
        config.getIntList(key, numbers);
        config.getDoubleList(key, values);
        if (config.getStringList(key, texts) && !texts.empty())
            FUZZ_CHECK(config.getString(key, text) && text == texts.front());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzzsupport::MemoryFile file(data, size);
    for (const bool check : {false, true}) {
        coreex::configfile config;
        if (config.load(file.path(), check))
            lookUpEverything(config);
    }
    return 0;
}
