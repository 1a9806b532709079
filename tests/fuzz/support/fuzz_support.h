#pragma once
// What the fuzz targets of this folder share (header only).
//
// A target is one file tests/fuzz/<target>.cpp that defines
// LLVMFuzzerTestOneInput and checks, besides "no crash", what it can: a blob
// that reads writes back to the same bytes, a frame that parses rebuilds to
// the same bytes. A property that does not hold ends the run through
// FUZZ_CHECK, which libFuzzer and the replay main both count as a finding.

#include "core/logger_manager.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

#define FUZZ_CHECK(condition) FUZZ_CHECK_SAYING(condition, std::string())

// The same, printing what the finding is about (a text made only on failure).
#define FUZZ_CHECK_SAYING(condition, detail)                                                                 \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: check failed: %s\n%s\n", __FILE__, __LINE__, #condition,            \
                         std::string(detail).c_str());                                                       \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)

namespace fuzzsupport {

// The log channels stay silent: a target runs millions of times.
inline const bool kLogsOff = [] {
    core::log::logger_manager::instance()->disableAll();
    return true;
}();

// The input as a file for readers that take a path: an anonymous file in
// memory, named through /proc/self/fd.
class MemoryFile
{
public:
    MemoryFile(const std::uint8_t* data, std::size_t size)
    {
        m_fd = ::memfd_create("fuzz-input", MFD_CLOEXEC);
        std::size_t done = 0;
        while (m_fd >= 0 && done < size) {
            const ssize_t n = ::write(m_fd, data + done, size - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        m_path = "/proc/self/fd/" + std::to_string(m_fd);
    }
    ~MemoryFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    const std::string& path() const { return m_path; }

private:
    int m_fd = -1;
    std::string m_path;
};

// A data root of the process's own (BRELANTIS_DATA_ROOT), for readers of
// files at fixed places below it: "/tmp/fuzz-<name>-XXXXXX/" with the folders
// given, removed at exit.
class DataRoot
{
public:
    explicit DataRoot(const std::string& name, std::initializer_list<const char*> folders = {})
    {
        std::string pattern = "/tmp/fuzz-" + name + "-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        path = pattern + "/";
        ::setenv("BRELANTIS_DATA_ROOT", path.c_str(), 1);
        for (const char* folder : folders)
            std::filesystem::create_directories(path + folder);
    }
    ~DataRoot()
    {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    DataRoot(const DataRoot&) = delete;
    DataRoot& operator=(const DataRoot&) = delete;

    std::string path;
};

// Writes the input to a file, replacing what it held.
inline void writeInputFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The input as a named file in a folder of the process's own, for readers
// that save back in place (written whole to "<name>.part", then renamed over
// the file, which a /proc/self/fd name cannot take).
class SavedFile
{
public:
    SavedFile(const std::uint8_t* data, std::size_t size) : m_path(folder() + "input")
    {
        writeInputFile(m_path, data, size);
    }

    const std::string& path() const { return m_path; }

private:
    struct Folder
    {
        Folder()
        {
            std::string pattern = "/tmp/fuzz-saved-XXXXXX";
            if (::mkdtemp(pattern.data()) == nullptr)
                std::abort();
            path = pattern + "/";
        }
        ~Folder()
        {
            std::error_code error;
            std::filesystem::remove_all(path, error);
        }
        std::string path;
    };

    static const std::string& folder()
    {
        static const Folder folder;
        return folder.path;
    }

    std::string m_path;
};

// Takes values from the front of the input, for targets that choose what to
// parse from the first bytes; past the end every value is 0.
class InputReader
{
public:
    InputReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    std::uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    const std::uint8_t* rest() const { return m_data + m_pos; }
    std::size_t restSize() const { return m_size - m_pos; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

} // namespace fuzzsupport
