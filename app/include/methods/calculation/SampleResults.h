#pragma once
// The results of one sample, as the evaluations of the calculation step read
// and write them: the named groups of the sample's slot in a result rack.
//
// Readers take the first result of a group and leave their outputs as stated
// when the group is missing; writers store a single value (replacing the one
// held) or, for lists, exactly the texts given. No unit code and no flag
// bits unless a writer says so. The object holds the rack without owning it
// and has no lock: the job thread that fills the rack uses it.

#include "core/decfloat.h"
#include "result/ResultHelper.h"

#include <string>
#include <vector>

namespace result {
class ResultRack;
}

namespace method {
namespace calculation {

class SampleResults
{
public:
    SampleResults(result::ResultRack& rack, const std::string& slot) : m_helper(&rack), m_slot(slot) {}

    const std::string& slot() const { return m_slot; }

    // The low 32 bits of the first result's integer; false, value unchanged,
    // when missing.
    bool getInt(const std::string& name, int& value) const;
    // NaN first, then the first result's decimal; false when missing.
    bool getDecimal(const std::string& name, decfloat& value) const;
    // The first result's text; false, text unchanged, when missing.
    bool getText(const std::string& name, std::string& text) const;
    // Appends the text of every value of a list result; false, texts
    // unchanged, when the result is missing, empty or not a list.
    bool getTexts(const std::string& name, std::vector<std::string>& texts) const;
    // The same with the result's unit code (unchanged when missing).
    bool getTexts(const std::string& name, std::vector<std::string>& texts, std::uint16_t& unit) const;
    // The same with every value's decimal.
    bool getDecimals(const std::string& name, std::vector<decfloat>& values) const;

    void setInt(const std::string& name, int value);
    void setDecimal(const std::string& name, const decfloat& value);
    void setText(const std::string& name, const std::string& text);
    // The list result then holds exactly these texts (decimals: the finite
    // ones), with the unit code; false when a result of the name has another
    // kind.
    bool setTexts(const std::string& name, const std::vector<std::string>& texts, std::uint16_t unit = 0);
    bool setDecimals(const std::string& name, const std::vector<decfloat>& values, std::uint16_t unit);

private:
    result::ResultHelper m_helper;
    std::string m_slot;
};

} // namespace calculation
} // namespace method
