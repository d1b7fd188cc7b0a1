#pragma once

#include "data_file.h"
#include "data_file_writer.h"
#include "model.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>
#include <thread>

namespace Zarvel {

class Preferences;

// Keeps the user's data and its file in step: reads the file (at once or on a worker), has every save
// written atomically on a worker, moves the data between the local folder and iCloud Drive, takes over
// what another process wrote, and sets aside a file that does not decode before anything is written
// over it. Main thread only; only its writer and its loader work on threads of their own.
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
    // when the data was replaced.
    bool reloadIfChanged();

Q_SIGNALS:
    // The background load's data is in. Told at once, also from inside mutableData().
    void loaded();
    // saveFailed() or saveError() changed.
    void saveStateChanged();

private:
    void startLoad();
    void finishLoad();
    void takeOutcome(const DataFileWriter::Outcome &outcome);
    std::optional<QDateTime> modDate() const;
    std::optional<AppData> readFile(const QString &path);
    // Passes the data on, and has a file that is there but gave none set aside before the next save.
    std::optional<AppData> noteRead(const QString &path, DataFile::ReadResult result);

    Preferences &m_preferences;
    bool m_demo = false;
    AppData m_data;
    bool m_useICloud = false;
    bool m_iCloudUnavailable = false;
    std::optional<QDateTime> m_loadedModDate;
    // Also knows which data files failed to decode: each is set aside before anything is saved over it.
    DataFileWriter m_writer;
    std::thread m_loader;
    QString m_loadPath;
    // Set by the loader; read once it has been joined.
    DataFile::ReadResult m_loadResult;
    bool m_saveFailed = false;
    QString m_saveError;
};

} // namespace Zarvel
