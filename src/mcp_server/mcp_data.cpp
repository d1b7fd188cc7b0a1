/*
 * Checks a JSON text piece by piece and remembers where the useful pieces stand, so that they can
 * be parsed again on demand. index() runs once, when the data is loaded: it keeps the apps parsed
 * and notes offset and size for keywords and snapshots. forEachKeyword() and snapshots() later
 * hand those spans to parsed(), which fetches the text from the open file or from the copy in
 * memory. All these later parses share one parser, so each one ends the life of the element before
 * it. The app lookups read the kept apps alone and disturb nothing.
 */
#include "mcp_data.h"

#include "core/json_splitter.h"

#include <QByteArray>
#include <QRegularExpression>

namespace Zarvel {

using namespace McpJson;

namespace {

// Parses one piece that the splitter handed out; the element lives until the parser's next parse.
std::optional<Element> parsePiece(simdjson::dom::parser &parser, std::string_view piece)
{
    // The false tells simdjson not to copy the text, so SIMDJSON_PADDING readable bytes must
    // follow the piece.
    Element element;
    if (piece.empty() || parser.parse(piece.data(), piece.size(), false).get(element) != simdjson::SUCCESS)
        return std::nullopt;
    return element;
}

// A member name as the splitter handed it out, quotes and all, unescaped.
std::optional<std::string> name(simdjson::dom::parser &parser, std::string_view quoted)
{
    std::string_view text;
    const std::optional<Element> element = parsePiece(parser, quoted);
    if (!element || element->get_string().get(text) != simdjson::SUCCESS)
        return std::nullopt;
    // The view points into the parser, which the next piece overwrites, so the name is copied out.
    return std::string(text);
}

} // namespace

McpData McpData::load(const QString &path)
{
    McpData data;
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return data;
    JsonSplitter split(*file);
    // Moving the pointer leaves the QFile itself where it is, so the reference held by the
    // splitter stays good.
    data.m_file = std::move(file);
    data.index(split);
    return data;
}

McpData McpData::fromJson(std::string_view json)
{
    McpData data;
    // simdjson reads a little past the end of what it parses.
    data.m_copy = simdjson::padded_string(json);
    JsonSplitter split{std::string_view(data.m_copy)};
    data.index(split);
    return data;
}

// Walks the top-level members once and collects into locals; the members of the class are set in
// the last lines, so any early return leaves them empty.
void McpData::index(JsonSplitter &split)
{
    // Until the whole text has checked out, nothing is kept: an unreadable file is empty data.
    std::optional<Element> apps;
    std::vector<Span> keywords;
    std::vector<std::pair<std::string, Span>> snapshots;
    bool haveKeywords = false;
    bool keywordsAreObjects = true;
    bool haveSnapshots = false;
    simdjson::dom::parser &checker = *m_pieceParser;
    if (split.peek() != '{')
        return;
    for (bool more = split.open('{'); more; more = split.next()) {
        const std::optional<std::string> member = name(checker, split.name());
        if (!member)
            return;
        // Only the first member of a name counts, as a lookup by name finds it.
        if (*member == "apps" && !apps) {
            // The apps have a parser of their own because their elements stay in use; the shared
            // one is reused for the very next piece.
            apps = parsePiece(*m_appsParser, split.value());
            if (!apps)
                return;
        } else if (*member == "keywords" && !haveKeywords && split.peek() == '[') {
            haveKeywords = true;
            for (bool item = split.open('['); item; item = split.next()) {
                const std::string_view keyword = split.value();
                if (!parsePiece(checker, keyword))
                    return;
                // The position is enough for parsed() to find the text again, so memory grows by
                // one small span per keyword.
                keywords.push_back({split.offsetOf(keyword), keyword.size()});
                // A single element that is not an object, as in [{}, 3], discards the whole list
                // in the end, yet the rest is still checked. front() has a character to read
                // because parsePiece() refuses an empty piece.
                keywordsAreObjects = keywordsAreObjects && keyword.front() == '{';
            }
        } else if (*member == "snapshots" && !haveSnapshots && split.peek() == '{') {
            haveSnapshots = true;
            for (bool entry = split.open('{'); entry; entry = split.next()) {
                std::optional<std::string> id = name(checker, split.name());
                const std::string_view list = split.value();
                if (!id || !parsePiece(checker, list))
                    return;
                snapshots.emplace_back(std::move(*id), Span{split.offsetOf(list), list.size()});
            }
        } else {
            // A member of the wrong type still uses up its name: after "keywords": 1, a later
            // "keywords" array is checked but not kept.
            haveKeywords = haveKeywords || *member == "keywords";
            haveSnapshots = haveSnapshots || *member == "snapshots";
            // Arrays and objects are checked piece by piece.
            const char kind = split.peek();
            if (kind == '[') {
                for (bool item = split.open('['); item; item = split.next()) {
                    if (!parsePiece(checker, split.value()))
                        return;
                }
            } else if (kind == '{') {
                for (bool entry = split.open('{'); entry; entry = split.next()) {
                    if (!name(checker, split.name()) || !parsePiece(checker, split.value()))
                        return;
                }
            } else if (!parsePiece(checker, split.value())) {
                return;
            }
        }
        // The loops over items end in the same way at a closing bracket and at a failure, so the
        // failure has to be asked for here.
        if (split.failed())
            return;
    }
    if (!split.finished())
        return;
    // Missing apps, or an array with anything but objects in it, become an empty list without
    // emptying the other data.
    m_apps = objects(apps);
    if (keywordsAreObjects)
        m_keywords = std::move(keywords);
    m_snapshots = std::move(snapshots);
}

std::vector<Object> McpData::apps() const
{
    return m_apps;
}

// Uses m_piece and m_pieceParser as scratch space, which is why a const method can change them and
// why two results cannot be held at once.
std::optional<Element> McpData::parsed(Span span) const
{
    if (!m_file)
        return parsePiece(*m_pieceParser, std::string_view(m_copy).substr(span.offset, span.size));
    // The extra bytes are the room simdjson needs past the end; the view passed on below covers
    // the piece alone.
    m_piece.resize(span.size + simdjson::SIMDJSON_PADDING);
    // A short read, as when the file was truncated after indexing, gives nothing instead of
    // parsing stale bytes.
    if (!m_file->seek(qint64(span.offset)) ||
        m_file->read(m_piece.data(), qint64(span.size)) != qint64(span.size))
        return std::nullopt;
    return parsePiece(*m_pieceParser, std::string_view(m_piece.data(), span.size));
}

// The visitor must not call snapshots() or start another pass, since both would reparse over the
// keyword it holds; appName() and resolveApp() are fine. A keyword that cannot be read again is
// passed over.
void McpData::forEachKeyword(const std::function<void(Object)> &visit) const
{
    for (const Span keyword : m_keywords) {
        Object object;
        const std::optional<Element> element = parsed(keyword);
        if (element && element->get_object().get(object) == simdjson::SUCCESS)
            visit(object);
    }
}

std::vector<Object> McpData::snapshots(qint64 appId) const
{
    // Snapshot names are compared as text, so 42 finds "42" but not "042". With duplicate names
    // the first one wins.
    const std::string key = QByteArray::number(appId).toStdString();
    for (const auto &[id, list] : m_snapshots) {
        if (id == key)
            return objects(parsed(list));
    }
    return {};
}

QString McpData::appName(qint64 id) const
{
    for (const Object app : m_apps) {
        // An app without an integer id compares unequal to every id. If the first match has no
        // text as its name, the search ends with the decimal id.
        if (integer(member(app, "id")) == id)
            return text(member(app, "name")).value_or(QString::number(id));
    }
    return QString::number(id);
}

// Tries the readings in order: number, digits, then part of a name. A numeric id is returned
// without checking that such an app is tracked, and a number like 3.5 means no app.
std::optional<qint64> McpData::resolveApp(const QJsonValue &value) const
{
    if (value.isDouble())
        return integer(value);
    if (!value.isString() || value.toString().isEmpty())
        return std::nullopt;
    const QString wanted = value.toString();
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    if (digits.match(wanted).hasMatch()) {
        bool ok = false;
        const qint64 id = wanted.toLongLong(&ok);
        // Digits too long for 64 bits, such as twenty nines, are not an id and go on to the name
        // search.
        if (ok)
            return id;
    }
    const QString needle = wanted.toLower();
    for (const Object app : m_apps) {
        const auto name = text(member(app, "name"));
        // The first app in stored order whose name contains the text wins, whatever the case:
        // "note" finds "My Notes". If that app has no integer id, the result is absent and later
        // apps are not tried.
        if (name && name->toLower().contains(needle))
            return integer(member(app, "id"));
    }
    return std::nullopt;
}

} // namespace Zarvel
