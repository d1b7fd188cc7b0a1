/*
 * Turns the stored keywords into the figures and rows of the report. make() gathers each app's
 * keywords and leaves out apps without any; appBlock() then takes its counts over all of them
 * before it cuts the rows to the best-ranked. weekDelta() works out each row's change from the
 * rank history, and weekChange() turns such a number into text.
 */
#include "report_model.h"

#include "core/l10n.h"

#include <algorithm>
#include <cstdlib>

namespace Zarvel {

namespace {

// Keywords without a rank sort after every ranked one.
constexpr qint64 unrankedKey = 999;
constexpr int daysInWeek = 7;

ReportApp appBlock(const TrackedApp &app, const QList<TrackedKeyword> &keywords, const QDateTime &now)
{
    ReportApp block;
    block.name = app.name;
    block.keywords = int(keywords.size());
    qint64 sum = 0;
    int ranked = 0;
    // Ranks 3, 8 and 12 give top10 = 2 and top50 = 3, as a rank within ten counts in both. Their
    // average is 23 / 3, stored as 7. Unranked keywords add to neither the sum nor the divisor.
    for (const TrackedKeyword &keyword : keywords) {
        if (const std::optional<qint64> rank = keyword.currentRank()) {
            ++ranked;
            sum += *rank;
            block.top10 += *rank <= 10 ? 1 : 0;
            block.top50 += *rank <= 50 ? 1 : 0;
        }
        if (const std::optional<qint64> change = keyword.change()) {
            block.rising += *change > 0 ? 1 : 0;
            block.falling += *change < 0 ? 1 : 0;
        }
    }
    if (ranked > 0)
        block.averageRank = sum / ranked;

    QList<TrackedKeyword> sorted = keywords;
    // The stable sort keeps keywords of equal rank, and the unranked ones at the end, in their
    // stored order. Sorting has to come before the cut, or a well-ranked keyword late in the list
    // could be lost.
    std::stable_sort(sorted.begin(), sorted.end(), [](const TrackedKeyword &a, const TrackedKeyword &b) {
        return a.currentRank().value_or(unrankedKey) < b.currentRank().value_or(unrankedKey);
    });
    sorted = sorted.mid(0, ReportModel::maxRows);
    for (const TrackedKeyword &keyword : std::as_const(sorted))
        block.rows.append(ReportRow{keyword.term, keyword.country.toUpper(), keyword.currentRank(),
                                    weekDelta(keyword, now), keyword.popularity.value_or(0),
                                    keyword.difficulty.value_or(0)});
    return block;
}

} // namespace

ReportModel ReportModel::make(const AppData &data, const QDateTime &now)
{
    ReportModel model{now, {}};
    for (const TrackedApp &app : data.apps) {
        QList<TrackedKeyword> keywords;
        std::copy_if(data.keywords.cbegin(), data.keywords.cend(), std::back_inserter(keywords),
                     [&app](const TrackedKeyword &keyword) { return keyword.appId == app.id; });
        if (!keywords.isEmpty())
            model.apps.append(appBlock(app, keywords, now));
    }
    return model;
}

std::optional<qint64> weekDelta(const TrackedKeyword &keyword, const QDateTime &now)
{
    const std::optional<qint64> current = keyword.currentRank();
    if (!current)
        return std::nullopt;
    const Date reference = Date::fromDateTime(now.toLocalTime().addDays(-daysInWeek));
    std::optional<qint64> base;
    // Walks from the back, so the history must run oldest to newest for the first match to be the
    // newest point old enough. A match without a rank ends the search as well and leaves the base
    // empty.
    for (auto point = keyword.history.crbegin(); point != keyword.history.crend(); ++point) {
        if (point->date <= reference) {
            base = point->rank;
            break;
        }
    }
    // Reached when no point is a week old or the one found has no rank. constFirst() needs at
    // least one point, so a keyword with a current rank must also have a history.
    if (!base)
        base = keyword.history.constFirst().rank;
    if (!base)
        return std::nullopt;
    // A smaller rank is better, hence base minus current: from 12 to 8 gives 4, shown as ▲4, and
    // from 8 to 12 gives -4, shown as ▼4.
    return *base - *current;
}

QString weekChange(std::optional<qint64> delta)
{
    if (!delta || *delta == 0)
        return QStringLiteral("-");
    return (*delta > 0 ? QStringLiteral("▲") : QStringLiteral("▼")) + QString::number(std::abs(*delta));
}

QString reportFileName(const QDateTime &now)
{
    return fill(tx("Zarvel-Rapor-%@.pdf"), now.toUTC().toString(QStringLiteral("yyyy-MM-dd")));
}

} // namespace Zarvel
