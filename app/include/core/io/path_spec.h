#pragma once
// A file-system path as the application names files and directories.
//
// The text is normalised on construction and assignment: '\\' becomes '/',
// Windows drive and server forms are accepted ("D:\\x" -> "D:/x",
// "//server/share" keeps its two slashes), doubled slashes and "/./" collapse,
// ".." is left alone, and a relative path is anchored at the folder of the
// running program, never at the working directory. A path that names a
// directory conventionally ends with '/'.
//
// Nothing here throws: failures come back as false, -1 or an empty text and
// the system error number goes to the log.

#include "core/io/whole_file.h"

#include <cstdint>
#include <memory>
#include <string>

namespace core::io {

class file_input_stream;
class file_output_stream;

// How create_output_stream opens a file.
enum create_op : int
{
    OpenExistingOnly = 1,   // the file must exist; position 0
    OpenAlways = 2,         // created if missing, content kept; position 0
    AppendExistingOnly = 3, // the file must exist; position at the end
    AppendAlways = 4,       // created if missing; position at the end
    CreateAlways = 5,       // created if missing, truncated to 0 bytes
};

class path_spec
{
public:
    path_spec() = default;
    path_spec(const std::string& path); // NOLINT: paths are written as texts everywhere
    path_spec(const char* path);        // NOLINT
    path_spec(const path_spec& other) = default;
    path_spec& operator=(const std::string& path);
    path_spec& operator=(const path_spec& other);

    // Queries; each asks the file system anew (symbolic links are followed).
    bool is_file() const;
    bool is_directory() const;
    // A regular file or a directory; devices, pipes and sockets do not count.
    bool exists() const;
    // Size of a regular file; -1 when there is none or it does not fit.
    int32_t file_size() const;
    bool is_absolute() const;

    // Name parts, taken at the last '/'.
    std::string get_filename() const;
    std::string get_extension() const;
    std::string get_basename() const;
    std::string get_directory() const;
    const std::string& get_path() const { return m_path; }
    bool empty() const { return m_path.empty(); }

    // The running program, its folder (ending in '/') and its fonts folder.
    static std::string application_path();
    static path_spec application_directory();
    static path_spec fonts_directory();

    // Creates the directory and every missing parent (mode 0755).
    bool create_directory() const;
    // Deletes the regular file; force changes nothing.
    bool remove(bool force = false) const;
    // Deletes the directory's files (with recursive its sub-directories too),
    // then the directory. Refuses "/" and entries directly below it. Symbolic
    // links inside the tree are removed as links, never followed.
    bool remove_directory(const std::string& pattern = std::string(), bool recursive = false) const;
    // One rename to a destination that does not exist yet.
    bool move(const path_spec& destination) const;
    // Copies a regular file; a destination ending in '/' is a folder that
    // receives the file under its own name. The folder is created first and an
    // existing destination file is replaced, only by a whole copy.
    bool copy_file(const path_spec& destination) const;

    // Opens the file as a stream (never null; check is_open()).
    std::shared_ptr<file_output_stream> create_output_stream(int createOp) const;
    std::shared_ptr<file_input_stream> create_input_stream(bool preload = false) const;

    // Whole-file readers: append the file's bytes to the text.
    static bool read_text_file(const std::string& path, std::string& text);
    static bool read_wide_text_file(const std::string& path, std::wstring& text);

    // Turns '\\' into '/' and answers whether the text is absolute; unc tells
    // whether it has the "//server" form.
    static bool check_path_absolute(std::string& text, bool& unc);

    bool operator==(const path_spec& other) const { return m_path == other.m_path; }
    bool operator!=(const path_spec& other) const { return m_path != other.m_path; }

private:
    static std::string normalise(std::string text);
    static bool create_directory_internal(const std::string& path);
    static bool remove_dir_internal(const std::string& path);
    static bool erase_dir_internal(const path_spec& directory, const std::string& pattern, bool force);
    // The level-th prefix of the path used while creating its parents; last
    // is set when the prefix is the whole path. A server path without a
    // folder gets a '/' appended to path.
    static std::string get_path_level(std::string& path, int level, bool& last);

    std::string m_path;
};

// Copies the bytes of one file into another (mode 0644) with the source's
// modification time, written whole (whole_file): the destination is replaced
// only by a complete copy, flushed to its storage device, and a failed copy
// leaves it as it was. Copying a file onto itself leaves it untouched and
// succeeds.
bool copy_file_contents(const char* source, const char* destination);
// The same into the file of that one name in a folder held open (a USB
// stick, whole_file's folder form); why, when given, tells what stopped it.
bool copy_file_contents(const char* source, const pinned_dir& folder, const std::string& name,
                        whole_file::failure* why = nullptr);

// Files brought into the data root from outside (the USB stick, the PC) take
// the room that the stores, the log and the program's own files live on: they
// come only while the root keeps this much free beside them, and they are
// written under the room lock (whole_file's writes, core/io/root_room.h).
constexpr std::uint64_t kRootRoomKept = 1ull << 20;
// Whether the file system of the open file or folder, or of the path, takes
// that many more bytes and still keeps kRootRoomKept free.
bool room_for(int fd, std::uint64_t bytes);
bool room_for(const std::string& path, std::uint64_t bytes);

// How a copy into the data root ended.
enum class copy_in
{
    ok,
    absent,      // no file of that name
    gone,        // the folder's medium is no longer at its path
    link,        // a link, or a file of another file system
    not_regular, // a pipe, a device, a socket or a folder: never opened for reading
    empty,       // a file of no bytes where the caller needs some
    no_room,     // larger than the room the data root has, or the root filled meanwhile
    too_large,   // larger than the whole data root: no room could be made for it
    failed,      // unreadable, or another write error
};
// Copies the regular file of that one name in a folder held open (a USB
// stick) into the destination path of the data root, whole: opened below the
// folder without blocking (pinned_dir::open_file), its size checked against
// the root's room before the first byte, and no more bytes taken than it had
// then. A failed copy leaves the destination as it was. With needs_bytes an
// empty file is refused as well.
copy_in copy_into_root(const pinned_dir& folder, const std::string& name, const std::string& destination,
                       bool needs_bytes = false);
// What that copy would find before its first byte, copying nothing: ok when
// it would begin, else the refusal it would end with. The copy looks again.
copy_in check_copy_into_root(const pinned_dir& folder, const std::string& name,
                             const std::string& destination, bool needs_bytes = false);

} // namespace core::io
