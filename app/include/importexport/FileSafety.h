#pragma once
// How this subsystem reads files that come from outside and writes the files
// it exports.
//
// Reading: method files, the PC software's exchange files, files on a USB
// stick and the test-kit definitions are parsed whole in memory, so a file
// above kMaxInputFileBytes is refused before parsing, as an unreadable file
// is.
//
// Writing: an export is written under a temporary name beside its target
// and renamed over it once complete, so a failed write leaves the older file
// untouched and no partial file behind.

#include <pugixml.hpp>

#include <cstdint>
#include <string>

namespace importexport {

inline constexpr std::uint64_t kMaxInputFileBytes = std::uint64_t(64) << 20;

// True for a regular file larger than kMaxInputFileBytes (logged).
bool exceedsInputBound(const std::string& path);

// pugixml's load_file with automatic encoding, unless the file exceeds the
// bound: then the document is emptied and the result's status is
// status_io_error.
pugi::xml_parse_result loadBoundedXml(pugi::xml_document& document, const std::string& path,
                                      unsigned int options);

// The bytes of a file, unless it exceeds the bound or cannot be read: then
// false, and status says why as pugixml's load_file would
// (status_file_not_found, status_io_error).
bool readBoundedFile(const std::string& path, std::string& bytes, pugi::xml_parse_status& status);

// The name an export of path is written under: path + ".part".
std::string temporaryNameFor(const std::string& path);

// Flushes the complete temporary file to its medium and renames it over path.
// On failure the temporary file is removed and path left as it was.
bool replaceWithTemporary(const std::string& temporary, const std::string& path);

} // namespace importexport
