#pragma once

#include "data_file.h"
#include "data_file_writer.h"
#include "model.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>

#include <optional>
#include <thread>

namespace Zarvel {

class Preferences;

// Keeps the user's data and its file in step: reads the file (at once or on a worker), has every save
// written atomically on a worker, moves the data between the local folder and iCloud Drive, takes over
// what another process wrote, and sets aside a file that does not decode, or that another process wrote
// since this one last read or wrote it, rather than write over it. Main thread only; only its writer and
// its loader work on threads of their own.
class DataStorage final : public QObject
{
    Q_OBJECT

public:
    enum class Source {
        file,
        // The file is decoded on a worker; loaded() tells when its data is in.
        fileInBackground,
        // The built-in demo data; no data file is ever read or written.
        demo,
    };
    // What a switch of location did with the data.
    enum class Switch {
        none,
        // The file already there was newer and is now the data.
        adopted,
        // The current data is being written there.
        saved,
    };
    // A data file that was set aside rather than taken in or written over, for the user to look at.
    struct KeptFile
    {
        enum class Why {
            // It did not open or decode: its data is not in memory.
            unreadable,
            // Another process wrote it since this one last read or wrote it: it was moved before the data
            // in memory was written in its place.
            changedElsewhere,
        };
        Why why = Why::unreadable;
        // Why it could not be read, in the system's words; empty when it opened but held no data.
        QString reason;
        // Where it lies now: beside the data file, or at its place while it cannot be moved.
        QString path;
    };

    // The preferences outlive it.
    DataStorage(Preferences &preferences, Source source, QObject *parent = nullptr);
    // Waits for the load and for the saves asked for.
    ~DataStorage() override;

    bool demo() const { return m_demo; }
    // Empty while loading().
    const AppData &data() const { return m_data; }
    // To change the data; waits for a load in the background first.
    AppData &mutableData()
    {
        waitForLoad();
        return m_data;
    }
    bool loading() const { return m_loader.joinable(); }
    // Takes the background load's data in, waiting for it if needed.
    void waitForLoad();

    // The data file's path: in iCloud Drive while that is chosen and present, otherwise local.
    QString path() const;
    // Hands the data as it is now to the writer, once the load is in; nothing in the demo mode.
    void save();
    void flush();
    bool saveFailed() const { return m_saveFailed; }
    // Why the last save failed; empty while saves succeed.
    QString saveError() const { return m_saveError; }

    bool useICloud() const { return m_useICloud; }
    bool iCloudUnavailable() const { return m_iCloudUnavailable; }
    // Moves the data file to iCloud Drive (true) or back, taking over a newer file already there.
    Switch setICloud(bool on);
    // Takes over the file when another process changed it since it was last read or written: true
    // when the data was replaced. Changes that did not reach the disk are never replaced: they are
    // written again instead, over a file that another process wrote meanwhile only once that is set aside.
    bool reloadIfChanged();

    // The last file set aside, until the user has seen it.
    const std::optional<KeptFile> &keptFile() const { return m_kept; }
    void dismissKeptFile();

Q_SIGNALS:
    // The background load's data is in. Told at once, also from inside mutableData().
    void loaded();
    // saveFailed() or saveError() changed.
    void saveStateChanged();
    void keptFileChanged();

private:
    void startLoad();
    void finishLoad();
    void takeOutcome(const DataFileWriter::Outcome &outcome);
    std::optional<AppData> readFile(const QString &path);
    // Passes the data on; a file that is there but gave none is set aside at once.
    std::optional<AppData> noteRead(const QString &path, DataFile::ReadResult result);
    void keep(KeptFile file);

    Preferences &m_preferences;
    bool m_demo = false;
    AppData m_data;
    bool m_useICloud = false;
    bool m_iCloudUnavailable = false;
    // Also knows the date of the file that the data in memory stands for, at each path.
    DataFileWriter m_writer;
    std::thread m_loader;
    QString m_loadPath;
    // Set by the loader; read once it has been joined.
    DataFile::ReadResult m_loadResult;
    bool m_saveFailed = false;
    QString m_saveError;
    std::optional<KeptFile> m_kept;
    // Files that gave no data and could not be moved yet, with why they gave none: the writer moves them.
    QHash<QString, QString> m_unmoved;
};

} // namespace Zarvel
