/*
 * Talks to App Store Connect with the user's own API key and turns its JSON into reviews. ascGet()
 * and ascReply() both build their requests through request(), which signs a fresh token, and both
 * report an unexpected status as ASCError with the start of the body. ascReviews() reads through
 * ascGet() and then joins each review with its published answer, which the service sends in a
 * separate list. The configuration is kept in the preferences as JSON text inside a single string
 * value.
 */
#include "app_store_connect.h"

#include "core/graphemes.h"
#include "core/http.h"
#include "core/internet_date.h"
#include "core/l10n.h"
#include "core/preferences.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>

namespace Zarvel::Insights {

namespace {
constexpr std::chrono::seconds timeout(60);
constexpr qsizetype bodyShown = 250;
// Used both to recognize answers in what is read and to name the type of the one that ascReply()
// creates, so the two cannot drift apart.
const QString responseType = QStringLiteral("customerReviewResponses");

// The body as text for a message: its first 250 characters, nothing when it is not UTF-8.
QString bodyStart(const QByteArray &body)
{
    // Stateless makes a character cut off at the end of the body an error, instead of holding its
    // bytes back for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(body);
    // The whole body is decoded before it is cut, so one bad byte beyond the first 250 characters
    // also leaves the message without a body.
    if (decoder.hasError())
        return {};
    return Graphemes::left(text, bodyShown);
}

// Common start of reads and writes: the caller adds the method, body and context. Throws what
// jwt() throws, so callers must expect a key error before anything is sent.
Http::Request request(const Http::Client &http, const ASCConfig &config, const QString &path)
{
    Http::Request request;
    // The token is made first: a bad key file ends here, before any traffic.
    request.headers.append(
        std::pair<QByteArray, QByteArray>("Authorization", "Bearer " + jwt(config).toLatin1()));
    request.url = http.url(Http::Service::AppStoreConnect, path);
    request.timeout = timeout;
    request.carriesSecret = true;
    return request;
}

// Indexes the texts of the answers by their id for reviewsOf(). Entries of another type, or
// without a text id or body, are passed over; a missing "included" list reads as an empty array
// and gives an empty index.
QHash<QString, QString> responsesOf(const QJsonObject &answer)
{
    QHash<QString, QString> responses;
    for (const QJsonValue &value : answer.value(u"included").toArray()) {
        const QJsonObject item = value.toObject();
        const QJsonValue id = item.value(u"id");
        const QJsonValue body = item.value(u"attributes").toObject().value(u"responseBody");
        if (item.value(u"type").toString() == responseType && id.isString() &&
            item.value(u"attributes").isObject() && body.isString())
            responses.insert(id.toString(), body.toString());
    }
    return responses;
}

// Keeps the order of the service. An item without a text id or an attributes object is skipped,
// while a missing title, body, nickname or territory only becomes an empty text.
QList<ASCReview> reviewsOf(const QJsonObject &answer)
{
    const QHash<QString, QString> responses = responsesOf(answer);
    QList<ASCReview> reviews;
    for (const QJsonValue &value : answer.value(u"data").toArray()) {
        const QJsonObject item = value.toObject();
        if (!item.value(u"id").isString() || !item.value(u"attributes").isObject())
            continue;
        const QJsonObject attributes = item.value(u"attributes").toObject();
        ASCReview review;
        review.id = item.value(u"id").toString();
        // A rating that is not a whole number counts as missing.
        const QJsonValue rating = attributes.value(u"rating");
        // toInt() gives 0 for a number that is not whole: 4.5 is compared with 0 and the rating
        // stays 0, while 4.0 equals 4 and is taken.
        if (rating.isDouble() && rating.toDouble() == double(rating.toInt()))
            review.rating = rating.toInt();
        review.title = attributes.value(u"title").toString();
        review.body = attributes.value(u"body").toString();
        review.reviewer = attributes.value(u"reviewerNickname").toString();
        review.territory = attributes.value(u"territory").toString();
        review.date = internetDate(attributes.value(u"createdDate").toString());
        // Follows relationships, response, data, id. A step that is missing or null reads as an
        // empty object, so a review without an answer ends with an undefined id and needs no
        // checks on the way.
        const QJsonValue responseId = item.value(u"relationships")
                                          .toObject()
                                          .value(u"response")
                                          .toObject()
                                          .value(u"data")
                                          .toObject()
                                          .value(u"id");
        if (responseId.isString()) {
            // The review holds only the id of its answer. When no text came with that id, the
            // response stays absent rather than empty.
            if (const auto found = responses.constFind(responseId.toString()); found != responses.cend())
                review.response = *found;
        }
        reviews.append(review);
    }
    return reviews;
}
} // namespace

// Text that is not valid JSON yields an empty object and so fails at the first key. Empty texts
// are accepted here; savedASC() is stricter.
std::optional<ASCConfig> ASCConfig::fromJson(const QByteArray &json)
{
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    // The order matters: the values below fill the members of ASCConfig by position.
    const QStringList keys{QStringLiteral("issuerId"), QStringLiteral("keyId"),
                           QStringLiteral("vendorNumber"), QStringLiteral("keyPath")};
    for (const QString &key : keys) {
        if (!object.value(key).isString())
            return std::nullopt;
    }
    return ASCConfig{object.value(keys[0]).toString(), object.value(keys[1]).toString(),
                     object.value(keys[2]).toString(), object.value(keys[3]).toString()};
}

QByteArray ASCConfig::toJson() const
{
    const QJsonObject object{{QStringLiteral("issuerId"), issuerId},
                             {QStringLiteral("keyId"), keyId},
                             {QStringLiteral("vendorNumber"), vendorNumber},
                             {QStringLiteral("keyPath"), keyPath}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<ASCConfig> savedASC(const Preferences &preferences)
{
    const QJsonValue stored = preferences.value(QStringLiteral("asc"));
    if (!stored.isString())
        return std::nullopt;
    std::optional<ASCConfig> config = ASCConfig::fromJson(stored.toString().toUtf8());
    // Only the issuer and the key path must be filled; a configuration with an empty key id or
    // vendor number is still returned.
    if (!config || config->issuerId.isEmpty() || config->keyPath.isEmpty())
        return std::nullopt;
    return config;
}

void saveASC(Preferences &preferences, const ASCConfig &config)
{
    preferences.setValue(QStringLiteral("asc"), QString::fromUtf8(config.toJson()));
}

// The config and path are taken by value, so they belong to the coroutine while it waits. A status
// other than 200 is reported without trying to parse the body.
QCoro::Task<QJsonObject> ascGet(Http::Client &http, ASCConfig config, QString path, QPointer<QObject> context)
{
    Http::Request get = request(http, config, path);
    get.context = std::move(context);
    const Http::Response response = co_await http.send(std::move(get));
    if (response.status == 200) {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(response.body, &parseError);
        if (parseError.error != QJsonParseError::NoError)
            throw Error(fill(tx("App Store Connect cevabı okunamadı: %@"), parseError.errorString()));
        // Valid JSON that is no object, such as "[1,2]", falls through to the error below, which
        // then carries the status 200.
        if (document.isObject())
            co_return document.object();
    }
    throw ASCError(response.status, fill(tx("App Store Connect hatası (%lld): %@"), qint64(response.status),
                                         bodyStart(response.body)));
}

QCoro::Task<QList<ASCReview>> ascReviews(Http::Client &http, ASCConfig config, qint64 appId,
                                         QPointer<QObject> context)
{
    // "include=response" makes the service send the answer texts that responsesOf() collects;
    // without it no review could be given its response. The minus in the sort puts the newest
    // first.
    const QJsonObject answer =
        co_await ascGet(http, config,
                        QStringLiteral("/v1/apps/") + QString::number(appId) +
                            QStringLiteral("/customerReviews?sort=-createdDate&limit=100&include=response"),
                        std::move(context));
    co_return reviewsOf(answer);
}

// Sends the answer as a new resource that points to its review. On success the body of the reply
// is not read, so callers learn only that nothing was thrown.
QCoro::Task<> ascReply(Http::Client &http, ASCConfig config, QString reviewId, QString text,
                       QPointer<QObject> context)
{
    // The link to the review needs its type as well as its id, nested as relationships, review,
    // data.
    const QJsonObject review{{QStringLiteral("type"), QStringLiteral("customerReviews")},
                             {QStringLiteral("id"), reviewId}};
    const QJsonObject data{
        {QStringLiteral("type"), responseType},
        {QStringLiteral("attributes"), QJsonObject{{QStringLiteral("responseBody"), text}}},
        {QStringLiteral("relationships"),
         QJsonObject{{QStringLiteral("review"), QJsonObject{{QStringLiteral("data"), review}}}}},
    };
    Http::Request post = request(http, config, QStringLiteral("/v1/customerReviewResponses"));
    post.method = "POST";
    post.headers.append(std::pair<QByteArray, QByteArray>("Content-Type", "application/json"));
    post.body = QJsonDocument(QJsonObject{{QStringLiteral("data"), data}}).toJson(QJsonDocument::Compact);
    post.context = std::move(context);
    const Http::Response response = co_await http.send(std::move(post));
    // 201 is the usual status for a created resource; 200 is accepted as well.
    if (response.status != 200 && response.status != 201)
        throw ASCError(response.status, fill(tx("Cevap gönderilemedi (%lld): %@"), qint64(response.status),
                                             bodyStart(response.body)));
}

} // namespace Zarvel::Insights
