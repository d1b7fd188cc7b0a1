#include "data_storage.h"

#include "legacy_migration.h"
#include "paths.h"
#include "preferences.h"
#include "set_aside.h"
#include "snapshot.h"

#include <QFileInfo>

#include <utility>

namespace Zarvel {

namespace {

constexpr auto useICloudKey = "useICloud";

bool iCloudDriveExists()
{
    return QFileInfo(Paths::iCloudRoot()).isDir();
}

} // namespace

DataStorage::DataStorage(Preferences &preferences, Source source, QObject *parent)
    : QObject(parent), m_preferences(preferences), m_demo(source == Source::demo)
{
    // Before the setting is read and before any data path is formed: an imported "useICloud" and a
    // renamed data folder must both count.
    LegacyMigration::run(m_preferences);
    m_useICloud = m_preferences.boolValue(QString::fromLatin1(useICloudKey));
    connect(&m_writer, &DataFileWriter::written, this, &DataStorage::takeOutcome);
    switch (source) {
    case Source::demo:
        m_data = Snapshot::demoData();
        return;
    case Source::fileInBackground:
        startLoad();
        return;
    case Source::file:
        if (std::optional<AppData> read = readFile(path()))
            m_data = std::move(*read);
        return;
    }
}

DataStorage::~DataStorage()
{
    if (m_loader.joinable())
        m_loader.join();
    flush();
}

void DataStorage::startLoad()
{
    m_loadPath = path();
    m_loader = std::thread([this] {
        m_loadResult = DataFile::read(m_loadPath);
        QMetaObject::invokeMethod(this, &DataStorage::finishLoad, Qt::QueuedConnection);
    });
}

void DataStorage::waitForLoad()
{
    if (m_loader.joinable())
        finishLoad();
}

void DataStorage::finishLoad()
{
    // Someone who could not wait took the data in already.
    if (!m_loader.joinable())
        return;
    m_loader.join();
    if (std::optional<AppData> read = noteRead(m_loadPath, std::exchange(m_loadResult, {})))
        m_data = std::move(*read);
    Q_EMIT loaded();
}

QString DataStorage::path() const
{
    const QString folder =
        m_useICloud && iCloudDriveExists() ? Paths::iCloudDataDir() : Paths::localDataDir();
    return folder + u'/' + QString::fromLatin1(Paths::dataFileName);
}

void DataStorage::save()
{
    // Never the empty data of a load still running.
    waitForLoad();
    if (!m_demo)
        m_writer.save(m_data, path());
}

void DataStorage::flush()
{
    m_writer.flush();
}

void DataStorage::takeOutcome(const DataFileWriter::Outcome &outcome)
{
    if (!outcome.setAside.isEmpty()) {
        // A file that could not be moved when it gave no data is still that file.
        const auto unmoved = m_unmoved.constFind(outcome.path);
        if (unmoved != m_unmoved.cend()) {
            keep({KeptFile::Why::unreadable, *unmoved, outcome.setAside});
            m_unmoved.erase(unmoved);
        } else {
            keep({KeptFile::Why::changedElsewhere, QString(), outcome.setAside});
        }
    }
    // A failure keeps the data in memory; every later save tries again.
    const QString error = outcome.written ? QString() : outcome.error;
    if (outcome.written == !m_saveFailed && error == m_saveError)
        return;
    m_saveFailed = !outcome.written;
    m_saveError = error;
    Q_EMIT saveStateChanged();
}

DataStorage::Switch DataStorage::setICloud(bool on)
{
    waitForLoad();
    m_iCloudUnavailable = on && !iCloudDriveExists();
    if (m_iCloudUnavailable)
        return Switch::none;
    const QString oldPath = path();
    m_useICloud = on;
    m_preferences.setValue(QString::fromLatin1(useICloudKey), on);
    const QString newPath = path();
    if (newPath == oldPath)
        return Switch::none;
    Switch done = Switch::saved;
    // An absent lastRefresh counts as the distant past, as std::optional orders it.
    const std::optional<AppData> read = readFile(newPath);
    if (read && (read->lastRefresh > m_data.lastRefresh || m_data.apps.isEmpty())) {
        m_data = *read;
        done = Switch::adopted;
    } else {
        // No file there, an older one, or one that does not decode (set aside already).
        save();
    }
    return done;
}

bool DataStorage::reloadIfChanged()
{
    // While a save of ours is on its way, the file's date may already be that of our own write: the
    // next activation looks again. A load still running reads the newest file anyway.
    if (m_demo || m_writer.busy() || loading())
        return false;
    // Changes that did not reach the disk are never replaced: they are written again, and the writer
    // sets aside a file that another process wrote meanwhile, so neither side is lost.
    if (m_saveFailed) {
        save();
        return false;
    }
    const QString file = path();
    const std::optional<QDateTime> current = DataFile::modified(file);
    if (!current || current == m_writer.expected(file))
        return false;
    // One that does not decode stays as it is; its date tells the next save to set it aside.
    DataFile::ReadResult read = DataFile::read(file);
    if (!read.data)
        return false;
    m_data = std::move(*read.data);
    m_writer.expect(file, read.modified);
    m_unmoved.remove(file);
    return true;
}

std::optional<AppData> DataStorage::readFile(const QString &path)
{
    // The demo mode never shows the user's data, also not on activation or a location switch.
    if (m_demo)
        return std::nullopt;
    return noteRead(path, DataFile::read(path));
}

std::optional<AppData> DataStorage::noteRead(const QString &path, DataFile::ReadResult result)
{
    if (result.data) {
        m_writer.expect(path, result.modified);
        return std::move(result.data);
    }
    // Whatever lies there from now on is set aside before a write.
    m_writer.expect(path, std::nullopt);
    if (result.error == DataFile::ReadError::missing)
        return std::nullopt;
    // A file that does not open or decode may hold the user's data. It is moved at once, so that the
    // user can be told where it lies; while it cannot be, it stays, and nothing is written over it.
    const SetAsideResult moved = setAside(path);
    if (moved.error.isEmpty()) {
        keep({KeptFile::Why::unreadable, result.message, moved.path});
    } else {
        m_unmoved.insert(path, result.message);
        keep({KeptFile::Why::unreadable, result.message, path});
    }
    return std::nullopt;
}

void DataStorage::keep(KeptFile file)
{
    m_kept = std::move(file);
    Q_EMIT keptFileChanged();
}

void DataStorage::dismissKeptFile()
{
    if (!m_kept)
        return;
    m_kept.reset();
    Q_EMIT keptFileChanged();
}

} // namespace Zarvel
