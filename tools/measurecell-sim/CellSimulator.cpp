#include "CellSimulator.h"

#include "core/whole_number.h"
#include "device/MeasureCellFrame.h"
#include "util/crc16.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <set>

namespace cellsim {

namespace {

constexpr std::size_t kMaxLine = 4096;
constexpr std::size_t kPointsPerPackage = 10;
constexpr uint32_t kUpdateMagic = 0x12345678u;
constexpr uint32_t kMaxImage = 16u * 1024u * 1024u;

const std::set<std::string> kWorkCommands = {"PFLW", "PGRT", "CAWL", "CHKE", "CDKC", "CSBL",
                                             "MBLK", "MSPL", "MENG", "SBLK", "SSPL", "SSEN",
                                             "SSBK", "SSSP", "GMFL", "GMWL", "GTWL", "GFLW"};

std::string number(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

uint32_t u32(const std::string& text)
{
    return static_cast<uint32_t>(core::leadingUnsigned(text, UINT32_MAX));
}

double decimal(const std::string& text)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end == text.c_str() ? 0.0 : value;
}

// A measured absorbance in the unit the instrument asked for: "2" transmission
// in percent, "3" both as "absorbance/transmission", any other absorbance.
std::string inUnit(double absorbance, const std::string& unit)
{
    const std::string a = number(absorbance, 4);
    const std::string t = number(100.0 * std::pow(10.0, -absorbance), 2);
    return unit == "2" ? t : unit == "3" ? a + "/" + t : a;
}

std::string bracketed(const std::string& inner)
{
    return "<" + inner + ">";
}

uint32_t le32(const std::string& bytes, std::size_t at)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

} // namespace

bool parseFailureMode(const std::string& name, FailureMode& mode)
{
    static const std::map<std::string, FailureMode> names = {
        {"normal", FailureMode::None},
        {"silent", FailureMode::Silent},
        {"busy", FailureMode::Busy},
        {"garbled-crc", FailureMode::GarbledCrc},
        {"stop-mid-stream", FailureMode::StopMidStream},
        {"lost-identity", FailureMode::LostIdentity},
        {"short-stream", FailureMode::ShortStream},
        {"stall-mid-stream", FailureMode::StallMidStream},
    };
    auto it = names.find(name);
    if (it == names.end())
        return false;
    mode = it->second;
    return true;
}

const char* failureModeName(FailureMode mode)
{
    switch (mode) {
    case FailureMode::None:
        return "normal";
    case FailureMode::Silent:
        return "silent";
    case FailureMode::Busy:
        return "busy";
    case FailureMode::GarbledCrc:
        return "garbled-crc";
    case FailureMode::StopMidStream:
        return "stop-mid-stream";
    case FailureMode::LostIdentity:
        return "lost-identity";
    case FailureMode::ShortStream:
        return "short-stream";
    case FailureMode::StallMidStream:
        return "stall-mid-stream";
    }
    return "normal";
}

bool parseLineFault(const std::string& text, LineFault& fault)
{
    std::string rest = text;
    fault.frame = LineFault::Frame::Whole;
    fault.number = 0;
    fault.value = 0;
    fault.with = "x";
    const std::string::size_type equals = rest.find('=');
    if (equals != std::string::npos) {
        fault.with = rest.substr(equals + 1);
        rest.erase(equals);
    }
    const std::string::size_type hash = rest.find('#');
    if (hash != std::string::npos) {
        const std::string which = rest.substr(hash + 1);
        rest.erase(hash);
        const uint64_t no = core::leadingUnsigned(which, 0xFFFF);
        if (which.empty() || which.find_first_not_of("0123456789") != std::string::npos || no == 0)
            return false;
        fault.value = static_cast<unsigned>(no);
    }
    const std::string::size_type at = rest.find('@');
    if (at != std::string::npos) {
        const std::string which = rest.substr(at + 1);
        rest.erase(at);
        if (which == "first")
            fault.frame = LineFault::Frame::First;
        else if (which == "middle")
            fault.frame = LineFault::Frame::Middle;
        else if (which == "last")
            fault.frame = LineFault::Frame::Last;
        else {
            const uint64_t no = core::leadingUnsigned(which, 0xFFFF);
            if (which.empty() || which.find_first_not_of("0123456789") != std::string::npos || no == 0)
                return false;
            fault.frame = LineFault::Frame::Number;
            fault.number = static_cast<unsigned>(no);
        }
    }
    const std::string::size_type colon = rest.find(':');
    fault.param = colon == std::string::npos ? std::string() : rest.substr(colon + 1);
    fault.code = rest.substr(0, colon);
    if (colon != std::string::npos && fault.param.empty())
        return false;
    return fault.code.size() == 4 &&
           std::all_of(fault.code.begin(), fault.code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

CellSimulator::CellSimulator(bool uvEdition, uint32_t seed) : m_model(uvEdition, seed) {}

unsigned CellSimulator::faultedFrame(std::size_t count)
{
    m_striking = LineFault::Kind::None;
    if (m_fault.kind == LineFault::Kind::None || count == 0 || m_fault.code != m_code ||
        (!m_fault.param.empty() && m_fault.param != m_firstParam))
        return 0;
    unsigned no = 0;
    switch (m_fault.frame) {
    case LineFault::Frame::Whole:
        no = UINT_MAX;
        break;
    case LineFault::Frame::Number:
        if (m_fault.number > count)
            return 0; // not this answer: a longer one may come
        no = m_fault.number;
        break;
    case LineFault::Frame::First:
        no = 1;
        break;
    case LineFault::Frame::Middle:
        no = static_cast<unsigned>((count + 1) / 2);
        break;
    case LineFault::Frame::Last:
        no = static_cast<unsigned>(count);
        break;
    }
    m_striking = m_fault.kind;
    m_strikingFault = m_fault;
    m_fault = LineFault();
    return no;
}

std::string CellSimulator::spoilt(const std::string& payload) const
{
    if (m_striking != LineFault::Kind::Spoil)
        return payload;
    const std::string::size_type close = payload.rfind('>');
    std::string::size_type from = payload.find_last_of(",<", close);
    if (close == std::string::npos || from == std::string::npos)
        return payload;
    if (m_strikingFault.value > 0) {
        // The value of that number: after its "<" or ",", up to the next "," or ">".
        from = payload.find('<');
        for (unsigned n = 1; n < m_strikingFault.value && from != std::string::npos && from < close; ++n)
            from = payload.find(',', from + 1);
        if (from == std::string::npos || from >= close)
            return payload;
    }
    const std::string::size_type to = std::min(payload.find(',', from + 1), close);
    return payload.substr(0, from + 1) + m_strikingFault.with + payload.substr(to);
}

void CellSimulator::send(Output out, bool faulted)
{
    if (faulted && m_striking == LineFault::Kind::Late) {
        m_late.push_back(std::move(out.bytes));
        return;
    }
    if (faulted && (m_striking == LineFault::Kind::Lose || m_striking == LineFault::Kind::Omit))
        return;
    const std::string own = out.bytes;
    out.bytes += m_repeat;
    m_repeat.clear();
    if (faulted && m_striking == LineFault::Kind::Repeat)
        m_repeat = own;
    queue(std::move(out));
}

void CellSimulator::frame(const std::string& code, const std::string& payload, int64_t due, bool work)
{
    const bool faulted = faultedFrame(1) != 0;
    std::string bytes = device::cellframe::buildReply(code, 1, 1, faulted ? spoilt(payload) : payload);
    if (bytes.empty())
        return;
    if (m_mode == FailureMode::GarbledCrc)
        bytes[bytes.size() - 3] = static_cast<char>(bytes[bytes.size() - 3] ^ 0x55);
    send({due, std::move(bytes), work}, faulted);
}

void CellSimulator::queue(Output out)
{
    if (out.work && m_hold) {
        out.due -= m_now;
        m_held.push_back(std::move(out));
        return;
    }
    m_out.push_back(std::move(out));
}

void CellSimulator::setHold(bool hold, int64_t nowMs)
{
    m_hold = hold;
    if (hold)
        return;
    for (Output& out : m_held) {
        out.due += nowMs;
        m_out.push_back(std::move(out));
    }
    m_held.clear();
}

void CellSimulator::plain(const std::string& text, int64_t due)
{
    m_out.push_back({due, text, false});
}

void CellSimulator::stream(const std::string& code, const std::vector<std::string>& payloads, int64_t first,
                           bool work)
{
    std::size_t count = std::min<std::size_t>(payloads.size(), 0xFFFF);
    if (m_mode == FailureMode::ShortStream && count > 1)
        --count;
    std::size_t sent = count;
    if (m_mode == FailureMode::StopMidStream || m_mode == FailureMode::StallMidStream)
        sent = count / 2;
    const unsigned faulted = faultedFrame(count);
    // A frame the cell leaves out: the others are counted and numbered without it.
    std::vector<std::string> left(payloads.begin(), payloads.begin() + static_cast<std::ptrdiff_t>(count));
    const bool omit = faulted != 0 && m_striking == LineFault::Kind::Omit;
    if (omit) {
        if (faulted == UINT_MAX)
            return;
        left.erase(left.begin() + (faulted - 1));
        sent = std::min(sent, left.size());
        count = left.size();
    }
    for (std::size_t i = 0; i < sent; ++i) {
        const bool hit = !omit && (faulted == UINT_MAX || faulted == i + 1);
        std::string bytes =
            device::cellframe::buildReply(code, static_cast<uint16_t>(count), static_cast<uint16_t>(i + 1),
                                          hit ? spoilt(left[i]) : left[i]);
        if (bytes.empty())
            continue;
        if (m_mode == FailureMode::GarbledCrc)
            bytes[bytes.size() - 3] = static_cast<char>(bytes[bytes.size() - 3] ^ 0x55);
        send({first + static_cast<int64_t>(i) * m_packageSpacingMs, std::move(bytes), work}, hit);
    }
    // A stalled answer's rest: the operation runs on without sending it,
    // until a stop ends it (or hold=0 lets it go on).
    if (m_mode == FailureMode::StallMidStream && work)
        for (std::size_t i = sent; i < count; ++i)
            m_held.push_back({static_cast<int64_t>(i - sent + 1) * m_packageSpacingMs,
                              device::cellframe::buildReply(code, static_cast<uint16_t>(count),
                                                            static_cast<uint16_t>(i + 1), left[i]),
                              true});
}

std::vector<std::string> CellSimulator::chunked(const std::vector<std::string>& items,
                                                std::size_t perPackage) const
{
    std::vector<std::string> packages;
    for (std::size_t i = 0; i < items.size(); i += perPackage) {
        std::string inner;
        for (std::size_t j = i; j < std::min(items.size(), i + perPackage); ++j) {
            if (j != i)
                inner += ',';
            inner += items[j];
        }
        packages.push_back(bracketed(inner));
    }
    return packages;
}

bool CellSimulator::operationRunning(int64_t now) const
{
    if (!m_held.empty())
        return true;
    for (const Output& o : m_out)
        if (o.work)
            return true;
    return false;
}

void CellSimulator::cancelOperation()
{
    m_out.erase(std::remove_if(m_out.begin(), m_out.end(), [](const Output& o) { return o.work; }),
                m_out.end());
    m_held.clear();
}

void CellSimulator::stopOperation()
{
    if (m_stopTailMs < 0) {
        cancelOperation();
        return;
    }
    std::vector<std::string> tail;
    for (std::deque<Output>* queue : {&m_out, &m_held})
        for (const Output& o : *queue)
            if (o.work)
                tail.push_back(o.bytes);
    cancelOperation();
    // The tail is no operation any more: a new one may start behind it.
    for (std::size_t i = 0; i < tail.size(); ++i) {
        const int64_t after = static_cast<int64_t>(m_stopTailMs) * static_cast<int64_t>(i + 1) /
                              static_cast<int64_t>(tail.size());
        Output out{after, std::move(tail[i]), false};
        out.afterNextCommand = true;
        m_out.push_back(std::move(out));
    }
}

void CellSimulator::releaseTail(int64_t now)
{
    // What the line fault held leaves first, with the command's answer.
    for (std::string& bytes : m_late)
        m_out.push_back({now + kReplyDelayMs, std::move(bytes), false});
    m_late.clear();
    // The cell takes the command first: the tail leaves no earlier than its answer would.
    for (Output& o : m_out)
        if (o.afterNextCommand) {
            o.afterNextCommand = false;
            o.due += now + kReplyDelayMs;
        }
}

std::string CellSimulator::takeDue(int64_t nowMs)
{
    std::string bytes;
    // A cell gone silent drops what it was still to send.
    if (m_mode == FailureMode::Silent) {
        m_out.clear();
        m_held.clear();
    }
    // Answers leave in the order they were queued; a later one never
    // overtakes an earlier one that is still waiting.
    while (!m_out.empty() && !m_out.front().afterNextCommand && m_out.front().due <= nowMs) {
        bytes += m_out.front().bytes;
        m_out.pop_front();
    }
    return bytes;
}

int64_t CellSimulator::nextDue() const
{
    return m_out.empty() || m_out.front().afterNextCommand ? -1 : m_out.front().due;
}

void CellSimulator::startInBootLoader(std::string part)
{
    m_hasFirmware = false;
    m_image = std::move(part);
    m_imageSize = 0;
}

void CellSimulator::receive(const std::string& bytes, int64_t nowMs)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (m_input != Input::Text) {
            m_updateBuffer.append(bytes, i, std::string::npos);
            handleUpdateBytes(nowMs);
            return;
        }
        const char c = bytes[i];
        if (c == '\n') {
            handleLine(m_line, nowMs);
            m_line.clear();
            continue;
        }
        if (m_line.size() < kMaxLine)
            m_line += c;
    }
}

void CellSimulator::handleUpdateBytes(int64_t now)
{
    for (;;) {
        if (m_input == Input::UpdateHeader) {
            if (m_updateBuffer.size() < 8)
                return;
            const uint32_t magic = le32(m_updateBuffer, 0);
            m_imageSize = le32(m_updateBuffer, 4);
            m_updateBuffer.erase(0, 8);
            if (magic != kUpdateMagic || m_imageSize > kMaxImage) {
                plain("ER\r\n", now + kReplyDelayMs);
                m_input = Input::Text;
                continue;
            }
            m_image.clear();
            m_nextPackage = 1;
            plain("OK\r\n", now + kReplyDelayMs);
            if (onCommand)
                onCommand("(update header " + std::to_string(m_imageSize) + ")");
            // The board's firmware is gone until the image is whole.
            m_hasFirmware = m_imageSize == 0;
            if (!m_hasFirmware && onImagePart)
                onImagePart(m_image);
            m_input = m_imageSize == 0 ? Input::Text : Input::UpdatePackage;
        } else if (m_input == Input::UpdatePackage) {
            if (m_updateBuffer.size() < 5)
                return;
            const uint32_t length = le32(m_updateBuffer, 0);
            if (length == kUpdateMagic && m_nextPackage == 1) {
                // The header again (its answer came late): taken once.
                if (m_updateBuffer.size() < 8)
                    return;
                m_updateBuffer.erase(0, 8);
                plain("OK\r\n", now + kReplyDelayMs);
                continue;
            }
            if (length == 0 || length > 10241) {
                plain("ER\r\n", now + kReplyDelayMs);
                m_updateBuffer.clear();
                return;
            }
            const std::size_t total = length + 6;
            if (m_updateBuffer.size() < total)
                return;
            const uint8_t packageNo = static_cast<uint8_t>(m_updateBuffer[4]);
            const uint32_t crc = util::crc16Modbus(reinterpret_cast<const uint8_t*>(m_updateBuffer.data()),
                                                   static_cast<int32_t>(total - 2));
            const uint32_t sent =
                static_cast<uint8_t>(m_updateBuffer[total - 2]) |
                (static_cast<uint32_t>(static_cast<uint8_t>(m_updateBuffer[total - 1])) << 8);
            if (onCommand)
                onCommand("(update package " + std::to_string(packageNo) + ", " + std::to_string(length - 1) +
                          " bytes)");
            if (crc == sent && packageNo == m_nextPackage) {
                m_image.append(m_updateBuffer, 5, length - 1);
                ++m_nextPackage;
                plain("OK\r\n", now + kReplyDelayMs);
                if (m_image.size() < m_imageSize && onImagePart)
                    onImagePart(m_image);
            } else if (crc == sent && static_cast<uint8_t>(packageNo + 1) == m_nextPackage) {
                plain("OK\r\n", now + kReplyDelayMs); // a repeated package is taken once
            } else {
                plain("ER\r\n", now + kReplyDelayMs);
            }
            m_updateBuffer.erase(0, total);
            if (m_image.size() >= m_imageSize) {
                m_input = Input::Text;
                m_hasFirmware = !m_bootFails;
                if (onFirmware)
                    onFirmware(m_image);
            }
        } else {
            // Back in text mode: what is left is command text.
            std::string rest;
            rest.swap(m_updateBuffer);
            receive(rest, now);
            return;
        }
    }
}

void CellSimulator::handleLine(const std::string& rawLine, int64_t now)
{
    std::string line = rawLine;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    device::cellframe::Request req;
    if (!device::cellframe::parseRequest(line, req) || m_ignored.count(req.code))
        return;
    if (onCommand)
        onCommand(line);
    releaseTail(now);
    m_model.setNow(now);
    m_now = now;
    m_code = req.code;
    m_firstParam = req.params.empty() ? std::string() : req.params.front();
    if (m_mode == FailureMode::Silent)
        return;
    const std::string& code = req.code;
    const std::vector<std::string>& p = req.params;
    const int64_t at = now + kReplyDelayMs;
    if (!m_hasFirmware) {
        // The boot loader knows its own commands only.
        if (code == "GTMA")
            plain("GTMA<0>\n", at);
        else if (code == "SRST" || code == "UDFM")
            plain("OK\r\n", at);
        if (code == "UDFM") {
            m_input = Input::UpdateHeader;
            m_updateBuffer.clear();
        }
        return;
    }
    auto param = [&](std::size_t i) { return i < p.size() ? p[i] : std::string(); };
    auto ack = [&](bool ok) {
        if (!ok || !m_silentAcks.count(code))
            frame(code, ok ? "<1>" : "<0>", at);
    };

    if (code == "STPM" || code == "CLOP") {
        stopOperation();
        ack(true);
        return;
    }
    if (m_mode == FailureMode::Busy || (kWorkCommands.count(code) && operationRunning(now))) {
        if (code == "GTMA")
            plain("GTMA<0>\n", at);
        else if (code == "SBLK")
            frame("SSBK", "<0>", at);
        else if (code == "SSPL")
            frame("SSSP", "<0>", at);
        else
            ack(false);
        return;
    }

    const unsigned lamp = (code == "OIXL" || code == "RXLS" || code == "XCLS" || code == "WXUA") ? 1 : 0;
    if (code == "GTMA") {
        plain("GTMA<1>\n", at);
    } else if (code == "SRST") {
        cancelOperation();
        plain("OK\r\n", at);
    } else if (code == "UDFM") {
        m_input = Input::UpdateHeader;
        m_updateBuffer.clear();
        plain("OK\r\n", at);
    } else if (code == "CONN" || code == "DISC" || code == "RFLS" || code == "RWLS" || code == "SSPA" ||
               code == "SSEP" || code == "SBCT" || code == "SSIM") {
        ack(true);
    } else if (code == "RDVC") {
        const bool first = !m_identityAsked;
        m_identityAsked = true;
        if (first && m_mode == FailureMode::LostIdentity)
            return;
        const std::string device = m_model.uvEdition() ? "UA01" : "VA01";
        frame(code, bracketed(device + ",BRL-OU,2.1.3,HW-B,1024,8,3,20230109,CH1,CH2,SIM,0"), at);
    } else if (code == "RPSN") {
        frame(code, bracketed(m_psn), at);
    } else if (code == "RMSN") {
        frame(code, bracketed(m_msn), at);
    } else if (code == "ROEM") {
        frame(code, bracketed(m_oem), at);
    } else if (code == "WPSN" || code == "WMSN" || code == "WOEM") {
        std::string text;
        for (std::size_t i = 0; i < p.size(); ++i)
            text += (i ? "," : "") + p[i];
        (code == "WPSN" ? m_psn : code == "WMSN" ? m_msn : m_oem) = text;
        ack(true);
    } else if (code == "OITL" || code == "OIXL") {
        // "0" switches the lamp on, "1" off.
        if (param(0) != "0" && param(0) != "1") {
            ack(false);
            return;
        }
        m_lampOn[lamp] = param(0) == "0";
        ack(true);
    } else if (code == "RTLS" || code == "RXLS") {
        frame(code,
              bracketed(std::string(m_lampOn[lamp] ? "1" : "0") + "," + std::to_string(m_lampTotal[lamp]) +
                        "," + std::to_string(m_lampLast[lamp])),
              at);
    } else if (code == "TCLS" || code == "XCLS") {
        if (!m_resetKeepsTotal)
            m_lampTotal[lamp] = 0;
        m_lampLast[lamp] = 0;
        lampCountersChanged();
        ack(true);
    } else if (code == "WTUA" || code == "WXUA") {
        m_lampTotal[lamp] = core::leadingUnsigned(param(0), UINT32_MAX);
        lampCountersChanged();
        ack(true);
    } else if (code == "RGAN") {
        frame(code, bracketed(std::to_string(m_gain)), at);
    } else if (code == "GGAN") {
        const uint32_t gain = u32(param(0));
        if (gain > 7 || p.empty()) {
            ack(false);
            return;
        }
        m_gain = gain;
        ack(true);
    } else if (code == "RDWL") {
        frame(code, bracketed(std::to_string(m_wavelength)), at);
    } else if (code == "GTWL") {
        const uint32_t wl = u32(param(0));
        const bool ok = wl >= m_model.lowestWavelength() && wl <= 11000;
        if (ok)
            m_wavelength = wl;
        frame(code, ok ? "<1>" : "<0>", now + answerDelayMs(code, param(0)), true);
    } else if (code == "RFLW") {
        frame(code, bracketed(std::to_string(m_filterPosition)), at);
    } else if (code == "GFLW") {
        const uint32_t pos = u32(param(0));
        const bool ok = pos <= 7 && !p.empty();
        if (ok)
            m_filterPosition = static_cast<int>(pos);
        frame(code, ok ? "<1>" : "<0>", now + answerDelayMs(code, param(0)), true);
    } else if (code == "GMFL" || code == "GMWL") {
        frame(code, p.empty() ? "<0>" : "<1>", now + answerDelayMs(code, param(0)), true);
    } else if (code == "PFLW" || code == "PGRT" || code == "CAWL") {
        if (code == "PGRT" || code == "CAWL")
            m_wavelength = 5460;
        if (code == "PFLW")
            m_filterPosition = 0;
        frame(code, m_initFails ? "<0>" : "<1>", now + answerDelayMs(code, param(0)), true);
    } else if (code == "CHKE") {
        const std::string kind = param(0);
        const bool known = kind == "2" || (kind == "3" && m_model.uvEdition());
        const bool lampsOn = m_lampOn[0] && (kind != "3" || m_lampOn[1]);
        const int level = known && lampsOn ? m_lampLevel : std::min(m_lampLevel, 2);
        frame(code, bracketed(std::to_string(level)), now + answerDelayMs(code, param(0)), true);
    } else if (code == "RSCT") {
        frame(code, bracketed(std::to_string(m_holderPosition)), at);
    } else if (code == "RDKC") {
        frame(code, bracketed(number(m_model.darkCurrent(m_gain), 1)), at);
    } else if (code == "RENG") {
        // Blank and reference channel in hundredths, whole numbers.
        frame(code,
              bracketed(number(100.0 * m_model.blankEnergy(m_wavelength, m_gain), 0) + "," +
                        number(100.0 * m_model.referenceEnergy(m_wavelength, m_gain), 0)),
              at);
    } else if (code == "RSBL") {
        const uint32_t wl = u32(param(0));
        // The baseline's gain at the wavelength, as the service diagnosis takes it.
        frame(code,
              bracketed(std::to_string(wl) + "," +
                        std::to_string(OpticalModel::baselineGain(wl, m_model.uvEdition()))),
              at);
    } else if (code == "CDKC") {
        std::vector<std::string> packages;
        for (unsigned gain = 0; gain < 8; gain += 4) {
            std::vector<std::string> values;
            for (unsigned g = gain; g < gain + 4; ++g)
                values.push_back(number(m_model.darkCurrent(g), 1));
            packages.push_back(chunked(values, values.size()).front());
        }
        packages.push_back("<1>");
        stream(code, packages, now + answerDelayMs(code, param(0)));
    } else if (code == "CSBL") {
        std::vector<std::string> points;
        for (uint32_t wl = m_model.lowestWavelength(); wl <= 10000; wl += 10)
            points.push_back(std::to_string(wl) + "," + number(m_model.baseline(wl), 5));
        std::vector<std::string> packages = chunked(points, kPointsPerPackage);
        packages.push_back("<1>");
        stream(code, packages, now + answerDelayMs(code, param(0)));
    } else if (code == "MBLK") {
        std::vector<std::string> packages;
        for (const std::string& w : p) {
            const uint32_t wl = u32(w);
            packages.push_back(bracketed(std::to_string(wl) + "," + std::to_string(m_gain) + "," +
                                         number(m_model.blankEnergy(wl, m_gain), 1)));
        }
        stream(code, packages, at);
    } else if (code == "MSPL") {
        // unit, then (wavelength, gain, blank energy) per wavelength.
        const std::string unit = param(0);
        std::vector<std::string> packages;
        for (std::size_t i = 1; i + 2 < p.size(); i += 3) {
            const uint32_t wl = u32(p[i]);
            const unsigned gain = std::min<uint32_t>(u32(p[i + 1]), 7);
            const double a = m_model.measuredAbsorbance(wl, gain, decimal(p[i + 2]));
            packages.push_back(bracketed(std::to_string(wl) + "," + inUnit(a, unit)));
        }
        stream(code, packages, at);
    } else if (code == "MENG") {
        const unsigned gain = std::min<uint64_t>(core::leadingUnsigned(param(0), UINT64_MAX), 7);
        std::vector<std::string> packages;
        for (std::size_t i = 1; i < p.size(); ++i) {
            const uint32_t wl = u32(p[i]);
            packages.push_back(bracketed(std::to_string(wl) + "," + number(m_model.blankEnergy(wl, gain), 1) +
                                         "," + number(m_model.referenceEnergy(wl, gain), 1)));
        }
        stream(code, packages, at);
    } else if (code == "SSEN") {
        const uint32_t wl = u32(param(0));
        stream(code,
               {bracketed(std::to_string(wl) + "," + number(m_model.blankEnergy(wl, m_gain), 1) + "," +
                          number(m_model.referenceEnergy(wl, m_gain), 1))},
               at);
    } else if (code == "SSBK") {
        const uint32_t wl = u32(param(0));
        stream(code,
               {bracketed(std::to_string(wl) + "," + std::to_string(m_gain) + "," +
                          number(m_model.blankEnergy(wl, m_gain), 1))},
               at);
    } else if (code == "SSSP") {
        const uint32_t wl = u32(param(0));
        stream(code,
               {bracketed(std::to_string(wl) + "," +
                          number(m_model.measuredAbsorbance(wl, m_gain, decimal(param(1))), 4))},
               at);
    } else if (code == "WBLK") {
        m_scanBlank.clear();
        for (std::size_t i = 0; i + 1 < p.size(); i += 2)
            m_scanBlank[u32(p[i])] = decimal(p[i + 1]);
        ack(true);
    } else if (code == "SBLK" || code == "SSPL") {
        const uint32_t from = u32(param(0));
        const uint32_t to = u32(param(1));
        const uint32_t step = u32(param(2));
        if (step == 0 || to < from || (to - from) / step > 20000) {
            frame(code == "SBLK" ? "SSBK" : "SSSP", "<0>", at);
            return;
        }
        std::vector<std::string> points;
        for (uint32_t wl = from; wl <= to; wl += step) {
            if (code == "SBLK") {
                points.push_back(std::to_string(wl) + "," + number(m_model.blankEnergy(wl, m_gain), 1));
            } else {
                auto blank = m_scanBlank.find(wl);
                const double a =
                    m_model.measuredAbsorbance(wl, m_gain, blank == m_scanBlank.end() ? 0.0 : blank->second);
                points.push_back(std::to_string(wl) + "," + inUnit(a, param(4)));
            }
        }
        stream(code == "SBLK" ? "SSBK" : "SSSP", chunked(points, kPointsPerPackage), at);
    } else {
        ack(false);
    }
}

} // namespace cellsim
