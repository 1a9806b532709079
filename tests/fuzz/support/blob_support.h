#pragma once
// Blob targets: buffers that end exactly with the input, and the method
// steps the readers create by type id.

#include "support/fuzz_support.h"

#include "core/bytebuffer.h"
#include "coreex/abstractrecord.h"
#include "methods/MFFactory.h"
#include "methods/MFStepClasses.h"
#include "result/DecfloatResult.h"
#include "result/IntegerResult.h"
#include "result/ResultFactory.h"
#include "result/StringResult.h"
#include "result/sample/Sample.h"
#include "result/sample/SampleFactory.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace fuzzsupport {

// Reads are bounded by the buffer's capacity, not by its data: the storage
// ends exactly after the bytes, so nothing behind them reads as zeros.
inline core::bytebuffer exactBuffer(const std::uint8_t* data, std::size_t size)
{
    core::bytebuffer buffer(static_cast<std::uint32_t>(size), 1024);
    if (size > 0)
        std::memcpy(buffer.data(), data, size);
    buffer.setSize(static_cast<std::uint32_t>(size));
    return buffer;
}

// The bytes in hex, for the report of a finding.
inline std::string hexOf(const std::uint8_t* data, std::size_t size)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        text += kDigits[data[i] >> 4];
        text += kDigits[data[i] & 15];
        text += (i % 32 == 31) ? '\n' : ' ';
    }
    return text;
}

inline std::string hexOf(const core::bytebuffer& buffer)
{
    return hexOf(buffer.data(), buffer.size());
}

inline bool sameBytes(const core::bytebuffer& a, const core::bytebuffer& b)
{
    return a.size() == b.size() && std::equal(a.data(), a.data() + a.size(), b.data());
}

// Blobs larger than a stored value can be are not looked at.
constexpr std::size_t kMaxBlobSize = 1 << 20;

// Reads the input with the blob's reader; false when it is too large or does
// not read. consumed: the bytes the reader took.
template <typename T, typename Read>
bool readInput(const std::uint8_t* data, std::size_t size, T& value, const Read& read,
               std::uint32_t& consumed)
{
    if (size > kMaxBlobSize)
        return false;
    core::bytebuffer buffer = exactBuffer(data, size);
    if (!read(value, buffer))
        return false;
    consumed = buffer.readPosition();
    return true;
}

// What read once (first) writes to bytes that read again, wholly, and write
// the same bytes once more; read and write are the blob's reader and writer.
template <typename T, typename Read, typename Write>
void checkRewriteIsStable(const T& first, const Read& read, const Write& write)
{
    core::bytebuffer written;
    FUZZ_CHECK(write(first, written));
    T again;
    core::bytebuffer buffer = exactBuffer(written.data(), written.size());
    FUZZ_CHECK(read(again, buffer) && buffer.readPosition() == written.size());
    core::bytebuffer rewritten;
    FUZZ_CHECK(write(again, rewritten));
    FUZZ_CHECK_SAYING(sameBytes(written, rewritten),
                      "written\n" + hexOf(written) + "\nrewritten\n" + hexOf(rewritten));
}

// The step, sample and result creators that the readers of methods and
// result racks look up.
inline bool registerCreators()
{
    method::registerStepClasses();
    sample::SampleFactory::getInstance().registerCreator(sample::Sample::kType, &sample::Sample::create);
    auto& results = result::ResultFactory::getInstance();
    results.registerCreator(result::eResultTypeDecimal, &result::DecfloatResult::create);
    results.registerCreator(result::eResultTypeInteger, &result::IntegerResult::create);
    results.registerCreator(result::eResultTypeString, &result::StringResult::create);
    return true;
}

} // namespace fuzzsupport
