// Bytes from the PC as the USB device port takes them: split into command
// lines and telegrams (fed in pieces whose sizes, and whether a quiet second
// passes between them, the input chooses), each line's command field looked
// up in the three vocabularies and parsed as a PC-software and a
// final-inspection command. Whatever the bytes were, a well-formed frame and
// a line sent after them are still delivered.

#include "support/fuzz_support.h"

#include "device/component/peripherals/UsbgadgetVDD.h"
#include "remoteservice/CommandSet.h"
#include "util/FICommand.h"
#include "util/PcCommand.h"

#include <QtGlobal>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace {

// The interpreter's trace lines go to the Qt debug stream.
const bool kQtQuiet = [] {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return true;
}();

void checkLine(const remoteservice::CommandSet& link, const std::string& line)
{
    FUZZ_CHECK(line.find('\n') == std::string::npos && line.find('\0') == std::string::npos);
    const std::string field = util::pcCommandField(line);
    const remoteservice::ECmdSet set = link.getCmdSet(field);
    const PcCommand pc = parsePcCommand(line);
    FUZZ_CHECK(pc.m_id >= 0 && pc.m_id <= util::kLastPcCommandId);
    FUZZ_CHECK(pc.m_content.size() <= line.size());
    FUZZ_CHECK(set == remoteservice::eCmdSet_KovaDirect ? pc.m_id != 0 || field == "None" : true);
    const FICommand fi = parseFICommand(line);
    FUZZ_CHECK((fi.m_id >= 0) == (set == remoteservice::eCmdSet_FinialInspection));
    FUZZ_CHECK(fi.m_content.size() <= line.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using device::component::PcInputKind;
    using device::component::UsbgadgetVDD;
    if (size == 0)
        return 0;
    UsbgadgetVDD port(nullptr);
    remoteservice::CommandSet& link = *port.commandSet();
    // The first byte sets the piece size and the pause after each piece, the
    // rest is what the PC sends.
    const std::size_t piece = 1 + data[0] % 64;
    const auto pause = (data[0] & 0x40) != 0 ? UsbgadgetVDD::kQuietTime : std::chrono::milliseconds(0);
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    auto now = UsbgadgetVDD::Clock::now();
    std::string input;
    PcInputKind kind = PcInputKind::None;
    const auto takeAll = [&] {
        FUZZ_CHECK(port.pendingInputs() <= UsbgadgetVDD::kMaxPendingInputs);
        while ((kind = port.takeInput(input)) != PcInputKind::None) {
            if (kind == PcInputKind::Telegram)
                FUZZ_CHECK(input.size() >= UsbgadgetVDD::kMinTelegramSize &&
                           input.size() <= UsbgadgetVDD::kMaxTelegramSize && input.front() == '\0' &&
                           static_cast<std::uint8_t>(input[1]) == UsbgadgetVDD::kTelegramStart &&
                           input.back() == '\0' && input.find('\0', 1) == input.size() - 1);
            else
                checkLine(link, input);
        }
    };
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        port.receive(bytes.substr(at, piece), now);
        if (pause.count() != 0) {
            // A read that finds nothing after the quiet time.
            now += pause;
            port.receive(std::string(), now);
        }
        takeAll();
    }

    const std::string frame("\0\xA1\x02\x02\x04\x01\x02\xA6\0", 9);
    port.receive(frame + "I3\r\n", now);
    std::vector<std::pair<PcInputKind, std::string>> after;
    while ((kind = port.takeInput(input)) != PcInputKind::None)
        after.emplace_back(kind, input);
    FUZZ_CHECK(after.size() >= 2);
    FUZZ_CHECK(after[after.size() - 2] == std::make_pair(PcInputKind::Telegram, frame));
    FUZZ_CHECK(after.back() == std::make_pair(PcInputKind::Line, std::string("I3")));
    return 0;
}
