#include "json_splitter.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <sys/mman.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Zarvel {

namespace {

// The first window holds a few of the largest values a data file has; larger ones make it grow.
constexpr std::size_t firstWindow = std::size_t(4) << 20;
constexpr std::size_t minimumWindow = 4096;
constexpr std::size_t hugePage = std::size_t(2) << 20;
// simdjson reads this far past the end of what it parses.
constexpr std::size_t padding = 64;

// Anonymous memory, in huge pages where the system offers them: filling fresh 4 KiB pages one at a time
// costs more than the reading.
char *mapWindow(std::size_t size)
{
    void *memory =
        ::mmap(nullptr, size + padding, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return nullptr;
    if (size >= hugePage)
        ::madvise(memory, size + padding, MADV_HUGEPAGE);
    return static_cast<char *>(memory);
}

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Past the closing quote of the string that starts at `at`, or nullptr when it does not end.
const char *stringEnd(const char *at, const char *end)
{
    const char *quote = JsonSplitter::closingQuote(at + 1, end);
    return quote ? quote + 1 : nullptr;
}

// Bit i of each mask stands for byte i of a 64-byte block.
struct Masks
{
    std::uint64_t quote = 0;
    std::uint64_t backslash = 0;
    std::uint64_t open = 0;
    std::uint64_t close = 0;
};

Masks classify(const char *block)
{
    Masks masks;
#ifdef __SSE2__
    const auto equal = [](__m128i bytes, char c) {
        return std::uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)))));
    };
    for (int i = 0; i < 4; ++i) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block + 16 * i));
        // '[' and ']' are '{' and '}' without bit 5.
        const __m128i folded = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
        masks.quote |= equal(bytes, '"') << (16 * i);
        masks.backslash |= equal(bytes, '\\') << (16 * i);
        masks.open |= equal(folded, '{') << (16 * i);
        masks.close |= equal(folded, '}') << (16 * i);
    }
#else
    for (int i = 0; i < 64; ++i) {
        const std::uint64_t bit = std::uint64_t(1) << i;
        switch (block[i]) {
        case '"':
            masks.quote |= bit;
            break;
        case '\\':
            masks.backslash |= bit;
            break;
        case '{':
        case '[':
            masks.open |= bit;
            break;
        case '}':
        case ']':
            masks.close |= bit;
            break;
        default:
            break;
        }
    }
#endif
    return masks;
}

int bitCount(std::uint64_t x)
{
    x -= (x >> 1) & 0x5555555555555555;
    x = (x & 0x3333333333333333) + ((x >> 2) & 0x3333333333333333);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0f;
    return int((x * 0x0101010101010101) >> 56);
}

// Bit i becomes the parity of bits 0 to i: set from an opening quote up to, not including, its closing one.
std::uint64_t prefixXor(std::uint64_t x)
{
    for (int shift = 1; shift < 64; shift *= 2)
        x ^= x << shift;
    return x;
}

// Past the bracket that closes the one at `at`, or nullptr. Brackets of either kind count alike here: a
// mismatch makes the value unparsable, which its parser tells. Works 64 bytes at a time.
const char *containerEnd(const char *at, const char *end)
{
    constexpr std::uint64_t evenBits = 0x5555555555555555;
    std::int64_t depth = 0;
    std::uint64_t inString = 0;
    std::uint64_t escapedCarry = 0;
    for (const char *block = at; block < end; block += 64) {
        // The last block is copied: nothing past the text is read.
        char tail[64];
        if (end - block < 64) {
            std::memset(tail, ' ', sizeof tail);
            std::memcpy(tail, block, std::size_t(end - block));
        }
        const Masks masks = classify(end - block < 64 ? tail : block);
        // The characters that a backslash escapes: every other one of a run, from its start.
        const std::uint64_t backslash = masks.backslash & ~escapedCarry;
        const std::uint64_t followsEscape = backslash << 1 | escapedCarry;
        const std::uint64_t oddStarts = backslash & ~evenBits & ~followsEscape;
        std::uint64_t evenStarts = 0;
        escapedCarry = __builtin_add_overflow(oddStarts, backslash, &evenStarts) ? 1 : 0;
        const std::uint64_t escaped = (evenBits ^ (evenStarts << 1)) & followsEscape;

        const std::uint64_t strings = prefixXor(masks.quote & ~escaped) ^ inString;
        inString = std::uint64_t(std::int64_t(strings) >> 63);
        const std::uint64_t opens = masks.open & ~strings;
        const std::uint64_t closes = masks.close & ~strings;
        const int closing = bitCount(closes);
        if (depth > closing) {
            depth += bitCount(opens) - closing;
            continue;
        }
        for (std::uint64_t brackets = opens | closes; brackets; brackets &= brackets - 1) {
            const int bit = __builtin_ctzll(brackets);
            if (opens >> bit & 1) {
                ++depth;
            } else if (--depth == 0) {
                return block + bit + 1;
            }
        }
    }
    return nullptr;
}

// Past a number or a literal: up to the next delimiter.
const char *scalarEnd(const char *at, const char *end)
{
    const char *p = at;
    while (p < end && !isSpace(*p) && *p != ',' && *p != ']' && *p != '}' && *p != ':')
        ++p;
    return p;
}

} // namespace

const char *JsonSplitter::closingQuote(const char *text, const char *end)
{
    for (const char *from = text;;) {
        const auto *quote = static_cast<const char *>(std::memchr(from, '"', std::size_t(end - from)));
        if (!quote)
            return nullptr;
        // An odd run of backslashes escapes the quote.
        const char *run = quote;
        while (run > text && run[-1] == '\\')
            --run;
        if ((quote - run) % 2 == 0)
            return quote;
        from = quote + 1;
    }
}

JsonSplitter::JsonSplitter(std::string_view text)
    : m_at(text.data()), m_end(text.data() + text.size()), m_text(text.data())
{
}

JsonSplitter::JsonSplitter(Source source, std::size_t size)
    : m_at(nullptr), m_end(nullptr), m_text(nullptr), m_source(std::move(source)),
      m_firstWindow(std::clamp(size + 1, minimumWindow, firstWindow)), m_atEnd(false)
{
}

JsonSplitter::JsonSplitter(QFile &file)
    : JsonSplitter(
          [&file](char *into, std::size_t size) { return std::int64_t(file.read(into, qint64(size))); },
          std::size_t(file.size()))
{
}

JsonSplitter::~JsonSplitter()
{
    if (m_window)
        ::munmap(m_window, m_windowSize + padding);
}

bool JsonSplitter::more()
{
    if (m_atEnd)
        return false;
    // What is not taken yet moves to the front; a value larger than the window makes it grow.
    const std::size_t kept = std::size_t(m_end - m_at);
    const std::size_t taken = m_window ? std::size_t(m_at - m_window) : 0;
    if (!m_window || kept == m_windowSize) {
        const std::size_t size = m_window ? 2 * m_windowSize : m_firstWindow;
        char *window = mapWindow(size);
        if (!window)
            return fail();
        if (kept)
            std::memcpy(window, m_at, kept);
        if (m_window)
            ::munmap(m_window, m_windowSize + padding);
        m_window = window;
        m_windowSize = size;
    } else if (kept && taken) {
        std::memmove(m_window, m_at, kept);
    }
    m_windowStart += taken;
    m_at = m_window;
    m_end = m_window + kept;
    const std::int64_t count = m_source(m_window + kept, m_windowSize - kept);
    if (count < 0)
        return fail();
    if (count == 0) {
        m_atEnd = true;
        return false;
    }
    m_end += count;
    return true;
}

bool JsonSplitter::fail()
{
    m_failed = true;
    m_atEnd = true;
    m_at = m_end;
    return false;
}

void JsonSplitter::skipSpace()
{
    do {
        while (m_at < m_end && isSpace(*m_at))
            ++m_at;
    } while (m_at == m_end && more());
}

char JsonSplitter::peek()
{
    skipSpace();
    return m_at < m_end ? *m_at : '\0';
}

bool JsonSplitter::open(char bracket)
{
    if (m_failed || peek() != bracket)
        return fail();
    ++m_at;
    const char closer = bracket == '{' ? '}' : ']';
    m_closers.push_back(closer);
    if (peek() == closer) {
        ++m_at;
        m_closers.pop_back();
        return false;
    }
    return m_at < m_end || fail();
}

bool JsonSplitter::next()
{
    if (m_failed || m_closers.empty())
        return fail();
    const char c = peek();
    if (c == ',') {
        ++m_at;
        return true;
    }
    if (c != m_closers.back())
        return fail();
    ++m_at;
    m_closers.pop_back();
    return false;
}

std::string_view JsonSplitter::value()
{
    const char c = peek();
    if (m_failed || m_at == m_end)
        return fail(), std::string_view();
    for (;;) {
        const char *end = c == '{' || c == '[' ? containerEnd(m_at, m_end)
                          : c == '"'           ? stringEnd(m_at, m_end)
                                               : scalarEnd(m_at, m_end);
        // A value that runs to the end of what is read may go on in what is not.
        if (end && (end < m_end || m_atEnd)) {
            if (end == m_at)
                return fail(), std::string_view();
            const std::string_view value(m_at, std::size_t(end - m_at));
            m_at = end;
            return value;
        }
        if (!more())
            return fail(), std::string_view();
    }
}

std::string_view JsonSplitter::name()
{
    if (m_failed || m_closers.empty() || m_closers.back() != '}' || peek() != '"')
        return fail(), std::string_view();
    // The name stays untaken until its colon is found: reading more keeps it.
    for (;;) {
        const char *end = stringEnd(m_at, m_end);
        const char *colon = end;
        while (colon && colon < m_end && isSpace(*colon))
            ++colon;
        if (colon && colon < m_end) {
            if (*colon != ':')
                return fail(), std::string_view();
            const std::string_view name(m_at, std::size_t(end - m_at));
            m_at = colon + 1;
            return name;
        }
        if (!more())
            return fail(), std::string_view();
    }
}

bool JsonSplitter::finished()
{
    skipSpace();
    return !m_failed && m_closers.empty() && m_at == m_end;
}

std::size_t JsonSplitter::offsetOf(std::string_view value) const
{
    return m_windowStart + std::size_t(value.data() - (m_window ? m_window : m_text));
}

} // namespace Zarvel
