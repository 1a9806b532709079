#pragma once
// A folder held open, for a medium that a user can pull and whose names
// come from outside (the USB stick). What lies below it is reached one name
// at a time relative to the open folder: a symbolic link is never followed,
// and a folder or file on another file system than the folder's own (a
// mount inside it) is refused. So no name on the medium leads anywhere else,
// and no swap of names between a check and its use can either.
//
// Every folder opened below an anchor (the folder opened by path) keeps the
// anchor's path and identity: present() tells whether that path still leads
// to that very folder (the same device and inode). It turns false once the
// medium is unmounted, even lazily, or its folder removed or replaced; the
// open descriptors would still reach the old medium, so writers ask it
// before each file and before each file's rename.
//
//   core::io::pinned_dir stick;
//   if (stick.open("/var/volatile/usb/sda1") == core::io::pinned_dir::result::ok) {
//       core::io::pinned_dir logs;
//       stick.open_folder("logfiles", true, logs);
//   }

#include <ctime>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace core::io {

class pinned_dir
{
public:
    enum class result
    {
        ok,
        absent,    // the name is not there (and was not to be made)
        gone,      // the anchor's path no longer leads to the anchor
        link,      // a symbolic link, or on another file system
        read_only, // a folder to be made that the medium does not let be written
        failed,    // any other refusal (not a folder, no rights, a full medium)
    };

    pinned_dir() = default;
    ~pinned_dir();
    pinned_dir(const pinned_dir&) = delete;
    pinned_dir& operator=(const pinned_dir&) = delete;
    pinned_dir(pinned_dir&& other) noexcept;
    pinned_dir& operator=(pinned_dir&& other) noexcept;

    // Opens the folder at an absolute path as an anchor; its last part is
    // not followed when it is a link. A path that leads nowhere is gone.
    result open(const std::string& path);
    bool is_open() const { return m_fd != -1; }
    void close();
    // A second hold on the same folder, with the same anchor.
    result duplicate(pinned_dir& copy) const;

    // Whether the anchor's path still leads to the anchor.
    bool present() const;
    // The folder of that one name below (no '/'; not "." or ".."); made
    // first (mode 0755) when create is set and it is missing (read_only when
    // the medium refuses that).
    result open_folder(const std::string& name, bool create, pinned_dir& folder) const;
    // A regular file below, by a relative path of names separated by '/',
    // opened for reading: fd is the caller's to close.
    result open_file(const std::string& relative, int& fd) const;
    // What stands directly under one name of the folder (a link is not
    // looked through).
    enum class kind
    {
        nothing,      // no such name
        regular,      // a regular file of this folder's file system
        folder,       // a folder of this folder's file system
        link,         // a symbolic link
        other_device, // anything of another file system (a mount there)
        other,        // a pipe, a device or a socket
        unknown,      // not to be asked (no such folder open, not one name, an I/O error)
    };
    kind kind_of(const std::string& name) const;
    // The same answer for the last name of a path, asked of the folder that
    // holds it (found by path, as any path's folders are): nothing when that
    // folder is not there either.
    static kind kind_of_path(const std::string& path);
    // A link, or a mount of another file system: a name that leads off the
    // folder's medium, refused as a link.
    static bool leads_elsewhere(kind found) { return found == kind::link || found == kind::other_device; }
    // A folder, a pipe, a device or a socket of the folder's file system:
    // something that is not to be read or written as a file.
    static bool not_regular(kind found) { return found == kind::folder || found == kind::other; }
    // The names in the folder, of any kind ("." and ".." left out), as the
    // folder holds them now; gone once the medium is.
    result list(std::vector<std::string>& names) const;
    // A regular file found directly in the folder.
    struct listed_file
    {
        std::string name;
        std::time_t modified;
        long long size;
    };
    // The regular files of this folder's own file system directly in it, in
    // the file system's order: links, folders, pipes, devices and what is
    // mounted there are left out. Empty when the folder cannot be listed.
    std::vector<listed_file> regular_files() const;
    // The folders and the last name of a path: what stands before its last
    // '/' (empty when it has none, "/" for a name right below the root) and
    // what follows it; a '/' at the end is passed over ("a/b/" is "a" and
    // "b").
    static void split(const std::string& path, std::string& folders, std::string& name);
    // The folder that holds the path's last name, to be reached by path:
    // split's folders, "." for a bare name.
    static std::string folder_of(const std::string& path);

    int fd() const { return m_fd; }
    dev_t device() const { return m_device; }
    ino_t inode() const { return m_inode; }
    // The anchor's path and the names opened below it, for log lines.
    const std::string& path() const { return m_path; }

    // Whether the text is one name that a folder or file below may carry.
    static bool single_name(const std::string& name);
    // Whether an error of a write or of making a name means a medium that
    // takes no writes (write-protected, mounted read-only).
    static bool refuses_writes(int error);
    // A path that opens the file of an open descriptor again ("/proc/self/fd/N"),
    // for readers that take a path: the same file, whatever its name leads to now.
    static std::string descriptor_path(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

private:
    struct anchor
    {
        std::string path;
        dev_t device;
        ino_t inode;
    };
    // What stands under the name in the open folder fd of that device;
    // shown names the folder in the log.
    static kind kind_at(int fd, dev_t device, const std::string& name, const std::string& shown);
    // What the failed call on the name meant: gone, absent, link or failed.
    result classify(const std::string& name, int error) const;
    // Takes the opened descriptor when it is a folder of the right device.
    result adopt(int fd, const std::string& path, std::shared_ptr<const anchor> anchor,
                 pinned_dir& into) const;

    int m_fd = -1;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    std::string m_path;
    std::shared_ptr<const anchor> m_anchor;
};

// openat, again after a signal (EINTR); AT_FDCWD opens a path.
int open_retrying(int dirfd, const char* name, int flags, mode_t mode = 0);

} // namespace core::io
