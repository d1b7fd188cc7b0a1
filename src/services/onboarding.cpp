#include "onboarding.h"

#include "core/trim.h"

#include "core/store.h"
#include "core/store_api.h"
#include "core/words.h"
#include "rank_check.h"
#include "refresher.h"

#include <algorithm>

namespace Zarvel {

namespace {

constexpr qsizetype starterKeywords = 10;
constexpr int starterCandidates = 20;

// The terms of typed text in their order, repeats kept.
QStringList termsOf(const QString &text)
{
    QStringList terms;
    for (const QString &piece : QString(text).replace(u'\n', u',').split(u',', Qt::SkipEmptyParts)) {
        const QString term = trimBlanks(piece).toLower();
        if (!term.isEmpty())
            terms.append(term);
    }
    return terms;
}

void appendNew(QStringList &list, const QStringList &items)
{
    for (const QString &item : items) {
        if (!list.contains(item))
            list.append(item);
    }
}

} // namespace

Onboarding::Onboarding(Store &store, Net net, RankCheck &rankCheck, Refresher &refresher, QObject *parent)
    : QObject(parent), m_store(store), m_net(net), m_rankCheck(rankCheck), m_refresher(refresher),
      m_runner(net.pace), m_follows(net.pace)
{
    connect(&m_runner, &Runner::failed, this, &Onboarding::failed);
    connect(&m_follows, &Runner::failed, this, &Onboarding::failed);
}

bool Onboarding::tracks(qint64 appId) const
{
    const QList<TrackedApp> &apps = m_store.data().apps;
    return std::any_of(apps.cbegin(), apps.cend(),
                       [appId](const TrackedApp &app) { return app.id == appId; });
}

QCoro::Task<> Onboarding::addKeywords(QString text, std::optional<QStringList> countries)
{
    // The app selected now receives the terms, whatever is selected while they are checked.
    const std::optional<TrackedApp> app = m_store.selectedApp();
    if (!app)
        co_return;
    try {
        co_await m_runner.call(&Onboarding::addKeywordsTo, this, *app, std::move(text), std::move(countries));
    } catch (const RunEnded &) {
        // The onboarding went with the application: nothing more is added.
    }
}

QCoro::Task<> Onboarding::addKeywordsTo(Run run, TrackedApp app, QString text,
                                        std::optional<QStringList> countries)
{
    const QStringList terms = termsOf(text);
    const QStringList places = countries ? *countries : QStringList{m_store.country()};
    for (const QString &country : places) {
        QStringList fresh;
        for (const QString &term : terms) {
            const QList<TrackedKeyword> &keywords = m_store.data().keywords;
            const bool known = std::any_of(keywords.cbegin(), keywords.cend(), [&](const TrackedKeyword &k) {
                return k.appId == app.id && k.term == term && k.country == country;
            });
            if (!known)
                fresh.append(term);
        }
        m_store.setPendingTerms(m_store.pendingTerms() + fresh);
        for (qsizetype i = 0; i < fresh.size(); ++i) {
            const QString &term = fresh[i];
            TrackedKeyword keyword;
            keyword.id = QUuid::createUuid();
            keyword.appId = app.id;
            keyword.term = term;
            keyword.country = country;
            std::optional<TrackedKeyword> checked;
            if (tracks(app.id)) {
                try {
                    checked = co_await run(m_rankCheck.check(keyword, app.platform));
                } catch (const std::exception &) {
                    // Nothing checks the terms left any more: they are no longer pending.
                    unpend(fresh.mid(i));
                    throw;
                }
            }
            // An app removed meanwhile takes its new keywords with it: kept, they would belong to no
            // tracked app, unseen yet exported and sent to the AI service.
            const bool kept = tracks(app.id);
            // A failed search still adds the keyword, with an empty history.
            if (kept)
                m_store.mutableData().keywords.append(checked.value_or(keyword));
            unpend({term});
            if (kept)
                m_store.save();
        }
    }
    m_store.save();
}

void Onboarding::addApp(StoreApp record, Platform platform, bool onboard)
{
    if (tracks(record.trackId)) {
        m_store.setSelectedAppId(record.trackId);
        return;
    }
    QList<TrackedApp> &apps = m_store.mutableData().apps;
    apps.append(
        TrackedApp{record.trackId, record.trackName, record.artworkUrl100, platform, record.sellerName});
    m_store.setSelectedAppId(record.trackId);
    m_store.save();
    m_follows.join(&Onboarding::followNewApp, this, apps.last(), record.description, onboard);
}

void Onboarding::unpend(const QStringList &terms)
{
    QStringList pending = m_store.pendingTerms();
    for (const QString &term : terms)
        pending.removeAll(term);
    m_store.setPendingTerms(pending);
}

QCoro::Task<> Onboarding::followNewApp(Run run, TrackedApp app, std::optional<QString> description,
                                       bool onboard)
{
    // What was added before a failure stays saved; the failure is told as failed().
    co_await run(m_refresher.trackMeta(app));
    m_store.save();
    const QList<TrackedKeyword> &keywords = m_store.data().keywords;
    const bool hasKeywords = std::any_of(keywords.cbegin(), keywords.cend(),
                                         [&app](const TrackedKeyword &k) { return k.appId == app.id; });
    if (!onboard || hasKeywords || !tracks(app.id))
        co_return;
    Q_EMIT started();
    const QStringList ideas = co_await ideasFor(run, app, description);
    // The ideas are this app's: they go to it even when another app is selected by now, and
    // nowhere once it is removed.
    if (!tracks(app.id))
        co_return;
    co_await addKeywordsTo(run, app, ideas.mid(0, starterKeywords).join(u','), std::nullopt);
    Q_EMIT finished();
}

QCoro::Task<QStringList> Onboarding::starterIdeas(TrackedApp app, std::optional<QString> description)
{
    try {
        co_return co_await m_runner.call(&Onboarding::ideasFor, this, std::move(app), std::move(description));
    } catch (const RunEnded &) {
        co_return QStringList();
    }
}

QCoro::Task<QStringList> Onboarding::ideasFor(Run run, TrackedApp app, std::optional<QString> description)
{
    const QStringList words = Words::split(app.name, Words::appName());
    if (words.isEmpty()) {
        QStringList ideas = StoreAPI::candidateTerms(app.name, description, starterCandidates);
        ideas.removeDuplicates();
        co_return ideas;
    }
    QStringList ideas;
    appendNew(ideas, words);
    for (qsizetype i = 0; i + 1 < words.size(); ++i)
        ideas.append(words[i] + u' ' + words[i + 1]);
    appendNew(ideas, co_await run(StoreAPI::suggestions(m_net.http, words.first(), m_store.country(),
                                                        app.platform, run.context())));
    appendNew(ideas, StoreAPI::candidateTerms(app.name, description, starterCandidates));
    co_return ideas;
}

} // namespace Zarvel
