// Every record type of the record type table read from blob bytes, as the
// object store and the exchange files hand them over. The first input byte
// chooses the type, the rest is the blob. A blob that reads writes back to
// bytes of the same length (values in their canonical form) that read again
// and write the same bytes once more.

#include "support/blob_support.h"
#include "support/fuzz_support.h"

#include "core/bytebuffer.h"
#include "coreex/abstractrecord.h"
#include "importexport/RecordTypeTable.h"

#include <memory>

namespace {

std::unique_ptr<coreex::abstractrecord> readAs(const coreex::RecordTypeDescriptor& type,
                                               const std::uint8_t* data, std::size_t size,
                                               std::uint32_t& consumed)
{
    std::unique_ptr<coreex::abstractrecord> record(type.create());
    core::bytebuffer buffer = fuzzsupport::exactBuffer(data, size);
    if (!coreex::readRecord(*record, buffer))
        return nullptr;
    consumed = buffer.readPosition();
    return record;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0 || size > 1 << 20)
        return 0;
    const coreex::RecordTypeDescriptor* type =
        importexport::recordTypeDescriptor(data[0] % importexport::kRecordTypeCount);
    FUZZ_CHECK(type != nullptr);
    std::uint32_t consumed = 0;
    const auto record = readAs(*type, data + 1, size - 1, consumed);
    if (!record)
        return 0;
    FUZZ_CHECK(consumed <= size - 1);

    core::bytebuffer written;
    FUZZ_CHECK(coreex::writeRecord(*record, written));
    FUZZ_CHECK(written.size() == consumed);
    std::uint32_t again = 0;
    const auto reread = readAs(*type, written.data(), written.size(), again);
    FUZZ_CHECK(reread && again == written.size());
    core::bytebuffer rewritten;
    FUZZ_CHECK(coreex::writeRecord(*reread, rewritten));
    // Bytes, not recordEquals: a decimal NaN is never equal to itself.
    FUZZ_CHECK_SAYING(fuzzsupport::sameBytes(written, rewritten),
                      std::string(type->name) + " read\n" + fuzzsupport::hexOf(data + 1, consumed) +
                          "\nwritten\n" + fuzzsupport::hexOf(written) + "\nrewritten\n" +
                          fuzzsupport::hexOf(rewritten));
    return 0;
}
