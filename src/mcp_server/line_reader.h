#pragma once

#include <QByteArray>

#include <optional>

namespace Zarvel {

// The lines of a file descriptor, read in one pass: each byte is looked at once. A line whose content
// (without its carriage return and line feed) is longer than the cap is dropped as it comes, never held
// whole, and reading goes on after its line feed.
class LineReader
{
public:
    // Far above any request a client sends, yet small enough to hold.
    static constexpr qsizetype defaultMaxLine = 4 * 1024 * 1024;

    explicit LineReader(int fd, qsizetype maxLine = defaultMaxLine);

    // The next line without its line feed (a last line without one included); nothing once the
    // input has ended.
    std::optional<QByteArray> next();

private:
    // Appends what one read gives; false at the end of the input.
    bool fill();
    // The line in the buffer from `start` to `end` (its line feed or the end of what was read) holds
    // more than the cap.
    bool overCap(qsizetype start, qsizetype end) const;

    int m_fd;
    qsizetype m_maxLine;
    QByteArray m_buffer;
    // Where the line being read starts, and how far the buffer was searched for its end.
    qsizetype m_start = 0;
    qsizetype m_scanned = 0;
    // The rest of an overlong line is being dropped.
    bool m_skipping = false;
    bool m_ended = false;
};

} // namespace Zarvel
