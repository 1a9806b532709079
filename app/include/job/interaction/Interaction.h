#pragma once
// User interactions that the interaction service offers to its presenters,
// and their answers.

#include <cstdint>
#include <string>

namespace interaction {

// One answer code. 0: nobody answered (service disabled, no presenter,
// cancelled with all others); other codes come from a presenter or the
// client that cancels.
class InteractionResult
{
public:
    InteractionResult() = default;
    explicit InteractionResult(std::int32_t code) : m_code(code) {}
    std::int32_t getCode() const { return m_code; }

private:
    std::int32_t m_code = 0;
};

class AbstractInteraction
{
public:
    explicit AbstractInteraction(std::int32_t value) : m_value(value) {}
    virtual ~AbstractInteraction() = default;

    AbstractInteraction(const AbstractInteraction&) = delete;
    AbstractInteraction& operator=(const AbstractInteraction&) = delete;

    // Given by the service when the interaction starts; 1, 2, ...
    std::uint32_t getId() const { return m_id; }
    void setId(std::uint32_t id) { m_id = id; }
    std::int32_t getValue() const { return m_value; }

    // For the presenters.
    virtual std::int32_t getKind() const = 0;
    virtual std::string getName() const = 0;
    virtual void onShown() = 0;
    virtual InteractionResult createResult(std::int32_t code) const = 0;
    virtual void onHidden() = 0;

private:
    std::uint32_t m_id = 0;
    std::int32_t m_value;
};

// The interaction handled locally: kind 2, "UtInteraction".
class LocalInteraction : public AbstractInteraction
{
public:
    explicit LocalInteraction(std::int32_t value) : AbstractInteraction(value) {}

    std::int32_t getKind() const override { return 2; }
    std::string getName() const override { return "UtInteraction"; }
    void onShown() override {}
    InteractionResult createResult(std::int32_t code) const override { return InteractionResult(code); }
    void onHidden() override {}
};

} // namespace interaction
