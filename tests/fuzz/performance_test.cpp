// The performance-test file as the start-up and the service screens read it:
// every slot, the look-ups and the edits that keep twelve slots, then the
// save. The saved file reads back into the same list.

#include "support/fuzz_support.h"

#include "importexport/PerformanceTestXml.h"

#include <string>

namespace {

// The list's save without the "sync" of the whole file system that follows
// it on the instrument: a target runs millions of times.
class SavedTests : public PerformanceTestXml
{
public:
    using PerformanceTestXml::PerformanceTestXml;
    using SlotListXml::saveDocument;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzzsupport::SavedFile file(data, size);
    SavedTests tests(file.path());
    if (!tests.load())
        return 0;
    const auto list = tests.getPerformanceTestList();
    if (!list.empty())
        FUZZ_CHECK(tests.findTest(list.front().methodId) == 0);
    for (int position = -1; position <= PerformanceTestXml::kSlotCount; ++position)
        tests.getTest(position);
    const bool inserted = tests.insertTest(0, "601", "inserted");
    if (inserted)
        FUZZ_CHECK(tests.getTest(0).methodId == "601");
    tests.removeTest(PerformanceTestXml::kSlotCount - 1);
    tests.setTest(5, "D03", "set");
    tests.clearTest(6);
    const auto edited = tests.getPerformanceTestList();
    FUZZ_CHECK(edited.size() == list.size());

    FUZZ_CHECK(tests.saveDocument());
    PerformanceTestXml saved(file.path());
    FUZZ_CHECK(saved.load());
    FUZZ_CHECK(saved.getPerformanceTestList() == edited);
    return 0;
}
