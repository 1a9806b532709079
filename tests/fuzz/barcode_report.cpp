// What the barcode readers send: keyboard reports of the HID readers, the
// code lines of the built-in serial reader and the receptions of the serial
// reader line. The first byte chooses the reader, the rest is its traffic
// (reports of 8 bytes; lines and receptions in pieces whose lengths the
// bytes choose). Codes stay within their bounds and every read makes
// progress.

#include "support/fuzz_support.h"
#include "support/memory_serial.h"

#include "device/component/peripherals/BarcodeReaderVDD.h"
#include "device/component/peripherals/SerialBarcodeRdVDD.h"

#include <string>
#include <vector>

using namespace device::component;

namespace {

void feedPieces(fuzzsupport::InputReader& in, fuzzsupport::MemorySerialDriver& line)
{
    while (in.restSize() > 0) {
        const std::size_t wanted = in.byte() * 8u + 1u;
        const std::size_t n = std::min<std::size_t>(in.restSize(), wanted);
        line.addPiece(std::string(reinterpret_cast<const char*>(in.rest()), n));
        for (std::size_t i = 0; i < n; ++i)
            in.byte();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::InputReader in(data, size);
    switch (in.byte() % 3) {
    case 0: {
        HidKeyboardDecoder decoder;
        const std::size_t reports = in.restSize() / HidKeyboardDecoder::kReportSize;
        for (std::size_t i = 0; i < reports; ++i) {
            std::string code;
            if (decoder.addReport(in.rest() + i * HidKeyboardDecoder::kReportSize, code))
                FUZZ_CHECK(code.size() <= HidKeyboardDecoder::kMaxCodeLength);
        }
        break;
    }
    case 1: {
        fuzzsupport::MemorySerialDriver line;
        feedPieces(in, line);
        std::string code;
        for (int lines = 0; !line.empty(); ++lines) {
            FUZZ_CHECK(lines <= static_cast<int>(size));
            if (BuiltInBCRVDDAdapter::readCodeLine(line, code))
                FUZZ_CHECK(!code.empty() && code.size() <= BuiltInBCRVDDAdapter::kMaxLineLength &&
                           code.find_first_of("\r\n") == std::string::npos);
        }
        break;
    }
    default: {
        fuzzsupport::MemorySerialDriver line;
        feedPieces(in, line);
        std::vector<std::uint8_t> reading;
        for (int receptions = 0; !line.empty(); ++receptions) {
            FUZZ_CHECK(receptions <= static_cast<int>(size));
            if (SerialBarcodeRdVDD::takeReading(line, reading))
                FUZZ_CHECK(reading.size() == SerialBarcodeRdVDD::kReadingSize);
        }
        break;
    }
    }
    return 0;
}
