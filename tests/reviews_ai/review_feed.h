#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

// Review feed pages and lookup answers in the shape the store serves them.
namespace ReviewFeed {

struct Entry
{
    int rating;
    QString title;
    QString body;
    QString version = QStringLiteral("1.0");
};

inline QJsonObject labelled(const QString &text)
{
    return QJsonObject{{QStringLiteral("label"), text}};
}

inline QByteArray page(const QList<Entry> &entries)
{
    QJsonArray array;
    int id = 1;
    for (const Entry &entry : entries)
        array.append(QJsonObject{{QStringLiteral("id"), labelled(QString::number(id++))},
                                 {QStringLiteral("im:rating"), labelled(QString::number(entry.rating))},
                                 {QStringLiteral("im:version"), labelled(entry.version)},
                                 {QStringLiteral("title"), labelled(entry.title)},
                                 {QStringLiteral("content"), labelled(entry.body)}});
    return QJsonDocument(QJsonObject{{QStringLiteral("feed"), QJsonObject{{QStringLiteral("entry"), array}}}})
        .toJson(QJsonDocument::Compact);
}

inline QString path(const QString &country, int page, qint64 appId)
{
    return QStringLiteral("/%1/rss/customerreviews/page=%2/id=%3/sortby=mostrecent/json")
        .arg(country)
        .arg(page)
        .arg(appId);
}

inline QByteArray lookup(const QList<QJsonObject> &records)
{
    QJsonArray array;
    for (const QJsonObject &record : records)
        array.append(record);
    return QJsonDocument(
               QJsonObject{{QStringLiteral("resultCount"), array.size()}, {QStringLiteral("results"), array}})
        .toJson(QJsonDocument::Compact);
}

inline QJsonObject record(qint64 id, const QString &name, const QString &genre = {},
                          const QString &description = {})
{
    QJsonObject result{{QStringLiteral("trackId"), id},
                       {QStringLiteral("trackName"), name},
                       {QStringLiteral("userRatingCount"), 100}};
    if (!genre.isEmpty())
        result.insert(QStringLiteral("primaryGenreName"), genre);
    if (!description.isEmpty())
        result.insert(QStringLiteral("description"), description);
    return result;
}

} // namespace ReviewFeed
