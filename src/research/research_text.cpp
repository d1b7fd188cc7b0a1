#include "research_text.h"

#include "core/graphemes.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

#include <cmath>
#include <coroutine>
#include <memory>

using namespace Qt::StringLiterals;

namespace Zarvel::ResearchText {

namespace {
constexpr qsizetype shortestWord = 3;
constexpr double secondsPerDay = 86400;

bool isWordCharacter(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}
} // namespace

const QSet<QString> &stopWords()
{
    // Built once, on first use.
    static const QSet<QString> words{
        u"the"_s,    u"and"_s,   u"for"_s,  u"with"_s,  u"app"_s,      u"your"_s,   u"you"_s,  u"this"_s,
        u"that"_s,   u"are"_s,   u"was"_s,  u"but"_s,   u"not"_s,      u"have"_s,   u"has"_s,  u"its"_s,
        u"can"_s,    u"all"_s,   u"just"_s, u"very"_s,  u"use"_s,      u"get"_s,    u"one"_s,  u"out"_s,
        u"really"_s, u"would"_s, u"will"_s, u"from"_s,  u"when"_s,     u"they"_s,   u"them"_s, u"what"_s,
        u"there"_s,  u"been"_s,  u"more"_s, u"like"_s,  u"love"_s,     u"great"_s,  u"good"_s, u"best"_s,
        u"nice"_s,   u"it's"_s,  u"i'm"_s,  u"don't"_s, u"ve"_s,       u"bir"_s,    u"bu"_s,   u"çok"_s,
        u"ile"_s,    u"için"_s,  u"ama"_s,  u"daha"_s,  u"gibi"_s,     u"olarak"_s, u"de"_s,   u"da"_s,
        u"ne"_s,     u"her"_s,   u"ben"_s,  u"sen"_s,   u"uygulama"_s,
    };
    return words;
}

QStringList tokens(const QString &text)
{
    const QString lower = text.toLower();
    QStringList result;
    QString piece;
    const auto flush = [&] {
        if (Graphemes::count(piece) >= shortestWord && !stopWords().contains(piece))
            result.append(piece);
        piece.clear();
    };
    const QList<uint> codePoints = lower.toUcs4();
    for (const uint point : codePoints) {
        const char32_t c = point;
        if (isWordCharacter(c))
            piece.append(QString::fromUcs4(&c, 1));
        else
            flush();
    }
    flush();
    return result;
}

std::optional<qint64> daysSince(const std::optional<QString> &text, const QDateTime &now)
{
    if (!text)
        return std::nullopt;
    // The internet date-time form only: seconds, no fractions, and a zone.
    static const QRegularExpression form(
        QStringLiteral(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(Z|[+-]\d{2}:\d{2})$)"));
    if (!form.match(*text).hasMatch())
        return std::nullopt;
    const QDateTime date = QDateTime::fromString(*text, Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    return qint64(std::trunc(double(date.msecsTo(now)) / 1000.0 / secondsPerDay));
}

void dropLater(QWidget *widget)
{
    if (!widget)
        return;
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}

namespace {

// Resumes the waiting coroutine when the time is up or soon after the context goes away, whichever
// is first. Queued, so that the caller never resumes inside the context's destructor.
class PauseAwaiter
{
public:
    PauseAwaiter(std::chrono::milliseconds duration, const QObject *context)
        : m_duration(duration), m_context(context)
    {
    }

    bool await_ready() const noexcept { return m_context.isNull(); }
    void await_suspend(std::coroutine_handle<> handle)
    {
        m_timer->setTimerType(Qt::PreciseTimer);
        m_timer->setSingleShot(true);
        QObject::connect(m_timer.get(), &QTimer::timeout, [this, handle] {
            QObject::disconnect(m_destroyed);
            handle.resume();
        });
        m_destroyed = QObject::connect(
            m_context, &QObject::destroyed, m_timer.get(),
            [this, handle] {
                m_timer->stop();
                handle.resume();
            },
            Qt::QueuedConnection);
        m_timer->start(m_duration);
    }
    bool await_resume() const noexcept { return !m_context.isNull(); }

private:
    std::chrono::milliseconds m_duration;
    QPointer<const QObject> m_context;
    std::unique_ptr<QTimer> m_timer = std::make_unique<QTimer>();
    QMetaObject::Connection m_destroyed;
};

} // namespace

QCoro::Task<bool> pause(std::chrono::milliseconds duration, const QObject *context)
{
    co_return co_await PauseAwaiter(duration, context);
}

} // namespace Zarvel::ResearchText
