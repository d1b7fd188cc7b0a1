#pragma once

#include "core/date.h"
#include "core/error.h"
#include "core/http.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <optional>

namespace Zarvel {

class Preferences;

// One customer review of the developer's own app as App Store Connect reports it.
struct ASCReview
{
    QString id;
    // 0 when the service sent none.
    int rating = 0;
    QString title;
    QString body;
    QString reviewer;
    // The store territory as the service writes it ("TUR", "USA").
    QString territory;
    std::optional<Date> date;
    // The developer's published answer.
    std::optional<QString> response;

    bool operator==(const ASCReview &) const = default;
};

// The developer's own reviews and answers, read and written with the user's App Store Connect
// API key. Nothing is cached: every request signs a new token from the key file, whose text never
// leaves this process and is never kept in memory longer than the signing takes.
namespace Insights {

// Where the user's API key is; the key itself stays in the user's file.
struct ASCConfig
{
    QString issuerId;
    QString keyId;
    // Kept for the settings only.
    QString vendorNumber;
    QString keyPath;

    bool operator==(const ASCConfig &) const = default;

    // Absent unless all four keys hold texts.
    static std::optional<ASCConfig> fromJson(const QByteArray &json);
    QByteArray toJson() const;
};

// An answer of App Store Connect that is not what was asked for. The message names the status
// and the start of the answer.
class ASCError : public Error
{
public:
    ASCError(int status, QString message) : Error(std::move(message)), m_status(status) {}
    // 0 when the answer carried no HTTP status.
    int status() const { return m_status; }

private:
    int m_status;
};

// The key file cannot be read or holds no P-256 private key; thrown before any request.
class ASCKeyError : public Error
{
public:
    using Error::Error;
};

// The configuration saved under the preference "asc"; absent when missing, unreadable, or without
// an issuer or a key file.
std::optional<ASCConfig> savedASC(const Preferences &preferences);
// Stores the configuration as the "asc" JSON text.
void saveASC(Preferences &preferences, const ASCConfig &config);

// A bearer token signed with the key file's P-256 key, valid for 20 minutes. Throws ASCKeyError.
QString jwt(const ASCConfig &config);

// A GET of `path` (with its query) answered by a JSON object. Throws ASCKeyError, ASCError, Error
// for a 200 that is no JSON, and Http::TransportError.
QCoro::Task<QJsonObject> ascGet(Http::Client &http, ASCConfig config, QString path,
                                QPointer<QObject> context = {});

// The app's newest 100 reviews, newest first, each with its published answer.
QCoro::Task<QList<ASCReview>> ascReviews(Http::Client &http, ASCConfig config, qint64 appId,
                                         QPointer<QObject> context = {});

// Publishes `text` as the answer to the review. Throws as ascGet does.
QCoro::Task<> ascReply(Http::Client &http, ASCConfig config, QString reviewId, QString text,
                       QPointer<QObject> context = {});

} // namespace Insights

} // namespace Zarvel
