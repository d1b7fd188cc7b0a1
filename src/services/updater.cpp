#include "updater.h"

#include "core/app_info.h"
#include "core/http.h"
#include "core/l10n.h"
#include "core/preferences.h"

#include <QDateTime>
#include <QTimer>
#include <QXmlStreamReader>

#include <chrono>

namespace Zarvel {

namespace {
const QString automaticKey = QStringLiteral("automaticUpdateChecks");
const QString lastCheckKey = QStringLiteral("lastUpdateCheck");
constexpr qint64 day = 24 * 60 * 60;
constexpr auto pollInterval = std::chrono::hours(1);
constexpr auto feedTimeout = std::chrono::seconds(30);

std::optional<QList<qulonglong>> versionNumbers(const QString &text)
{
    const QStringList parts = text.trimmed().split(u'.');
    QList<qulonglong> numbers;
    for (const QString &part : parts) {
        bool ok = false;
        const qulonglong number = part.toULongLong(&ok);
        if (!ok)
            return std::nullopt;
        numbers.append(number);
    }
    return numbers;
}
} // namespace

Updater::Updater(Preferences &preferences, Net net, QString feed, bool screenshotMode, QObject *parent)
    : QObject(parent), m_preferences(preferences), m_http(net.http), m_feed(QUrl(feed.trimmed())),
      // A feed that is not https could not be checked at all: updating is off, as without one.
      m_active(m_feed.isValid() && m_feed.scheme() == u"https" && !m_feed.host().isEmpty() &&
               !screenshotMode),
      m_runner(net.pace)
{
    connect(&m_runner, &Runner::failed, this, [this](const QString &message) {
        setChecking(false);
        if (m_byHand)
            Q_EMIT checkFailed(message);
    });
    if (!m_active)
        return;
    m_automatic = m_preferences.boolValue(automaticKey, true);
    m_daily = new QTimer(this);
    m_daily->setInterval(pollInterval);
    connect(m_daily, &QTimer::timeout, this, &Updater::checkIfDue);
    m_daily->start();
    QTimer::singleShot(0, this, &Updater::checkIfDue);
}

void Updater::setAutomatic(bool on)
{
    if (!m_active || on == m_automatic)
        return;
    m_automatic = on;
    m_preferences.setValue(automaticKey, on);
    Q_EMIT automaticChanged(on);
}

void Updater::checkForUpdates()
{
    if (canCheck())
        startCheck(true);
}

void Updater::checkIfDue()
{
    if (!canCheck() || !m_automatic)
        return;
    const qint64 last = qint64(m_preferences.value(lastCheckKey).toDouble());
    if (QDateTime::currentSecsSinceEpoch() - last >= day)
        startCheck(false);
}

void Updater::startCheck(bool byHand)
{
    m_byHand = byHand;
    m_runner.launch(&Updater::check, this);
}

void Updater::setChecking(bool checking)
{
    m_checking = checking;
    Q_EMIT canCheckChanged(canCheck());
}

QCoro::Task<> Updater::check(Run run)
{
    // A failed automatic check stays quiet; one started by hand says why.
    const auto fail = [this](const char *reason) {
        if (m_byHand)
            Q_EMIT checkFailed(tx(reason));
    };
    setChecking(true);
    Http::Request request;
    request.url = m_feed;
    request.timeout = feedTimeout;
    request.context = run.context();
    std::optional<Http::Response> response;
    try {
        response = co_await run(m_http.send(request));
    } catch (const Http::TransportError &) {
        // No answer: told below as a server that could not be reached.
    }
    setChecking(false);
    m_preferences.setValue(lastCheckKey, double(QDateTime::currentSecsSinceEpoch()));
    if (!response || response->status < 200 || response->status >= 300) {
        fail(QT_TRID_NOOP("Güncelleme sunucusuna ulaşılamadı."));
        co_return;
    }
    const std::optional<Release> release = parseFeed(response->body);
    const std::optional<int> order =
        release ? compareVersions(release->version, AppInfo::version()) : std::nullopt;
    if (!order) {
        fail(QT_TRID_NOOP("Güncelleme bilgisi okunamadı."));
        co_return;
    }
    if (*order > 0)
        Q_EMIT updateAvailable(release->version, release->page);
    else if (m_byHand)
        Q_EMIT upToDate(AppInfo::version());
}

std::optional<Updater::Release> Updater::parseFeed(const QByteArray &rss)
{
    // The first item is the newest, as feeds list them.
    QXmlStreamReader xml(rss);
    bool inItem = false;
    Release release;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"item") {
                inItem = true;
            } else if (inItem && xml.name() == u"version") {
                release.version = xml.readElementText().trimmed();
            } else if (inItem && xml.name() == u"link") {
                release.page = QUrl(xml.readElementText().trimmed(), QUrl::StrictMode);
            }
        } else if (xml.isEndElement() && xml.name() == u"item") {
            break;
        }
    }
    if (xml.hasError() && !inItem)
        return std::nullopt;
    const QString scheme = release.page.scheme();
    if (release.version.isEmpty() || !release.page.isValid() || release.page.host().isEmpty() ||
        (scheme != u"https" && scheme != u"http"))
        return std::nullopt;
    return release;
}

std::optional<int> Updater::compareVersions(const QString &a, const QString &b)
{
    const auto left = versionNumbers(a);
    const auto right = versionNumbers(b);
    if (!left || !right)
        return std::nullopt;
    for (qsizetype n = 0; n < std::max(left->size(), right->size()); ++n) {
        const qulonglong x = n < left->size() ? left->at(n) : 0;
        const qulonglong y = n < right->size() ? right->at(n) : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

} // namespace Zarvel
