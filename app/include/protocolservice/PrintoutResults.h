#pragma once
// How a printout builder reads the results of the sample it reports: every
// lookup goes to the result slot named after the sample, by result key
// (group name). Values that cannot be shown read as "--" (a missing slot or
// group, a NaN or infinite decimal); a stored text is given as stored, so a
// stored "-" stays "-". A group without results reads as the empty text.
//
//   PrintoutResults results(rack, sampleName);
//   const std::string lambda = results.text("LamdaCorr");       // "546.0" or "--"
//   const std::string corr = results.text("AbsorbanceCorr", 2); // "0.012A"
//   const int count = results.value("WavelengthNum");           // 0 when missing
//
// The reader holds the rack without owning it and takes no lock: use it on
// the thread that builds the printout.

#include <cstdint>
#include <string>
#include <vector>

namespace result {
class AbstractResult;
class ResultGroup;
class ResultRack;
} // namespace result

namespace protocolservice {

class PrintoutResults
{
public:
    // The text of a value that cannot be shown.
    static constexpr const char* kNoValue = "--";

    PrintoutResults(const result::ResultRack* rack, std::string slot) : m_rack(rack), m_slot(std::move(slot))
    {
    }

    // The first result as text: an integer "%lld", a text as stored, a
    // decimal its decimal text. Unit mode 0 adds nothing; 1 a blank and the
    // name of the group's unit; any other mode the name without blank; a
    // unit only follows an integer or a finite decimal of a group whose unit
    // code is not 0.
    std::string text(const std::string& key, std::uint32_t unitMode = 0) const;
    // The first result's integer cut to 32 bits; fallback when the slot, the
    // group or the result is missing (text and decimal results read 0).
    int value(const std::string& key, int fallback = 0) const;
    // The first result's stored text (a decimal's text, an integer's
    // digits); false, out unchanged, when missing.
    bool string(const std::string& key, std::string& out) const;
    // The texts of every result of the group, oldest first, each as text()
    // gives a single value (without unit); empty when the group is missing.
    std::vector<std::string> texts(const std::string& key) const;
    // The group's results (owned by the group); empty when missing.
    std::vector<result::AbstractResult*> results(const std::string& key) const;

    // The text of one result: "%lld", the stored text, the decimal text or
    // "--" for a NaN or infinite decimal.
    static std::string resultText(const result::AbstractResult& result);

    const std::string& slot() const { return m_slot; }

private:
    result::ResultGroup* group(const std::string& key) const;

    const result::ResultRack* m_rack; // not owned
    std::string m_slot;
};

} // namespace protocolservice
