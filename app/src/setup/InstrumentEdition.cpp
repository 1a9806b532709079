#include "setup/InstrumentEdition.h"

setup::InstrumentEdition g_InstrumentType;

namespace setup {

namespace {
constexpr std::uint64_t kSettledBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kLimitMask = 0x7fffffffu;
} // namespace

std::uint64_t InstrumentEdition::pack(const State& state)
{
    return (state.settled ? kSettledBit : 0) |
           (std::uint64_t{state.wavelengthLowerLimit & kLimitMask} << 32) |
           static_cast<std::uint32_t>(state.type);
}

InstrumentEdition::State InstrumentEdition::state() const
{
    const std::uint64_t word = m_word.load();
    State state;
    state.type = static_cast<std::int32_t>(static_cast<std::uint32_t>(word));
    state.wavelengthLowerLimit = static_cast<std::uint32_t>((word >> 32) & kLimitMask);
    state.settled = (word & kSettledBit) != 0;
    return state;
}

void InstrumentEdition::set(std::int32_t type)
{
    m_word.store(pack({type, type == kVis ? kVisLowerLimit : kUvLowerLimit, true}));
}

void InstrumentEdition::offer(std::int32_t type)
{
    if (type != kVis && type != kUv)
        return;
    const std::uint64_t offered = pack({type, type == kVis ? kVisLowerLimit : kUvLowerLimit, false});
    std::uint64_t current = m_word.load();
    while ((current & kSettledBit) == 0 && !m_word.compare_exchange_weak(current, offered)) {
    }
}

void InstrumentEdition::restoreForTesting(const State& state)
{
    m_word.store(pack(state));
}

} // namespace setup
