#pragma once
// Edits of a method exchange document (root "orv-db") before it is imported
// into a method slot: its checksum, the parameters of its steps, the blank
// it must not carry over, and the sealed copy that the importer reads.

#include <pugixml.hpp>

#include <string>

namespace importexport {

// Takes the document's "checksum" (empty when there is none) off its root and
// computes the checksum of the rest.
void takeChecksum(pugi::xml_document& document, std::string& stored, std::string& computed);
// Writes the adapted document indented with tabs, reads it back and seals it
// with a new checksum in the same file, each time whole; false when a step
// failed, with noRoom, when given, telling whether for want of room.
bool writeSealed(const pugi::xml_document& document, const std::string& path, bool* noRoom = nullptr);
// The "param" of that name in the step's parameter list, or null.
pugi::xml_node stepParam(const pugi::xml_node& step, const char* name);
// Sets a parameter's text, also when it had none.
void setParamValue(pugi::xml_node param, const std::string& text);
// The blank step asks for a new blank and holds no blank values: its first
// parameter "m_remeasureBlank" becomes "true", every later one empty.
void requestNewBlank(const pugi::xml_node& method);

} // namespace importexport
