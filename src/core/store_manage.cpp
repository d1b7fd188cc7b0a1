#include "store.h"

#include "graphemes.h"
#include "store_api.h"

#include <QPointer>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace Zarvel {

namespace {

constexpr qsizetype starterKeywords = 10;
constexpr int starterCandidates = 20;
constexpr qsizetype shortestNameWord = 3;
constexpr QStringView starterStopWords[] = {u"the",  u"and", u"for", u"with", u"app",
                                            u"your", u"you", u"pro", u"free", u"lite",
                                            u"plus", u"de",  u"ve",  u"ile",  u"için"};

// Only spaces and tabs: a line break inside a piece is part of the term.
QString trimSpacesAndTabs(const QString &text)
{
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && blank(text[from]))
        ++from;
    while (to > from && blank(text[to - 1]))
        --to;
    return text.mid(from, to - from);
}

// The terms of typed text in their order, repeats kept.
QStringList termsOf(const QString &text)
{
    QStringList terms;
    for (const QString &piece : QString(text).replace(u'\n', u',').split(u',', Qt::SkipEmptyParts)) {
        const QString term = trimSpacesAndTabs(piece).toLower();
        if (!term.isEmpty())
            terms.append(term);
    }
    return terms;
}

// The lower-cased words of an app's name, cut at every character that is not a letter, without
// short words and stop words; repeats kept.
QStringList nameWords(const QString &name)
{
    const QString lower = name.toLower();
    QStringList words;
    QString word;
    const auto keep = [&words](const QString &candidate) {
        if (Graphemes::count(candidate) >= shortestNameWord &&
            std::find(std::begin(starterStopWords), std::end(starterStopWords), candidate) ==
                std::end(starterStopWords))
            words.append(candidate);
    };
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, lower);
    qsizetype from = 0;
    for (qsizetype to = finder.toNextBoundary(); to > from; from = to, to = finder.toNextBoundary()) {
        const QStringView character = QStringView(lower).mid(from, to - from);
        // The first code point decides what a user-perceived character is.
        if (QChar::isLetter(character.toUcs4().constFirst())) {
            word += character;
        } else {
            keep(word);
            word.clear();
        }
    }
    keep(word);
    return words;
}

void appendNew(QStringList &list, const QStringList &items)
{
    for (const QString &item : items) {
        if (!list.contains(item))
            list.append(item);
    }
}

} // namespace

bool Store::tracks(qint64 appId) const
{
    return std::any_of(m_data.apps.cbegin(), m_data.apps.cend(),
                       [appId](const TrackedApp &app) { return app.id == appId; });
}

QCoro::Task<> Store::addKeywords(QString text, std::optional<QStringList> countries)
{
    // The app selected now receives the terms, whatever is selected while they are checked.
    const std::optional<TrackedApp> app = selectedApp();
    if (!app)
        co_return;
    co_await addKeywordsTo(*app, std::move(text), std::move(countries));
}

QCoro::Task<> Store::addKeywordsTo(TrackedApp app, QString text, std::optional<QStringList> countries)
{
    QPointer<Store> self(this);
    const QStringList terms = termsOf(text);
    const QStringList places = countries ? *countries : QStringList{m_country};
    for (const QString &country : places) {
        QStringList fresh;
        for (const QString &term : terms) {
            const bool known =
                std::any_of(m_data.keywords.cbegin(), m_data.keywords.cend(), [&](const TrackedKeyword &k) {
                    return k.appId == app.id && k.term == term && k.country == country;
                });
            if (!known)
                fresh.append(term);
        }
        setPendingTerms(m_pendingTerms + fresh);
        for (const QString &term : std::as_const(fresh)) {
            TrackedKeyword keyword;
            keyword.id = QUuid::createUuid();
            keyword.appId = app.id;
            keyword.term = term;
            keyword.country = country;
            std::optional<TrackedKeyword> checked;
            if (tracks(app.id)) {
                checked = co_await check(keyword, app.platform);
                if (!self)
                    co_return;
            }
            // An app removed meanwhile takes its new keywords with it: kept, they would belong to no
            // tracked app, unseen yet exported and sent to the AI service.
            const bool kept = tracks(app.id);
            // A failed search still adds the keyword, with an empty history.
            if (kept)
                m_data.keywords.append(checked.value_or(keyword));
            QStringList pending = m_pendingTerms;
            pending.removeAll(term);
            setPendingTerms(pending);
            if (kept)
                save();
        }
    }
    save();
}

void Store::addApp(StoreApp record, Platform platform, bool onboard)
{
    if (tracks(record.trackId)) {
        setSelectedAppId(record.trackId);
        return;
    }
    m_data.apps.append(
        TrackedApp{record.trackId, record.trackName, record.artworkUrl100, platform, record.sellerName});
    setSelectedAppId(record.trackId);
    save();
    followNewApp(m_data.apps.last(), record.description, onboard);
}

QCoro::Task<> Store::followNewApp(TrackedApp app, std::optional<QString> description, bool onboard)
{
    QPointer<Store> self(this);
    try {
        co_await trackMeta(app);
        if (!self)
            co_return;
        save();
        const bool hasKeywords = std::any_of(m_data.keywords.cbegin(), m_data.keywords.cend(),
                                             [&app](const TrackedKeyword &k) { return k.appId == app.id; });
        if (!onboard || hasKeywords || !tracks(app.id))
            co_return;
        Q_EMIT onboardingStarted();
        const QStringList ideas = co_await starterIdeas(app, description);
        // The ideas are this app's: they go to it even when another app is selected by now, and
        // nowhere once it is removed.
        if (!self || !tracks(app.id))
            co_return;
        co_await addKeywordsTo(app, ideas.mid(0, starterKeywords).join(u','), std::nullopt);
        if (!self)
            co_return;
        Q_EMIT onboardingFinished();
    } catch (const std::exception &) {
        // Nobody awaits this: what was added so far is saved.
    }
}

QCoro::Task<QStringList> Store::starterIdeas(TrackedApp app, std::optional<QString> description)
{
    const QStringList words = nameWords(app.name);
    if (words.isEmpty()) {
        QStringList ideas = StoreAPI::candidateTerms(app.name, description, starterCandidates);
        ideas.removeDuplicates();
        co_return ideas;
    }
    QStringList ideas;
    appendNew(ideas, words);
    for (qsizetype i = 0; i + 1 < words.size(); ++i)
        ideas.append(words[i] + u' ' + words[i + 1]);
    appendNew(ideas, co_await StoreAPI::suggestions(words.first(), m_country, app.platform, this));
    appendNew(ideas, StoreAPI::candidateTerms(app.name, description, starterCandidates));
    co_return ideas;
}

void Store::removeApp(qint64 id)
{
    m_data.apps.removeIf([id](const TrackedApp &app) { return app.id == id; });
    m_data.keywords.removeIf([id](const TrackedKeyword &keyword) { return keyword.appId == id; });
    if (m_selectedAppId == id)
        selectFirstApp();
    save();
}

void Store::removeKeyword(const QUuid &id)
{
    m_data.keywords.removeIf([&id](const TrackedKeyword &keyword) { return keyword.id == id; });
    save();
}

void Store::setTags(const QSet<QUuid> &ids, const std::optional<QString> &add,
                    const std::optional<QString> &remove)
{
    const QString added = add ? trimSpacesAndTabs(*add).toLower() : QString();
    for (TrackedKeyword &keyword : m_data.keywords) {
        if (!ids.contains(keyword.id))
            continue;
        QStringList tags = keyword.tags.value_or(QStringList());
        if (!added.isEmpty() && !tags.contains(added))
            tags.append(added);
        if (remove)
            tags.removeAll(*remove);
        keyword.tags = tags.isEmpty() ? std::nullopt : std::optional<QStringList>(tags);
    }
    save();
}

void Store::addMark(qint64 appId, Date date)
{
    if (!m_data.marks)
        m_data.marks.emplace();
    (*m_data.marks)[appId].append(date);
    save();
}

void Store::removeMark(qint64 appId, Date date)
{
    if (m_data.marks) {
        const auto list = m_data.marks->find(appId);
        if (list != m_data.marks->end())
            list->removeAll(date);
    }
    save();
}

QList<VersionMark> Store::versionMarks(const QList<qint64> &appIds) const
{
    QList<VersionMark> marks;
    if (!m_data.snapshots)
        return marks;
    for (qint64 id : appIds) {
        const QList<MetaSnapshot> snapshots = m_data.snapshots->value(id);
        for (qsizetype i = 1; i < snapshots.size(); ++i) {
            if (snapshots[i].version != snapshots[i - 1].version)
                marks.append({snapshots[i].date, u'v' + snapshots[i].version.value_or(QString()), id});
        }
    }
    return marks;
}

bool Store::inTitle(const TrackedKeyword &keyword) const
{
    const auto app = std::find_if(m_data.apps.cbegin(), m_data.apps.cend(),
                                  [&keyword](const TrackedApp &app) { return app.id == keyword.appId; });
    if (app == m_data.apps.cend())
        return false;
    const QString name = app->name.toLower();
    const QStringList pieces = keyword.term.split(u' ', Qt::SkipEmptyParts);
    return std::all_of(pieces.cbegin(), pieces.cend(),
                       [&name](const QString &piece) { return name.contains(piece); });
}

} // namespace Zarvel
