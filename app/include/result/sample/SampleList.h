#pragma once
// The samples of one run, in order. Copies of a list share the samples.
//
// Stored form (little-endian): u32 count, then per sample its type code as
// one byte, its name (u32 length including the NUL, the bytes, the NUL) and
// the kind's payload. A type code above 255 cannot be stored.

#include "result/sample/AbstractSample.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sample {

class SampleList
{
public:
    std::uint32_t getSampleCount() const { return static_cast<std::uint32_t>(m_samples.size()); }
    // Null past the end; the list keeps ownership.
    AbstractSample* getSample(std::uint32_t index) const;
    // Appends; null is ignored (entries are never null).
    void addSample(std::unique_ptr<AbstractSample> sample);
    // False when the index is beyond the count; the count itself appends.
    bool insertSample(std::unique_ptr<AbstractSample> sample, std::uint32_t index);
    bool removeSample(std::uint32_t index);
    void clear() { m_samples.clear(); }

    bool serialize(core::bytebuffer& buffer) const;
    // Clears, then reads; a sample that fails (unknown type among them) ends
    // the read with false and the samples read before it stay.
    bool deserialize(core::bytebuffer& buffer);
    // "Samples" as a branch at depth, each sample one level deeper.
    void dump(std::string& out, std::uint32_t depth) const;

private:
    std::vector<std::shared_ptr<AbstractSample>> m_samples;
};

} // namespace sample
