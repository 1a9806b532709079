#include "protocolservice/LinePrinterNativeTemplate.h"

#include "core/shutdown_latch.h"
#include "device/component/peripherals/LinePrinterProxy.h"
#include "protocolservice/PrintoutTexts.h"
#include "qdreport/DevicePrimitiveLinePrinter.h"
#include "qdreport/Document.h"
#include "qdreport/LinePrinterProxyAdapter.h"
#include "qdreport/Page.h"

#include <QDebug>

namespace protocolservice {

LinePrinterNativeTemplate::LanguageSetup LinePrinterNativeTemplate::languageSetup(int language)
{
    switch (language) {
    case 4:  // French
    case 11: // Polish
        return {true, 51, true};
    case 13: // Russian
        return {true, 52, false};
    case 1:  // Chinese
    case 6:  // Japanese
    case 8:  // Thai
    case 10: // Korean
    case 12: // Bahasa
        return {false, 0, false};
    default: // English, German, Spanish, Italian, Portuguese, Turkish
        return {true, 51, false};
    }
}

LinePrinterNativeTemplate::LinePrinterNativeTemplate(const component::LinePrinterSession& session, bool flag,
                                                     std::uint8_t firstWidth, std::uint8_t secondWidth,
                                                     std::string separator)
    : m_firstWidth(firstWidth), m_secondWidth(secondWidth), m_separator(std::move(separator)),
      m_session(session), m_flag(flag)
{
}

std::shared_ptr<qdreport::Document> LinePrinterNativeTemplate::layoutDocument(const PrintoutList& items)
{
    auto document = std::make_shared<qdreport::Document>("Chart");
    layoutItems(items, *document->addSheet("Overview"));
    return document;
}

void LinePrinterNativeTemplate::print(const PrintoutList& items, errorhandling::ErrInfo& error)
{
    const auto document = layoutDocument(items);
    render(*document, error);
}

void LinePrinterNativeTemplate::layoutItems(const PrintoutList& items, qdreport::Sheet& sheet)
{
    for (const auto& item : items) {
        if (!item)
            continue;
        switch (item->getType()) {
        case AbstractPrintoutData::kHeader:
            layoutHeader(static_cast<const Header&>(*item), sheet);
            break;
        case AbstractPrintoutData::kValue:
            layoutValue(static_cast<const Value&>(*item), sheet);
            break;
        case AbstractPrintoutData::kSection:
            layoutSection(static_cast<const Section&>(*item), sheet);
            break;
        default:
            break;
        }
    }
}

void LinePrinterNativeTemplate::layoutValue(const Value& value, qdreport::Sheet& sheet)
{
    auto list = sheet.addFixedSection("Value", 2)->addList("", 2);
    if (value.m_value.empty())
        addLabelRow(value.m_label, *list);
    else
        addRow(value.m_label, value.m_value, *list);
}

void LinePrinterNativeTemplate::layoutSection(const Section& section, qdreport::Sheet& sheet)
{
    auto list = sheet.addFixedSection("Section", 2)->addList("", 2);
    if (!section.m_title.empty())
        addLabelRow(section.m_title, *list);
    layoutItems(section.m_items, sheet);
}

void LinePrinterNativeTemplate::layoutHeader(const Header& header, qdreport::Sheet& sheet)
{
    auto list = sheet.addFixedSection("Header", 15)->addList("", 2);
    addRow(header.m_categoryLabel, texts::analysisTypeName(header.m_analysisType), *list);
    addRow(header.m_methodNameLabel, header.m_methodName, *list);
    addRow(header.m_dateTimeLabel, header.m_dateTime, *list);
    if (header.m_instrumentType != 0)
        addRow(header.m_instrumentTypeLabel, texts::instrumentTypeName(header.m_instrumentType), *list);
    if (!header.m_snr.empty()) {
        addRow(header.m_snrLabel, header.m_snr, *list);
        addRow(header.m_firmwareLabel, header.m_firmware, *list);
        addRow(header.m_operatorLabel, header.m_operatorMode, *list);
    }
    addRow(header.m_sampleIdLabel, header.m_sampleId, *list);
    addRow(header.m_pathLengthLabel, header.m_pathLength, *list);
}

void LinePrinterNativeTemplate::addRow(const std::string& label, const std::string& value,
                                       qdreport::List& list)
{
    auto row = list.addRow();
    row->setText(0, label);
    row->setText(1, value);
    qDebug() << label.c_str() << " " << value.c_str();
}

void LinePrinterNativeTemplate::addLabelRow(const std::string& label, qdreport::List& list)
{
    auto row = list.addRow();
    row->setText(0, label);
    row->setText(1, std::string());
}

void LinePrinterNativeTemplate::render(qdreport::Document& document, errorhandling::ErrInfo& error)
{
    const auto proxy = m_session.getProxy();
    {
        qdreport::LinePrinterProxyAdapter adapter(proxy.get());
        qdreport::DevicePrimitiveLinePrinter printer(&adapter);
        {
            qdreport::Page page(&printer);
            document.render(page);
        }
        if (error.isOK() && !adapter.error().isOK())
            error = adapter.error();
    }
    // The printer's buffer takes the last lines before anything else is sent.
    core::shutdown_latch::sleep(400, "LinePrinterNativeTemplate::lastLinesPause");
}

} // namespace protocolservice
