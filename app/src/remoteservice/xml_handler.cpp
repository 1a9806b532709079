#include "remoteservice/xml_handler.h"

#include "core/io/file_output_stream.h"
#include "core/io/path_spec.h"
#include "core/log.h"
#include "coreex/xml_checksum.h"

#include <QDebug>

#include <pugixml.hpp>

namespace xml_handler {

namespace {
std::string printRaw(const pugi::xml_document& document)
{
    // The checksum's writer: line breaks inside texts would end the line.
    coreex::xml_string_writer writer;
    document.print(writer, "\t", pugi::format_raw, pugi::encoding_auto);
    return writer.text();
}
} // namespace

std::string ReadXmlFileRaw(const std::string& path)
{
    pugi::xml_document document;
    if (!document.load_file(path.c_str(), pugi::parse_full, pugi::encoding_auto))
        document.reset();
    return printRaw(document);
}

bool WriteXmlFile(const std::string& path, const std::string& content)
{
    const core::io::path_spec file(path);
    if (file.exists())
        file.remove(true);
    const auto stream = file.create_output_stream(core::io::OpenAlways);
    return stream->is_open() && stream->write(content);
}

bool AppendToFile(const std::string& path, const std::string& text)
{
    const auto stream = core::io::path_spec(path).create_output_stream(core::io::AppendAlways);
    return stream->is_open() && stream->write(text);
}

bool CheckImportFileValid(const std::string& path)
{
    pugi::xml_document document;
    if (!document.load_file(path.c_str(), pugi::parse_default, pugi::encoding_auto)) {
        qDebug() << "load xml file failed, the filename is : " << path.c_str();
        return false;
    }
    pugi::xml_node favorites = document.child("Favorites");
    if (!favorites)
        return false;
    const std::string original = favorites.attribute("checksum").value();
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "xml_handler::CheckImportFileValid................xml file original checksum :  %s",
             original.c_str());
    favorites.remove_attribute("checksum");
    coreex::xml_checksum checksum;
    checksum.update(document);
    const std::string calculated = checksum.hexdigest();
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "xml_handler::CheckImportFileValid................xml file calculated checksum %s",
             calculated.c_str());
    return original == calculated;
}

} // namespace xml_handler

namespace remoteservice {

std::string toRawXml(const std::string& xml)
{
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_full, pugi::encoding_auto))
        document.reset();
    return xml_handler::printRaw(document);
}

} // namespace remoteservice
