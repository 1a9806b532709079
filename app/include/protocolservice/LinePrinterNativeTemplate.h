#pragma once
// Lays a printout out for the built-in line printer and prints it: one report
// document with one fixed section per item (15 lines for the header, 2 per
// value row or section), each with a list of two columns of 50 % (labels from
// character 0, values from character 12), rendered on the line printer's
// primitives through the session's printer. Made for one print.
//
//   LinePrinterNativeTemplate print(session, false, 24, 12, "|");
//   print.print(items, error); // error: 17/1 refused, 17/2 no answer

#include "errorhandling/ErrInfo.h"
#include "protocolservice/PrintoutData.h"
#include "protocolservice/ProtocolServiceProxy.h"
#include "resource/ProxyFamily.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qdreport {
class Document;
class Sheet;
class List;
} // namespace qdreport

namespace protocolservice {

class IAbstractPrintTemplate
{
public:
    virtual ~IAbstractPrintTemplate() = default;
    virtual void print(const PrintoutList& items, errorhandling::ErrInfo& error) = 0;
};

class LinePrinterNativeTemplate : public IAbstractPrintTemplate
{
public:
    // What a user language asks of a print: the printer's code page set
    // first (51 Windows-1252, 52 Windows-1251) or none, and the template
    // flag. Languages without a row of their own print as English.
    struct LanguageSetup
    {
        bool setCodePage;
        std::uint32_t codePage;
        bool flag;
    };
    static LanguageSetup languageSetup(int language);

    // The widths, the separator and the flag do not change the layout.
    LinePrinterNativeTemplate(const component::LinePrinterSession& session, bool flag,
                              std::uint8_t firstWidth, std::uint8_t secondWidth, std::string separator);

    // Sends nothing for an empty list. The printer's failures go to error
    // (an error already there stays).
    void print(const PrintoutList& items, errorhandling::ErrInfo& error) override;

    // The layout alone, for tests and other printers.
    static std::shared_ptr<qdreport::Document> layoutDocument(const PrintoutList& items);

private:
    static void layoutItems(const PrintoutList& items, qdreport::Sheet& sheet);
    static void layoutHeader(const Header& header, qdreport::Sheet& sheet);
    static void layoutValue(const Value& value, qdreport::Sheet& sheet);
    static void layoutSection(const Section& section, qdreport::Sheet& sheet);
    static void addRow(const std::string& label, const std::string& value, qdreport::List& list);
    static void addLabelRow(const std::string& label, qdreport::List& list);
    void render(qdreport::Document& document, errorhandling::ErrInfo& error);

    std::uint8_t m_firstWidth;
    std::uint8_t m_secondWidth;
    std::string m_separator;
    component::LinePrinterSession m_session;
    bool m_flag;
};

} // namespace protocolservice
