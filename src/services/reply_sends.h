#pragma once

#include "core/net.h"
#include "core/run.h"
#include "services/app_store_connect.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <optional>

namespace Zarvel {

class Notifier;

// Sends the developer's answers to App Store Connect reviews. A send goes on to its end when the
// editor that started it closes: what App Store Connect accepted is kept for the rest of the run, so
// that a list loaded again still shows it, and a failed send keeps its text and says why, on the
// desktop when no editor is left to show it.
class ReplySends : public QObject
{
    Q_OBJECT

public:
    struct Failure
    {
        QString text;
        QString message;
    };

    ReplySends(Net net, Notifier &notifier, QObject *parent = nullptr);

    // Sends `text` as the answer to the review; returns at once. `editor` shows the outcome while it
    // lasts.
    void send(const Insights::ASCConfig &config, const QString &reviewId, const QString &text,
              QObject *editor);
    bool sending(const QString &reviewId) const { return m_sending.contains(reviewId); }
    // The answer App Store Connect accepted for the review during this run.
    std::optional<QString> sent(const QString &reviewId) const;
    // The review's last send, when it failed: the text and why.
    std::optional<Failure> failure(const QString &reviewId) const;
    // The reviews with the answers sent during this run in place of what they held.
    QList<ASCReview> withSent(QList<ASCReview> reviews) const;

Q_SIGNALS:
    // App Store Connect accepted `text` as the review's answer.
    void replied(const QString &reviewId, const QString &text);
    // The send failed with this message; the text stays in failure().
    void failed(const QString &reviewId, const QString &message);

private:
    QCoro::Task<> post(Run run, Insights::ASCConfig config, QString reviewId, QString text,
                       QPointer<QObject> editor);

    Http::Client &m_http;
    Notifier &m_notifier;
    // Sends to different reviews go side by side on one run; the service's end ends them.
    Runner m_runner;
    QHash<QString, int> m_sending;
    QHash<QString, QString> m_sent;
    QHash<QString, Failure> m_failures;
};

} // namespace Zarvel
