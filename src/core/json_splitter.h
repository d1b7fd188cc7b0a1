#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class QFile;

namespace Zarvel {

// Walks the outer levels of a large JSON text by its brackets and quotes alone, so that each inner value can
// be parsed on its own: the parser's working memory then follows the largest inner value, not the whole
// text. What the walk steps over is checked here (whitespace, commas, colons, brackets); the values it hands
// out are only delimited, and whoever parses them checks them. After the first fault every step fails.
class JsonSplitter
{
public:
    // Reads up to `size` more bytes of the text into `into`: how many, 0 at its end, negative on a fault.
    using Source = std::function<std::int64_t(char *into, std::size_t size)>;

    // The whole text, in memory.
    explicit JsonSplitter(std::string_view text);
    // A text of about `size` bytes read a window at a time, so that it never has to be in memory whole.
    // The values handed out are followed by at least simdjson's padding of readable bytes.
    JsonSplitter(Source source, std::size_t size);
    // The open file, read from where it stands a window at a time; it outlives the splitter.
    explicit JsonSplitter(QFile &file);
    ~JsonSplitter();
    JsonSplitter(const JsonSplitter &) = delete;
    JsonSplitter &operator=(const JsonSplitter &) = delete;

    // Takes an opening bracket ('{' or '['); true when an item follows before its closing bracket.
    bool open(char bracket);
    // After an item: takes the comma and tells true, or takes the closing bracket and tells false.
    bool next();
    // The next value as it stands in the text, valid until the next step; empty after a fault.
    std::string_view value();
    // The next member name, raw with its quotes, and the colon after it.
    std::string_view name();
    // The character the next value starts with, whitespace skipped; 0 at the end.
    char peek();
    // Every bracket is closed and only whitespace is left.
    bool finished();
    bool failed() const { return m_failed; }
    // Where a value handed out by the last step starts in the whole text.
    std::size_t offsetOf(std::string_view value) const;

    // The quote that closes the string whose text starts at `text` (after its opening quote), or nullptr.
    static const char *closingQuote(const char *text, const char *end);

private:
    void skipSpace();
    // Reads more of the text, keeping what is not yet taken; false at the end.
    bool more();
    bool fail();

    const char *m_at;
    const char *m_end;
    // The start of a text held in memory whole.
    const char *m_text;
    // The closing brackets of the open containers, innermost last.
    std::string m_closers;
    bool m_failed = false;

    Source m_source;
    std::size_t m_firstWindow = 0;
    char *m_window = nullptr;
    std::size_t m_windowSize = 0;
    // The offset in the text of the window's first byte.
    std::size_t m_windowStart = 0;
    bool m_atEnd = true;
};

} // namespace Zarvel
