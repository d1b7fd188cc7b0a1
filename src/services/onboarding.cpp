#include "onboarding.h"

#include "core/trim.h"

#include "core/store.h"
#include "core/store_api.h"
#include "core/words.h"
#include "rank_check.h"
#include "refresher.h"

#include <QPointer>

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
    : QObject(parent), m_store(store), m_net(net), m_rankCheck(rankCheck), m_refresher(refresher)
{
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
    co_await addKeywordsTo(*app, std::move(text), std::move(countries));
}

QCoro::Task<> Onboarding::addKeywordsTo(TrackedApp app, QString text, std::optional<QStringList> countries)
{
    QPointer<Onboarding> self(this);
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
        for (const QString &term : std::as_const(fresh)) {
            TrackedKeyword keyword;
            keyword.id = QUuid::createUuid();
            keyword.appId = app.id;
            keyword.term = term;
            keyword.country = country;
            std::optional<TrackedKeyword> checked;
            if (tracks(app.id)) {
                checked = co_await m_rankCheck.check(keyword, app.platform);
                if (!self)
                    co_return;
            }
            // An app removed meanwhile takes its new keywords with it: kept, they would belong to no
            // tracked app, unseen yet exported and sent to the AI service.
            const bool kept = tracks(app.id);
            // A failed search still adds the keyword, with an empty history.
            if (kept)
                m_store.mutableData().keywords.append(checked.value_or(keyword));
            QStringList pending = m_store.pendingTerms();
            pending.removeAll(term);
            m_store.setPendingTerms(pending);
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
    followNewApp(apps.last(), record.description, onboard);
}

QCoro::Task<> Onboarding::followNewApp(TrackedApp app, std::optional<QString> description, bool onboard)
{
    QPointer<Onboarding> self(this);
    try {
        co_await m_refresher.trackMeta(app);
        if (!self)
            co_return;
        m_store.save();
        const QList<TrackedKeyword> &keywords = m_store.data().keywords;
        const bool hasKeywords = std::any_of(keywords.cbegin(), keywords.cend(),
                                             [&app](const TrackedKeyword &k) { return k.appId == app.id; });
        if (!onboard || hasKeywords || !tracks(app.id))
            co_return;
        Q_EMIT started();
        const QStringList ideas = co_await starterIdeas(app, description);
        // The ideas are this app's: they go to it even when another app is selected by now, and
        // nowhere once it is removed.
        if (!self || !tracks(app.id))
            co_return;
        co_await addKeywordsTo(app, ideas.mid(0, starterKeywords).join(u','), std::nullopt);
        if (!self)
            co_return;
        Q_EMIT finished();
    } catch (const std::exception &) {
        // Nobody awaits this: what was added so far is saved.
    }
}

QCoro::Task<QStringList> Onboarding::starterIdeas(TrackedApp app, std::optional<QString> description)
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
    appendNew(ideas, co_await StoreAPI::suggestions(m_net.http, words.first(), m_store.country(),
                                                    app.platform, this));
    appendNew(ideas, StoreAPI::candidateTerms(app.name, description, starterCandidates));
    co_return ideas;
}

} // namespace Zarvel
