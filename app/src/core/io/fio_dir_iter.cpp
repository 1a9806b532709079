#include "core/io/fio_dir_iter.h"

#include "iolog.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstring>

namespace core::io {

fio_dir_iter_rep::~fio_dir_iter_rep()
{
    if (m_handle != nullptr)
        ::closedir(m_handle);
}

void fio_dir_iter_rep::open(const std::string& directory)
{
    m_handle = ::opendir(directory.c_str());
    next();
}

void fio_dir_iter_rep::next()
{
    if (m_handle == nullptr) {
        m_current = path_spec();
        return;
    }
    for (;;) {
        const dirent* entry = ::readdir(m_handle);
        if (entry == nullptr) {
            m_current = path_spec();
            return;
        }
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        std::string path = m_directory + entry->d_name;
        bool isDirectory = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat st;
            isDirectory = ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        }
        if (isDirectory)
            path += '/';
        m_current = path_spec(path);
        return;
    }
}

fio_dir_iter::fio_dir_iter() : m_rep(std::make_shared<fio_dir_iter_rep>()) {}

fio_dir_iter::fio_dir_iter(const path_spec& directory) : m_rep(std::make_shared<fio_dir_iter_rep>())
{
    if (!init(directory, "*"))
        iolog::write(iolog::Channel::DirIterator, iolog::kWarning,
                     "fio_dir_iter::fio_dir_iter() spec '%s' is not a directory.",
                     m_rep->m_directory.c_str());
}

fio_dir_iter::fio_dir_iter(const path_spec& directory, const std::string& pattern)
    : m_rep(std::make_shared<fio_dir_iter_rep>())
{
    const std::string usedPattern = pattern.empty() ? std::string("*") : pattern;
    if (!init(directory, usedPattern))
        iolog::write(
            iolog::Channel::DirIterator, iolog::kWarning,
            "fio_dir_iter::fio_dir_iter() spec '%s' is not a directory or, pattern '%s' is not valid.",
            m_rep->m_directory.c_str(), usedPattern.c_str());
}

bool fio_dir_iter::init(const path_spec& directory, const std::string& pattern)
{
    std::string text = directory.get_path();
    if (!text.empty() && text.back() != '/')
        text += '/';
    m_rep->m_directory = path_spec(text).get_path();
    if (pattern.find_first_of("/\\") != std::string::npos || directory.empty() || !directory.is_directory())
        return false;
    m_rep->m_searchSpec = m_rep->m_directory;
    if (m_rep->m_searchSpec.size() < 2)
        return false;
    m_rep->open(m_rep->m_directory);
    return true;
}

fio_dir_iter& fio_dir_iter::operator++()
{
    m_rep->next();
    return *this;
}

} // namespace core::io
