#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <string_view>

namespace Zarvel {

// A whole file in memory, followed by at least simdjson's padding of readable bytes. Large files are read
// into huge pages where the system offers them: filling a fresh 4 KiB page at a time costs more than reading.
class FileBytes
{
public:
    // Nothing when the file cannot be opened or read whole.
    static std::optional<FileBytes> read(const QString &path);

    FileBytes(FileBytes &&other) noexcept;
    FileBytes &operator=(FileBytes &&other) noexcept;
    FileBytes(const FileBytes &) = delete;
    FileBytes &operator=(const FileBytes &) = delete;
    ~FileBytes();

    std::string_view text() const { return {m_data, m_size}; }

private:
    FileBytes(char *data, std::size_t size, std::size_t mapped) : m_data(data), m_size(size), m_mapped(mapped)
    {
    }

    char *m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_mapped = 0;
};

} // namespace Zarvel
