// The update state file that the instrument and the rescue tool hand each
// other. A file that loads stores again and loads back into the same stage,
// status and address.

#include "support/fuzz_support.h"

#include "sorn/sys/rescue/UpdateState.h"

#include <string>

using sorn::sys::rescue::UpdateState;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzzsupport::MemoryFile file(data, size);
    UpdateState state;
    if (state.load(file.path()))
        return 0;
    const fuzzsupport::MemoryFile copy(nullptr, 0);
    FUZZ_CHECK(!state.store(copy.path()));
    UpdateState again;
    FUZZ_CHECK(!again.load(copy.path()));
    FUZZ_CHECK(again.stage == state.stage);
    FUZZ_CHECK(again.statusCode == state.statusCode);
    FUZZ_CHECK(again.url() == state.url());
    return 0;
}
