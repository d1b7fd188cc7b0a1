#pragma once

#include "clock.h"
#include "dbus_notifier.h"
#include "model.h"
#include "store_records.h"
#include "store_services.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <memory>
#include <optional>

namespace Zarvel {

// Where an app's version changed, drawn on rank and chart histories.
struct VersionMark
{
    Date date;
    QString label;
    qint64 appId = 0;

    bool operator==(const VersionMark &) const = default;
};

// The one state object of the application: owns the user's data and its file, and the selection
// that every view shares. Views read through it; operations change data() in place and then call
// save(), which tells the views. Main thread only.
class Store final : public QObject
{
    Q_OBJECT

public:
    // Reads the data file and selects the first app. The application connects reloadIfChanged() to
    // its becoming active. With `demo` (the screenshot mode) it holds the built-in demo data
    // instead, never reads nor writes a data file and starts no refresh.
    explicit Store(bool demo = false, QObject *parent = nullptr);

    bool demo() const { return m_demo; }

    const AppData &data() const { return m_data; }
    AppData &data() { return m_data; }

    std::optional<qint64> selectedAppId() const { return m_selectedAppId; }
    void setSelectedAppId(std::optional<qint64> id);
    QString country() const { return m_country; }
    void setCountry(const QString &country);
    bool refreshing() const { return m_refreshing; }
    void setRefreshing(bool refreshing);
    QString progress() const { return m_progress; }
    void setProgress(const QString &progress);
    QStringList pendingTerms() const { return m_pendingTerms; }
    void setPendingTerms(const QStringList &terms);
    std::optional<QString> tagFilter() const { return m_tagFilter; }
    void setTagFilter(const std::optional<QString> &tag);
    bool useICloud() const { return m_useICloud; }
    // The last switch to iCloud Drive found no iCloud Drive folder.
    bool iCloudUnavailable() const { return m_iCloudUnavailable; }

    // The data file's path: in iCloud Drive while that is chosen and present, otherwise local.
    // Creates the file's folder on the way.
    QString url() const;
    // Writes the whole data atomically, then tells the views. Failures are silent.
    void save();
    // Moves the data file to iCloud Drive (true) or back, taking over a newer file already there.
    void setICloud(bool on);

    std::optional<TrackedApp> selectedApp() const;
    // The selected app's keywords in the current country, in stored order.
    QList<TrackedKeyword> visibleKeywords() const;
    // The visible keywords that carry the tag filter.
    QList<TrackedKeyword> shownKeywords() const;
    // The tags of the visible keywords, each once, in code-point order.
    QStringList allTags() const;
    // The tracked app's name, or the id's digits for an app that is not tracked.
    QString appName(qint64 id) const;

    // The outside services and the clock. Replace them before the event loop first runs: the launch
    // refresh starts then.
    void setServices(std::unique_ptr<StoreServices> services);
    void setClock(std::unique_ptr<Clock> clock);
    QDateTime now() const { return m_clock->now(); }

    // Searches the keyword's term (200 results) and returns the keyword with today's rank point,
    // rivals' ranks and estimates; nothing when the search failed, and then nothing changed. Keeps
    // the day's top ten in data() itself. Saves nothing.
    QCoro::Task<std::optional<TrackedKeyword>> check(TrackedKeyword keyword, Platform platform);
    // Refreshes everything unless that already happened today.
    QCoro::Task<> refreshIfNeeded();
    // Checks every keyword, one search at a time, stamps lastRefresh, saves once and reports what
    // changed. Returns at once while a refresh runs; never throws.
    QCoro::Task<> refreshAll();

    // Records what the store shows of the app today in the current country: its listing, its chart
    // positions and its newest review. Returns the lines that report a changed listing and new
    // reviews. Never fails; does not save.
    QCoro::Task<QStringList> trackMeta(TrackedApp app);
    // Reports the change lines of a refresh: one notification, then the webhook message.
    void notify(QStringList lines);
    // Posts the lines to the address of the "webhook" preference, in the background.
    void sendWebhook(QStringList lines);
    void setNotifier(std::unique_ptr<Notifier> notifier) { m_notifier = std::move(notifier); }

    // Adds the comma- or line-separated terms of `text` to the selected app, in `countries` or else
    // the current country: each term the app lacks there is checked once, then kept and saved.
    QCoro::Task<> addKeywords(QString text, std::optional<QStringList> countries = std::nullopt);
    // Tracks the app and selects it; an app already tracked is only selected. Its first listing
    // snapshot, and with `onboard` its starter keywords, follow in the background.
    void addApp(StoreApp record, Platform platform, bool onboard);
    // Terms to start tracking an app with: words and pairs of its name, the store's hints for its
    // first word, and candidates from its name and description.
    QCoro::Task<QStringList> starterIdeas(TrackedApp app, std::optional<QString> description);
    // Stops tracking the app and its keywords; its other records stay.
    void removeApp(qint64 id);
    void removeKeyword(const QUuid &id);
    // Adds `add` (trimmed and lower-cased) to each keyword and removes tags equal to `remove`.
    void setTags(const QSet<QUuid> &ids, const std::optional<QString> &add,
                 const std::optional<QString> &remove);
    void addMark(qint64 appId, Date date);
    void removeMark(qint64 appId, Date date);
    // The snapshots at which each app's version changed, app by app, oldest first.
    QList<VersionMark> versionMarks(const QList<qint64> &appIds) const;
    // Every word of the term occurs in the name of the keyword's own app.
    bool inTitle(const TrackedKeyword &keyword) const;

    // Asks the AI service for a summary of the week's moves and keeps it as the newest of at most
    // twelve weekly notes. Throws the service's Error and changes nothing when no answer came.
    QCoro::Task<> makeWeekly();

public Q_SLOTS:
    // Takes over the data file when another process changed it, unless a refresh is running.
    void reloadIfChanged();

Q_SIGNALS:
    // Anything the views show may have changed.
    void changed();
    // Onboarding of a new app started checking its starter keywords, and later finished with them.
    void onboardingStarted();
    void onboardingFinished();
    // Narrower signals for views that follow only one field; changed() follows each of them.
    void selectedAppChanged();
    void countryChanged();
    void refreshStateChanged();

private:
    void write(const QByteArray &bytes);
    std::optional<QDateTime> modDate() const;
    std::optional<AppData> readFile(const QString &path);
    void selectFirstApp();

    // Start-up work that later features fill in.
    bool startSnapshotMode();
    void startRefreshTriggers();
    void requestNotificationPermission();

    // The stages of a refresh; the passes return their change lines.
    QCoro::Task<QStringList> keywordPass();
    QCoro::Task<QStringList> trackApps();
    QCoro::Task<> writeWeeklyIfDue();
    bool weeklyDue() const;

    bool tracks(qint64 appId) const;
    QCoro::Task<> addKeywordsTo(TrackedApp app, QString text, std::optional<QStringList> countries);
    QCoro::Task<> followNewApp(TrackedApp app, std::optional<QString> description, bool onboard);

    bool m_demo = false;
    AppData m_data;
    std::optional<qint64> m_selectedAppId;
    QString m_country = QStringLiteral("us");
    bool m_refreshing = false;
    QString m_progress;
    QStringList m_pendingTerms;
    std::optional<QString> m_tagFilter;
    bool m_useICloud = false;
    bool m_iCloudUnavailable = false;
    std::optional<QDateTime> m_loadedModDate;
    // Data files that failed to decode; each is set aside before anything is saved over it.
    QSet<QString> m_unreadable;
    std::unique_ptr<StoreServices> m_services = std::make_unique<StoreServices>();
    std::unique_ptr<Clock> m_clock = std::make_unique<Clock>();
    std::unique_ptr<Notifier> m_notifier = std::make_unique<DBusNotifier>();
};

} // namespace Zarvel
