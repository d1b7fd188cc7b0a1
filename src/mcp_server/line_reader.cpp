/*
 * Serves the bytes of a file descriptor as lines. next() searches the buffer from where the last
 * search stopped; when it finds no line feed, it cuts off the served part and lets fill() append
 * one more read. The start and scan offsets count from the front of the buffer, so both are reset
 * whenever that front is cut.
 */
#include "line_reader.h"

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace Zarvel {

namespace {
constexpr qsizetype readChunk = 64 * 1024;
} // namespace

LineReader::LineReader(int fd, qsizetype maxLine) : m_fd(fd), m_maxLine(maxLine) {}

bool LineReader::overCap(qsizetype start, qsizetype end) const
{
    // A carriage return before the line feed ends the line; it is not part of its content.
    const qsizetype length = end - start;
    // With a cap of 4, "abcd" and a carriage return (5 bytes) pass, "abcde" does not, and 6 bytes
    // are too many whatever they end in.
    return length > m_maxLine + 1 || (length == m_maxLine + 1 && m_buffer.at(end - 1) != '\r');
}

std::optional<QByteArray> LineReader::next()
{
    for (;;) {
        const qsizetype end = m_buffer.indexOf('\n', m_scanned);
        if (end >= 0) {
            m_scanned = end + 1;
            const qsizetype start = std::exchange(m_start, m_scanned);
            // This line feed ends the overlong line, so skipping stops here and the next line is
            // served again.
            if (std::exchange(m_skipping, false) || overCap(start, end))
                continue;
            return m_buffer.mid(start, end - start);
        }
        if (m_skipping || overCap(m_start, m_buffer.size())) {
            m_skipping = true;
            m_buffer.clear();
        } else {
            // Only the unfinished line stays; what went before was served.
            m_buffer.remove(0, m_start);
        }
        m_start = 0;
        m_scanned = m_buffer.size();
        if (m_ended || !fill()) {
            m_ended = true;
            if (m_skipping || m_buffer.isEmpty())
                return std::nullopt;
            return std::exchange(m_buffer, {});
        }
    }
}

bool LineReader::fill()
{
    const qsizetype size = m_buffer.size();
    m_buffer.resize(size + readChunk);
    ssize_t n;
    do {
        n = ::read(m_fd, m_buffer.data() + size, size_t(readChunk));
    } while (n < 0 && errno == EINTR);
    // A failed read counts as zero bytes, so an error ends the input just as the end of the file
    // does.
    m_buffer.resize(size + qMax<ssize_t>(n, 0));
    return n > 0;
}

} // namespace Zarvel
