/*
 * Turns saved tracking data and live store answers into plain text, one function for each tool.
 * make() builds the table that ties a tool's name, description and argument schema to the function
 * that runs it. The functions share a ToolCall, whose data() loads the save once, so resolving an
 * app and reading its rows work on the same data. Listing and history tools read only that save,
 * while checkRank, topAppsForKeyword and appReviews also query the store through StoreClient. A
 * result with nothing in it becomes a Turkish sentence rather than an error, except in
 * topAppsForKeyword, which then returns empty text.
 */
#include "mcp_tools.h"

#include "store_client.h"

#include "core/graphemes.h"
#include "core/ranks.h"

#include <QStringList>

#include <algorithm>

namespace Zarvel {

using namespace McpJson;

namespace {
// Limits for appReviews: at most 30 entries are listed, and only the body of a review is cut, not
// its title.
constexpr qsizetype maxReviews = 30;
constexpr qsizetype maxReviewChars = 300;
constexpr qint64 defaultTopLimit = 20;

QJsonObject property(const QString &type, const QString &description)
{
    return {{QStringLiteral("type"), type}, {QStringLiteral("description"), description}};
}

QJsonObject stringProperty(const QString &description)
{
    return property(QStringLiteral("string"), description);
}

// Tests whether a number is there, not its value: a stored 0 prints as "0", and only an absent
// number gives the fallback.
QString decimal(std::optional<qint64> value, const QString &fallback)
{
    return value ? QString::number(*value) : fallback;
}

QString textOf(Object object, std::string_view key, const QString &fallback = {})
{
    return McpJson::text(member(object, key)).value_or(fallback);
}

// A point's rank; one that no store can give reads as none, as in the application.
std::optional<qint64> rankOf(Object point)
{
    const std::optional<qint64> rank = integer(member(point, "rank"));
    return rank && Ranks::possible(*rank) ? rank : std::nullopt;
}

// The "rank" of the two newest points of a history; the history must be an array of objects.
struct Newest
{
    std::optional<qint64> last;
    std::optional<qint64> previous;
    qsizetype count = 0;
};

// Slides a two-slot window over the array, so "newest" means last in array order; dates are not
// compared. A point without a usable rank still takes a slot and is counted: ranks 9, 5, none end
// as previous 5, last none, count 3. One element that is not an object voids the whole result,
// including the ranks already read.
Newest newestRanks(std::optional<Element> history)
{
    simdjson::dom::array points;
    if (!history || history->get_array().get(points) != simdjson::SUCCESS)
        return {};
    Newest newest;
    for (const Element point : points) {
        Object object;
        if (point.get_object().get(object) != simdjson::SUCCESS)
            return {};
        // The old last must move to previous before it is overwritten, or both slots would hold
        // the same point.
        newest.previous = newest.last;
        newest.last = rankOf(object);
        ++newest.count;
    }
    return newest;
}

// Subtracts the newest rank from the one before, so a climb is positive: from 12 to 8 gives "4",
// from 8 to 12 gives "-4". No plus sign is added.
QString changeText(const Newest &newest)
{
    qint64 change = 0;
    // The order matters: both ranks are known to exist before they are dereferenced. The builtin
    // returns true on overflow, so a difference that does not fit also ends as a dash.
    if (newest.count < 2 || !newest.last || !newest.previous ||
        __builtin_sub_overflow(*newest.previous, *newest.last, &change))
        return QStringLiteral("-");
    return QString::number(change);
}

// The app filter and the country filter shared by the keyword tools.
class KeywordFilter
{
public:
    // The app is resolved once here rather than for each keyword. If resolveApp() finds nothing,
    // m_appId stays empty and passes() does not filter by app.
    explicit KeywordFilter(ToolCall &call)
        : m_appId(call.data().resolveApp(call.argument(QStringLiteral("app"))))
    {
        const QJsonValue country = call.argument(QStringLiteral("country"));
        // Only the argument is lowercased, so "TR" matches a keyword stored as "tr"; the stored
        // code is compared as it is. A value that is not a string leaves the country filter off.
        if (country.isString())
            m_country = country.toString().toLower();
    }

    bool passes(Object keyword) const
    {
        // Optionals are compared with optionals, so a keyword that lacks the member is unequal to
        // a filter that is set and drops out, while a filter that is not set skips its comparison.
        return (!m_appId || integer(member(keyword, "appId")) == m_appId) &&
               (!m_country || McpJson::text(member(keyword, "country")) == m_country);
    }

private:
    std::optional<qint64> m_appId;
    std::optional<QString> m_country;
};

// Feed values are wrapped as {"label": "..."}. A missing name or a value of another type falls
// through as an empty object and ends as empty text, so callers need no checks.
QString label(const QJsonObject &entry, const QString &name)
{
    return entry.value(name).toObject().value(QStringLiteral("label")).toString();
}

} // namespace

ToolCall::ToolCall(QString dataPath, StoreClient &store, QJsonObject arguments)
    : m_dataPath(std::move(dataPath)), m_store(store), m_arguments(std::move(arguments))
{
}

// Not const because the first call fills m_data. Later calls return the same object, and the
// reference must not be used after the ToolCall is gone.
const McpData &ToolCall::data()
{
    if (!m_data)
        m_data = McpData::load(m_dataPath);
    return *m_data;
}

// An empty string is still a string and is returned as it is; a number such as 5 is not converted
// and gives the fallback.
QString ToolCall::text(const QString &name, const QString &fallback) const
{
    const QJsonValue value = m_arguments.value(name);
    return value.isString() ? value.toString() : fallback;
}

namespace McpTools {

// Each entry follows the member order of Tool: name, desc, props, required, run. The shared
// property objects keep an argument worded alike across tools. The required list is only declared
// here; the functions do not consult it, and a missing term reaches them as empty text.
QList<Tool> make()
{
    const QJsonObject app = stringProperty(QStringLiteral("Uygulama adı ya da ID (isteğe bağlı)"));
    const QJsonObject storeApp = stringProperty(QStringLiteral("Uygulama adı ya da App Store ID"));
    const QJsonObject term = stringProperty(QStringLiteral("Anahtar kelime"));
    const QJsonObject country = stringProperty(QStringLiteral("Ülke kodu (isteğe bağlı)"));
    const QJsonObject storeCountry = stringProperty(QStringLiteral("Ülke kodu (varsayılan us)"));
    // Builds the required array from char literals through fromLatin1, so the names given here
    // have to stay within Latin-1.
    const auto names = [](std::initializer_list<const char *> list) {
        QJsonArray result;
        for (const char *name : list)
            result.append(QString::fromLatin1(name));
        return result;
    };
    return {
        {QStringLiteral("list_apps"),
         QStringLiteral("Zarvel'de takip edilen uygulamaları listeler (ID, ad, platform, geliştirici)."),
         {},
         {},
         &listApps},
        {QStringLiteral("list_keywords"),
         QStringLiteral(
             "Takip edilen anahtar kelimeleri güncel sıra, değişim, popülerlik (~tahmin) ve zorlukla "
             "listeler."),
         {{QStringLiteral("app"), app},
          {QStringLiteral("country"),
           stringProperty(QStringLiteral("Ülke kodu, ör. us, tr (isteğe bağlı)"))}},
         {},
         &listKeywords},
        {QStringLiteral("keyword_history"),
         QStringLiteral("Bir anahtar kelimenin günlük sıra geçmişini verir."),
         {{QStringLiteral("term"), term}, {QStringLiteral("app"), app}, {QStringLiteral("country"), country}},
         names({"term"}),
         &keywordHistory},
        {QStringLiteral("check_rank"),
         QStringLiteral(
             "App Store'da canlı arama yapar ve bir uygulamanın bir kelimedeki sırasını (ilk 200) bulur."),
         {{QStringLiteral("term"), term},
          {QStringLiteral("app"), storeApp},
          {QStringLiteral("country"), storeCountry}},
         names({"term", "app"}),
         &checkRank},
        {QStringLiteral("top_apps_for_keyword"),
         QStringLiteral("Bir kelimede ilk N uygulamayı puan ve yorum sayısıyla listeler (rakip analizi)."),
         {{QStringLiteral("term"), term},
          {QStringLiteral("country"), storeCountry},
          {QStringLiteral("limit"),
           property(QStringLiteral("integer"), QStringLiteral("Kaç uygulama (varsayılan 20)"))}},
         names({"term"}),
         &topAppsForKeyword},
        {QStringLiteral("app_reviews"),
         QStringLiteral("Bir uygulamanın en yeni App Store yorumlarını verir."),
         {{QStringLiteral("app"), storeApp}, {QStringLiteral("country"), storeCountry}},
         names({"app"}),
         &appReviews},
        {QStringLiteral("metadata_history"),
         QStringLiteral(
             "Bir uygulamanın kaydedilen metin geçmişini (ad, sürüm, fiyat, puan, puan sayısı) verir."),
         {{QStringLiteral("app"), stringProperty(QStringLiteral("Uygulama adı ya da ID"))}},
         names({"app"}),
         &metadataHistory},
    };
}

QString listApps(ToolCall &call)
{
    QStringList lines;
    for (const Object app : call.data().apps()) {
        // A missing member leaves its place empty between the separators, so each line keeps four
        // columns.
        lines.append(decimal(integer(member(app, "id")), {}) + QStringLiteral(" · ") + textOf(app, "name") +
                     QStringLiteral(" · ") + textOf(app, "platform") + QStringLiteral(" · ") +
                     textOf(app, "seller"));
    }
    return lines.isEmpty() ? QStringLiteral("Takip edilen uygulama yok.") : lines.join(u'\n');
}

// Writes a heading and then one row for each keyword that passes the filter. Rank and change come
// from one newestRanks() pass: a history ending in 12, 8 shows rank 8 and change 4.
QString listKeywords(ToolCall &call)
{
    const KeywordFilter filter(call);
    const QString dash = QStringLiteral("-");
    QStringList lines{QStringLiteral("uygulama | kelime | ülke | sıra | değişim | popülerlik | zorluk")};
    call.data().forEachKeyword([&](Object keyword) {
        if (!filter.passes(keyword))
            return;
        const Newest newest = newestRanks(member(keyword, "history"));
        lines.append(call.data().appName(integer(member(keyword, "appId")).value_or(0)) +
                     QStringLiteral(" | ") + textOf(keyword, "term") + QStringLiteral(" | ") +
                     textOf(keyword, "country") + QStringLiteral(" | ") + Ranks::text(newest.last) +
                     QStringLiteral(" | ") + changeText(newest) + QStringLiteral(" | ~") +
                     decimal(integer(member(keyword, "popularity")), dash) + QStringLiteral(" | ") +
                     decimal(integer(member(keyword, "difficulty")), dash));
    });
    // The heading is always the first line, so a size of 1 means that no keyword passed.
    if (lines.size() == 1)
        return QStringLiteral("Kelime bulunamadı.");
    return lines.join(u'\n');
}

// Gives one block for each matching keyword, so a term followed in two countries yields two blocks
// with a blank line between them. The argument is lowercased and must equal the whole stored term;
// part of a term does not match.
QString keywordHistory(ToolCall &call)
{
    const QString term = call.text(QStringLiteral("term")).toLower();
    const KeywordFilter filter(call);
    QStringList blocks;
    call.data().forEachKeyword([&](Object keyword) {
        if (McpJson::text(member(keyword, "term")) != term || !filter.passes(keyword))
            return;
        QStringList points;
        for (const Object point : objects(member(keyword, "history")))
            points.append(QStringLiteral("  ") + dayText(member(point, "date")) + QStringLiteral(": ") +
                          Ranks::text(rankOf(point)));
        // The heading is written even when the history yields no points, so a followed keyword
        // without data is not reported as not followed.
        blocks.append(call.data().appName(integer(member(keyword, "appId")).value_or(0)) +
                      QStringLiteral(" [") + textOf(keyword, "country") + QStringLiteral("]:\n") +
                      points.join(u'\n'));
    });
    if (blocks.isEmpty())
        return QStringLiteral("Bu kelime takip edilmiyor.");
    return blocks.join(QStringLiteral("\n\n"));
}

// Finds the app's place in a live search by its index in the answer: a match at index 4 of 180
// results reads "#5 / 180 sonuç".
QString checkRank(ToolCall &call)
{
    const auto appId = call.data().resolveApp(call.argument(QStringLiteral("app")));
    // Leaving here spares a search and protects the comparison below: a result without a trackId
    // reads as no number, which would equal an empty appId.
    if (!appId)
        return QStringLiteral("Uygulama bulunamadı.");
    const QJsonArray results = call.store().search(call.text(QStringLiteral("term")),
                                                   call.text(QStringLiteral("country"), QStringLiteral("us")),
                                                   QStringLiteral("software"), Ranks::searchDepth);
    const QString count = QString::number(results.size());
    for (qsizetype i = 0; i < results.size(); ++i) {
        if (integer(results.at(i).toObject().value(QStringLiteral("trackId"))) == appId)
            return u'#' + QString::number(i + 1) + QStringLiteral(" / ") + count + QStringLiteral(" sonuç");
    }
    // A failed request ends here too, with a count of 0, because search() returns an empty array
    // for it.
    return QStringLiteral("İlk ") + count + QStringLiteral(" sonuçta yok (200+).");
}

QString topAppsForKeyword(ToolCall &call)
{
    // An absent limit, or one that integer() cannot read, becomes 20.
    const qint64 limit = integer(call.argument(QStringLiteral("limit"))).value_or(defaultTopLimit);
    const QJsonArray results = call.store().search(call.text(QStringLiteral("term")),
                                                   call.text(QStringLiteral("country"), QStringLiteral("us")),
                                                   QStringLiteral("software"), limit);
    QStringList lines;
    for (qsizetype i = 0; i < results.size(); ++i) {
        const QJsonObject app = results.at(i).toObject();
        // plainText() serves text and numbers alike, so trackId and the ratings need no conversion
        // of their own. The fallback covers only a value it cannot render.
        const auto field = [&](const QString &name, const QString &fallback) {
            return plainText(app.value(name)).value_or(fallback);
        };
        lines.append(u'#' + QString::number(i + 1) + u' ' + field(QStringLiteral("trackName"), {}) +
                     QStringLiteral(" (id ") + field(QStringLiteral("trackId"), {}) +
                     QStringLiteral(") · ★") +
                     field(QStringLiteral("averageUserRating"), QStringLiteral("-")) + QStringLiteral(" · ") +
                     field(QStringLiteral("userRatingCount"), QStringLiteral("0")) +
                     QStringLiteral(" puan · ") + field(QStringLiteral("sellerName"), {}));
    }
    return lines.join(u'\n');
}

QString appReviews(ToolCall &call)
{
    const auto appId = call.data().resolveApp(call.argument(QStringLiteral("app")));
    if (!appId)
        return QStringLiteral("Uygulama bulunamadı.");
    const auto feed =
        call.store().reviewFeed(call.text(QStringLiteral("country"), QStringLiteral("us")), *appId);
    // No answer becomes a null value, and each toObject() on something else gives an empty object,
    // so a failure, an unexpected shape and a feed without entries all end as an empty list.
    const QJsonValue entries =
        feed ? feed->toObject().value(QStringLiteral("feed")).toObject().value(QStringLiteral("entry"))
             : QJsonValue();
    const QJsonArray list = entries.toArray();
    // all_of is true for an empty list, which is why emptiness is tested separately below. A
    // single entry that is not an object rejects the whole list.
    const bool allObjects =
        std::all_of(list.begin(), list.end(), [](const QJsonValue &entry) { return entry.isObject(); });
    if (list.isEmpty() || !allObjects)
        return QStringLiteral("Yorum yok.");
    QStringList lines;
    // Keeps the order of the feed and takes its head: of 50 entries the first 30 are listed.
    for (qsizetype i = 0; i < std::min(list.size(), maxReviews); ++i) {
        const QJsonObject entry = list.at(i).toObject();
        lines.append(label(entry, QStringLiteral("im:rating")) + QStringLiteral("★ v") +
                     label(entry, QStringLiteral("im:version")) + QStringLiteral(" — ") +
                     label(entry, QStringLiteral("title")) + QStringLiteral(": ") +
                     Graphemes::left(label(entry, QStringLiteral("content")), maxReviewChars));
    }
    return lines.join(u'\n');
}

QString metadataHistory(ToolCall &call)
{
    const auto appId = call.data().resolveApp(call.argument(QStringLiteral("app")));
    if (!appId)
        return QStringLiteral("Uygulama bulunamadı.");
    const std::vector<Object> snapshots = call.data().snapshots(*appId);
    // An unresolved app and a known app without snapshots get different sentences, so the caller
    // can tell a wrong name from missing records.
    if (snapshots.empty())
        return QStringLiteral("Kayıt yok.");
    const QString dash = QStringLiteral("-");
    QStringList lines;
    for (const Object snapshot : snapshots) {
        // Absent values show as a dash, apart from the name, which is left empty. The rating goes
        // through numberText() because it can have decimals, the count through integer().
        lines.append(dayText(member(snapshot, "date")) + QStringLiteral(": ") + textOf(snapshot, "name") +
                     QStringLiteral(" v") + textOf(snapshot, "version", dash) + QStringLiteral(" · ") +
                     textOf(snapshot, "price", dash) + QStringLiteral(" · ★") +
                     numberText(member(snapshot, "rating")).value_or(dash) + QStringLiteral(" (") +
                     decimal(integer(member(snapshot, "ratingCount")), dash) + u')');
    }
    return lines.join(u'\n');
}

} // namespace McpTools

} // namespace Zarvel
