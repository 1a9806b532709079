#include "importexport/FileSafety.h"

#include "core/io/whole_file.h"
#include "core/log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace importexport {

namespace filesafety_detail {

// True for a regular file above the bound (logged).
bool exceeds(const std::string& path, const struct stat& status)
{
    if (!S_ISREG(status.st_mode) || static_cast<std::uint64_t>(status.st_size) <= kMaxInputFileBytes)
        return false;
    CORE_LOG_ERROR(DB_IMPORT, core::log::kLevelError, "file '%s' refused: %lld bytes exceed the bound",
                   path.c_str(), static_cast<long long>(status.st_size));
    return true;
}

} // namespace filesafety_detail

bool exceedsInputBound(const std::string& path)
{
    struct stat status
    {
    };
    return ::stat(path.c_str(), &status) == 0 && filesafety_detail::exceeds(path, status);
}

pugi::xml_parse_result loadBoundedXml(pugi::xml_document& document, const std::string& path,
                                      unsigned int options)
{
    if (exceedsInputBound(path)) {
        document.reset();
        pugi::xml_parse_result refused;
        refused.status = pugi::status_io_error;
        return refused;
    }
    return document.load_file(path.c_str(), options, pugi::encoding_auto);
}

FileBytes::~FileBytes()
{
    clear();
}

FileBytes::FileBytes(FileBytes&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)),
      m_mapped(std::exchange(other.m_mapped, 0))
{
}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept
{
    if (this != &other) {
        clear();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_mapped = std::exchange(other.m_mapped, 0);
    }
    return *this;
}

bool FileBytes::allocate(std::size_t size)
{
    clear();
    // One byte more, so an empty file maps too.
    void* mapped =
        ::mmap(nullptr, size + 1, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (mapped == MAP_FAILED)
        return false;
    m_data = static_cast<char*>(mapped);
    m_size = size;
    m_mapped = size + 1;
    return true;
}

bool FileBytes::assign(const FileBytes& other)
{
    if (this == &other)
        return true;
    if (!allocate(other.size()))
        return false;
    std::memcpy(m_data, other.data(), other.size());
    return true;
}

void FileBytes::truncate(std::size_t size)
{
    if (size < m_size)
        m_size = size;
}

void FileBytes::clear()
{
    if (m_data != nullptr)
        ::munmap(m_data, m_mapped);
    m_data = nullptr;
    m_size = 0;
    m_mapped = 0;
}

bool readBoundedFile(const std::string& path, FileBytes& bytes, pugi::xml_parse_status& status)
{
    bytes.clear();
    int fd;
    do
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        status = pugi::status_file_not_found;
        return false;
    }
    struct stat info
    {
    };
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && !filesafety_detail::exceeds(path, info);
    pugi::xml_parse_status failure = pugi::status_io_error;
    if (ok && !bytes.allocate(static_cast<std::size_t>(info.st_size))) {
        ok = false;
        failure = pugi::status_out_of_memory;
    }
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n == 0)
            bytes.truncate(done); // shorter than it was
        else
            ok = errno == EINTR;
    }
    ::close(fd);
    if (!ok) {
        bytes.clear();
        status = failure;
    }
    return ok;
}

namespace filesafety_detail {

// pugixml's output into a whole file.
class WholeFileWriter : public pugi::xml_writer
{
public:
    explicit WholeFileWriter(core::io::whole_file& file) : m_file(file) {}
    void write(const void* data, std::size_t size) override { m_file.write(data, size); }

private:
    core::io::whole_file& m_file;
};

} // namespace filesafety_detail

namespace filesafety_detail {

bool save(const pugi::xml_document& document, core::io::whole_file& file, const char* indent,
          unsigned int flags)
{
    WholeFileWriter writer(file);
    if (file.is_open())
        document.save(writer, indent, flags, pugi::encoding_auto);
    return file.commit();
}

} // namespace filesafety_detail

bool saveWholeXml(const pugi::xml_document& document, const std::string& path, const char* indent,
                  unsigned int flags, bool* noRoom)
{
    core::io::whole_file file(path);
    const bool saved = filesafety_detail::save(document, file, indent, flags);
    if (noRoom != nullptr)
        *noRoom = file.no_room();
    return saved;
}

bool saveWholeXml(const pugi::xml_document& document, const core::io::pinned_dir& folder,
                  const std::string& name, const char* indent, unsigned int flags,
                  core::io::whole_file::failure* why)
{
    core::io::whole_file file(folder, name);
    const bool saved = filesafety_detail::save(document, file, indent, flags);
    if (why != nullptr)
        *why = file.why();
    return saved;
}

} // namespace importexport
