#pragma once
// What the printout builders share: a section filled row by row through the
// service's addValueRow, the sample's results, and the few conversions the
// builders make of stored texts. Every read stays inside what the rack
// holds: a missing group, or an entry past the end of a list, reads "--".

#include "protocolservice/PrintoutResults.h"
#include "protocolservice/PrintoutTexts.h"
#include "protocolservice/ProtocolService.h"
#include "util/EnumStringConverter.h"
#include "util/TextConversions.h"

#include <memory>
#include <string>
#include <vector>

namespace protocolservice::component {

class PrintoutSection
{
public:
    explicit PrintoutSection(ProtocolService& service)
        : m_service(service), m_section(std::make_shared<Section>())
    {
    }

    void add(const std::string& label, const std::string& value)
    {
        m_service.addValueRow(m_cells, m_section, label, &value);
    }
    // Appends the section to the printout (in export mode it stays empty).
    void close() { m_service.appendItem(m_section); }

private:
    ProtocolService& m_service;
    std::vector<std::string> m_cells;
    std::shared_ptr<Section> m_section;
};

namespace printout {

// The number a text begins with ("NaN" and "inf" included); 0.0 for a text
// that begins with none.
double leadingDouble(const std::string& text);
// A wavelength text as its number with one decimal ("254.06" gives "254.1",
// a text that is no number "0.0").
std::string wavelengthLabel(const std::string& text);
// Entry i of a list, "--" past its end.
std::string entry(const std::vector<std::string>& list, std::size_t i);
// "Passed" and "Failed" in the user's language; any other text unchanged.
std::string statusText(const std::string& stored);
// A name of util::EnumStringConverter; empty without the converter.
std::string enumName(QString (util::EnumStringConverter::*name)(int), int value);
// The rows naming a performance test's reference material and certificate.
void addReferenceRows(PrintoutSection& section, const PrintoutResults& results);
// Every "__" of a fixed label becomes ",".
std::string commaLabel(const QString& label);

} // namespace printout
} // namespace protocolservice::component
