/*
 * Reads a regular file whole into an anonymous mapping that leaves zeroed bytes after the text for
 * simdjson to read past its end. The mapping is sized from fstat and handed to a FileBytes before
 * the first byte is read, so a failed read unmaps it on return. A null m_data marks an object that
 * owns nothing, as after a move.
 */
#include "file_bytes.h"

#include <QFile>

#include <simdjson.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace Zarvel {

namespace {
constexpr std::size_t hugePage = std::size_t(2) << 20;

class Descriptor
{
public:
    explicit Descriptor(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};
} // namespace

std::optional<FileBytes> FileBytes::read(const QString &path)
{
    const Descriptor file(path);
    struct stat info
    {
    };
    if (file.fd() < 0 || ::fstat(file.fd(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    const auto size = std::size_t(info.st_size);
    // Anonymous memory comes zeroed: the padding needs no writing.
    const std::size_t unit = size >= hugePage ? hugePage : std::size_t(::sysconf(_SC_PAGESIZE));
    // Rounds text and padding up to whole units: with 64 bytes of padding and 4096-byte pages,
    // 4090 bytes of text map 8192. The padding also keeps the length above zero for an empty file,
    // which mmap would refuse.
    const std::size_t mapped = (size + simdjson::SIMDJSON_PADDING + unit - 1) / unit * unit;
    void *memory = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return std::nullopt;
    if (unit == hugePage)
        ::madvise(memory, mapped, MADV_HUGEPAGE);
    FileBytes bytes(static_cast<char *>(memory), size, mapped);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = ::read(file.fd(), bytes.m_data + done, size - done);
        if (count < 0 && errno == EINTR)
            continue;
        // Zero means the file ended before the size fstat gave; a partial text counts as a
        // failure.
        if (count <= 0)
            return std::nullopt;
        done += std::size_t(count);
    }
    return bytes;
}

FileBytes::FileBytes(FileBytes &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)),
      m_mapped(std::exchange(other.m_mapped, 0))
{
}

FileBytes &FileBytes::operator=(FileBytes &&other) noexcept
{
    // Swapping leaves the old mapping to other, whose destructor unmaps it.
    std::swap(m_data, other.m_data);
    std::swap(m_size, other.m_size);
    std::swap(m_mapped, other.m_mapped);
    return *this;
}

FileBytes::~FileBytes()
{
    if (m_data)
        ::munmap(m_data, m_mapped);
}

} // namespace Zarvel
