/*
 * Turns a property list into nested QVariant values, with the first eight bytes choosing between
 * two readers. The XML reader moves forward through a token stream, one recursive call per nested
 * value. The binary reader starts from the trailer at the end, finds objects through an offset
 * table and follows the references between them. In both, a fault at any level travels up as
 * nullopt, so no partial result gets out.
 */
#include "property_list.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

#include <cmath>
#include <cstring>

namespace Zarvel::PropertyList {

namespace {

// Deeper nesting than this is no answer of a service but an attempt to exhaust the stack.
constexpr int maxDepth = 256;
// Dates of the binary form count seconds from 2001-01-01T00:00:00Z.
constexpr qint64 referenceDateMs = 978307200000;
// Times 1000 this is 1e15, well inside qint64's range of about 9.2e18, so the conversion to
// milliseconds cannot overflow.
constexpr double maxDateSeconds = 1e12;

// The signed range is tried first, so 42 and -1 become qint64; only a number above
// 9223372036854775807 falls through to quint64. Text that fits neither, or is no decimal number,
// gives nullopt.
std::optional<QVariant> integerFrom(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (ok)
        return QVariant(value);
    const quint64 large = text.toULongLong(&ok);
    if (ok)
        return QVariant(large);
    return std::nullopt;
}

// Reads one document, forward only. A value is entered with its start element current and left
// with its end element current, so the next nextElement() meets either a sibling or the end of the
// container.
class XmlReader
{
public:
    explicit XmlReader(const QByteArray &document) : m_xml(document) {}

    std::optional<QVariant> document()
    {
        if (!nextElement() || m_xml.name() != u"plist")
            return std::nullopt;
        if (!nextElement())
            return std::nullopt;
        std::optional<QVariant> root = value(0);
        // The value must be the only one, and the document must end well-formed.
        if (!root || nextElement())
            return std::nullopt;
        // The walk has stopped at the end tag of plist or at an error; reading the remaining
        // tokens brings a fault behind that tag into hasError().
        while (!m_xml.atEnd())
            m_xml.readNext();
        return m_xml.hasError() ? std::nullopt : root;
    }

private:
    // Moves to the next start element; false at an end element, the document's end or an error.
    // Text other than white space between elements is a fault.
    bool nextElement()
    {
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::StartElement:
                return true;
            // False does not tell a container's proper end from a fault, so the loops that stop on
            // it must ask hasError() before they return what they gathered.
            case QXmlStreamReader::EndElement:
            case QXmlStreamReader::Invalid:
                return false;
            case QXmlStreamReader::Characters:
                if (!m_xml.isWhitespace()) {
                    m_xml.raiseError(QStringLiteral("text outside a value"));
                    return false;
                }
                break;
            // The document start, a DTD, comments and processing instructions are passed over.
            default:
                break;
            }
        }
        return false;
    }

    // Reads the value whose start element is current, up to and including its end element.
    std::optional<QVariant> value(int depth)
    {
        // The root has depth 0, so a value at depth 256 is still read and one at 257 is refused.
        if (depth > maxDepth)
            return std::nullopt;
        // This view belongs to the reader's current token, which readElementText() replaces; what
        // is needed afterwards is therefore taken first, in `flag` and `kind`.
        const QStringView name = m_xml.name();
        if (name == u"dict")
            return dictionary(depth);
        if (name == u"array")
            return array(depth);
        if (name == u"true" || name == u"false") {
            const bool flag = name == u"true";
            if (!m_xml.readElementText().isEmpty())
                return std::nullopt;
            return QVariant(flag);
        }
        if (name != u"string" && name != u"integer" && name != u"real" && name != u"date" && name != u"data")
            return std::nullopt;
        const QString kind = name.toString();
        const QString text = m_xml.readElementText();
        // A child element inside a plain value ends up here too, since readElementText() by
        // default raises an error for it.
        if (m_xml.hasError())
            return std::nullopt;
        if (kind == u"string")
            return QVariant(text);
        if (kind == u"integer")
            return integerFrom(text.trimmed());
        if (kind == u"real") {
            bool ok = false;
            const double number = text.trimmed().toDouble(&ok);
            return ok ? std::optional<QVariant>(number) : std::nullopt;
        }
        if (kind == u"date") {
            // An offset in the text is honoured: 2024-05-01T12:00:00+02:00 comes out as 10:00 UTC.
            const QDateTime date = QDateTime::fromString(text.trimmed(), Qt::ISODate);
            return date.isValid() ? std::optional<QVariant>(date.toUTC()) : std::nullopt;
        }
        // Encoded data may be wrapped and indented. The strict decoding rejects white space, so
        // each run of it is folded to one space and then dropped.
        const auto result = QByteArray::fromBase64Encoding(
            text.toLatin1().simplified().replace(' ', QByteArray()), QByteArray::AbortOnBase64DecodingErrors);
        if (!result)
            return std::nullopt;
        return QVariant(*result);
    }

    // Takes key and value elements in turn. A key without a value or a value without a key fails
    // the dictionary; a repeated key keeps its last value.
    std::optional<QVariant> dictionary(int depth)
    {
        QVariantMap map;
        while (nextElement()) {
            if (m_xml.name() != u"key")
                return std::nullopt;
            const QString key = m_xml.readElementText();
            if (m_xml.hasError() || !nextElement())
                return std::nullopt;
            std::optional<QVariant> item = value(depth + 1);
            if (!item)
                return std::nullopt;
            map.insert(key, *item);
        }
        return m_xml.hasError() ? std::nullopt : std::optional<QVariant>(map);
    }

    std::optional<QVariant> array(int depth)
    {
        QVariantList list;
        while (nextElement()) {
            std::optional<QVariant> item = value(depth + 1);
            if (!item)
                return std::nullopt;
            list.append(*item);
        }
        return m_xml.hasError() ? std::nullopt : std::optional<QVariant>(list);
    }

    QXmlStreamReader m_xml;
};

// Reads by object index: entry i of the offset table holds the byte position of object i, and
// containers store such indexes instead of the objects themselves.
class BinaryReader
{
public:
    explicit BinaryReader(const QByteArray &document) : m_data(document) {}

    std::optional<QVariant> document()
    {
        // Within the trailer, byte 6 is the width of a table entry and byte 7 that of a reference;
        // three 8-byte numbers follow: the object count, the index of the root object and the
        // position of the offset table.
        constexpr qsizetype headerSize = 8, trailerSize = 32;
        if (m_data.size() < headerSize + trailerSize)
            return std::nullopt;
        const qsizetype trailer = m_data.size() - trailerSize;
        m_offsetSize = quint8(m_data[trailer + 6]);
        m_refSize = quint8(m_data[trailer + 7]);
        m_objectCount = number(trailer + 8, 8);
        const quint64 top = number(trailer + 16, 8);
        m_offsetTable = number(trailer + 24, 8);
        // Order matters here: a zero width is ruled out before the division, and a table behind
        // the trailer before the subtraction. Dividing keeps a huge object count from overflowing
        // a product. With the table at 100, the trailer at 120 and entries of 2 bytes, at most
        // (120 - 100) / 2 = 10 objects are accepted.
        if (m_offsetSize < 1 || m_offsetSize > 8 || m_refSize < 1 || m_refSize > 8 || top >= m_objectCount ||
            m_offsetTable < quint64(headerSize) || m_offsetTable > quint64(trailer) ||
            m_objectCount > (quint64(trailer) - m_offsetTable) / m_offsetSize)
            return std::nullopt;
        // Objects live between the header and the offset table.
        m_end = m_offsetTable;
        return object(top, 0);
    }

private:
    // A big-endian unsigned number of `size` bytes (at most 8) at `at`; the caller checked the bounds.
    quint64 number(qsizetype at, int size) const
    {
        quint64 result = 0;
        // The bytes 0x01 0x02 give 1 * 256 + 2 = 258. The cast keeps a byte above 0x7F from being
        // taken as negative.
        for (int i = 0; i < size; ++i)
            result = (result << 8) | quint8(m_data[at + i]);
        return result;
    }

    // Whether `size` bytes from `at` end no later than m_end. A sum of the two could wrap around,
    // as sizes come from the document; the subtraction cannot, because `at` is compared first.
    bool fits(quint64 at, quint64 size) const { return at <= m_end && size <= m_end - at; }

    // The count in a marker's low bits, or in the integer object that follows when they are all set.
    std::optional<quint64> count(quint64 &at, quint8 marker) const
    {
        // Marker 0x53 gives 3 directly. Marker 0x5F followed by 0x10 0x14 gives 20: 0x10 announces
        // an integer of 1 << 0 = 1 byte, and 0x14 is its value.
        if ((marker & 0x0F) != 0x0F)
            return marker & 0x0F;
        if (!fits(at, 1))
            return std::nullopt;
        const quint8 intMarker = quint8(m_data[qsizetype(at)]);
        const int size = 1 << (intMarker & 0x0F);
        if ((intMarker & 0xF0) != 0x10 || size > 8 || !fits(at + 1, size))
            return std::nullopt;
        const quint64 value = number(qsizetype(at + 1), size);
        // Steps over the integer's marker and its bytes, leaving the caller's `at` on the first
        // byte of content.
        at += 1 + size;
        return value;
    }

    // Decodes the object at a table index, or returns it from m_done. An index that is still in
    // progress means that a container holds itself, directly or through others, and fails the
    // document.
    std::optional<QVariant> object(quint64 index, int depth)
    {
        if (index >= m_objectCount || depth > maxDepth || m_inProgress.contains(index))
            return std::nullopt;
        if (const auto done = m_done.constFind(index); done != m_done.cend())
            return *done;
        // The index check above and the table check in document() together keep this read inside
        // the table.
        quint64 at = number(qsizetype(m_offsetTable + index * m_offsetSize), m_offsetSize);
        // Positions below 8 lie in the header. The fits() test covers the marker byte, which
        // decode() reads without a check.
        if (at < 8 || !fits(at, 1))
            return std::nullopt;
        m_inProgress.insert(index);
        std::optional<QVariant> result = decode(at, depth);
        // Taken out again so that a later reference to the same object counts as a repeat, not as
        // a cycle.
        m_inProgress.remove(index);
        if (result)
            m_done.insert(index, *result);
        return result;
    }

    // The marker's high four bits choose the type; the low four hold a size, a count or, for
    // booleans, the value.
    std::optional<QVariant> decode(quint64 at, int depth)
    {
        const quint8 marker = quint8(m_data[qsizetype(at++)]);
        const quint8 low = marker & 0x0F;
        switch (marker >> 4) {
        case 0x0:
            if (marker == 0x08 || marker == 0x09)
                return QVariant(marker == 0x09);
            return std::nullopt;
        case 0x1: {
            const int size = 1 << low;
            if (size > 8 || !fits(at, size))
                return std::nullopt;
            // 1, 2 and 4 bytes are unsigned and 8 bytes signed: as written, both fit qint64.
            return QVariant(qint64(number(qsizetype(at), size)));
        }
        case 0x2:
        case 0x3: {
            const int size = 1 << low;
            if ((size != 4 && size != 8) || (marker >> 4 == 0x3 && size != 8) || !fits(at, size))
                return std::nullopt;
            const quint64 bits = number(qsizetype(at), size);
            double real;
            if (size == 4) {
                float single;
                const quint32 bits32 = quint32(bits);
                // Copying the bits avoids an invalid pointer cast, and number() has already
                // settled the byte order: 0x3FC00000 becomes 1.5.
                std::memcpy(&single, &bits32, 4);
                real = single;
            } else {
                std::memcpy(&real, &bits, 8);
            }
            if (marker >> 4 == 0x2)
                return QVariant(real);
            // Infinities and not-a-number must be gone before the cast to qint64 below, which is
            // undefined for them. A value of 86400 gives 978307200000 + 86400000 ms, the start of
            // 2001-01-02.
            if (!std::isfinite(real) || std::abs(real) > maxDateSeconds)
                return std::nullopt;
            return QVariant(QDateTime::fromMSecsSinceEpoch(referenceDateMs + qint64(real * 1000), Qt::UTC));
        }
        case 0x4:
        case 0x5:
        case 0x6: {
            const std::optional<quint64> length = count(at, marker);
            const quint64 unit = marker >> 4 == 0x6 ? 2 : 1;
            // The count is compared with m_end / unit first, so the product passed to fits()
            // cannot overflow. For type 0x6 it counts UTF-16 units of two bytes each.
            if (!length || *length > m_end / unit || !fits(at, *length * unit))
                return std::nullopt;
            const char *bytes = m_data.constData() + at;
            if (marker >> 4 == 0x4)
                return QVariant(QByteArray(bytes, qsizetype(*length)));
            if (marker >> 4 == 0x5)
                return QVariant(QString::fromLatin1(bytes, qsizetype(*length)));
            QString text(qsizetype(*length), Qt::Uninitialized);
            // The units are stored big-endian, so each goes through number() rather than being
            // copied; surrogate pairs pass through as two units.
            for (quint64 i = 0; i < *length; ++i)
                text[qsizetype(i)] = QChar(char16_t(number(qsizetype(at + 2 * i), 2)));
            return QVariant(text);
        }
        case 0xA:
        case 0xD: {
            const std::optional<quint64> length = count(at, marker);
            const quint64 refs = marker >> 4 == 0xD ? 2 : 1;
            if (!length || *length > m_end / (refs * m_refSize) || !fits(at, *length * refs * m_refSize))
                return std::nullopt;
            const auto ref = [&](quint64 i) { return number(qsizetype(at + i * m_refSize), m_refSize); };
            if (marker >> 4 == 0xA) {
                QVariantList list;
                for (quint64 i = 0; i < *length; ++i) {
                    std::optional<QVariant> item = object(ref(i), depth + 1);
                    if (!item)
                        return std::nullopt;
                    list.append(*item);
                }
                return QVariant(list);
            }
            // All key references come first, then all value references: with 3 entries, references
            // 0 to 2 are keys and 3 to 5 values, so entry 1 joins references 1 and 4.
            QVariantMap map;
            for (quint64 i = 0; i < *length; ++i) {
                std::optional<QVariant> key = object(ref(i), depth + 1);
                std::optional<QVariant> item = object(ref(*length + i), depth + 1);
                if (!key || key->typeId() != QMetaType::QString || !item)
                    return std::nullopt;
                map.insert(key->toString(), *item);
            }
            return QVariant(map);
        }
        default:
            return std::nullopt;
        }
    }

    // A reference, not a copy: the document must outlive the reader, as it does in read().
    const QByteArray &m_data;
    int m_offsetSize = 0;
    int m_refSize = 0;
    quint64 m_objectCount = 0;
    quint64 m_offsetTable = 0;
    // The first byte behind the objects and the limit fits() tests against; document() sets it
    // before decoding starts.
    quint64 m_end = 0;
    // A shared object is decoded once; Qt's implicit sharing keeps repeats cheap.
    QHash<quint64, QVariant> m_done;
    QSet<quint64> m_inProgress;
};

} // namespace

// Whatever lacks the binary signature goes to the XML reader, so empty input gives nullopt there.
std::optional<QVariant> read(const QByteArray &document)
{
    if (document.startsWith("bplist00"))
        return BinaryReader(document).document();
    return XmlReader(document).document();
}

} // namespace Zarvel::PropertyList
