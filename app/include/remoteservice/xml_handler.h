#pragma once
// XML file work of the PC link: instrument files sent to the PC as one text
// line, files received from the PC written and checked before they are used.

#include <string>

namespace xml_handler {

// The document as one line: loaded in full (declaration, document type,
// processing instructions and comments kept), printed raw without line
// breaks. Empty for a file that cannot be loaded.
std::string ReadXmlFileRaw(const std::string& path);
// Replaces the file by the text; true when all of it was written.
bool WriteXmlFile(const std::string& path, const std::string& content);
// Appends the text (the file is made when missing); true when written.
bool AppendToFile(const std::string& path, const std::string& text);
// A received favourites file: true when it loads, its root is "Favorites"
// and its "checksum" attribute equals the checksum of the document without
// that attribute (coreex::xml_checksum); the file is not changed.
bool CheckImportFileValid(const std::string& path);

} // namespace xml_handler

namespace remoteservice {

// The XML text parsed with every parse option and printed raw (no
// indentation, no line breaks between nodes); empty when it does not parse.
std::string toRawXml(const std::string& xml);

} // namespace remoteservice
