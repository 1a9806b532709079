// Method blobs as the method resource stores them: the step count, then each
// step subtree (type id, name, child count, parameters, children), steps
// created through the step factory. A blob that reads writes back to bytes of
// the same length that read again and write the same bytes once more; the
// tree's text dump and deep copy work on whatever read.

#include "support/blob_support.h"
#include "support/fuzz_support.h"

#include "methods/Method.h"
#include "resource/MethodResourceHandler.h"

#include <string>

namespace {

const bool kRegistered = fuzzsupport::registerCreators();

bool readMethod(method::Method& method, core::bytebuffer& buffer)
{
    return resource::MethodResourceHandler::deserializeMethod(method, buffer);
}

bool writeMethod(const method::Method& method, core::bytebuffer& buffer)
{
    return resource::MethodResourceHandler::serializeMethod(method, buffer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FUZZ_CHECK(kRegistered);
    method::Method method;
    std::uint32_t consumed = 0;
    if (!fuzzsupport::readInput(data, size, method, readMethod, consumed))
        return 0;
    core::bytebuffer written;
    FUZZ_CHECK(writeMethod(method, written));
    FUZZ_CHECK(written.size() == consumed);
    fuzzsupport::checkRewriteIsStable(method, readMethod, writeMethod);

    const method::Method copy(method);
    FUZZ_CHECK(copy.getChildCount() == method.getChildCount());
    std::string dump;
    method.dump(dump, 0);
    return 0;
}
