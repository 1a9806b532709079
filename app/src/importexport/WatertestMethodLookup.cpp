#include "importexport/WatertestMethodLookup.h"

#include "core/log.h"
#include "core/platform.h"
#include "importexport/FileSafety.h"
#include "setup/InstrumentEdition.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace watertestlookup_detail {

constexpr char kMainFolder[] = "uvspec/watertest/";
constexpr char kDifferentiationFolder[] = "uvspec/watertest_differetiation/";

pugi::xml_node firstElement(const pugi::xml_node& node)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            return child;
    return pugi::xml_node();
}

// The text directly inside the element: its first child node's value.
const char* directText(const pugi::xml_node& element)
{
    return element.first_child().value();
}

std::string base64Field(const pugi::xml_node& element)
{
    return WatertestMethodLookup::decodeBase64Text(directText(element));
}

// "A" on the VIS edition, "B" on the UV edition, else the empty text that
// every devices text holds.
std::string instrumentLetter()
{
    switch (g_InstrumentType.type()) {
    case 1:
        return "A";
    case 2:
        return "B";
    default:
        return std::string();
    }
}

} // namespace watertestlookup_detail

bool WatertestMethodLookup::countsForInstrument(const std::string& devices)
{
    return devices == "C" || devices.find(watertestlookup_detail::instrumentLetter()) != std::string::npos;
}

std::string WatertestMethodLookup::kitField(const pugi::xml_node& record, const char* name)
{
    using namespace watertestlookup_detail;
    return base64Field(firstElement(firstElement(record)).child(name));
}

std::string WatertestMethodLookup::decodeBase64Text(const char* text)
{
    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        const char c = *p;
        int value;
        if (c >= 'A' && c <= 'Z')
            value = c - 'A';
        else if (c >= 'a' && c <= 'z')
            value = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            value = c - '0' + 52;
        else if (c == '+')
            value = 62;
        else if (c == '/')
            value = 63;
        else
            continue;
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            const char byte = static_cast<char>((bits >> count) & 0xFF);
            if (byte == '\0')
                return bytes;
            bytes += byte;
        }
    }
    return bytes;
}

QStringList WatertestMethodLookup::definitionFiles(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.' || name.size() < 4)
            continue;
        std::string extension = name.substr(name.size() - 4);
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        std::error_code statError;
        if (extension != ".xml" || !std::filesystem::is_regular_file(it->path(), statError) ||
            ::access(it->path().c_str(), R_OK) != 0)
            continue;
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    QStringList files;
    std::string prefix = folder;
    if (!prefix.empty() && prefix.back() != '/')
        prefix += '/';
    for (const std::string& name : names)
        files << QString::fromStdString(prefix + name);
    return files;
}

bool WatertestMethodLookup::readRanges(const QString& key, const QString& filePath, bool probe,
                                       bool byEntityNo)
{
    using namespace watertestlookup_detail;
    if (filePath.isEmpty()) {
        CORE_LOG(ALWAYS, core::log::kLevelFlow, "Error: fileName is empty.");
        return false;
    }
    pugi::xml_document document;
    // A file that cannot be read, exceeds the bound or is not well-formed
    // gives no records, not even those read before the error.
    if (!importexport::loadBoundedXml(document, filePath.toStdString(), pugi::parse_default))
        return false;
    const std::string wanted = key.toStdString();
    for (const pugi::xml_node& record : firstElement(document).children())
        if (readRecord(record, wanted, probe, byEntityNo) && probe)
            return true;
    return !m_ranges.isEmpty();
}

bool WatertestMethodLookup::readRecord(const pugi::xml_node& record, const std::string& key, bool probe,
                                       bool byEntityNo)
{
    using namespace watertestlookup_detail;
    if (record.type() != pugi::node_element || !countsForInstrument(kitField(record, "Devices")) ||
        kitField(record, byEntityNo ? "EntityNo" : "ArticleNo") != key)
        return false;
    if (probe)
        return true;
    const pugi::xml_node r1 = firstElement(record);
    const std::string entityNo = byEntityNo ? key : kitField(record, "EntityNo");
    const pugi::xml_node range = firstElement(r1.child("PathLength"));
    const pugi::xml_node rendering = firstElement(r1.child("ResultRendering"));
    const std::string unit = base64Field(firstElement(firstElement(rendering.child("Units"))));
    const std::string description = base64Field(range.child("RangeLow")) + " - " +
                                    base64Field(range.child("RangeHigh")) + " " + unit + " " +
                                    directText(rendering.child("Citation"));
    m_ranges.insert(QString::fromStdString(description), QString::fromStdString(entityNo));
    return true;
}

bool WatertestMethodLookup::readRangesByEntityNo(const QString& key, const QString& filePath, bool probe)
{
    return readRanges(key, filePath, probe, true);
}

bool WatertestMethodLookup::readRangesByArticleNo(const QString& key, const QString& filePath, bool probe)
{
    return readRanges(key, filePath, probe, false);
}

WatertestMethodLookup::RangeMap WatertestMethodLookup::findRanges(const QString& key, QString& filePath,
                                                                  bool& listedInDifferentiation,
                                                                  bool byEntityNo)
{
    using namespace watertestlookup_detail;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ranges.clear();

    const QStringList differentiation = definitionFiles(core::platform::dataPath(kDifferentiationFolder));
    listedInDifferentiation =
        !differentiation.isEmpty() && readRanges(key, differentiation.front(), true, byEntityNo);

    for (const QString& file : definitionFiles(core::platform::dataPath(kMainFolder))) {
        filePath = file;
        if (readRanges(key, file, false, byEntityNo))
            break;
    }
    return m_ranges;
}
