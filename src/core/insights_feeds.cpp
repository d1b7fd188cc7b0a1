/*
 * Requests public store feeds and pages and turns their JSON or text into reviews, chart positions
 * and related apps. The coroutines at the end build the addresses and await the answers; the
 * helpers before them do the parsing. Each request passes through `fetch`, which turns a transport
 * failure into an empty optional, and the feed parsers answer an unexpected shape the same way, so
 * a caller only tests for a value before going on. Nothing but the compiled patterns is kept
 * between calls. The client is held by reference across suspensions, so it has to outlive the
 * returned tasks.
 */
#include "insights_feeds.h"

#include "http.h"
#include "internet_date.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace Zarvel::Insights {

namespace {

constexpr int lookupLimit = 30;
// Puts a record whose id the page did not list behind the listed ones. It must stay above 29, the
// highest index a looked-up id can have while lookupLimit is 30.
constexpr qsizetype unlistedPosition = 99;
constexpr char desktopBrowser[] =
    "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 Safari/605.1.15";

// A country code as a piece of a path or query: it keeps any other text from reshaping the address.
QString piece(const QString &country)
{
    // For example, "us/x" becomes "us%2Fx" and stays one path segment. The encoded bytes are plain
    // ASCII, so reading them as Latin-1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(country));
}

// The body of a GET, or nothing on a transport failure. The status is not looked at.
QCoro::Task<std::optional<QByteArray>> fetch(Http::Client &http, Http::Request request)
{
    try {
        const Http::Response response = co_await http.send(std::move(request));
        co_return response.body;
    } catch (const Http::TransportError &) {
        // Cancellations, time-outs and oversized bodies end here too, so callers cannot tell them
        // from a lost connection. Other exceptions pass through.
        co_return std::nullopt;
    }
}

// Not a coroutine itself: it hands on the task of the other overload. The local request is moved
// into that coroutine's by-value parameter and so outlives this function.
QCoro::Task<std::optional<QByteArray>> fetch(Http::Client &http, QUrl url, QPointer<QObject> context)
{
    Http::Request request;
    request.url = std::move(url);
    request.context = std::move(context);
    return fetch(http, std::move(request));
}

// The entries of a feed answer: an array whose members are all objects.
std::optional<QJsonArray> objectArray(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    const QJsonArray array = value.toArray();
    // An empty array passes, as no member fails the test; `reviewEntries` turns it down itself,
    // and `chartPosition` finds no id in it.
    if (!std::all_of(array.begin(), array.end(), [](const QJsonValue &item) { return item.isObject(); }))
        return std::nullopt;
    return array;
}

// The "feed" object of an answer, when the answer has one.
std::optional<QJsonObject> feedOf(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    // The lookup may come before the checks: a document that is unparsable or no object gives an
    // empty object, whose values are undefined.
    const QJsonValue feed = document.object().value(u"feed");
    if (!document.isObject() || !feed.isObject())
        return std::nullopt;
    return feed.toObject();
}

// The review entries of a page: an array of objects, or a single object on a page of one review.
std::optional<QJsonArray> reviewEntries(const QByteArray &body)
{
    const std::optional<QJsonObject> feed = feedOf(body);
    if (!feed)
        return std::nullopt;
    const QJsonValue entry = feed->value(u"entry");
    if (entry.isObject())
        return QJsonArray{entry};
    std::optional<QJsonArray> entries = objectArray(entry);
    // A single member that is not an object costs the whole page. An empty array counts as no
    // entries, which ends the paging in `reviews`.
    if (!entries || entries->isEmpty())
        return std::nullopt;
    return entries;
}

// From {"im:rating": {"label": "5"}} the key "im:rating" gives "5". A missing key or a wrong type
// at either level gives an empty string.
QString label(const QJsonObject &entry, QStringView key)
{
    return entry.value(key).toObject().value(u"label").toString();
}

// A decimal integer with an optional sign and nothing else.
std::optional<int> strictInteger(const QString &text)
{
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    bool ok = false;
    // `ok` turns false on overflow, but toInt would also accept " 5" with its leading space, which
    // the pattern refuses.
    const int value = text.toInt(&ok);
    if (!ok || !integer.match(text).hasMatch())
        return std::nullopt;
    return value;
}

std::optional<Review> reviewOf(const QJsonObject &entry)
{
    // The rating is the one field an entry must have; a missing title or content only leaves an
    // empty string.
    const std::optional<int> rating = strictInteger(label(entry, u"im:rating"));
    if (!rating)
        return std::nullopt;
    Review review;
    review.id = label(entry, u"id");
    review.author = entry.value(u"author").toObject().value(u"name").toObject().value(u"label").toString();
    review.title = label(entry, u"title");
    review.body = label(entry, u"content");
    review.rating = *rating;
    review.version = label(entry, u"im:version");
    review.date = internetDate(label(entry, u"updated"));
    return review;
}

QString chartFeed(bool free, bool mac)
{
    if (mac)
        return free ? QStringLiteral("topfreemacapps") : QStringLiteral("toppaidmacapps");
    return free ? QStringLiteral("topfreeapplications") : QStringLiteral("toppaidapplications");
}

// The app's 1-based place among the chart's entries that carry an id.
QCoro::Task<std::optional<qint64>> chartPosition(Http::Client &http, QUrl url, qint64 appId,
                                                 QPointer<QObject> context)
{
    const std::optional<QByteArray> body = co_await fetch(http, std::move(url), std::move(context));
    const std::optional<QJsonObject> feed = body ? feedOf(*body) : std::nullopt;
    const std::optional<QJsonArray> entries =
        feed && !feed->isEmpty() ? objectArray(feed->value(u"entry")) : std::nullopt;
    if (!entries)
        co_return std::nullopt;
    const QString wanted = QString::number(appId);
    qint64 position = 0;
    for (const QJsonValue &entry : *entries) {
        const QJsonValue id =
            entry.toObject().value(u"id").toObject().value(u"attributes").toObject().value(u"im:id");
        // With the ids "10", none and "30", app 30 is at position 2, because the entry without a
        // string id is not counted.
        if (!id.isString())
            continue;
        ++position;
        if (id.toString() == wanted)
            co_return position;
    }
    co_return std::nullopt;
}

// The ids that a store page lists as bought together, each once, without the app's own.
QStringList boughtTogether(const QString &page, const QString &ownId)
{
    // Tied to the exact key order and spacing of the page's embedded JSON; any other layout gives
    // no ids. The `re` delimiter is needed because the pattern itself contains )", which would end
    // a plain raw string.
    static const QRegularExpression pattern(QStringLiteral(
        R"re(customers-also-bought-apps"\}\],"eventType":"click","targetType":"lockup","targetId":"(\d+)")re"));
    QStringList ids;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(page)) {
        const QString id = match.captured(1);
        // For app 5, a page listing 7, 5, 9, 7 gives 7, 9: the first mention sets the order.
        if (id != ownId && !ids.contains(id))
            ids.append(id);
    }
    return ids;
}

} // namespace

QCoro::Task<QList<Review>> reviews(Http::Client &http, qint64 appId, QString country, int pages,
                                   QPointer<QObject> context)
{
    QList<Review> collected;
    for (int page = 1; page <= pages; ++page) {
        const QUrl url = http.url(Http::Service::Store,
                                  u'/' + piece(country) + QStringLiteral("/rss/customerreviews/page=") +
                                      QString::number(page) + QStringLiteral("/id=") +
                                      QString::number(appId) + QStringLiteral("/sortby=mostrecent/json"));
        // Pages are awaited one by one, since each answer decides whether the next page is
        // requested.
        const std::optional<QByteArray> body = co_await fetch(http, url, context);
        const std::optional<QJsonArray> entries = body ? reviewEntries(*body) : std::nullopt;
        if (!entries)
            break;
        for (const QJsonValue &entry : *entries) {
            // An entry without a readable rating is only left out. Paging goes on even if a whole
            // page yields no review this way.
            if (const std::optional<Review> review = reviewOf(entry.toObject()))
                collected.append(*review);
        }
    }
    co_return collected;
}

QCoro::Task<ChartRank> chartRank(Http::Client &http, qint64 appId, std::optional<qint64> genreId,
                                 QString country, bool free, bool mac, QPointer<QObject> context)
{
    const QString base =
        u'/' + piece(country) + QStringLiteral("/rss/") + chartFeed(free, mac) + QStringLiteral("/limit=200");
    // Country "us", free, iPhone and genre 6014 give
    // /us/rss/topfreeapplications/limit=200/genre=6014/json.
    const QString genre = genreId ? QStringLiteral("/genre=") + QString::number(*genreId) : QString();
    // Both requests are under way before either is awaited.
    QCoro::Task<std::optional<qint64>> category = chartPosition(
        http, http.url(Http::Service::Store, base + genre + QStringLiteral("/json")), appId, context);
    QCoro::Task<std::optional<qint64>> overall =
        chartPosition(http, http.url(Http::Service::Store, base + QStringLiteral("/json")), appId, context);
    ChartRank rank;
    // Either position may be absent without affecting the other.
    rank.category = co_await std::move(category);
    rank.overall = co_await std::move(overall);
    co_return rank;
}

QCoro::Task<QList<StoreApp>> alsoLike(Http::Client &http, qint64 appId, QString country, Platform platform,
                                      QPointer<QObject> context)
{
    Http::Request pageRequest;
    pageRequest.url =
        http.url(Http::Service::Web,
                 u'/' + piece(country) + QStringLiteral("/app/id") + QString::number(appId) +
                     QStringLiteral("?platform=") +
                     (platform == Platform::mac ? QStringLiteral("mac") : QStringLiteral("iphone")));
    // The request is built by hand because the shorter `fetch` overload sets no headers.
    pageRequest.headers = {{"User-Agent", desktopBrowser}};
    pageRequest.context = context;
    const std::optional<QByteArray> page = co_await fetch(http, std::move(pageRequest));
    if (!page)
        co_return {};
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() converts only when its result becomes a QString, so naming the type here makes
    // hasError() below meaningful. Being stateless, the decoder also reports a sequence cut off at
    // the end as an error.
    const QString text = utf8.decode(*page);
    if (utf8.hasError())
        co_return {};

    const QStringList ids = boughtTogether(text, QString::number(appId));
    if (ids.isEmpty())
        co_return {};
    const QUrl lookupUrl =
        http.url(Http::Service::Store, QStringLiteral("/lookup?id=") + ids.mid(0, lookupLimit).join(u',') +
                                           QStringLiteral("&country=") + piece(country));
    const std::optional<QByteArray> answer = co_await fetch(http, lookupUrl, context);
    std::optional<SearchResponse> decoded = answer ? SearchResponse::decode(*answer) : std::nullopt;
    if (!decoded)
        co_return {};

    // With ids 7, 9, 4 and an answer of 4, 7, 8, the positions are 2, 0 and 99, giving 7, 4, 8.
    // The stable sort keeps unlisted records in answer order.
    const auto position = [&ids](const StoreApp &app) {
        const qsizetype index = ids.indexOf(QString::number(app.trackId));
        return index < 0 ? unlistedPosition : index;
    };
    std::stable_sort(decoded->results.begin(), decoded->results.end(),
                     [&position](const StoreApp &a, const StoreApp &b) { return position(a) < position(b); });
    co_return decoded->results;
}

} // namespace Zarvel::Insights
