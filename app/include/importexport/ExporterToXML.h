#pragma once
// Builds an XML database document ("orv-db") in memory: records and methods
// as parameter trees, optional root attributes, an optional checksum.
//
//   importexport::Exporter exporter(path, 3);
//   exporter.addRecord(record);
//   exporter.addMethod(method, "");
//   exporter.finish(true);          // seals and saves
//
// finish() is called once, after the last resource: what is added later is
// not covered by the checksum. One thread uses an exporter at a time.

#include "core/io/pinned_dir.h"
#include "core/io/whole_file.h"

#include <pugixml.hpp>

#include <cstdint>
#include <string>

namespace coreex {
class abstractrecord;
}
namespace method {
class MFNode;
}

namespace importexport {

// A pugixml writer that collects the output unchanged.
class XMLStringWriter : public pugi::xml_writer
{
public:
    XMLStringWriter() { m_text.reserve(64 * 1024); }
    void write(const void* data, size_t size) override;
    std::string& text() { return m_text; }

private:
    std::string m_text;
};

class ExporterToXML
{
public:
    // "app-version" is written only for a version other than 0.
    explicit ExporterToXML(std::uint32_t appVersion);
    virtual ~ExporterToXML();

    ExporterToXML(const ExporterToXML&) = delete;
    ExporterToXML& operator=(const ExporterToXML&) = delete;

    bool addRecord(const coreex::abstractrecord& record) { return addElement(record, "record"); }
    // False, document unchanged, when the record factory cannot describe it.
    bool addElement(const coreex::abstractrecord& record, const std::string& elementName);
    // Always true; a method that has no steps or whose steps cannot all be
    // described is replaced by a comment holding errorText().
    bool addMethod(const method::MFNode& method, const std::string& methodType);
    bool addRootAttribute(const std::string& name, const std::string& value);
    pugi::xml_node getResourcesNode() const { return m_resources; }

    // withChecksum: appends "checksum" as the root's last attribute.
    virtual bool finish(bool withChecksum);
    // The document printed raw, without declaration.
    bool toString(std::string& out) const;

    const std::string& errorText() const { return m_errorText; }
    const pugi::xml_document& document() const { return m_document; }

protected:
    pugi::xml_document m_document;
    pugi::xml_node m_root;
    pugi::xml_node m_resources;
    std::string m_errorText;

private:
    int writeSteps(const method::MFNode& node, pugi::xml_node parent, const char* elementName);
};

// An exporter whose finish() also saves the document to a file: declaration
// "1.0" only, then everything on one line.
class Exporter : public ExporterToXML
{
public:
    Exporter(const std::string& path, std::uint32_t appVersion);
    // The file of that one name in a folder held open (a USB stick).
    Exporter(const core::io::pinned_dir& folder, const std::string& name, std::uint32_t appVersion);

    // The base finish, then the save under a temporary name renamed over the
    // file; false, the older file untouched, when it cannot be written.
    bool finish(bool withChecksum) override;
    // Why the save failed.
    core::io::whole_file::failure failure() const { return m_failure; }

private:
    std::string m_path;
    core::io::pinned_dir m_folder;
    core::io::whole_file::failure m_failure = core::io::whole_file::failure::none;
};

// A record in the schema-annotated form (no declaration, raw), root named
// after the record type with the three namespace attributes. False, output
// unchanged, when the record factory cannot describe the record.
bool recordToXmlString(const std::string& defaultNamespace, const std::string& schemaNamespace,
                       const std::string& instanceNamespace, std::string& out,
                       const coreex::abstractrecord& record);

} // namespace importexport
