#include "device/MeasureCellFrame.h"

#include "util/TextConversions.h"
#include "util/crc16.h"

namespace device::cellframe {

namespace cellframedetail {

bool isCodeLetter(uint8_t c)
{
    return c >= 'A' && c <= 'Z';
}

void putLe(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

uint32_t getLe(const uint8_t* p, int bytes)
{
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}

} // namespace cellframedetail

std::string buildRequest(const std::string& code, const std::vector<std::string>& params)
{
    std::string frame = code;
    if (!params.empty()) {
        frame += '<';
        for (std::size_t i = 0; i < params.size(); ++i) {
            if (i)
                frame += ',';
            frame += params[i];
        }
        frame += '>';
    }
    frame += '\n';
    return frame;
}

bool parseRequest(const std::string& line, Request& out)
{
    std::string text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    if (text.size() < kCodeSize)
        return false;
    for (std::size_t i = 0; i < kCodeSize; ++i)
        if (!cellframedetail::isCodeLetter(static_cast<uint8_t>(text[i])))
            return false;
    out = Request();
    out.code = text.substr(0, kCodeSize);
    if (text.size() == kCodeSize)
        return true;
    if (text[kCodeSize] != '<' || text.back() != '>')
        return false;
    out.hasBrackets = true;
    std::string inner = text.substr(kCodeSize + 1, text.size() - kCodeSize - 2);
    if (inner.find_first_of("<>") != std::string::npos)
        return false;
    out.params = splitFields(inner);
    return true;
}

std::string buildReply(const std::string& code, uint16_t count, uint16_t number, const std::string& payload)
{
    if (code.size() != kCodeSize || payload.size() > kMaxPayload)
        return std::string();
    std::string frame = code;
    cellframedetail::putLe(frame, count, 2);
    cellframedetail::putLe(frame, number, 2);
    cellframedetail::putLe(frame, static_cast<uint32_t>(payload.size()), 4);
    frame += payload;
    const uint32_t crc =
        util::crc16Modbus(reinterpret_cast<const uint8_t*>(frame.data()), static_cast<int32_t>(frame.size()));
    cellframedetail::putLe(frame, crc, 2);
    frame += '\n';
    return frame;
}

ParseResult parseReply(const uint8_t* data, std::size_t size, ReplyFrame& out)
{
    ParseResult result;
    for (std::size_t i = 0; i < kCodeSize && i < size; ++i) {
        if (!cellframedetail::isCodeLetter(data[i])) {
            result.status = ParseStatus::Garbage;
            result.consumed = i + 1;
            return result;
        }
    }
    if (size < kHeaderSize)
        return result;
    const uint32_t length = cellframedetail::getLe(data + 8, 4);
    if (length > kMaxPayload) {
        result.status = ParseStatus::Overlong;
        result.consumed = 1;
        return result;
    }
    const std::size_t total = kHeaderSize + length + kTrailerSize;
    if (size < total)
        return result;
    if (data[total - 1] != '\n') {
        // Not a frame boundary after all: resynchronise one byte further on.
        result.status = ParseStatus::Garbage;
        result.consumed = 1;
        return result;
    }
    const uint32_t crc = util::crc16Modbus(data, static_cast<int32_t>(kHeaderSize + length));
    const uint32_t sent = cellframedetail::getLe(data + kHeaderSize + length, 2);
    result.consumed = total;
    if (crc != sent) {
        result.status = ParseStatus::BadCrc;
        return result;
    }
    out.code.assign(reinterpret_cast<const char*>(data), kCodeSize);
    out.count = static_cast<uint16_t>(cellframedetail::getLe(data + 4, 2));
    out.number = static_cast<uint16_t>(cellframedetail::getLe(data + 6, 2));
    out.payload.assign(reinterpret_cast<const char*>(data + kHeaderSize), length);
    result.status = ParseStatus::Frame;
    return result;
}

std::string innerText(const std::string& text)
{
    const std::string::size_type open = text.find('<');
    if (open == std::string::npos)
        return std::string();
    const std::string::size_type close = text.find('>', open + 1);
    if (close == std::string::npos)
        return std::string();
    return text.substr(open + 1, close - open - 1);
}

} // namespace device::cellframe
