#pragma once
// The items a printout is built from, before it is printed, written as CSV or
// shown: one header block, label/value rows and sections that group items.
// Items hold final texts (translated labels, formatted values) and know
// nothing of pages or printers. They are shared: a list, a section and any
// consumer may hold the same item, which lives as long as its last holder.
// Consumers choose the handling by getType() and then read the fields of the
// class of that type directly.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace protocolservice {

class AbstractPrintoutData;

// A printout in output order.
using PrintoutList = std::vector<std::shared_ptr<AbstractPrintoutData>>;

class AbstractPrintoutData
{
public:
    // Type codes of the item classes.
    static constexpr std::int32_t kHeader = 0;
    static constexpr std::int32_t kValue = 1;
    static constexpr std::int32_t kGraph = 2;
    static constexpr std::int32_t kSection = 3;

    virtual ~AbstractPrintoutData() = default;
    virtual std::int32_t getType() const = 0;
};

// One label/value row; an empty value leaves the second column empty.
class Value : public AbstractPrintoutData
{
public:
    // reserved: every producer passes 0 and no consumer reads it.
    Value(std::string label, std::string value, std::int32_t reserved = 0)
        : m_label(std::move(label)), m_value(std::move(value)), m_reserved(reserved)
    {
    }
    std::int32_t getType() const override { return kValue; }

    std::string m_label;
    std::string m_value;
    std::int32_t m_reserved;
};

// A group of items under an optional title; sections may hold sections.
class Section : public AbstractPrintoutData
{
public:
    Section() = default;
    explicit Section(std::string title) : m_title(std::move(title)) {}
    // Shares the items of the list.
    Section(std::string title, const PrintoutList& items) : m_title(std::move(title)), m_items(items) {}
    std::int32_t getType() const override { return kSection; }

    std::string m_title;
    PrintoutList m_items;
};

// Reserved for a chart item: no list holds one.
class Graph : public AbstractPrintoutData
{
public:
    std::int32_t getType() const override { return kGraph; }

protected:
    Graph() = default;
};

// The header block of an analysis printout: nine label/value pairs. The
// analysis and instrument types are codes; consumers show their names.
class Header : public AbstractPrintoutData
{
public:
    // The short form (performance tests) leaves sample ID and path length
    // empty.
    Header(std::string categoryLabel, std::int32_t analysisType, std::string methodNameLabel,
           std::string methodName, std::string dateTimeLabel, std::string dateTime,
           std::string instrumentTypeLabel, std::int32_t instrumentType, std::string snrLabel,
           std::string snr, std::string firmwareLabel, std::string firmware, std::string operatorLabel,
           std::string operatorMode, std::string sampleIdLabel = std::string(),
           std::string sampleId = std::string(), std::string pathLengthLabel = std::string(),
           std::string pathLength = std::string())
        : m_categoryLabel(std::move(categoryLabel)), m_analysisType(analysisType),
          m_methodNameLabel(std::move(methodNameLabel)), m_methodName(std::move(methodName)),
          m_dateTime(std::move(dateTime)), m_dateTimeLabel(std::move(dateTimeLabel)),
          m_instrumentTypeLabel(std::move(instrumentTypeLabel)), m_instrumentType(instrumentType),
          m_snrLabel(std::move(snrLabel)), m_snr(std::move(snr)), m_firmwareLabel(std::move(firmwareLabel)),
          m_firmware(std::move(firmware)), m_operatorLabel(std::move(operatorLabel)),
          m_operatorMode(std::move(operatorMode)), m_sampleIdLabel(std::move(sampleIdLabel)),
          m_sampleId(std::move(sampleId)), m_pathLengthLabel(std::move(pathLengthLabel)),
          m_pathLength(std::move(pathLength))
    {
    }
    std::int32_t getType() const override { return kHeader; }

    std::string m_categoryLabel;
    std::int32_t m_analysisType;
    std::string m_methodNameLabel;
    std::string m_methodName;
    std::string m_dateTime;
    std::string m_dateTimeLabel;
    std::string m_instrumentTypeLabel;
    std::int32_t m_instrumentType;
    std::string m_snrLabel;
    std::string m_snr;
    std::string m_firmwareLabel;
    std::string m_firmware;
    std::string m_operatorLabel;
    std::string m_operatorMode;
    std::string m_sampleIdLabel;
    std::string m_sampleId;
    std::string m_pathLengthLabel;
    std::string m_pathLength;
};

} // namespace protocolservice
