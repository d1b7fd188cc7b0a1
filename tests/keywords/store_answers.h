/*
 * Produces the bodies a fake server can return for search hints, as a property list, and for app
 * searches, as JSON. searchIds() is the short way for tests that care only about order: it turns
 * ids into rows with app() and passes them to searchAnswer().
 */
#pragma once

#include "support/fake_http_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace Zarvel::Test {

const QString hintsPath = QStringLiteral("/WebObjects/MZSearchHints.woa/wa/hints");

// The search-hints service's property list with these phrases.
inline QByteArray hintsAnswer(const QStringList &phrases)
{
    QByteArray body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                      "<key>title</key><string>Suggestions</string><key>hints</key><array>";
    // Escaping keeps the XML well formed: "food & drink" is written with "&amp;" and reads back
    // unchanged.
    for (const QString &phrase : phrases)
        body += "<dict><key>term</key><string>" + phrase.toHtmlEscaped().toUtf8() + "</string></dict>";
    return body + "</array></dict></plist>";
}

// A search answer listing these apps in order, each with a name and optional rating facts.
inline QByteArray searchAnswer(const QList<QJsonObject> &rows)
{
    QJsonArray results;
    for (const QJsonObject &row : rows)
        results.append(row);
    // resultCount is taken from the rows, so the two cannot disagree.
    return QJsonDocument(QJsonObject{{QStringLiteral("resultCount"), results.size()},
                                     {QStringLiteral("results"), results}})
        .toJson(QJsonDocument::Compact);
}

// Without a name, id 7 becomes "App 7".
inline QJsonObject app(qint64 id, const QString &name = {})
{
    return QJsonObject{
        {QStringLiteral("trackId"), id},
        {QStringLiteral("trackName"), name.isEmpty() ? QStringLiteral("App %1").arg(id) : name}};
}

// The order of `ids` is the order of the results.
inline QByteArray searchIds(const QList<qint64> &ids)
{
    QList<QJsonObject> rows;
    for (qint64 id : ids)
        rows.append(app(id));
    return searchAnswer(rows);
}

} // namespace Zarvel::Test
