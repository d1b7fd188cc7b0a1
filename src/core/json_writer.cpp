#include "json_writer.h"

#include <QChar>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Zarvel {

namespace {
constexpr qsizetype initialCapacity = 64 * 1024;
// The longest UTF-8 form of one UTF-16 unit inside a JSON string: a control character as \u00XX.
constexpr qsizetype maxBytesPerUnit = 6;
// Longer than any int64 or shortest double text.
constexpr qsizetype maxNumberBytes = 32;
// Every integer up to 2^53 is exact in a double.
constexpr double exactIntegerLimit = 9007199254740992.0;
constexpr char16_t replacementCharacter = 0xfffd;
constexpr char hexDigits[] = "0123456789abcdef";

char *utf8(char *out, char32_t c)
{
    if (c < 0x800) {
        *out++ = char(0xc0 | (c >> 6));
    } else if (c < 0x10000) {
        *out++ = char(0xe0 | (c >> 12));
        *out++ = char(0x80 | ((c >> 6) & 0x3f));
    } else {
        *out++ = char(0xf0 | (c >> 18));
        *out++ = char(0x80 | ((c >> 12) & 0x3f));
        *out++ = char(0x80 | ((c >> 6) & 0x3f));
    }
    *out++ = char(0x80 | (c & 0x3f));
    return out;
}

char *escapedAscii(char *out, char16_t c)
{
    const auto pair = [&](char second) {
        *out++ = '\\';
        *out++ = second;
        return out;
    };
    switch (c) {
    case u'"':
        return pair('"');
    case u'\\':
        return pair('\\');
    case u'\b':
        return pair('b');
    case u'\f':
        return pair('f');
    case u'\n':
        return pair('n');
    case u'\r':
        return pair('r');
    case u'\t':
        return pair('t');
    }
    if (c >= 0x20) {
        *out++ = char(c);
        return out;
    }
    std::memcpy(out, "\\u00", 4);
    out[4] = hexDigits[c >> 4];
    out[5] = hexDigits[c & 0xf];
    return out + 6;
}

// Writes the unit at `in`, with its partner when it starts a surrogate pair. A surrogate without its partner
// has no UTF-8 form and becomes U+FFFD.
char *escapedUnit(char *out, const char16_t *&in, const char16_t *end)
{
    const char16_t c = *in++;
    if (c < 0x80)
        return escapedAscii(out, c);
    if (!QChar::isSurrogate(c))
        return utf8(out, c);
    if (QChar::isHighSurrogate(c) && in != end && QChar::isLowSurrogate(*in))
        return utf8(out, QChar::surrogateToUcs4(c, *in++));
    return utf8(out, replacementCharacter);
}

#ifdef __SSE2__
// Copies the leading run of units that need no escaping, eight at a time; the caller leaves room for 8 bytes.
char *plainRun(char *out, const char16_t *&in, const char16_t *end)
{
    while (end - in >= 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
        // The compares are signed: units from 0x8000 up count as below 0x20, so every non-ASCII unit shows.
        const __m128i outside = _mm_or_si128(_mm_cmplt_epi16(units, _mm_set1_epi16(0x20)),
                                             _mm_cmpgt_epi16(units, _mm_set1_epi16(0x7f)));
        const __m128i quoting = _mm_or_si128(_mm_cmpeq_epi16(units, _mm_set1_epi16('"')),
                                             _mm_cmpeq_epi16(units, _mm_set1_epi16('\\')));
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(units, units));
        const auto special = unsigned(_mm_movemask_epi8(_mm_or_si128(outside, quoting)));
        const int plain = special ? std::countr_zero(special) / 2 : 8;
        in += plain;
        out += plain;
        if (plain < 8)
            break;
    }
    return out;
}
#endif
} // namespace

JsonWriter::JsonWriter()
{
    m_buffer.resize(initialCapacity);
    m_pos = m_buffer.data();
    m_end = m_pos + m_buffer.size();
}

void JsonWriter::grow(qsizetype bytes)
{
    const qsizetype used = m_pos - m_buffer.constData();
    m_buffer.resize(std::max(m_buffer.size() * 2, used + bytes));
    m_pos = m_buffer.data() + used;
    m_end = m_buffer.data() + m_buffer.size();
}

void JsonWriter::string(QStringView text)
{
    const char16_t *in = text.utf16();
    const char16_t *const end = in + text.size();
    char *out = room(text.size() * maxBytesPerUnit + 2);
    *out++ = '"';
    while (in != end) {
#ifdef __SSE2__
        out = plainRun(out, in, end);
        if (in == end)
            break;
#endif
        out = escapedUnit(out, in, end);
    }
    *out++ = '"';
    m_pos = out;
}

void JsonWriter::key(QStringView name)
{
    comma();
    string(name);
    *room(1) = ':';
    ++m_pos;
    m_first = true;
}

void JsonWriter::key(qint64 name)
{
    comma();
    char *out = room(maxNumberBytes + 3);
    *out++ = '"';
    out = std::to_chars(out, m_end, name).ptr;
    *out++ = '"';
    *out++ = ':';
    m_pos = out;
    m_first = true;
}

void JsonWriter::value(QStringView text)
{
    comma();
    string(text);
}

void JsonWriter::value(std::string_view text)
{
    comma();
    char *out = room(qsizetype(text.size()) + 2);
    *out++ = '"';
    std::memcpy(out, text.data(), text.size());
    out += text.size();
    *out++ = '"';
    m_pos = out;
}

void JsonWriter::value(qint64 number)
{
    comma();
    char *out = room(maxNumberBytes);
    m_pos = std::to_chars(out, m_end, number).ptr;
}

void JsonWriter::value(double number)
{
    comma();
    if (!std::isfinite(number)) {
        m_failed = true;
        return;
    }
    char *out = room(maxNumberBytes);
    if (std::abs(number) < exactIntegerLimit && std::trunc(number) == number)
        m_pos = std::to_chars(out, m_end, qint64(number)).ptr;
    else
        m_pos = std::to_chars(out, m_end, number).ptr;
}

QByteArray JsonWriter::take()
{
    if (m_failed)
        return {};
    m_buffer.resize(m_pos - m_buffer.constData());
    return std::move(m_buffer);
}

} // namespace Zarvel
