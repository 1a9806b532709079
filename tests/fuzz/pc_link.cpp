// Bytes from the PC as the USB device port takes them: split into command
// lines and telegrams (fed in pieces whose sizes the input chooses), each
// line's command field looked up in the three vocabularies and parsed as a
// PC-software and a final-inspection command.

#include "support/fuzz_support.h"

#include "device/component/UsbgadgetVDD.h"
#include "remoteservice/CommandSet.h"
#include "util/FICommand.h"
#include "util/PcCommand.h"

#include <QtGlobal>

#include <string>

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
    if (size == 0)
        return 0;
    device::component::UsbgadgetVDD port(nullptr);
    remoteservice::CommandSet& link = *port.commandSet();
    // The first byte sets the piece size, the rest is what the PC sends.
    const std::size_t piece = 1 + data[0] % 64;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        port.receive(bytes.substr(at, piece));
        FUZZ_CHECK(port.pendingInputs() <= device::component::UsbgadgetVDD::kMaxPendingInputs);
        std::string input;
        for (device::component::PcInputKind kind;
             (kind = port.takeInput(input)) != device::component::PcInputKind::None;) {
            if (kind == device::component::PcInputKind::Telegram)
                FUZZ_CHECK(input.size() >= 6 && input.front() == '\0' && input.back() == '\0' &&
                           input.find('\0', 1) == input.size() - 1);
            else
                checkLine(link, input);
        }
    }
    return 0;
}
