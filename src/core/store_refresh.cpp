#include "store.h"

#include "change_lines.h"
#include "error.h"
#include "graphemes.h"
#include "l10n.h"

#include <QCoroTimer>
#include <QPointer>

#include <algorithm>
#include <chrono>

namespace Zarvel {

namespace {

// Keeps the searches of a run apart, so that the store never sees two at once.
constexpr std::chrono::milliseconds pauseAfterSearch(350);
// How much of an app's name the progress text shows.
constexpr int appNameCharacters = 20;
// 6.5 days: a weekly note is not asked for again sooner.
constexpr double weeklyNoteAge = 561600;

qsizetype indexOfKeyword(const QList<TrackedKeyword> &keywords, const QUuid &id)
{
    const auto found = std::find_if(keywords.cbegin(), keywords.cend(),
                                    [&id](const TrackedKeyword &keyword) { return keyword.id == id; });
    return found == keywords.cend() ? -1 : found - keywords.cbegin();
}

QCoro::Task<> pause()
{
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    timer.start(pauseAfterSearch);
    co_await timer;
}

} // namespace

QCoro::Task<> Store::refreshIfNeeded()
{
    if (m_data.lastRefresh && m_data.lastRefresh->isSameDay(Date::fromDateTime(now())))
        co_return;
    co_await refreshAll();
}

QCoro::Task<> Store::refreshAll()
{
    if (m_refreshing)
        co_return;
    QPointer<Store> self(this);
    setRefreshing(true);
    try {
        QStringList lines = co_await keywordPass();
        if (!self)
            co_return;
        lines += co_await trackApps();
        if (!self)
            co_return;
        m_data.lastRefresh = Date::fromDateTime(now());
        save();
        if (!lines.isEmpty())
            m_services->notify(this, lines);
        co_await writeWeeklyIfDue();
    } catch (const std::exception &) {
        // A run never fails towards its caller; what it measured so far stays in the data.
    }
    if (!self)
        co_return;
    setRefreshing(false);
    setProgress(QString());
}

QCoro::Task<QStringList> Store::keywordPass()
{
    QPointer<Store> self(this);
    QStringList lines;
    // The user may add and remove keywords and apps during every search: each keyword is found
    // again by its id, and one removed meanwhile is passed over or its result dropped.
    QList<QUuid> ids;
    for (const TrackedKeyword &keyword : std::as_const(m_data.keywords))
        ids.append(keyword.id);
    for (const QUuid &id : std::as_const(ids)) {
        const qsizetype index = indexOfKeyword(m_data.keywords, id);
        if (index < 0)
            continue;
        const TrackedKeyword before = m_data.keywords[index];
        const auto app = std::find_if(m_data.apps.cbegin(), m_data.apps.cend(),
                                      [&before](const TrackedApp &app) { return app.id == before.appId; });
        if (app == m_data.apps.cend())
            continue;
        const TrackedApp owner = *app;
        setProgress(QString::number(index + 1) + u'/' + QString::number(m_data.keywords.size()));

        const std::optional<TrackedKeyword> checked = co_await check(before, owner.platform);
        if (!self)
            co_return lines;
        const qsizetype at = indexOfKeyword(m_data.keywords, id);
        if (at >= 0) {
            // Only what the check measures is written: tags set during the search stay.
            TrackedKeyword &after = m_data.keywords[at];
            if (checked) {
                after.history = checked->history;
                after.rivalRanks = checked->rivalRanks;
                after.difficulty = checked->difficulty;
                after.popularity = checked->popularity;
            }
            lines += ChangeLines::forKeyword(before, after, owner.name,
                                             [this](qint64 appId) { return appName(appId); });
        }

        co_await pause();
        if (!self)
            co_return lines;
    }
    co_return lines;
}

QCoro::Task<QStringList> Store::trackApps()
{
    QPointer<Store> self(this);
    QStringList lines;
    // The apps as they are after the keyword pass; one added or removed meanwhile does not count.
    const QList<TrackedApp> apps = m_data.apps;
    for (const TrackedApp &app : apps) {
        setProgress(fill(tx("Uygulama yenileniyor: %@"), Graphemes::left(app.name, appNameCharacters)));
        lines += co_await trackMeta(app);
        if (!self)
            co_return lines;
    }
    co_return lines;
}

QCoro::Task<> Store::writeWeeklyIfDue()
{
    if (!weeklyDue())
        co_return;
    QPointer<Store> self(this);
    try {
        co_await makeWeekly();
    } catch (const Error &) {
        co_return;
    }
    if (self)
        m_services->notify(this, {tx("Haftalık AI özeti hazır. Bugün ekranında okuyabilirsin.")});
}

bool Store::weeklyDue() const
{
    const QDateTime moment = now();
    const std::optional<QList<WeeklyNote>> &weekly = m_data.weekly;
    if (weekly && !weekly->isEmpty() &&
        Date::fromDateTime(moment).seconds - weekly->last().date.seconds < weeklyNoteAge)
        return false;
    if (m_services->apiKey().isEmpty())
        return false;
    // The first note comes on any day; later ones on Mondays.
    return !weekly || moment.date().dayOfWeek() == Qt::Monday;
}

} // namespace Zarvel
