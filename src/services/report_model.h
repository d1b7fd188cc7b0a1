#pragma once

#include "core/model.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace Zarvel {

// One keyword line of the report.
struct ReportRow
{
    QString term;
    // Upper case.
    QString country;
    std::optional<qint64> rank;
    // Positive when the keyword moved up over the week.
    std::optional<qint64> weekDelta;
    qint64 popularity = 0;
    qint64 difficulty = 0;

    bool operator==(const ReportRow &) const = default;
};

// One tracked app's block: its figures and its best-ranked keywords.
struct ReportApp
{
    QString name;
    int keywords = 0;
    int top10 = 0;
    int top50 = 0;
    // Of the ranked keywords, truncated; nothing when none is ranked.
    std::optional<qint64> averageRank;
    int rising = 0;
    int falling = 0;
    QList<ReportRow> rows;

    bool operator==(const ReportApp &) const = default;
};

// What the one-page report shows of every tracked app that has keywords.
struct ReportModel
{
    QDateTime date;
    QList<ReportApp> apps;

    static constexpr int maxRows = 40;

    static ReportModel make(const AppData &data, const QDateTime &now);
};

// The rank change against the newest point at least a week old (else the oldest point).
std::optional<qint64> weekDelta(const TrackedKeyword &keyword, const QDateTime &now);
// "▲n", "▼n" or "-".
QString weekChange(std::optional<qint64> delta);
// "Zarvel-Rapor-YYYY-MM-DD.pdf" with the UTC date of `now`.
QString reportFileName(const QDateTime &now);

} // namespace Zarvel
