// Rows of the printout builders and the display rows of a printout.

#include "protocolservice/ProtocolService.h"

#include "context/shared/ContextHelper.h"
#include "protocolservice/PrintoutTexts.h"
#include "util/Spreadsheet.h"

namespace protocolservice::component {

using translator::UVTranslator;

void ProtocolService::addValueRow(std::vector<std::string>& cells, std::shared_ptr<Section>& section,
                                  const std::string& label, const std::string* value,
                                  const std::string* third)
{
    if (m_mode == kModeExport) {
        if (!m_spreadsheet)
            m_spreadsheet = std::make_shared<util::Spreadsheet>("", "\t");
        cells.push_back(label);
        if (value != nullptr) {
            cells.push_back(*value);
            if (third != nullptr)
                cells.push_back(*third);
        }
        m_spreadsheet->addRow(cells);
        cells.clear();
        return;
    }
    if (section)
        section->m_items.push_back(std::make_shared<Value>(label, value != nullptr ? *value : std::string()));
}

void ProtocolService::addTrailingBlankRows()
{
    if (m_mode == kModeExport) {
        if (!m_spreadsheet)
            m_spreadsheet = std::make_shared<util::Spreadsheet>("", "\t");
        for (int i = 0; i < 4; ++i)
            m_spreadsheet->addEmptyRow();
        return;
    }
    auto closing = std::make_shared<Section>();
    for (int i = 0; i < 4; ++i)
        closing->m_items.push_back(std::make_shared<Value>(std::string(), std::string()));
    m_items.push_back(closing);
}

std::string ProtocolService::unitColumnName() const
{
    const std::string absorbance = texts::tr(&UVTranslator::getAbsorbanceStr);
    const std::string transmittance = texts::tr(&UVTranslator::getTransmittanceStr) + " [%]";
    switch (m_unit) {
    case 1:
        return absorbance;
    case 2:
        return transmittance;
    case 3:
        return absorbance + " | " + transmittance;
    default:
        return std::string();
    }
}

void ProtocolService::addSpectrumSection(bool withHeading)
{
    auto section = std::make_shared<Section>();
    std::vector<std::string> cells;
    if (withHeading) {
        const std::string empty;
        addValueRow(cells, section, texts::tr(&UVTranslator::getSpectrumStr), &empty);
    }
    const std::string column = unitColumnName();
    addValueRow(cells, section, texts::tr(&UVTranslator::getWavelengthStr) + " [nm]", &column);
    m_items.push_back(section);
}

void ProtocolService::convertItemsToRows(const PrintoutList& items, PrintoutRows& rows, bool longForm)
{
    for (const auto& item : items) {
        if (!item)
            continue;
        switch (item->getType()) {
        case AbstractPrintoutData::kHeader:
            convertHeaderToRows(static_cast<const Header&>(*item), rows, longForm);
            break;
        case AbstractPrintoutData::kValue:
            convertValueToRow(static_cast<const Value&>(*item), rows);
            break;
        case AbstractPrintoutData::kGraph:
            convertGraphToRows(static_cast<const Graph&>(*item), rows);
            break;
        case AbstractPrintoutData::kSection:
            convertSectionToRows(static_cast<const Section&>(*item), rows, longForm);
            break;
        default:
            break;
        }
    }
}

void ProtocolService::convertHeaderToRows(const Header& header, PrintoutRows& rows, bool longForm)
{
    const auto row = [&rows](const std::string& label, const std::string& value) {
        rows.push_back({QString::fromStdString(label), QString::fromStdString(value)});
    };
    row(header.m_categoryLabel, texts::analysisTypeName(header.m_analysisType));
    row(header.m_methodNameLabel, header.m_methodName);
    row(header.m_dateTimeLabel, header.m_dateTime);
    if (longForm) {
        row(header.m_instrumentTypeLabel, texts::instrumentTypeName(header.m_instrumentType));
        row(header.m_snrLabel, header.m_snr);
        row(header.m_firmwareLabel, header.m_firmware);
        row(header.m_operatorLabel, header.m_operatorMode);
    }
    if (!ContextHelper::isPerformanceTestType(m_analysisType)) {
        row(header.m_sampleIdLabel, header.m_sampleId);
        row(header.m_pathLengthLabel, header.m_pathLength);
    }
}

void ProtocolService::convertValueToRow(const Value& value, PrintoutRows& rows)
{
    rows.push_back({QString::fromStdString(value.m_label), QString::fromStdString(value.m_value)});
}

void ProtocolService::convertGraphToRows(const Graph&, PrintoutRows&)
{
    // A chart has no text rows.
}

void ProtocolService::convertSectionToRows(const Section& section, PrintoutRows& rows, bool longForm)
{
    if (!section.m_title.empty())
        rows.push_back({QString::fromStdString(section.m_title)});
    convertItemsToRows(section.m_items, rows, longForm);
}

} // namespace protocolservice::component
