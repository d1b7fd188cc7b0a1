/*
 * Reads a JSON text into the byte spans of one object's members, then builds an edited copy by
 * cutting and splicing at those spans. Scanner walks the grammar by recursive descent and checks
 * nested values without keeping them; topObject(), objectAt() and stringAt() each run one from a
 * given offset. setMember() and removeMember() rely on the offsets in the Object they get, so it
 * must come from a scan of the very same text: after an edit, scan the new text before editing
 * again. Layout and format() write the inserted value in the style of its surroundings.
 */
#include "json_edit.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringDecoder>

#include <cmath>

namespace Zarvel::JsonEdit {

namespace {

// Deeper nesting is refused rather than read on the stack.
constexpr int maxDepth = 512;
// Three bytes, looked for only at the start of the text. topObject() begins behind them, yet its
// offsets still count from the first byte of the mark.
constexpr QByteArrayView byteOrderMark = "\xEF\xBB\xBF";
constexpr QByteArrayView defaultUnit = "  ";
// Doubles hold every integer up to 2^53 exactly.
constexpr double exactIntegers = 9007199254740992.0;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads one JSON value as RFC 8259 has it, keeping the spans of one object's members.
class Scanner
{
public:
    // Holds the text by reference, so the text must outlive the scanner. A method that returns
    // false leaves `m_at` where reading stopped; nothing backs up, so the scan is over.
    Scanner(const QByteArray &text, qsizetype at) : m_text(text), m_at(at) {}

    qsizetype at() const { return m_at; }
    // The end of the text reads as '\0', which begins no token, so truncated input fails in the
    // ordinary checks.
    char peek() const { return m_at < m_text.size() ? m_text[m_at] : '\0'; }
    void skipSpace()
    {
        while (m_at < m_text.size() && isSpace(m_text[m_at]))
            ++m_at;
    }

    bool value(int depth)
    {
        // The outermost object has depth 0 and each nesting adds one: a value at depth 512 is
        // still read, one at 513 refuses the whole text.
        if (depth > maxDepth)
            return false;
        switch (peek()) {
        case '{':
            return object(nullptr, depth);
        case '[':
            return array(depth);
        case '"':
            return string(nullptr);
        case 't':
            return literal("true");
        case 'f':
            return literal("false");
        case 'n':
            return literal("null");
        default:
            // Bytes that begin no value land here too, the '\0' of the end included; number()
            // refuses them for want of a digit.
            return number();
        }
    }

    // An object at the current place; its members go to `members` when given.
    bool object(Object *members, int depth)
    {
        if (peek() != '{')
            return false;
        const qsizetype open = m_at++;
        skipSpace();
        if (peek() == '}') {
            if (members)
                *members = Object{open, m_at, {}};
            ++m_at;
            return true;
        }
        // Collected aside and handed over only at the closing brace, so a failed scan leaves
        // `*members` untouched.
        QList<Member> found;
        while (true) {
            Member member;
            member.start = m_at;
            // After a comma the loop comes back here and needs a name, which is what refuses a
            // trailing comma as in {"a":1,}.
            if (!string(&member.name))
                return false;
            skipSpace();
            if (peek() != ':')
                return false;
            ++m_at;
            skipSpace();
            member.value = m_at;
            // A nested object is checked in full but its members are not recorded; objectAt()
            // scans it again from `member.value` when they are wanted.
            if (!value(depth + 1))
                return false;
            member.end = m_at;
            if (members)
                found.append(member);
            skipSpace();
            if (peek() == '}')
                break;
            if (peek() != ',')
                return false;
            ++m_at;
            skipSpace();
        }
        if (members)
            *members = Object{open, m_at, found};
        ++m_at;
        return true;
    }

    // A string; its text goes to `decoded` when given. Raw bytes must be UTF-8 without control
    // characters.
    bool string(QString *decoded)
    {
        if (peek() != '"')
            return false;
        ++m_at;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text;
        qsizetype run = m_at;
        // Decodes the plain bytes since the last escape in one go. Stopping at a quote or
        // backslash cannot split a valid UTF-8 character, since all bytes of a multi-byte one are
        // 0x80 or above; a sequence left incomplete there counts as an error.
        auto flush = [&] {
            text += utf8(QByteArrayView(m_text).sliced(run, m_at - run));
            return !utf8.hasError();
        };
        while (true) {
            if (m_at >= m_text.size())
                return false;
            const char c = m_text[m_at];
            // Where char is signed, bytes from 0x80 up are negative; without the cast they would
            // pass for control characters.
            if (static_cast<unsigned char>(c) < 0x20)
                return false;
            if (c == '"') {
                if (!flush())
                    return false;
                ++m_at;
                break;
            }
            if (c != '\\') {
                ++m_at;
                continue;
            }
            if (!flush())
                return false;
            ++m_at;
            if (!escape(text))
                return false;
            // The next run starts behind the escape, whose character is already in `text`.
            run = m_at;
        }
        if (decoded)
            *decoded = text;
        return true;
    }

private:
    bool array(int depth)
    {
        ++m_at;
        skipSpace();
        if (peek() == ']') {
            ++m_at;
            return true;
        }
        while (true) {
            if (!value(depth + 1))
                return false;
            skipSpace();
            if (peek() == ']') {
                ++m_at;
                return true;
            }
            if (peek() != ',')
                return false;
            ++m_at;
            skipSpace();
        }
    }

    bool escape(QString &text)
    {
        // Entered with the backslash already consumed. At the end of the text `c` is '\0', which
        // falls to the default and fails.
        const char c = peek();
        ++m_at;
        switch (c) {
        case '"':
        case '\\':
        case '/':
            text += QLatin1Char(c);
            return true;
        case 'b':
            text += u'\b';
            return true;
        case 'f':
            text += u'\f';
            return true;
        case 'n':
            text += u'\n';
            return true;
        case 'r':
            text += u'\r';
            return true;
        case 't':
            text += u'\t';
            return true;
        case 'u':
            break;
        default:
            return false;
        }
        // Halves of a surrogate pair come as two escapes and join in the UTF-16 text.
        char16_t unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hexValue(peek());
            if (digit < 0)
                return false;
            unit = char16_t(unit * 16 + digit);
            ++m_at;
        }
        text += QChar(unit);
        return true;
    }

    bool digits()
    {
        if (!isDigit(peek()))
            return false;
        while (isDigit(peek()))
            ++m_at;
        return true;
    }

    bool number()
    {
        if (peek() == '-')
            ++m_at;
        // A leading zero stands alone. Of 012 only the 0 is taken, and the caller then meets a 1
        // where a comma or closing bracket must come.
        if (peek() == '0')
            ++m_at;
        else if (!digits())
            return false;
        if (peek() == '.') {
            ++m_at;
            if (!digits())
                return false;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++m_at;
            if (peek() == '+' || peek() == '-')
                ++m_at;
            if (!digits())
                return false;
        }
        return true;
    }

    bool literal(QByteArrayView word)
    {
        if (!QByteArrayView(m_text).sliced(m_at).startsWith(word))
            return false;
        m_at += word.size();
        return true;
    }

    const QByteArray &m_text;
    qsizetype m_at;
};

// The spaces and tabs that begin the line holding `at`.
QByteArray lineIndent(const QByteArray &text, qsizetype at)
{
    // lastIndexOf() takes -1 to mean the last byte, so offset 0 needs its own case. When no line
    // feed comes before `at`, the result -1 plus 1 gives the start of the text.
    const qsizetype start = at > 0 ? text.lastIndexOf('\n', at - 1) + 1 : 0;
    qsizetype end = start;
    while (end < text.size() && (text[end] == ' ' || text[end] == '\t'))
        ++end;
    return text.mid(start, end - start);
}

// One step of indentation as the text uses it: the indent of its first indented line.
QByteArray indentUnit(const QByteArray &text)
{
    // Looks behind each line feed, so the first line is not considered. If the first indented line
    // starts with four spaces, the unit is four spaces; a text without indented lines gets the
    // default.
    for (qsizetype at = text.indexOf('\n'); at >= 0; at = text.indexOf('\n', at + 1)) {
        const QByteArray indent = lineIndent(text, at + 1);
        if (!indent.isEmpty())
            return indent;
    }
    return defaultUnit.toByteArray();
}

QByteArray quoted(const QString &text)
{
    static constexpr char hex[] = "0123456789abcdef";
    QByteArray out("\"");
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (byte < 0x20) {
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 0xf];
        } else {
            // Forward slashes and UTF-8 stay as written.
            out += c;
        }
    }
    out += '"';
    return out;
}

// The line end of the text's first line; a text without one gets a line feed.
QByteArray lineEnd(const QByteArray &text)
{
    const qsizetype at = text.indexOf('\n');
    return at > 0 && text[at - 1] == '\r' ? QByteArray("\r\n") : QByteArray("\n");
}

// The style for one inserted value. The unit and line end come from the whole text, while the
// caller decides whether the value spreads over lines; format() leaves both unused when `pretty`
// is false.
struct Layout
{
    Layout(const QByteArray &text, bool onLines)
        : pretty(onLines), unit(indentUnit(text)), newline(lineEnd(text))
    {
    }

    bool pretty = true;
    QByteArray unit;
    QByteArray newline;
};

// `value` as JSON text whose inner lines start at `indent`; object keys in sorted order.
QByteArray format(const QJsonValue &value, const Layout &layout, const QByteArray &indent)
{
    // With an indent and a unit of two spaces each, members start four spaces in, and `last` puts
    // the closing bracket two spaces in, level with the line that opened it.
    const QByteArray inner = indent + layout.unit;
    const QByteArray comma = layout.pretty ? "," + layout.newline + inner : QByteArray(",");
    const QByteArray first = layout.pretty ? layout.newline + inner : QByteArray();
    const QByteArray last = layout.pretty ? layout.newline + indent : QByteArray();
    switch (value.type()) {
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        if (object.isEmpty())
            return "{}";
        QByteArray out = "{" + first;
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it != object.begin())
                out += comma;
            out += quoted(it.key()) + (layout.pretty ? ": " : ":") + format(it.value(), layout, inner);
        }
        return out + last + "}";
    }
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        if (array.isEmpty())
            return "[]";
        QByteArray out = "[" + first;
        for (qsizetype i = 0; i < array.size(); ++i)
            out += (i > 0 ? comma : QByteArray()) + format(array.at(i), layout, inner);
        return out + last + "]";
    }
    case QJsonValue::String:
        return quoted(value.toString());
    case QJsonValue::Bool:
        return value.toBool() ? "true" : "false";
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // The bound also keeps the cast to qint64 in range. An infinity passes the trunc() test
        // but fails here, and a NaN fails the first comparison.
        if (std::trunc(number) == number && std::abs(number) <= exactIntegers)
            return QByteArray::number(qint64(number));
        // Seventeen significant digits read back as the same double: 0.1 is written
        // 0.10000000000000001. JSON has no NaN or infinity, so those become null.
        return std::isfinite(number) ? QByteArray::number(number, 'g', 17) : QByteArray("null");
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return "null";
}

} // namespace

std::optional<Object> topObject(const QByteArray &text)
{
    Scanner scanner(text, text.startsWith(byteOrderMark) ? byteOrderMark.size() : 0);
    scanner.skipSpace();
    Object object;
    if (!scanner.object(&object, 0))
        return std::nullopt;
    scanner.skipSpace();
    // Anything but white space behind the closing brace, such as a second object, refuses the
    // text.
    if (scanner.at() != text.size())
        return std::nullopt;
    return object;
}

std::optional<Object> objectAt(const QByteArray &text, qsizetype at)
{
    Scanner scanner(text, at);
    Object object;
    if (!scanner.object(&object, 0))
        return std::nullopt;
    return object;
}

std::optional<QString> stringAt(const QByteArray &text, qsizetype at)
{
    Scanner scanner(text, at);
    QString decoded;
    if (!scanner.string(&decoded))
        return std::nullopt;
    return decoded;
}

qsizetype lastMember(const Object &object, const QString &name)
{
    for (qsizetype i = object.members.size() - 1; i >= 0; --i) {
        if (object.members[i].name == name)
            return i;
    }
    return -1;
}

QByteArray setMember(const QByteArray &text, const Object &object, const QString &name,
                     const QJsonValue &value)
{
    if (const qsizetype index = lastMember(object, name); index >= 0) {
        const Member &member = object.members[index];
        const Layout layout(text, text.contains('\n'));
        // Only the bytes from `value` up to `end` are replaced; the name, its escapes and the
        // spacing around the colon stay.
        return text.left(member.value) + format(value, layout, lineIndent(text, member.start)) +
               text.mid(member.end);
    }
    if (object.members.isEmpty()) {
        const QByteArray indent = lineIndent(text, object.open);
        const Layout layout(text, text.contains('\n'));
        // White space between the braces is dropped in both layouts, as the text resumes at the
        // closing brace.
        if (!layout.pretty)
            return text.left(object.open + 1) + quoted(name) + ":" + format(value, layout, indent) +
                   text.mid(object.close);
        const QByteArray inner = indent + layout.unit;
        return text.left(object.open + 1) + layout.newline + inner + quoted(name) + ": " +
               format(value, layout, inner) + layout.newline + indent + text.mid(object.close);
    }
    // The new member follows the last one, spaced as it is: the same gap before its name and around
    // its colon.
    const Member &previous = object.members.last();
    // Walks back over the white space before the last name, stopping at the comma or opening
    // brace. In { "a": 1 } the gap is one space, so the result reads { "a": 1, "b": 2 }.
    qsizetype gapStart = previous.start;
    while (gapStart > 0 && isSpace(text[gapStart - 1]))
        --gapStart;
    const QByteArray gap = text.mid(gapStart, previous.start - gapStart);
    // Walks back from the value to the end of the name, over the colon and the space on both
    // sides. For {"a" : 1} it goes from 7 to 6, over the colon to 5, then to 4, so `colon` is " :
    // ".
    qsizetype nameEnd = previous.value;
    while (isSpace(text[nameEnd - 1]))
        --nameEnd;
    --nameEnd; // the colon
    while (isSpace(text[nameEnd - 1]))
        --nameEnd;
    const QByteArray colon = text.mid(nameEnd, previous.value - nameEnd);
    // The gap decides here, not the whole text: members that share a line get a compact value even
    // in a file of many lines.
    const Layout layout(text, gap.contains('\n'));
    const QByteArray member =
        "," + gap + quoted(name) + colon + format(value, layout, lineIndent(text, previous.start));
    return text.left(previous.end) + member + text.mid(previous.end);
}

QByteArray removeMember(const QByteArray &text, const Object &object, qsizetype index)
{
    // `index` must be a valid position in `members`. From {"a":1, "b":2}, removing index 0 joins
    // the bytes before 1 to those from 8 and gives {"b":2}; removing index 1 joins those before 6
    // to those from 13 and gives {"a":1}.
    const QList<Member> &members = object.members;
    if (members.size() == 1)
        return text.left(object.open + 1) + text.mid(object.close);
    // The next member takes this one's place and the space before it; the last one leaves with the
    // comma after the member before it.
    if (index + 1 < members.size())
        return text.left(members[index].start) + text.mid(members[index + 1].start);
    return text.left(members[index - 1].end) + text.mid(members[index].end);
}

} // namespace Zarvel::JsonEdit
