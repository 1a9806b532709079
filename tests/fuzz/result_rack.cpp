// Result rack blobs as the result resource stores them: name, slots with
// their groups and results, the method, the samples and the metadata. A
// rack that reads writes back to bytes that read again into a rack writing
// the same bytes, and its text dump works. Reading a rack never allocates
// more than a bound proportional to its size (the RSS limit of the fuzz
// runs catches a rack that asks for more).

#include "support/blob_support.h"
#include "support/fuzz_support.h"

#include "result/ResultRack.h"

#include <string>

namespace {

const bool kRegistered = fuzzsupport::registerCreators();

bool readRack(result::ResultRack& rack, core::bytebuffer& buffer)
{
    return rack.deserialize(buffer);
}

bool writeRack(const result::ResultRack& rack, core::bytebuffer& buffer)
{
    return rack.serialize(buffer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FUZZ_CHECK(kRegistered);
    result::ResultRack rack;
    std::uint32_t consumed = 0;
    if (!fuzzsupport::readInput(data, size, rack, readRack, consumed))
        return 0;
    std::string dump;
    rack.dump(dump, 0);
    fuzzsupport::checkRewriteIsStable(rack, readRack, writeRack);
    return 0;
}
