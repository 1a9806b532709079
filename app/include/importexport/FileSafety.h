#pragma once
// How this subsystem reads files that come from outside and writes the files
// it exports.
//
// Reading: method files, the PC software's exchange files, files on a USB
// stick and the test-kit definitions are parsed whole in memory, so a file
// above kMaxInputFileBytes is refused before parsing, as an unreadable file
// is.
//
// Writing: a document is written under a temporary name beside its target
// and renamed over it once complete, so a failed write leaves the older file
// untouched and no partial file behind.

#include "core/io/pinned_dir.h"
#include "core/io/whole_file.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace importexport {

inline constexpr std::uint64_t kMaxInputFileBytes = std::uint64_t(64) << 20;

// True for a regular file larger than kMaxInputFileBytes (logged).
bool exceedsInputBound(const std::string& path);

// pugixml's load_file with automatic encoding, unless the file exceeds the
// bound: then the document is emptied and the result's status is
// status_io_error.
pugi::xml_parse_result loadBoundedXml(pugi::xml_document& document, const std::string& path,
                                      unsigned int options);

// Bytes held in a private anonymous mapping whose pages are all made by the
// call that maps them: a large file read or copied into it costs no fault
// per page.
class FileBytes
{
public:
    FileBytes() = default;
    ~FileBytes();
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    FileBytes(FileBytes&& other) noexcept;
    FileBytes& operator=(FileBytes&& other) noexcept;

    // Room for size bytes, their content unset; false, and empty, when the
    // memory cannot be had.
    bool allocate(std::size_t size);
    // A copy of other's bytes; false, and empty, when the memory cannot be had.
    bool assign(const FileBytes& other);
    // Keeps the first size bytes (no more than there are).
    void truncate(std::size_t size);
    void clear();

    char* data() { return m_data; }
    const char* data() const { return m_data; }
    std::size_t size() const { return m_size; }
    std::string_view view() const { return std::string_view(m_data, m_size); }

private:
    char* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_mapped = 0;
};

// The bytes of a file, unless it exceeds the bound or cannot be read: then
// false, and status says why as pugixml's load_file would
// (status_file_not_found, status_io_error, status_out_of_memory).
bool readBoundedFile(const std::string& path, FileBytes& bytes, pugi::xml_parse_status& status);

// Saves the document whole (core::io::whole_file) with pugixml's indent and
// format flags; false, path as it was, when it could not be written whole,
// with noRoom, when given, telling whether the medium or quota was full.
bool saveWholeXml(const pugi::xml_document& document, const std::string& path, const char* indent,
                  unsigned int flags, bool* noRoom = nullptr);
// The same into the file of that one name in a folder held open (a USB
// stick); why, when given, tells what stopped it.
bool saveWholeXml(const pugi::xml_document& document, const core::io::pinned_dir& folder,
                  const std::string& name, const char* indent, unsigned int flags,
                  core::io::whole_file::failure* why = nullptr);

} // namespace importexport
