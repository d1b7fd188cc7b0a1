/*
 * Turns the tracked keywords into one weekly note: a table row for each keyword, with today's rank
 * and last week's, goes to the AI service, and the answer is added to the kept notes and saved.
 * The await splits the work: the rows are read before it, and after it the store's existence must
 * be checked before any member is touched. An error from the service passes to the caller and
 * leaves the notes as they were.
 */
#include "store.h"

#include "app_language.h"

#include <QPointer>

namespace Zarvel {

namespace {

// Six days, not seven: last week's rank is that of the newest point before this.
constexpr double lastWeekAge = 518400;
constexpr qsizetype keptNotes = 12;

const QString unranked = QStringLiteral("200+");

QString advisorSystem()
{
    return QStringLiteral(
               "You are an experienced App Store Optimization (ASO) expert. Give short, actionable "
               "advice. Reply in ") +
           AppLanguage::activeEnglishName() +
           QStringLiteral(
               ". Apple rules: title max 30, subtitle max 30, keyword field max 100 characters; "
               "keyword field is comma-separated single words with no spaces; do not repeat words "
               "from the title or subtitle in the keyword field; do not use competitor brand names. "
               "Base your advice on the given data; if data is missing, say so instead of guessing. "
               "Use Markdown headings and bullet points.");
}

QString rankText(std::optional<qint64> rank)
{
    return rank ? QString::number(*rank) : unranked;
}

// Walks back from the end, so the history must run oldest to newest. With points 8, 6.5 and 2 days
// old, the last is too recent and the 6.5-day one answers. If that point has no rank, the result
// is "200+"; older points are not tried.
QString lastWeekRank(const QList<RankPoint> &history, Date now)
{
    const Date before{now.seconds - lastWeekAge};
    for (auto point = history.crbegin(); point != history.crend(); ++point) {
        if (point->date < before)
            return rankText(point->rank);
    }
    return unranked;
}

} // namespace

QCoro::Task<> Store::makeWeekly()
{
    const Date moment = Date::fromDateTime(now());
    QStringList rows;
    for (const TrackedKeyword &keyword : std::as_const(m_data.keywords))
        rows.append(QStringList{appName(keyword.appId), keyword.term, keyword.country,
                                rankText(keyword.currentRank()), lastWeekRank(keyword.history, moment)}
                        .join(QStringLiteral(" | ")));
    const QString prompt =
        QStringLiteral(
            "Write an ASO summary of the last week. At most 150 words. Use these headings, translated "
            "to the reply language: **Highlights**, **Risks**, **Do this week** (3 bullets).\n"
            "App | keyword | country | rank today | rank last week\n") +
        rows.join(u'\n');

    QPointer<Store> self(this);
    const QString answer = co_await m_services->ask(advisorSystem(), prompt, QStringLiteral("low"));
    if (!self)
        co_return;
    QList<WeeklyNote> notes = m_data.weekly.value_or(QList<WeeklyNote>());
    notes.append({Date::fromDateTime(now()), answer});
    // Drops from the front, so the oldest go first: a thirteenth note removes one.
    if (notes.size() > keptNotes)
        notes.remove(0, notes.size() - keptNotes);
    m_data.weekly = notes;
    save();
}

} // namespace Zarvel
