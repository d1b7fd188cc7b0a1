#pragma once

#include "clock.h"
#include "data_queries.h"
#include "data_storage.h"
#include "model.h"
#include "session.h"
#include "store_records.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace Zarvel {

class Preferences;

// The one state object of the application: the user's data with its file (DataStorage), the selection
// that every view shares (Session) and what the views read from both (DataQueries), behind one front.
// Views read through it; operations change mutableData() in place and then call save(), which tells the
// views. Refresh, rank checks, onboarding and reports work on it from src/services; what makes requests
// takes the HTTP client and pace from `main`, never through the store. Main thread only.
class Store final : public QObject
{
    Q_OBJECT

public:
    // Reads the data file and selects the first app. The application connects reloadIfChanged() to
    // its becoming active. With `demo` (the screenshot mode) it holds the built-in demo data
    // instead, never reads nor writes a data file and starts no refresh. The preferences outlive it.
    explicit Store(Preferences &preferences, bool demo = false, QObject *parent = nullptr);
    enum class Load { inBackground };
    // Starts with no data and decodes the data file on a worker, so that the windows can show while a
    // large file is read; loaded() tells when its data is in. Whatever may change the data waits for it
    // first, so nothing is ever saved over the file before it has been read.
    Store(Preferences &preferences, Load load, QObject *parent = nullptr);
    // Waits for the saves asked for: the newest data is on disk when the store goes.
    ~Store() override;

    bool demo() const { return m_storage.demo(); }
    // The application's preferences, for whoever holds the store.
    Preferences &preferences() const { return m_preferences; }

    // Empty while loading().
    const AppData &data() const { return m_storage.data(); }
    // To change the data; waits for a load in the background first.
    AppData &mutableData() { return m_storage.mutableData(); }
    // The data file is still being read in the background.
    bool loading() const { return m_storage.loading(); }

    std::optional<qint64> selectedAppId() const { return m_session.selectedAppId(); }
    void setSelectedAppId(std::optional<qint64> id) { m_session.setSelectedAppId(id); }
    QString country() const { return m_session.country(); }
    void setCountry(const QString &country) { m_session.setCountry(country); }
    bool refreshing() const { return m_session.refreshing(); }
    void setRefreshing(bool refreshing) { m_session.setRefreshing(refreshing); }
    QString progress() const { return m_session.progress(); }
    void setProgress(const QString &progress) { m_session.setProgress(progress); }
    QStringList pendingTerms() const { return m_session.pendingTerms(); }
    void setPendingTerms(const QStringList &terms) { m_session.setPendingTerms(terms); }
    std::optional<QString> tagFilter() const { return m_session.tagFilter(); }
    void setTagFilter(const std::optional<QString> &tag) { m_session.setTagFilter(tag); }
    bool useICloud() const { return m_storage.useICloud(); }
    // The last switch to iCloud Drive found no iCloud Drive folder.
    bool iCloudUnavailable() const { return m_storage.iCloudUnavailable(); }

    // The data file's path: in iCloud Drive while that is chosen and present, otherwise local. The
    // folder may not be there before the first save.
    QString url() const { return m_storage.path(); }
    // Tells the views, and has the whole data written atomically on a worker: the data as it is now is
    // handed over, so later changes cannot tear it. Saves that come while one runs end in one more
    // write, of the newest data.
    void save();
    // Returns once every save asked for has reached the disk or failed, for whoever reads the file next.
    void flush() { m_storage.flush(); }
    // The last save did not reach the disk (or the data has no JSON form); the data is only in memory.
    // Known once that write is done; changed() tells when it turns.
    bool saveFailed() const { return m_storage.saveFailed(); }
    // Why the last save failed, in the system's words; empty while saves succeed.
    QString saveError() const { return m_storage.saveError(); }
    // Moves the data file to iCloud Drive (true) or back, taking over a newer file already there.
    void setICloud(bool on);
    // The last data file set aside instead of being taken in or written over, until the user has seen
    // it; keptFileChanged() tells when it turns.
    const std::optional<DataStorage::KeptFile> &keptFile() const { return m_storage.keptFile(); }
    void dismissKeptFile() { m_storage.dismissKeptFile(); }

    std::optional<TrackedApp> selectedApp() const;
    // The selected app's keywords in the current country, in stored order.
    QList<TrackedKeyword> visibleKeywords() const;
    // The visible keywords that carry the tag filter.
    QList<TrackedKeyword> shownKeywords() const;
    // The tags of the visible keywords, each once, in code-point order.
    QStringList allTags() const;
    // The tracked app's name, or the id's digits for an app that is not tracked.
    QString appName(qint64 id) const;

    // The clock that dates every measurement; tests put a fake one in.
    void setClock(std::unique_ptr<Clock> clock);
    QDateTime now() const { return m_clock->now(); }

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

public Q_SLOTS:
    // Takes over the data file when another process changed it, unless a refresh is running or
    // changes have not reached the disk (they are written again instead).
    void reloadIfChanged();

Q_SIGNALS:
    // Anything the views show may have changed.
    void changed();
    // Narrower signals for views that follow only one field; changed() follows each of them.
    void selectedAppChanged();
    void countryChanged();
    void refreshStateChanged();
    // The data read in the background is in; changed() and selectedAppChanged() come with it.
    void loaded();
    void keptFileChanged();

private:
    Store(Preferences &preferences, DataStorage::Source source, QObject *parent);
    // The data read in the background is in: its first app is selected at once, the views are told
    // on the next turn.
    void takeLoaded();
    std::optional<qint64> firstAppId() const;
    void selectFirstApp();

    Preferences &m_preferences;
    DataStorage m_storage;
    Session m_session;
    std::unique_ptr<Clock> m_clock = std::make_unique<Clock>();
};

} // namespace Zarvel
