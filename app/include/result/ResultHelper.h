#pragma once
// Read access to the values of one result rack for printouts, exports and
// transfers: a value is found by slot name, then group name, and handed out
// as a number or as display text. Also writes single results in the XML form
// of the PC link and condenses the per-sample values of a rack into a
// statistics slot.
//
// The helper holds the rack without owning it (the rack must outlive it) and
// has no lock of its own: use it on the thread that owns the rack at the time.
// Lookups never throw or log; a failure is false, a NaN decimal or the text
// "-".

#include "core/decfloat.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace result {

class AbstractResult;
class ResultGroup;
class ResultRack;

class ResultHelper
{
public:
    explicit ResultHelper(ResultRack* rack) : m_rack(rack) {}
    virtual ~ResultHelper() = default;

    // The first result's integer, cut to 32 bits; false, out unchanged, when
    // slot, group or result is missing.
    bool getResultValue(const std::string& slot, const std::string& group, int& out) const;
    // The first result's text; false, out unchanged, when anything is missing.
    bool getResultString(const std::string& slot, const std::string& group, std::string& out) const;
    // The first result's decimal and the group's unit code. unit is 0 and out
    // a NaN when slot, group or result is missing (false).
    bool getResultDecimal(const std::string& slot, const std::string& group, decfloat& out,
                          std::uint16_t& unit) const;
    bool getResultDecimal(const std::string& slot, const std::string& group, decfloat& out) const;
    // The decimal at the index of a vector group, and the group's unit. A
    // group of another kind: false with out unchanged (unit 0); a missing
    // slot, group or index: a NaN and false.
    bool getResultDecimalAt(const std::string& slot, const std::string& group, std::uint32_t index,
                            decfloat& out, std::uint16_t& unit) const;
    // The group's results (owned by the group); false when missing or empty.
    bool getGroupResults(const std::string& slot, const std::string& group,
                         std::vector<AbstractResult*>& results) const;
    // Adds the value to the single decimal group of the slot (both made when
    // missing) with the group lock, after setting the group's unit. False,
    // nothing written, when a group of the name has another type or kind.
    bool setResultDecimal(const std::string& slot, const std::string& group, const decfloat& value,
                          std::uint16_t unit);
    // The same for a single integer (unit code 0) and a single text.
    bool setResultInteger(const std::string& slot, const std::string& group, std::int64_t value);
    bool setResultString(const std::string& slot, const std::string& group, const std::string& value,
                         std::uint16_t unit);
    // Makes the group hold exactly these texts in order: a vector group of
    // texts (made when missing) gets flag bit 0 set, the unit, a capacity of
    // the count (at least 1) and the texts. False, nothing written, when a
    // group of the name has another type or kind.
    bool setResultStrings(const std::string& slot, const std::string& group,
                          const std::vector<std::string>& values, std::uint16_t unit);
    // The same for integers and for decimals; decimals that are NaN or
    // infinite are left out, so the group holds exactly the finite ones.
    bool setResultIntegers(const std::string& slot, const std::string& group,
                           const std::vector<std::int64_t>& values, std::uint16_t unit);
    bool setResultDecimals(const std::string& slot, const std::string& group,
                           const std::vector<decfloat>& values, std::uint16_t unit);
    // Appends the text of every result of a vector group, oldest first, and
    // gives its unit code. False, both unchanged, for a missing or empty group
    // or one of another kind.
    bool getResultStrings(const std::string& slot, const std::string& group, std::vector<std::string>& values,
                          std::uint16_t& unit) const;
    // The same with every result's integer (cut to 32 bits) or decimal.
    bool getResultIntegers(const std::string& slot, const std::string& group, std::vector<int>& values,
                           std::uint16_t& unit) const;
    bool getResultDecimals(const std::string& slot, const std::string& group, std::vector<decfloat>& values,
                           std::uint16_t& unit) const;

    // "-" for a NaN or infinite value, else its decimal text.
    static std::string decimalText(const decfloat& value);
    // The first result as text: "%lld", the stored text or decimalText. Unit
    // mode 0 adds no unit; otherwise an integer or a finite decimal is
    // followed by the translated name of the group's unit (none for unit 0),
    // with a blank before it in mode 1 only. "-" for a missing slot or group
    // or a result type other than 0, 1 and 2; empty for a group without
    // results. unitCode, when given, receives the group's unit code as one
    // character (not touched when slot or group is missing).
    std::string getResultText(const std::string& slot, const std::string& group, std::uint32_t unitMode,
                              std::string* unitCode = nullptr) const;
    // As above without unit, but "-" also for a group without results.
    std::string getResultText(const std::string& slot, const std::string& group) const;

    // The node becomes "StrResult" with a "val" child holding the text.
    static bool writeStringXml(const AbstractResult& result, pugi::xml_node& node);
    // Appends "val" (the decimal text, NaN and infinity included) and "state"
    // ("eDecimalResultState_NaN", "eDecimalResultState_INF" or
    // "eDecimalResultState_Valid").
    static bool writeDecimalXml(const AbstractResult& result, pugi::xml_node& node);
    // Appends "val" with the integer.
    static bool writeIntegerXml(const AbstractResult& result, pugi::xml_node& node);

    // The mean of group "group" over the samples whose status (group
    // "SampResStat") is 0, written to group "output" of slot "Statistics"
    // (first) or "Statistics_R2" with the unit of the last value read. The
    // mean keeps the exponent of the first value; with no value it is 0.00.
    // False when a sample's status or counted value cannot be read, or the
    // mean cannot be written.
    bool computeStatistics(const std::string& group, const std::string& output, bool first);

private:
    ResultGroup* findGroup(const std::string& slot, const std::string& group) const;
    // The list writers' common part: count values, the i-th added by add.
    bool writeList(const std::string& slot, const std::string& group, std::uint16_t resultType,
                   std::uint16_t unit, std::size_t count,
                   const std::function<bool(ResultGroup&, std::size_t)>& add);
    bool readList(const std::string& slot, const std::string& group, std::uint16_t& unit,
                  const std::function<void(const AbstractResult&)>& take) const;
    AbstractResult* firstResult(const std::string& slot, const std::string& group) const;

    ResultRack* m_rack;
};

} // namespace result
