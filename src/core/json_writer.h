#pragma once

#include <QByteArray>
#include <QStringView>

#include <cstring>
#include <string_view>

namespace Zarvel {

// Streams compact JSON into one growing buffer. The caller keeps the nesting right; the writer places the
// commas, escapes texts into UTF-8 and formats numbers.
class JsonWriter
{
public:
    JsonWriter();

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    // A member name the program spells itself: ASCII that needs no escaping.
    void key(std::string_view name)
    {
        char *out = room(qsizetype(name.size()) + 4);
        if (!m_first)
            *out++ = ',';
        *out++ = '"';
        std::memcpy(out, name.data(), name.size());
        out += name.size();
        *out++ = '"';
        *out++ = ':';
        m_pos = out;
        m_first = true;
    }
    void key(QStringView name);
    void key(qint64 name);

    void value(QStringView text);
    // A text the program spells itself: ASCII that needs no escaping.
    void value(std::string_view text);
    void value(qint64 number);
    // Integral values within double's exact range are written without a fraction; any other number in its
    // shortest form that reads back to the same double. NaN and infinity have no JSON form: they spoil the
    // output, and take() then gives nothing.
    void value(double number);

    // The text written so far, or nothing when a value could not be written.
    QByteArray take();

private:
    void open(char bracket)
    {
        char *out = room(2);
        if (!m_first)
            *out++ = ',';
        *out++ = bracket;
        m_pos = out;
        m_first = true;
    }
    void close(char bracket)
    {
        *room(1) = bracket;
        ++m_pos;
        m_first = false;
    }
    // Where the next `bytes` bytes go; the buffer has room for them.
    char *room(qsizetype bytes)
    {
        if (m_end - m_pos < bytes)
            grow(bytes);
        return m_pos;
    }
    void grow(qsizetype bytes);
    void comma()
    {
        if (!m_first) {
            *room(1) = ',';
            ++m_pos;
        }
        m_first = false;
    }
    void string(QStringView text);

    QByteArray m_buffer;
    char *m_pos = nullptr;
    char *m_end = nullptr;
    bool m_first = true;
    bool m_failed = false;
};

} // namespace Zarvel
