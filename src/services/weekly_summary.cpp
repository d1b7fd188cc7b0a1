#include "weekly_summary.h"

#include "ai_prompts.h"
#include "core/ranks.h"
#include "core/store.h"
#include "keychain.h"

#include <QPointer>

namespace Zarvel {

namespace {

// Six days, not seven: last week's rank is that of the newest point before this.
constexpr double lastWeekAge = 518400;
constexpr qsizetype keptNotes = 12;
// 6.5 days: a weekly note is not asked for again sooner.
constexpr double weeklyNoteAge = 561600;

QString lastWeekRank(const QList<RankPoint> &history, Date now)
{
    const Date before{now.seconds - lastWeekAge};
    for (auto point = history.crbegin(); point != history.crend(); ++point) {
        if (point->date < before)
            return Ranks::text(point->rank, {});
    }
    return Ranks::unranked();
}

} // namespace

WeeklySummary::WeeklySummary(Store &store, Keychain &keychain, AskAi ask, QObject *parent)
    : QObject(parent), m_store(store), m_keychain(keychain), m_ask(std::move(ask))
{
}

QCoro::Task<> WeeklySummary::make()
{
    co_await m_runner.call(&WeeklySummary::write, this);
}

QCoro::Task<> WeeklySummary::write(Run run)
{
    const Date moment = Date::fromDateTime(m_store.now());
    QStringList rows;
    for (const TrackedKeyword &keyword : std::as_const(m_store.data().keywords))
        rows.append(QStringList{m_store.appName(keyword.appId), keyword.term, keyword.country,
                                Ranks::text(keyword.currentRank(), {}), lastWeekRank(keyword.history, moment)}
                        .join(QStringLiteral(" | ")));
    const QString prompt =
        QStringLiteral(
            "Write an ASO summary of the last week. At most 150 words. Use these headings, translated "
            "to the reply language: **Highlights**, **Risks**, **Do this week** (3 bullets).\n"
            "App | keyword | country | rank today | rank last week\n") +
        rows.join(u'\n');

    const QString answer =
        co_await run(m_ask(AIPrompts::systemText(), prompt, QStringLiteral("low"), run.context()));
    QList<WeeklyNote> notes = m_store.data().weekly.value_or(QList<WeeklyNote>());
    notes.append({Date::fromDateTime(m_store.now()), answer});
    if (notes.size() > keptNotes)
        notes.remove(0, notes.size() - keptNotes);
    m_store.mutableData().weekly = notes;
    m_store.save();
}

QCoro::Task<bool> WeeklySummary::due()
{
    if (!dueByDate())
        co_return false;
    // The key is read last: the secret store answers through the event loop.
    QPointer<WeeklySummary> self(this);
    const QString key = co_await m_keychain.lookUp(Keychain::claudeKey);
    // A note written meanwhile counts too.
    co_return self && !key.isEmpty() && dueByDate();
}

bool WeeklySummary::dueByDate() const
{
    const QDateTime moment = m_store.now();
    const std::optional<QList<WeeklyNote>> &weekly = m_store.data().weekly;
    if (weekly && !weekly->isEmpty() &&
        Date::fromDateTime(moment).seconds - weekly->last().date.seconds < weeklyNoteAge)
        return false;
    // The first note comes on any day; later ones on Mondays.
    return !weekly || moment.date().dayOfWeek() == Qt::Monday;
}

} // namespace Zarvel
