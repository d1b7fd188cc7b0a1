#include "refresher.h"

#include "change_report.h"
#include "core/change_lines.h"
#include "core/error.h"
#include "core/graphemes.h"
#include "core/insights_feeds.h"
#include "core/l10n.h"
#include "core/store.h"
#include "core/store_api.h"
#include "rank_check.h"
#include "weekly_summary.h"

#include <QTimer>

#include <algorithm>
#include <chrono>

namespace Zarvel {

namespace {

// Keeps the searches of a run apart, so that the store never sees two at once.
constexpr std::chrono::milliseconds pauseAfterSearch(350);
// How much of an app's name the progress text shows.
constexpr int appNameCharacters = 20;
// How often the refresher looks whether today's refresh is still to do.
constexpr std::chrono::hours refreshCheckInterval(1);
constexpr int nameCharacters = 25;

qsizetype indexOfKeyword(const QList<TrackedKeyword> &keywords, const QUuid &id)
{
    const auto found = std::find_if(keywords.cbegin(), keywords.cend(),
                                    [&id](const TrackedKeyword &keyword) { return keyword.id == id; });
    return found == keywords.cend() ? -1 : found - keywords.cbegin();
}

// The map of a field of the data, made empty when absent.
template <typename T> T &present(std::optional<T> &field)
{
    if (!field)
        field.emplace();
    return *field;
}

// Keeps one snapshot a day: a second one on the same day takes the place of the first. Returns the
// listing-change line when the listing differs from the newest snapshot.
std::optional<QString> keepSnapshot(AppData &data, qint64 appId, const StoreApp &record, Date now)
{
    const MetaSnapshot snapshot{now,
                                record.trackName,
                                record.version,
                                record.description,
                                record.releaseNotes,
                                record.formattedPrice,
                                record.averageUserRating,
                                record.userRatingCount,
                                record.screenshotUrls,
                                record.primaryGenreName};
    QList<MetaSnapshot> &list = present(data.snapshots)[appId];
    if (list.isEmpty()) {
        list.append(snapshot);
        return std::nullopt;
    }
    std::optional<QString> line;
    const QList<ListingChange> changes = snapshot.changes(list.last());
    if (!changes.isEmpty()) {
        QStringList labels;
        for (const ListingChange &change : changes)
            labels.append(change.label);
        line = fill(tx("%@ · değişenler: %@"), Graphemes::left(record.trackName, nameCharacters),
                    labels.join(QStringLiteral(", ")));
    }
    if (list.last().date.isSameDay(now))
        list.last() = snapshot;
    else
        list.append(snapshot);
    return line;
}

// Keeps one chart point a day for each country.
void keepChartPoint(AppData &data, qint64 appId, const ChartPoint &point)
{
    QList<ChartPoint> &list = present(data.charts)[appId];
    list.removeIf([&point](const ChartPoint &kept) {
        return kept.country == point.country && kept.date.isSameDay(point.date);
    });
    list.append(point);
}

// Remembers the newest review. Returns the new-review line when reviews arrived since the one
// remembered before; the first reading of an app reports nothing.
std::optional<QString> keepNewestReview(AppData &data, qint64 appId, const QString &name,
                                        const QList<Review> &reviews)
{
    QMap<qint64, QString> &newest = present(data.lastReviewIds);
    std::optional<QString> line;
    if (const auto known = newest.constFind(appId); known != newest.cend()) {
        const auto end = std::find_if(reviews.cbegin(), reviews.cend(),
                                      [&known](const Review &review) { return review.id == *known; });
        const qint64 count = end - reviews.cbegin();
        const qint64 low =
            std::count_if(reviews.cbegin(), end, [](const Review &review) { return review.rating < 3; });
        const QString shortName = Graphemes::left(name, nameCharacters);
        if (count > 0 && low == 0)
            line = fill(tx("%@ · yeni yorum: %lld"), shortName, count);
        else if (count > 0)
            line = fill(tx("%@ · yeni yorum: %lld, 1-2 yıldızlı: %lld"), shortName, count, low);
    }
    if (!reviews.isEmpty())
        newest.insert(appId, reviews.first().id);
    return line;
}

} // namespace

Refresher::Refresher(Store &store, Net net, RankCheck &rankCheck, ChangeReport &report, WeeklySummary &weekly,
                     QObject *parent)
    : QObject(parent), m_store(store), m_http(net.http), m_rankCheck(rankCheck), m_report(report),
      m_weekly(weekly), m_runner(net.pace), m_readingsRunner(net.pace)
{
    // A refresh never fails towards its caller: what it measured so far stays in the data.
    connect(&m_runner, &Runner::failed, this, &Refresher::finish);
}

void Refresher::start()
{
    // The screenshot mode shows demo data only: no timer, no launch refresh.
    if (m_store.demo())
        return;
    auto *timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("refreshTimer"));
    timer->setInterval(refreshCheckInterval);
    connect(timer, &QTimer::timeout, this, &Refresher::refreshIfNeeded);
    timer->start();
    // On the event loop's first turn, after the application has built its windows, or once the data
    // read in the background is in.
    if (m_store.loading())
        connect(&m_store, &Store::loaded, this, &Refresher::refreshIfNeeded, Qt::SingleShotConnection);
    else
        QTimer::singleShot(0, this, &Refresher::refreshIfNeeded);
}

QCoro::Task<> Refresher::refreshIfNeeded()
{
    const std::optional<Date> &lastRefresh = m_store.data().lastRefresh;
    if (lastRefresh && lastRefresh->isSameDay(Date::fromDateTime(m_store.now())))
        co_return;
    co_await refreshAll();
}

QCoro::Task<> Refresher::refreshAll()
{
    if (m_store.refreshing())
        co_return;
    // The refresher's end ends the run: nothing more is asked or written.
    co_await m_runner.launch(&Refresher::refresh, this);
}

QCoro::Task<> Refresher::refresh(Run run)
{
    m_store.setRefreshing(true);
    QStringList lines = co_await keywordPass(run);
    lines += co_await trackApps(run);
    m_store.mutableData().lastRefresh = Date::fromDateTime(m_store.now());
    m_store.save();
    if (!lines.isEmpty())
        m_report.notify(lines);
    co_await writeWeeklyIfDue(run);
    finish();
}

void Refresher::finish()
{
    m_store.setRefreshing(false);
    m_store.setProgress(QString());
}

QCoro::Task<QStringList> Refresher::keywordPass(Run run)
{
    QStringList lines;
    // The user may add and remove keywords and apps during every search: each keyword is found
    // again by its id, and one removed meanwhile is passed over or its result dropped.
    AppData &data = m_store.mutableData();
    QList<QUuid> ids;
    for (const TrackedKeyword &keyword : std::as_const(data.keywords))
        ids.append(keyword.id);
    for (const QUuid &id : std::as_const(ids)) {
        const qsizetype index = indexOfKeyword(data.keywords, id);
        if (index < 0)
            continue;
        const TrackedKeyword before = data.keywords[index];
        const auto app = std::find_if(data.apps.cbegin(), data.apps.cend(),
                                      [&before](const TrackedApp &each) { return each.id == before.appId; });
        if (app == data.apps.cend())
            continue;
        const TrackedApp owner = *app;
        m_store.setProgress(QString::number(index + 1) + u'/' + QString::number(data.keywords.size()));

        const std::optional<TrackedKeyword> checked = co_await run(m_rankCheck.check(before, owner.platform));
        const qsizetype at = indexOfKeyword(data.keywords, id);
        if (at >= 0) {
            // Only what the check measures is written: tags set during the search stay.
            TrackedKeyword &after = data.keywords[at];
            if (checked) {
                after.history = checked->history;
                after.rivalRanks = checked->rivalRanks;
                after.difficulty = checked->difficulty;
                after.popularity = checked->popularity;
            }
            lines += ChangeLines::forKeyword(before, after, owner.name,
                                             [this](qint64 appId) { return m_store.appName(appId); });
        }

        co_await run.pause(pauseAfterSearch);
    }
    co_return lines;
}

QCoro::Task<QStringList> Refresher::trackApps(Run run)
{
    QStringList lines;
    // The apps as they are after the keyword pass; one added or removed meanwhile does not count.
    const QList<TrackedApp> apps = m_store.data().apps;
    for (const TrackedApp &app : apps) {
        m_store.setProgress(
            fill(tx("Uygulama yenileniyor: %@"), Graphemes::left(app.name, appNameCharacters)));
        lines += co_await trackMeta(m_store, m_http, app, run);
    }
    co_return lines;
}

QCoro::Task<> Refresher::writeWeeklyIfDue(Run run)
{
    const bool due = co_await run(m_weekly.due());
    if (!due)
        co_return;
    try {
        co_await run(m_weekly.make());
    } catch (const Error &) {
        // The note stays due: the next refresh tries again, and the card that makes it by hand shows why.
        co_return;
    }
    m_report.notify({tx("Haftalık AI özeti hazır. Bugün ekranında okuyabilirsin.")});
}

QCoro::Task<QStringList> Refresher::trackMeta(TrackedApp app)
{
    try {
        co_return co_await m_readingsRunner.call(&Refresher::readMeta, this, std::move(app));
    } catch (const RunEnded &) {
        co_return QStringList();
    }
}

QCoro::Task<QStringList> Refresher::readMeta(Run run, TrackedApp app)
{
    co_return co_await trackMeta(m_store, m_http, std::move(app), run);
}

QCoro::Task<QStringList> Refresher::trackMeta(Store &store, Http::Client &http, TrackedApp app, Run run)
{
    QStringList lines;
    std::optional<StoreApp> record;
    try {
        record = co_await run(StoreAPI::lookup(http, app.id, store.country(), run.context()));
    } catch (const Error &) {
        // No record: nothing is measured for the app this time, and the next refresh asks again.
    }
    if (!record)
        co_return lines;
    if (std::optional<QString> line =
            keepSnapshot(store.mutableData(), app.id, *record, Date::fromDateTime(store.now())))
        lines.append(*line);

    // The point is kept under the country its chart was read in, also when the country changes
    // while the charts are under way.
    const QString chartCountry = store.country();
    const bool free = record->price.value_or(0) == 0;
    const Insights::ChartRank rank =
        co_await run(Insights::chartRank(http, app.id, record->primaryGenreId, chartCountry, free,
                                         app.platform == Platform::mac, run.context()));
    keepChartPoint(store.mutableData(), app.id,
                   ChartPoint{Date::fromDateTime(store.now()), chartCountry,
                              record->primaryGenreName.value_or(QString()), rank.category, rank.overall});

    const QList<Review> reviews =
        co_await run(Insights::reviews(http, app.id, store.country(), 1, run.context()));
    if (std::optional<QString> line =
            keepNewestReview(store.mutableData(), app.id, record->trackName, reviews))
        lines.append(*line);
    co_return lines;
}

} // namespace Zarvel
