#pragma once

#include "core/net.h"
#include "core/run.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <optional>

class QTimer;

namespace Zarvel {

class Preferences;

// The update check: an https RSS feed (ZARVEL_UPDATE_FEED) whose newest item names a version and a
// download page. A newer version than ours is offered; nothing is ever downloaded or run. Without a
// feed, with one that is not https, or in the screenshot mode, updating is off for the whole run.
class Updater : public QObject
{
    Q_OBJECT

public:
    // What the newest item of a feed says.
    struct Release
    {
        QString version;
        QUrl page;
    };

    // The preferences keep the automatic choice and the last check's time; they and the HTTP client
    // of `net` outlive it.
    Updater(Preferences &preferences, Net net, QString feed, bool screenshotMode, QObject *parent = nullptr);

    bool isActive() const { return m_active; }
    // A check can start now: updating is on and none is running.
    bool canCheck() const { return m_active && !m_checking; }
    QUrl feed() const { return m_feed; }
    bool automatic() const { return m_automatic; }
    void setAutomatic(bool on);

    // The newest item of an RSS document; absent when it names no version or no http(s) page.
    static std::optional<Release> parseFeed(const QByteArray &rss);
    // -1, 0 or 1 as `a` is older, the same or newer than `b`; absent when either is no version.
    static std::optional<int> compareVersions(const QString &a, const QString &b);

public Q_SLOTS:
    // A check the user asked for: every outcome is announced.
    void checkForUpdates();
    // The daily check: runs when automatic checks are on and the last one is a day old.
    void checkIfDue();

Q_SIGNALS:
    void canCheckChanged(bool canCheck);
    void automaticChanged(bool automatic);
    void updateAvailable(const QString &version, const QUrl &page);
    // Only for a check started by hand.
    void upToDate(const QString &version);
    void checkFailed(const QString &reason);

private:
    // A check by hand announces every outcome; an automatic one only an update.
    void startCheck(bool byHand);
    QCoro::Task<> check(Run run);
    void setChecking(bool checking);

    Preferences &m_preferences;
    Http::Client &m_http;
    QUrl m_feed;
    bool m_active = false;
    bool m_automatic = false;
    bool m_checking = false;
    bool m_byHand = false;
    QTimer *m_daily = nullptr;
    // The check under way; the updater's end ends it.
    Runner m_runner;
};

} // namespace Zarvel
