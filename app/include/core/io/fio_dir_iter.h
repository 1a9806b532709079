#pragma once
// Walks the entries of one directory, in the order the file system gives them.
//
//   for (core::io::fio_dir_iter it(dir); it != core::io::fio_dir_iter(); ++it)
//       use(*it);
//
// "." and ".." are skipped; an entry that the listing reports as a directory
// ends with '/'. Copies share one position: advancing one advances all. The
// pattern is checked for validity only and selects nothing.

#include "core/io/path_spec.h"

#include <dirent.h>

#include <memory>
#include <string>

namespace core::io {

class fio_dir_iter_rep
{
public:
    fio_dir_iter_rep() = default;
    ~fio_dir_iter_rep();
    fio_dir_iter_rep(const fio_dir_iter_rep&) = delete;
    fio_dir_iter_rep& operator=(const fio_dir_iter_rep&) = delete;

    void open(const std::string& directory);
    void next();

    DIR* m_handle = nullptr;
    path_spec m_current;
    std::string m_directory;
    std::string m_searchSpec;
};

class fio_dir_iter
{
public:
    // The end iterator.
    fio_dir_iter();
    explicit fio_dir_iter(const path_spec& directory);
    fio_dir_iter(const path_spec& directory, const std::string& pattern);

    const path_spec& operator*() const { return m_rep->m_current; }
    const path_spec* operator->() const { return &m_rep->m_current; }
    fio_dir_iter& operator++();

    // Equal when both stand at the same entry; every finished walk equals the
    // end iterator.
    bool operator==(const fio_dir_iter& other) const
    {
        return m_rep->m_current.get_path() == other.m_rep->m_current.get_path();
    }
    bool operator!=(const fio_dir_iter& other) const { return !(*this == other); }

private:
    // Opens the directory; false for an invalid iterator.
    bool init(const path_spec& directory, const std::string& pattern);

    std::shared_ptr<fio_dir_iter_rep> m_rep;
};

} // namespace core::io
