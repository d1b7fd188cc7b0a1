#pragma once

#include <string>
#include <string_view>

namespace Zarvel {

// Walks the outer levels of a large JSON text by its brackets and quotes alone, so that each inner value can
// be parsed on its own: the parser's working memory then follows the largest inner value, not the whole
// text. What the walk steps over is checked here (whitespace, commas, colons, brackets); the values it hands
// out are only delimited, and whoever parses them checks them. After the first fault every step fails.
class JsonSplitter
{
public:
    explicit JsonSplitter(std::string_view text);

    // Takes an opening bracket ('{' or '['); true when an item follows before its closing bracket.
    bool open(char bracket);
    // After an item: takes the comma and tells true, or takes the closing bracket and tells false.
    bool next();
    // The next value as it stands in the text; empty after a fault.
    std::string_view value();
    // The next member name, raw with its quotes, and the colon after it.
    std::string_view name();
    // The character the next value starts with, whitespace skipped; 0 at the end.
    char peek();
    // Every bracket is closed and only whitespace is left.
    bool finished();
    bool failed() const { return m_failed; }

    // The quote that closes the string whose text starts at `text` (after its opening quote), or nullptr.
    static const char *closingQuote(const char *text, const char *end);

private:
    void skipSpace();
    bool fail();

    const char *m_at;
    const char *m_end;
    // The closing brackets of the open containers, innermost last.
    std::string m_closers;
    bool m_failed = false;
};

} // namespace Zarvel
