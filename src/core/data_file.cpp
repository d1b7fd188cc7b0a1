#include "data_file.h"

#include "json_splitter.h"
#include "json_writer.h"
#include "ranks.h"

#include <QFile>
#include <QFileInfo>

#include <simdjson.h>
#include <sys/stat.h>

#include <charconv>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Zarvel::DataFile {

namespace {
using simdjson::dom::element;

// Pages are at least this large everywhere we run; a smaller figure only makes the check more careful.
constexpr std::uintptr_t pageSize = 4096;
constexpr int textCacheBits = 14;
constexpr int uuidLength = 36;

// Thrown from anywhere in the tree: one bad value makes the whole file unreadable.
struct Unreadable
{
};

[[noreturn]] void unreadable()
{
    throw Unreadable{};
}

void check(simdjson::error_code error)
{
    if (error)
        unreadable();
}

std::string_view string(element e)
{
    std::string_view text;
    check(e.get_string().get(text));
    return text;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

qint64 integerKey(std::string_view name)
{
    qint64 key = 0;
    const char *end = name.data() + name.size();
    const auto result = std::from_chars(name.data(), end, key);
    if (name.empty() || result.ec != std::errc() || result.ptr != end)
        unreadable();
    return key;
}

template <typename T> constexpr bool isOptional = false;
template <typename T> constexpr bool isOptional<std::optional<T>> = true;

// A member of a record in the file and the field it goes to or comes from (const when writing).
template <typename T> struct Field
{
    std::string_view name;
    T &target;
    bool met = false;
};

template <typename T> Field<T> field(std::string_view name, T &target)
{
    return {name, target};
}

template <typename Self, typename Type>
concept Is = std::same_as<std::remove_const_t<Self>, Type>;

// The members of each record, in the order they are written. Reading and writing both take them from here, so
// a field is never read without being written, nor the other way round.
auto fields(Is<AppData> auto &data)
{
    return std::tuple(field("apps", data.apps), field("keywords", data.keywords),
                      field("lastRefresh", data.lastRefresh), field("snapshots", data.snapshots),
                      field("charts", data.charts), field("lastReviewIds", data.lastReviewIds),
                      field("top10", data.top10), field("weekly", data.weekly), field("marks", data.marks));
}

auto fields(Is<TrackedApp> auto &app)
{
    return std::tuple(field("id", app.id), field("name", app.name), field("iconURL", app.iconURL),
                      field("platform", app.platform), field("seller", app.seller));
}

auto fields(Is<TrackedKeyword> auto &keyword)
{
    return std::tuple(field("id", keyword.id), field("appId", keyword.appId), field("term", keyword.term),
                      field("country", keyword.country), field("history", keyword.history),
                      field("popularity", keyword.popularity), field("difficulty", keyword.difficulty),
                      field("rivalRanks", keyword.rivalRanks), field("tags", keyword.tags));
}

auto fields(Is<RankPoint> auto &point)
{
    return std::tuple(field("date", point.date), field("rank", point.rank));
}

auto fields(Is<MetaSnapshot> auto &snapshot)
{
    return std::tuple(field("date", snapshot.date), field("name", snapshot.name),
                      field("version", snapshot.version), field("description", snapshot.description),
                      field("releaseNotes", snapshot.releaseNotes), field("price", snapshot.price),
                      field("rating", snapshot.rating), field("ratingCount", snapshot.ratingCount),
                      field("screenshots", snapshot.screenshots), field("genre", snapshot.genre));
}

auto fields(Is<ChartPoint> auto &point)
{
    return std::tuple(field("date", point.date), field("country", point.country), field("genre", point.genre),
                      field("categoryRank", point.categoryRank), field("overallRank", point.overallRank));
}

auto fields(Is<Top10Snap> auto &snap)
{
    return std::tuple(field("date", snap.date), field("ids", snap.ids), field("names", snap.names));
}

auto fields(Is<WeeklyNote> auto &note)
{
    return std::tuple(field("date", note.date), field("text", note.text));
}

template <typename T>
concept Record = requires(T &record)
{
    fields(record);
};

// Lets equal texts share one QString. Top-ten names, countries and listing texts repeat day after day;
// sharing saves their conversion and their memory. The parsed values go as the file is read piece by piece,
// so the cache keeps its own copy of each key.
class TextCache
{
public:
    QString text(std::string_view utf8)
    {
        Slot &slot = m_slots[slotOf(utf8)];
        if (slot.utf8 != utf8 || slot.text.isNull()) {
            slot.utf8.assign(utf8);
            slot.text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
        }
        return slot.text;
    }

private:
    struct Slot
    {
        std::string utf8;
        QString text;
    };

    static std::uint64_t load(const char *bytes, std::size_t count)
    {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, count);
        return word;
    }

    // Long texts are told apart by their length, head, middle and tail; equal ones are compared in full.
    static std::size_t slotOf(std::string_view text)
    {
        constexpr std::uint64_t mix = 0x9e3779b97f4a7c15;
        const std::size_t size = text.size();
        std::uint64_t hash = size * mix;
        if (size <= 8) {
            hash ^= load(text.data(), size);
        } else {
            hash = (hash ^ load(text.data(), 8)) * mix;
            hash = (hash ^ load(text.data() + size / 2 - 4, 8)) * mix;
            hash ^= load(text.data() + size - 8, 8);
        }
        return std::size_t((hash * mix) >> (64 - textCacheBits));
    }

    std::vector<Slot> m_slots = std::vector<Slot>(std::size_t(1) << textCacheBits);
};

// Reads the file one inner value at a time: the splitter walks the outer levels and simdjson parses each
// value it hands out with one reused parser, whose memory then follows the largest value, not the file.
class Decoder
{
public:
    // What the splitter hands out is followed by simdjson's padding.
    void read(JsonSplitter &split, AppData &data)
    {
        auto members = fields(data);
        for (bool more = split.open('{'); more; more = split.next()) {
            const std::string name = memberName(split.name());
            const bool known = std::apply(
                [&](auto &...each) {
                    return ((name == each.name && (outer(split, each.target), each.met = true)) || ...);
                },
                members);
            // Others are checked by their parse and passed over.
            if (!known)
                parse(split.value());
        }
        if (!split.finished())
            unreadable();
        std::apply([](auto &...each) { (required(each), ...); }, members);
    }

private:
    template <typename T> static void required(const Field<T> &each)
    {
        if (!isOptional<T> && !each.met)
            unreadable();
    }

    // Parses one value that the splitter handed out; it lives until the next parse.
    element parse(std::string_view value)
    {
        element root;
        check(m_parser.parse(value.data(), value.size(), false).get(root));
        return root;
    }

    // The outer levels: a list is split into its elements, a map into its members; anything else is
    // parsed whole.
    template <typename T> void outer(JsonSplitter &split, T &target) { read(parse(split.value()), target); }

    template <typename T> void outer(JsonSplitter &split, std::optional<T> &target)
    {
        if (split.peek() != 'n')
            outer(split, target.emplace());
        else if (parse(split.value()).is_null())
            target.reset();
        else
            unreadable();
    }

    template <typename T> void outer(JsonSplitter &split, QList<T> &list)
    {
        if (split.peek() != '[')
            unreadable();
        list.clear();
        for (bool more = split.open('['); more; more = split.next())
            read(parse(split.value()), list.emplaceBack());
        if (split.failed())
            unreadable();
    }

    template <typename K, typename T> void outer(JsonSplitter &split, QMap<K, T> &map)
    {
        if (split.peek() != '{')
            unreadable();
        for (bool more = split.open('{'); more; more = split.next()) {
            const std::string name = memberName(split.name());
            T &target = map[mapKey<K>(name)];
            read(parse(split.value()), target);
        }
        if (split.failed())
            unreadable();
    }

    template <typename K> K mapKey(std::string_view name)
    {
        if constexpr (std::is_same_v<K, qint64>)
            return integerKey(name);
        else
            return m_texts.text(name);
    }

    // A member name of the outer levels, quotes and all, read by the parser as a text of its own.
    std::string memberName(std::string_view quoted)
    {
        if (quoted.empty())
            unreadable();
        return std::string(string(parse(quoted)));
    }

    template <Record R> void read(element e, R &target)
    {
        std::apply([&](auto... each) { record(e, each...); }, fields(target));
        dropImpossible(target);
    }

    // A rank no store can give (a hand edit, another program's fault) reads as no rank, so that no page
    // computes with it.
    static void dropImpossible(std::optional<qint64> &rank)
    {
        if (rank && !Ranks::possible(*rank))
            rank.reset();
    }
    static void dropImpossible(RankPoint &point) { dropImpossible(point.rank); }
    static void dropImpossible(ChartPoint &point)
    {
        dropImpossible(point.categoryRank);
        dropImpossible(point.overallRank);
    }
    static void dropImpossible(TrackedKeyword &keyword)
    {
        if (keyword.rivalRanks)
            keyword.rivalRanks->removeIf(
                [](QMap<qint64, qint64>::iterator rival) { return !Ranks::possible(*rival); });
    }
    template <Record R> static void dropImpossible(R &) {}

    // Members are matched by name and read into their fields; other members are skipped. Every field that
    // is not optional must be met.
    template <typename... T> void record(element e, Field<T>... members)
    {
        simdjson::dom::object object;
        check(e.get_object().get(object));
        for (const auto [key, value] : object)
            (void)((key == members.name && (read(value, members.target), members.met = true)) || ...);
        if (!((isOptional<T> || members.met) && ...))
            unreadable();
    }

    // Null reads as absent.
    template <typename T> void read(element e, std::optional<T> &target)
    {
        if (e.is_null())
            target.reset();
        else
            read(e, target.emplace());
    }

    template <typename T> void read(element e, QList<T> &list)
    {
        simdjson::dom::array array;
        check(e.get_array().get(array));
        list.clear();
        list.reserve(qsizetype(array.size()));
        for (const element item : array) {
            read(item, list.emplaceBack());
            if (list.size() > 1)
                shareRepeats(std::as_const(list)[list.size() - 2], list.back());
        }
    }

    // Day after day the top ten and the screenshots mostly stay the same: a list equal to the day
    // before's shares its copy, which spares years of history most of their memory.
    template <typename L> static void share(const L &before, L &list)
    {
        if (list == before)
            list = before;
    }
    static void shareRepeats(const Top10Snap &before, Top10Snap &snap)
    {
        share(before.ids, snap.ids);
        share(before.names, snap.names);
    }
    static void shareRepeats(const MetaSnapshot &before, MetaSnapshot &snapshot)
    {
        share(before.screenshots, snapshot.screenshots);
    }
    template <typename T> static void shareRepeats(const T &, T &) {}

    template <typename T> void read(element e, QMap<qint64, T> &map)
    {
        simdjson::dom::object object;
        check(e.get_object().get(object));
        for (const auto [key, value] : object)
            read(value, map[integerKey(key)]);
    }

    template <typename T> void read(element e, QMap<QString, T> &map)
    {
        simdjson::dom::object object;
        check(e.get_object().get(object));
        for (const auto [key, value] : object)
            read(value, map[m_texts.text(key)]);
    }

    void read(element e, QString &text) { text = m_texts.text(string(e)); }

    void read(element e, qint64 &number)
    {
        int64_t value = 0;
        check(e.get_int64().get(value));
        number = value;
    }

    void read(element e, double &number) { check(e.get_double().get(number)); }

    void read(element e, Date &date) { read(e, date.seconds); }

    void read(element e, Platform &platform)
    {
        const std::string_view text = string(e);
        if (text == "iphone")
            platform = Platform::iphone;
        else if (text == "mac")
            platform = Platform::mac;
        else
            unreadable();
    }

    void read(element e, QUuid &id)
    {
        const std::string_view text = string(e);
        if (text.size() != uuidLength)
            unreadable();
        uchar bytes[16];
        int count = 0;
        for (std::size_t i = 0; i < text.size(); i += 2) {
            if (i == 8 || i == 13 || i == 18 || i == 23) {
                if (text[i] != '-')
                    unreadable();
                ++i;
            }
            const int high = hexValue(text[i]);
            const int low = hexValue(text[i + 1]);
            if (high < 0 || low < 0)
                unreadable();
            bytes[count++] = uchar(high << 4 | low);
        }
        const auto word = [&](int at, int size) {
            uint value = 0;
            for (int i = at; i < at + size; ++i)
                value = value << 8 | bytes[i];
            return value;
        };
        id = QUuid(word(0, 4), ushort(word(4, 2)), ushort(word(6, 2)), bytes[8], bytes[9], bytes[10],
                   bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    }

    simdjson::dom::parser m_parser;
    TextCache m_texts;
};

std::optional<AppData> parse(JsonSplitter &split)
{
    try {
        AppData data;
        Decoder().read(split, data);
        return data;
    } catch (const Unreadable &) {
        return std::nullopt;
    }
}

std::optional<AppData> parse(std::string_view text)
{
    JsonSplitter split(text);
    return parse(split);
}

// Writing mirrors reading: one overload per type, and records from the same fields() they are read from.
template <Record R> void write(JsonWriter &out, const R &record);

void write(JsonWriter &out, const QString &text)
{
    out.value(text);
}

void write(JsonWriter &out, qint64 number)
{
    out.value(number);
}

void write(JsonWriter &out, double number)
{
    out.value(number);
}

void write(JsonWriter &out, Date date)
{
    out.value(date.seconds);
}

void write(JsonWriter &out, Platform platform)
{
    out.value(platform == Platform::mac ? std::string_view("mac") : std::string_view("iphone"));
}

void write(JsonWriter &out, const QUuid &id)
{
    constexpr char digits[] = "0123456789ABCDEF";
    char text[uuidLength];
    char *at = text;
    const auto hex = [&](quint64 value, int count) {
        for (int shift = (count - 1) * 4; shift >= 0; shift -= 4)
            *at++ = digits[(value >> shift) & 0xf];
    };
    hex(id.data1, 8);
    *at++ = '-';
    hex(id.data2, 4);
    *at++ = '-';
    hex(id.data3, 4);
    *at++ = '-';
    hex(quint64(id.data4[0]) << 8 | id.data4[1], 4);
    *at++ = '-';
    for (int i = 2; i < 8; ++i)
        hex(id.data4[i], 2);
    out.value(std::string_view(text, uuidLength));
}

template <typename T> void write(JsonWriter &out, const QList<T> &list)
{
    out.beginArray();
    for (const T &item : list)
        write(out, item);
    out.endArray();
}

template <typename K, typename T> void write(JsonWriter &out, const QMap<K, T> &map)
{
    out.beginObject();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        out.key(it.key());
        write(out, it.value());
    }
    out.endObject();
}

template <typename T> void member(JsonWriter &out, std::string_view name, const T &value)
{
    out.key(name);
    write(out, value);
}

// An absent field is left out, never written as null.
template <typename T> void member(JsonWriter &out, std::string_view name, const std::optional<T> &value)
{
    if (value)
        member(out, name, *value);
}

template <Record R> void write(JsonWriter &out, const R &record)
{
    out.beginObject();
    std::apply([&](const auto &...each) { (member(out, each.name, each.target), ...); }, fields(record));
    out.endObject();
}

// Read in UTC, as the file system keeps it: a worker leaves the local time zone to the main thread. Equal
// to QFileInfo's local time of the same instant.
QDateTime modifiedAt(const struct stat &info)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000,
                                          Qt::UTC);
}
} // namespace

std::optional<QDateTime> modified(const QString &path)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return modifiedAt(info);
}

std::optional<AppData> decode(std::string_view json)
{
    // The parser reads a few padding bytes past the end. When they lie on the page of the last byte they
    // can be read safely, whatever they hold; only otherwise is the text copied into a padded buffer.
    if (json.empty())
        return std::nullopt;
    const auto lastByte = reinterpret_cast<std::uintptr_t>(json.data() + json.size() - 1);
    if (lastByte % pageSize + simdjson::SIMDJSON_PADDING < pageSize)
        return parse(json);
    const simdjson::padded_string padded(json);
    return parse(padded);
}

ReadResult read(const QString &path)
{
    // Read a window at a time: the whole text is never in memory at once.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        // Told apart after the fact: the open itself says only that it failed.
        const ReadError error = QFileInfo::exists(path) ? ReadError::cannotOpen : ReadError::missing;
        return {std::nullopt, error, file.errorString(), std::nullopt};
    }
    // The date of the very file opened: one put in its place meanwhile is told apart later.
    struct stat info
    {
    };
    const std::optional<QDateTime> opened =
        ::fstat(file.handle(), &info) == 0 ? std::optional<QDateTime>(modifiedAt(info)) : std::nullopt;
    JsonSplitter split(file);
    std::optional<AppData> data = parse(split);
    if (data)
        return {std::move(data), ReadError::none, QString(), opened};
    // A fault while reading has the system's words; bytes that are not the data have none.
    return {std::nullopt, ReadError::notData,
            file.error() == QFileDevice::NoError ? QString() : file.errorString(), opened};
}

QByteArray encode(const AppData &data)
{
    JsonWriter out;
    write(out, data);
    return out.take();
}

} // namespace Zarvel::DataFile
