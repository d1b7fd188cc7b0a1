/*
 * Runs two independent jobs, proposals and search, each in its own Runner, so starting or stopping
 * one leaves the other alone. suggest() and search() only launch the coroutines; results come back
 * as signals. The two share m_platform: suggest() sets it and a search by name reads it, so the
 * platform has to be suggested before it is searched. Errors the coroutines don't catch are passed
 * on through failed().
 */
#include "app_finder.h"

#include "core/l10n.h"
#include "core/store.h"
#include "core/store_api.h"

#include <chrono>

namespace Zarvel {

namespace {
constexpr std::chrono::milliseconds typingPause(250);
constexpr int searchLimit = 25;
// More than similarShown, because the base app may be in the answer and is dropped: a full answer
// of 15 still leaves 14 to fill the ten places.
constexpr int similarLimit = 15;
constexpr qsizetype similarShown = 10;
constexpr qsizetype developerShown = 8;
constexpr int topFreeLimit = 15;

// The part of an app's name before its subtitle: "Acme: Notes & Lists" searches for "Acme".
QString shortName(const QString &name)
{
    // The first of colon, hyphen, en dash or vertical bar ends the name; a name with none of them
    // is returned whole.
    static constexpr QStringView cuts = u":-\u2013|";
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (cuts.contains(name.at(i)))
            return name.left(i);
    }
    return name;
}

// Keeps the order and counts only kept apps: ids 7, 9, 8 without 9 and with room for two give 7,
// 8.
QList<StoreApp> without(const QList<StoreApp> &apps, qint64 id, qsizetype keep)
{
    QList<StoreApp> kept;
    for (const StoreApp &app : apps) {
        if (app.trackId != id && kept.size() < keep)
            kept.append(app);
    }
    return kept;
}

// The selected app when it is of the platform, otherwise the first tracked app that is.
std::optional<TrackedApp> baseApp(const Store &store, Platform platform)
{
    if (const std::optional<TrackedApp> selected = store.selectedApp();
        selected && selected->platform == platform)
        return selected;
    for (const TrackedApp &app : store.data().apps) {
        if (app.platform == platform)
            return app;
    }
    return std::nullopt;
}
} // namespace

AppFinder::AppFinder(Store &store, Net net, QObject *parent)
    : QObject(parent), m_store(store), m_http(net.http), m_proposals(net.pace), m_search(net.pace)
{
    connect(&m_proposals, &Runner::failed, this, &AppFinder::failed);
    connect(&m_search, &Runner::failed, this, &AppFinder::failed);
}

// The platform is stored before the launch. A search still in its typing pause reads it
// afterwards, and so asks for the new platform.
void AppFinder::suggest(Platform platform)
{
    m_platform = platform;
    m_proposals.launch(&AppFinder::propose, this, platform);
}

void AppFinder::search(QString query, bool delay)
{
    m_search.launch(&AppFinder::find, this, std::move(query), delay);
}

void AppFinder::stopSearch()
{
    m_search.stop();
}

// Collects all sections and emits them once at the end. An Error from the first search or the
// lookup costs only the sections that depend on it; one from developerApps or topFree leaves the
// coroutine before suggested() is emitted.
QCoro::Task<> AppFinder::propose(Run run, Platform platform)
{
    QList<Section> sections;
    // With no tracked app of this platform there is nothing to compare with; an iPhone run still
    // offers the popular chart, other platforms get an empty list.
    if (const std::optional<TrackedApp> base = baseApp(m_store, platform)) {
        QList<StoreApp> similar;
        try {
            similar = co_await run(StoreAPI::search(m_http, shortName(base->name), m_store.country(),
                                                    platform, similarLimit, run.context()));
        } catch (const Error &) {
            // A failed search only drops its section.
        }
        similar = without(similar, base->id, similarShown);
        if (!similar.isEmpty())
            sections.append({fill(tx("Benzer uygulamalar: %@"), base->name), similar});

        std::optional<StoreApp> record;
        try {
            record = co_await run(StoreAPI::lookup(m_http, base->id, m_store.country(), run.context()));
        } catch (const Error &) {
            // Without the record there is no developer to ask.
        }
        if (record && record->artistId) {
            const QList<StoreApp> others =
                without(co_await run(StoreAPI::developerApps(m_http, *record->artistId, m_store.country(),
                                                             platform, run.context())),
                        base->id, developerShown);
            if (!others.isEmpty())
                sections.append({base->seller ? fill(tx("Aynı geliştiriciden: %@"), *base->seller)
                                              : tx("Aynı geliştiriciden"),
                                 others});
        }
    }
    // The popular chart is of iPhone apps only.
    if (platform == Platform::iphone) {
        const QList<StoreApp> popular =
            co_await run(StoreAPI::topFree(m_http, m_store.country(), topFreeLimit, run.context()));
        if (!popular.isEmpty())
            sections.append({tx("Popüler ücretsiz uygulamalar"), popular});
    }
    Q_EMIT suggested(sections);
}

QCoro::Task<> AppFinder::find(Run run, QString query, bool delay)
{
    // The pause is part of the run, so a newer search ends this one while it waits. Three letters
    // typed within 250 ms, each launched with `delay`, lead to a single request.
    if (delay)
        co_await run.pause(typingPause);
    Q_EMIT searching();
    QList<StoreApp> answer;
    try {
        // An id or a store link names the app itself, on whatever platform it is.
        if (const std::optional<qint64> id = StoreAPI::parseID(query)) {
            // An id the store does not know leaves the answer empty, which listeners see just as
            // they see a failed request.
            if (const std::optional<StoreApp> app =
                    co_await run(StoreAPI::lookup(m_http, *id, m_store.country(), run.context())))
                answer.append(*app);
        } else {
            answer = co_await run(
                StoreAPI::search(m_http, query, m_store.country(), m_platform, searchLimit, run.context()));
        }
    } catch (const Error &) {
        // A failed request is an empty answer.
    }
    Q_EMIT found(answer);
}

} // namespace Zarvel
