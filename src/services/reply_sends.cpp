/*
 * Posts answers to reviews and remembers, by review id, how each one ended. send() marks the
 * review as under way and clears its old failure, then post() waits for the result and files it
 * under the sent texts or the failures. The maps are updated before a signal goes out, so a slot
 * that queries this object already sees the new state.
 */
#include "reply_sends.h"

#include "core/http.h"
#include "core/l10n.h"
#include "notifier.h"

namespace Zarvel {

ReplySends::ReplySends(Net net, Notifier &notifier, QObject *parent)
    : QObject(parent), m_http(net.http), m_notifier(notifier), m_runner(net.pace)
{
}

void ReplySends::send(const Insights::ASCConfig &config, const QString &reviewId, const QString &text,
                      QObject *editor)
{
    // A count, not a flag: with two sends for one review in flight, sending() stays true until the
    // second has ended too.
    ++m_sending[reviewId];
    m_failures.remove(reviewId);
    m_runner.join(&ReplySends::post, this, config, reviewId, text, editor);
}

std::optional<QString> ReplySends::sent(const QString &reviewId) const
{
    const auto it = m_sent.constFind(reviewId);
    return it == m_sent.cend() ? std::nullopt : std::optional<QString>(*it);
}

std::optional<ReplySends::Failure> ReplySends::failure(const QString &reviewId) const
{
    const auto it = m_failures.constFind(reviewId);
    return it == m_failures.cend() ? std::nullopt : std::optional<Failure>(*it);
}

QList<ASCReview> ReplySends::withSent(QList<ASCReview> reviews) const
{
    for (ASCReview &review : reviews) {
        if (const std::optional<QString> text = sent(review.id))
            review.response = *text;
    }
    return reviews;
}

// The arguments are held by value because the coroutine outlives the call to send(). The QPointer
// turns null if the editor is destroyed during the wait.
QCoro::Task<> ReplySends::post(Run run, Insights::ASCConfig config, QString reviewId, QString text,
                               QPointer<QObject> editor)
{
    std::optional<QString> failure;
    try {
        co_await run(Insights::ascReply(m_http, config, reviewId, text, run.context()));
    } catch (const std::exception &error) {
        // Any failure is this send's alone: the sends beside it go on, and its text stays.
        failure = QString::fromUtf8(error.what());
    }
    // The entry must go at zero, since sending() tests whether the key is present and not what it
    // counts.
    if (--m_sending[reviewId] <= 0)
        m_sending.remove(reviewId);
    if (!failure) {
        m_sent.insert(reviewId, text);
        Q_EMIT replied(reviewId, text);
        co_return;
    }
    m_failures.insert(reviewId, {text, *failure});
    // The editor was closed while the answer went out: the desktop tells the user instead.
    if (!editor)
        m_notifier.show(tx("Yorum cevabı gönderilemedi"), *failure);
    Q_EMIT failed(reviewId, *failure);
}

} // namespace Zarvel
