#pragma once
// A file that appears under its name only when written whole: the bytes go to
// a temporary name in the same folder (the name with ".part" added), and
// commit() flushes them to the storage device, renames the file to its name
// and syncs the folder, so that the name lasts through a power cut. A write
// that fails (a full medium, a pulled stick), a failed commit or an end
// without commit removes the temporary file: the name keeps the file it held
// before, if any, and never a cut one.
//
//   core::io::whole_file file(path);
//   bool ok = file.write(header) && file.write(rows) && file.commit();
//
// In a folder held open (pinned_dir, a USB stick) the temporary file is made
// anew below that folder, never through a link, and the file is begun and
// renamed only while the folder's medium still stands at its path: a medium
// pulled meanwhile, or a link under the file's or the temporary file's name,
// ends the write (why() tells), and nothing outside the medium changes. What
// stands under the name is never opened: anything but a regular file there
// (a folder, a pipe, a device) ends the write too.

#include "core/io/pinned_dir.h"

#include <cstddef>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <string>

namespace core::io {

class whole_file
{
public:
    enum class failure
    {
        none,
        no_room,     // a full medium or quota
        gone,        // the folder's medium is no longer at its path
        link,        // the file's or its temporary file's name is a link
        read_only,   // the medium takes no writes (write-protected, mounted read-only)
        not_regular, // a folder, a pipe or a device stands under the file's name
        other,
    };

    // Creates the temporary file (mode 0644); is_open() tells whether it could.
    explicit whole_file(std::string path);
    // The same for the file of that one name in the folder.
    whole_file(const pinned_dir& folder, std::string name);
    ~whole_file();
    whole_file(const whole_file&) = delete;
    whole_file& operator=(const whole_file&) = delete;

    bool is_open() const { return m_fd != -1; }
    // Appends the bytes (after a store's delete on its reserve, if one runs:
    // core/io/root_room.h). After a failed write or a commit, this and every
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
    // Why the file was not written.
    failure why() const { return m_why; }
    // Whether the write failed for want of room (a full medium or quota).
    bool no_room() const { return m_why == failure::no_room; }

    const std::string& path() const { return m_path; }
    static std::string temporary_name(const std::string& path) { return path + ".part"; }
    // Removes the temporary files that writes killed or cut off (a pulled
    // stick) left in the folder: the regular files of the folder's own file
    // system whose name, less ".part", matches the pattern of the names a
    // writer gives ('*' any run of characters, '#' one digit). Nothing else
    // is touched, links least of all. Answers how many went.
    static int remove_stale_parts(const std::string& folder, const std::string& pattern);
    static int remove_stale_parts(const pinned_dir& folder, const std::string& pattern);

    // Tests: called with the file's path as its temporary file is about to
    // be made (committing false) and, its bytes written, about to be renamed
    // (committing true); an empty function ends the calls.
    static void set_hook_for_testing(std::function<void(const std::string& path, bool committing)> hook);

private:
    // Ends the write for that reason (or the one errno gives).
    bool fail(failure why = failure::none);
    static int remove_stale_parts_at(int dirfd, const std::string& shown, const std::string& pattern);
    static void run_hook(const std::string& path, bool committing);

    std::string m_path;      // for the log lines and path()
    std::string m_target;    // relative to m_dirfd
    std::string m_temporary; // relative to m_dirfd
    pinned_dir m_folder;     // held in folder mode
    int m_dirfd = AT_FDCWD;
    int m_fd = -1;
    bool m_made = false; // the temporary file stands, made by this write
    std::time_t m_modified = -1;
    failure m_why = failure::none;
};

} // namespace core::io
