#pragma once
// A file that appears under its name only when written whole: the bytes go to
// a temporary name in the same folder (the name with ".part" added), and
// commit() flushes them to the storage device and renames the file to its
// name. A write that fails (a full medium, a pulled stick), a failed commit
// or an end without commit removes the temporary file: the name keeps the
// file it held before, if any, and never a cut one.
//
//   core::io::whole_file file(path);
//   bool ok = file.write(header) && file.write(rows) && file.commit();

#include <cstddef>
#include <ctime>
#include <string>

namespace core::io {

class whole_file
{
public:
    // Creates the temporary file (mode 0644); is_open() tells whether it could.
    explicit whole_file(std::string path);
    ~whole_file();
    whole_file(const whole_file&) = delete;
    whole_file& operator=(const whole_file&) = delete;

    bool is_open() const { return m_fd != -1; }
    // Appends the bytes. After a failed write or a commit, this and every
    // later write and commit answer false.
    bool write(const void* data, std::size_t length);
    bool write(const std::string& text) { return write(text.data(), text.size()); }
    // The modification time the file gets at its commit.
    void set_modified(std::time_t seconds) { m_modified = seconds; }
    // Flushes, closes and renames: true when the whole file now stands under
    // its name. Otherwise the temporary file is gone and the name untouched.
    bool commit();
    // Ends without commit: the temporary file is removed.
    void abandon();
    // Whether the write failed for want of room (a full medium or quota).
    bool no_room() const { return m_noRoom; }

    const std::string& path() const { return m_path; }
    static std::string temporary_name(const std::string& path) { return path + ".part"; }
    // Removes the temporary files that writes killed or cut off (a pulled
    // stick) left in the folder: the regular files whose name, less ".part",
    // matches the pattern of the names a writer gives ('*' any run of
    // characters, '#' one digit). Nothing else is touched. Answers how many
    // went.
    static int remove_stale_parts(const std::string& folder, const std::string& pattern);

private:
    bool fail();

    std::string m_path;
    std::string m_temporary;
    int m_fd = -1;
    std::time_t m_modified = -1;
    bool m_noRoom = false;
};

} // namespace core::io
