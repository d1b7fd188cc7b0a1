/*
 * Builds the keyword export as one string in memory and proposes a file name for it. text() writes
 * the header, then one line per tracked keyword in the store's order, and passes each value
 * through field(), whose quotes keep commas and line breaks inside a value from splitting it.
 */
#include "csv_export.h"

#include "core/l10n.h"
#include "core/ranks.h"
#include "core/store.h"

namespace Zarvel::CsvExport {

namespace {

QString optionalNumber(std::optional<qint64> value)
{
    return value ? QString::number(*value) : QString();
}

QString history(const TrackedKeyword &keyword)
{
    // Gives points such as 2024-05-01=7, parted by spaces, in the order stored. The day is the
    // local one, unlike the UTC day of the file name.
    QStringList points;
    for (const RankPoint &point : keyword.history)
        points.append(point.date.toDateTime().toLocalTime().toString(QStringLiteral("yyyy-MM-dd")) + u'=' +
                      Ranks::text(point.rank, {}));
    return points.join(u' ');
}

QString appName(const AppData &data, qint64 id)
{
    // An id with no app gives an empty name, so the keyword still gets its line.
    for (const TrackedApp &app : data.apps) {
        if (app.id == id)
            return app.name;
    }
    return {};
}

} // namespace

QString field(const QString &value, bool outsideText)
{
    QString text = value;
    // Spreadsheets run a cell that starts with one of these as a formula; some skip a leading tab
    // or carriage return first.
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // The apostrophe goes in before the quoting and so ends up inside the quotes: =SUM("a")
    // becomes "'=SUM(""a"")".
    if (outsideText && !text.isEmpty() && formulaStarts.contains(text.front()))
        text.prepend(u'\'');
    text.replace(u'"', QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

QString text(const Store &store)
{
    QStringList lines{QStringList{tx("Uygulama"), tx("Kelime"), tx("Ülke"), tx("Sıra"), tx("Değişim"),
                                  tx("Popülerlik"), tx("Zorluk"), tx("Başlıkta"), tx("Geçmiş")}
                          .join(u',')};
    const AppData &data = store.data();
    for (const TrackedKeyword &keyword : data.keywords) {
        // The order must match the header's nine labels. Only the first three values are marked as
        // outside text, so a negative change keeps its bare minus sign.
        const QStringList values{
            field(appName(data, keyword.appId), true),
            field(keyword.term, true),
            field(keyword.country.toUpper(), true),
            field(Ranks::text(keyword.currentRank(), {})),
            field(optionalNumber(keyword.change())),
            field(optionalNumber(keyword.popularity)),
            field(optionalNumber(keyword.difficulty)),
            field(store.inTitle(keyword) ? tx("evet") : tx("hayır")),
            field(history(keyword)),
        };
        lines.append(values.join(u','));
    }
    return lines.join(u'\n');
}

QString suggestedName(const QDateTime &now)
{
    return QStringLiteral("Zarvel-") + now.toUTC().toString(QStringLiteral("yyyy-MM-dd")) +
           QStringLiteral(".csv");
}

} // namespace Zarvel::CsvExport
