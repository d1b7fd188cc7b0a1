#include "store_api.h"

#include "http.h"
#include "l10n.h"
#include "snapshot.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtNumeric>

namespace Zarvel::StoreAPI {

namespace {

QString entity(Platform platform)
{
    return platform == Platform::mac ? QStringLiteral("macSoftware") : QStringLiteral("software");
}

// A country code as a piece of a path or query. Codes are plain letters, so this changes nothing
// for them; it keeps any other text from reshaping the address.
QString piece(const QString &country)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(country));
}

// A decimal integer with an optional sign and nothing else; absent beyond the 64-bit range.
std::optional<qint64> strictInteger(QStringView text)
{
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c.unicode() - u'0';
        if (qMulOverflow(value, qint64(10), &value) ||
            (negative ? qSubOverflow(value, qint64(digit), &value)
                      : qAddOverflow(value, qint64(digit), &value)))
            return std::nullopt;
    }
    return value;
}

// An optional text member: absent when missing or null, a fault when of another type.
bool readOptionalText(const QJsonObject &object, const QString &key, std::optional<QString> &out)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

// The marketing feed's rows as app records. Any row without its id or name makes the whole answer
// unreadable; a row whose id is not a number is skipped.
std::optional<QList<StoreApp>> readFeed(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonValue feed = document.object().value(u"feed");
    const QJsonValue rows = feed.toObject().value(u"results");
    if (!document.isObject() || !feed.isObject() || !rows.isArray())
        return std::nullopt;
    QList<StoreApp> apps;
    for (const QJsonValue &row : rows.toArray()) {
        const QJsonObject object = row.toObject();
        const QJsonValue id = object.value(u"id");
        const QJsonValue name = object.value(u"name");
        StoreApp app;
        if (!row.isObject() || !id.isString() || !name.isString() ||
            !readOptionalText(object, QStringLiteral("artistName"), app.sellerName) ||
            !readOptionalText(object, QStringLiteral("artworkUrl100"), app.artworkUrl100))
            return std::nullopt;
        const std::optional<qint64> trackId = strictInteger(id.toString());
        if (!trackId)
            continue;
        app.trackId = *trackId;
        app.trackName = name.toString();
        app.kind = QStringLiteral("software");
        apps.append(app);
    }
    return apps;
}

} // namespace

DecodingError::DecodingError() : Error(tx("App Store cevabı okunamadı.")) {}

QCoro::Task<QList<StoreApp>> search(Http::Client &http, QString term, QString country, Platform platform,
                                    int limit, QPointer<QObject> context)
{
    const QUrl url = http.url(Http::Service::Store, QStringLiteral("/search"),
                              {{QStringLiteral("term"), term},
                               {QStringLiteral("country"), country},
                               {QStringLiteral("entity"), entity(platform)},
                               {QStringLiteral("limit"), QString::number(limit)}});
    const Http::Response response = co_await http.get(url, context);
    std::optional<SearchResponse> decoded = SearchResponse::decode(response.body);
    if (!decoded)
        throw DecodingError();
    co_return decoded->results;
}

QCoro::Task<std::optional<StoreApp>> lookup(Http::Client &http, qint64 id, QString country,
                                            QPointer<QObject> context)
{
    if (http.demo())
        co_return Snapshot::demoStoreApp(id);
    const QUrl url = http.url(Http::Service::Store, QStringLiteral("/lookup?id=") + QString::number(id) +
                                                        QStringLiteral("&country=") + piece(country));
    const Http::Response response = co_await http.get(url, context);
    const std::optional<SearchResponse> decoded = SearchResponse::decode(response.body);
    if (!decoded)
        throw DecodingError();
    if (decoded->results.isEmpty())
        co_return std::nullopt;
    StoreApp app = decoded->results.first();
    if (app.userRatingCount.value_or(0) != 0)
        co_return app;

    // The lookup service often leaves the rating count at 0 where the search service knows it.
    const Platform platform = app.kind == u"mac-software" ? Platform::mac : Platform::iphone;
    try {
        const QList<StoreApp> found = co_await search(http, app.trackName, country, platform, 50, context);
        for (const StoreApp &row : found) {
            if (row.trackId == id) {
                app.userRatingCount = row.userRatingCount;
                app.averageUserRating = row.averageUserRating;
                break;
            }
        }
    } catch (const Error &) {
        // The lookup's own figures stand.
    }
    co_return app;
}

QCoro::Task<QList<StoreApp>> developerApps(Http::Client &http, qint64 artistId, QString country,
                                           Platform platform, QPointer<QObject> context)
{
    const QUrl url =
        http.url(Http::Service::Store, QStringLiteral("/lookup?id=") + QString::number(artistId) +
                                           QStringLiteral("&entity=") + entity(platform) +
                                           QStringLiteral("&limit=25&country=") + piece(country));
    Http::Response response;
    try {
        response = co_await http.get(url, context);
    } catch (const Http::TransportError &) {
        // No answer is no apps: the finder then shows its other sections.
        co_return {};
    }
    // The answer mixes the developer's own record with the apps; only app rows have a kind.
    QList<StoreApp> apps;
    const std::optional<SearchResponse> rows = SearchResponse::decodeEachRow(response.body);
    for (const StoreApp &row : rows ? rows->results : QList<StoreApp>()) {
        if (row.kind)
            apps.append(row);
    }
    co_return apps;
}

QCoro::Task<QList<StoreApp>> topFree(Http::Client &http, QString country, int limit,
                                     QPointer<QObject> context)
{
    const QUrl url =
        http.url(Http::Service::Marketing, QStringLiteral("/api/v2/") + piece(country) +
                                               QStringLiteral("/apps/top-free/") + QString::number(limit) +
                                               QStringLiteral("/apps.json"));
    Http::Response response;
    try {
        response = co_await http.get(url, context);
    } catch (const Http::TransportError &) {
        // No answer is no apps: the finder then shows its other sections.
        co_return {};
    }
    co_return readFeed(response.body).value_or(QList<StoreApp>());
}

std::optional<qint64> parseID(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (const std::optional<qint64> whole = strictInteger(trimmed))
        return whole;
    static const QRegularExpression inText(QStringLiteral("id([0-9]{6,})"));
    const QRegularExpressionMatch match = inText.match(trimmed);
    if (!match.hasMatch())
        return std::nullopt;
    return strictInteger(match.capturedView(1));
}

} // namespace Zarvel::StoreAPI
