#pragma once
// Byte layout of the measuring cell's serial protocol, as pure functions.
//
// Requests are ASCII: the four-letter code, optionally "<" the parameters
// joined by "," ">", then a line feed ("GMFL<5>\n", "CONN\n").
//
// Replies are binary frames, little-endian:
//   0  4  the four-letter code
//   4  2  u16 number of frames of this answer
//   6  2  u16 number of this frame, from 1
//   8  4  u32 payload length n
//  12  n  payload text ("<1>", "<4000,0.512>")
//  12+n 2 CRC-16/MODBUS over bytes 0 .. 11+n, low byte first
//  14+n 1 line feed
// A frame never exceeds 255 bytes, so a payload holds at most 240 bytes.
//
// The cell's boot loader answers "GTMA" in plain text ("GTMA<1>\n").

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace device::cellframe {

constexpr std::size_t kCodeSize = 4;
constexpr std::size_t kHeaderSize = 12;
constexpr std::size_t kTrailerSize = 3;
constexpr std::size_t kMaxFrameSize = 255;
constexpr std::size_t kMaxPayload = kMaxFrameSize - kHeaderSize - kTrailerSize;

// "CODE<p1,p2>\n", or "CODE\n" without parameters.
std::string buildRequest(const std::string& code, const std::vector<std::string>& params);

struct Request
{
    std::string code;
    std::vector<std::string> params;
    bool hasBrackets = false;
};
// Parses one request line (with or without its line feed). False when the
// line does not start with four capital letters or its brackets are broken.
bool parseRequest(const std::string& line, Request& out);

// A reply frame; empty when the code is not four bytes or the payload is too long.
std::string buildReply(const std::string& code, uint16_t count, uint16_t number, const std::string& payload);

struct ReplyFrame
{
    std::string code;
    uint16_t count = 0;
    uint16_t number = 0;
    std::string payload;
};

enum class ParseStatus
{
    NeedMore, // a frame has begun but is incomplete; nothing consumed
    Frame,    // a valid frame; `consumed` bytes belong to it
    BadCrc,   // a complete frame whose checksum fails; `consumed` skips it
    Overlong, // the length field exceeds the frame limit
    Garbage,  // the bytes at the front cannot start a frame; `consumed` skips them
};

struct ParseResult
{
    ParseStatus status = ParseStatus::NeedMore;
    std::size_t consumed = 0;
};

// Looks at the front of `data` only.
ParseResult parseReply(const uint8_t* data, std::size_t size, ReplyFrame& out);

// The text between the first "<" and the first ">" after it; empty when absent.
std::string innerText(const std::string& text);

} // namespace device::cellframe
