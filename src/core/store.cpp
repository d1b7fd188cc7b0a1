#include "store.h"

#include "data_file.h"
#include "legacy_migration.h"
#include "paths.h"
#include "preferences.h"
#include "snapshot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace Zarvel {

namespace {

constexpr auto useICloudKey = "useICloud";

bool iCloudDriveExists()
{
    return QFileInfo(Paths::iCloudRoot()).isDir();
}

QString dataFileIn(const QString &folder)
{
    QDir().mkpath(folder);
    return folder + u'/' + QString::fromLatin1(Paths::dataFileName);
}

bool codePointLess(const QString &a, const QString &b)
{
    // QString compares UTF-16 units, which puts characters beyond the BMP out of code-point order.
    return a.toUcs4() < b.toUcs4();
}

} // namespace

Store::Store(Preferences &preferences, Http::Client &http, bool demo, QObject *parent)
    : Store(preferences, http, demo, false, parent)
{
}

Store::Store(Preferences &preferences, Http::Client &http, Load, QObject *parent)
    : Store(preferences, http, false, true, parent)
{
}

Store::Store(Preferences &preferences, Http::Client &http, bool demo, bool inBackground, QObject *parent)
    : QObject(parent), m_preferences(preferences), m_http(http), m_demo(demo)
{
    // Before the setting is read and before any data path is formed: an imported "useICloud" and a
    // renamed data folder must both count.
    LegacyMigration::run(m_preferences);
    m_useICloud = m_preferences.boolValue(QString::fromLatin1(useICloudKey));
    connect(&m_writer, &DataFileWriter::written, this, &Store::takeOutcome);
    if (startSnapshotMode())
        return;
    if (inBackground) {
        startLoad();
        return;
    }
    if (std::optional<AppData> decoded = readFile(url()))
        m_data = std::move(*decoded);
    m_loadedModDate = modDate();
    selectFirstApp();
}

Store::~Store()
{
    // The views may be going too: they hear nothing more.
    const QSignalBlocker quiet(this);
    if (m_loader.joinable())
        m_loader.join();
    flush();
}

void Store::startLoad()
{
    m_loadPath = url();
    m_loader = std::thread([this] {
        m_loadResult = DataFile::read(m_loadPath);
        QMetaObject::invokeMethod(this, &Store::finishLoad, Qt::QueuedConnection);
    });
}

void Store::waitForLoad()
{
    if (m_loader.joinable())
        finishLoad();
}

void Store::finishLoad()
{
    // Someone who could not wait took the data in already.
    if (!m_loader.joinable())
        return;
    m_loader.join();
    if (std::optional<AppData> decoded = noteDecoded(m_loadPath, std::exchange(m_loadResult, std::nullopt)))
        m_data = std::move(*decoded);
    m_loadedModDate = modDate();
    m_selectedAppId = firstAppId();
    // Told on the next turn: whoever waited inside data() may be a view that the news would rebuild.
    QMetaObject::invokeMethod(
        this,
        [this] {
            Q_EMIT selectedAppChanged();
            Q_EMIT changed();
            Q_EMIT loaded();
        },
        Qt::QueuedConnection);
}

void Store::setSelectedAppId(std::optional<qint64> id)
{
    if (id == m_selectedAppId)
        return;
    m_selectedAppId = id;
    Q_EMIT selectedAppChanged();
    Q_EMIT changed();
}

void Store::setCountry(const QString &country)
{
    if (country == m_country)
        return;
    m_country = country;
    Q_EMIT countryChanged();
    Q_EMIT changed();
}

void Store::setRefreshing(bool refreshing)
{
    if (refreshing == m_refreshing)
        return;
    m_refreshing = refreshing;
    Q_EMIT refreshStateChanged();
    Q_EMIT changed();
}

void Store::setProgress(const QString &progress)
{
    if (progress == m_progress)
        return;
    m_progress = progress;
    Q_EMIT refreshStateChanged();
    Q_EMIT changed();
}

void Store::setPendingTerms(const QStringList &terms)
{
    if (terms == m_pendingTerms)
        return;
    m_pendingTerms = terms;
    Q_EMIT changed();
}

void Store::setTagFilter(const std::optional<QString> &tag)
{
    if (tag == m_tagFilter)
        return;
    m_tagFilter = tag;
    Q_EMIT changed();
}

QString Store::url() const
{
    if (m_useICloud && iCloudDriveExists())
        return dataFileIn(Paths::iCloudDataDir());
    return dataFileIn(Paths::localDataDir());
}

void Store::save()
{
    // Never the empty data of a load still running.
    waitForLoad();
    // Nothing is written in the screenshot mode, but the views still see the change.
    if (!m_demo)
        m_writer.save(m_data, url());
    Q_EMIT changed();
}

void Store::flush()
{
    m_writer.flush();
}

void Store::takeOutcome(const DataFileWriter::Outcome &outcome)
{
    // After a switch of location the date of the file now in use stays as recorded. A failed encoding
    // wrote nothing, so the date stays too.
    if (outcome.encoded && outcome.path == url())
        m_loadedModDate = outcome.modified;
    // A failure keeps the data in memory; every later save tries again.
    if (outcome.written == !m_saveFailed)
        return;
    m_saveFailed = !outcome.written;
    Q_EMIT changed();
}

void Store::setICloud(bool on)
{
    waitForLoad();
    m_iCloudUnavailable = on && !iCloudDriveExists();
    if (m_iCloudUnavailable) {
        Q_EMIT changed();
        return;
    }
    const QString oldPath = url();
    m_useICloud = on;
    m_preferences.setValue(QString::fromLatin1(useICloudKey), on);
    const QString path = url();
    if (path != oldPath) {
        // An absent lastRefresh counts as the distant past, as std::optional orders it.
        const std::optional<AppData> decoded = readFile(path);
        if (decoded && (decoded->lastRefresh > m_data.lastRefresh || m_data.apps.isEmpty())) {
            m_data = *decoded;
            selectFirstApp();
        } else {
            // No file there, an older one, or one that does not decode (set aside first).
            save();
        }
        m_loadedModDate = modDate();
    }
    Q_EMIT changed();
}

void Store::reloadIfChanged()
{
    // While a save of ours is on its way, the file's date may already be that of our own write: the
    // next activation looks again. A load still running reads the newest file anyway.
    if (m_writer.busy() || loading())
        return;
    const std::optional<QDateTime> current = modDate();
    if (!current || current == m_loadedModDate || m_refreshing)
        return;
    std::optional<AppData> decoded = readFile(url());
    if (!decoded)
        return;
    m_data = std::move(*decoded);
    m_loadedModDate = current;
    if (!selectedApp())
        selectFirstApp();
    Q_EMIT changed();
}

std::optional<TrackedApp> Store::selectedApp() const
{
    if (!m_selectedAppId)
        return std::nullopt;
    for (const TrackedApp &app : m_data.apps) {
        if (app.id == *m_selectedAppId)
            return app;
    }
    return std::nullopt;
}

QList<TrackedKeyword> Store::visibleKeywords() const
{
    QList<TrackedKeyword> visible;
    if (!m_selectedAppId)
        return visible;
    for (const TrackedKeyword &keyword : m_data.keywords) {
        if (keyword.appId == *m_selectedAppId && keyword.country == m_country)
            visible.append(keyword);
    }
    return visible;
}

QList<TrackedKeyword> Store::shownKeywords() const
{
    QList<TrackedKeyword> shown = visibleKeywords();
    if (m_tagFilter) {
        shown.removeIf([this](const TrackedKeyword &keyword) {
            return !keyword.tags || !keyword.tags->contains(*m_tagFilter);
        });
    }
    return shown;
}

QStringList Store::allTags() const
{
    QStringList tags;
    for (const TrackedKeyword &keyword : visibleKeywords()) {
        if (keyword.tags)
            tags += *keyword.tags;
    }
    std::sort(tags.begin(), tags.end(), codePointLess);
    tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
    return tags;
}

QString Store::appName(qint64 id) const
{
    for (const TrackedApp &app : m_data.apps) {
        if (app.id == id)
            return app.name;
    }
    return QString::number(id);
}

std::optional<QDateTime> Store::modDate() const
{
    const QFileInfo info(url());
    if (!info.exists())
        return std::nullopt;
    return info.lastModified();
}

std::optional<AppData> Store::readFile(const QString &path)
{
    // The screenshot mode never shows the user's data, also not on activation or a location switch.
    if (m_demo)
        return std::nullopt;
    return noteDecoded(path, DataFile::read(path));
}

std::optional<AppData> Store::noteDecoded(const QString &path, std::optional<AppData> decoded)
{
    m_writer.setUnreadable(path, !decoded && QFileInfo::exists(path));
    return decoded;
}

std::optional<qint64> Store::firstAppId() const
{
    return m_data.apps.isEmpty() ? std::nullopt : std::optional<qint64>(m_data.apps.first().id);
}

void Store::selectFirstApp()
{
    setSelectedAppId(firstAppId());
}

bool Store::startSnapshotMode()
{
    // Demo data instead of the file, and no file read. save() writes nothing in this mode.
    if (!m_demo)
        return false;
    m_data = Snapshot::demoData();
    selectFirstApp();
    return true;
}

void Store::setClock(std::unique_ptr<Clock> clock)
{
    m_clock = std::move(clock);
}

} // namespace Zarvel
