#pragma once

#include "model.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QIODevice>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <thread>
#include <utility>

namespace Zarvel {

// Encodes and writes the data file on a worker thread, so that a large file never holds up the interface.
// One write runs at a time; a save asked for meanwhile waits, and a later one takes its place, so the next
// write always carries the newest data. The new file takes the old one's place only once it is complete,
// so a whole data file stands at every moment. Never replaces a file that another process put in place
// since this one last read or wrote it without keeping it aside under its own name. Driven from the
// thread that made it.
class DataFileWriter final : public QObject
{
    Q_OBJECT

public:
    // How one write went.
    struct Outcome
    {
        QString path;
        // The data had a JSON form; without one nothing was tried.
        bool encoded = false;
        bool written = false;
        // Why it was not written: the system's words, or that the data has no JSON form.
        QString error;
        // The modification date of the file at `path` after the attempt.
        std::optional<QDateTime> modified;
        // Where the file found at `path` was kept aside before it was replaced; empty when none was.
        QString setAside;
    };
    // Writes the bytes into the new file, which is not yet in the data file's place, and tells why not:
    // empty once written. Tests put in one that waits or fails, or lets another process's file land.
    using Write = std::function<QString(QIODevice &file, const QByteArray &bytes)>;

    explicit DataFileWriter(Write write = writeAll, QObject *parent = nullptr);
    // Waits for the saves asked for.
    ~DataFileWriter() override;

    // Saves `data` at `path` once the running write is done. The data is shared, not copied.
    void save(AppData data, QString path);
    // A write runs or waits.
    bool busy() const { return m_worker.joinable() || m_waiting.has_value(); }
    // Returns once every save asked for is done; their outcomes are told before.
    void flush();
    // The data in memory stands for the file at `path` of this modification date, as just read; absent
    // when it stands for no file there (there was none, or it gave no data). Before a write there, a file
    // of any other date is set aside. Each write keeps this up to date itself; a path never named expects
    // no file.
    void expect(const QString &path, std::optional<QDateTime> modified);
    std::optional<QDateTime> expected(const QString &path) const { return m_expected.value(path); }

    static QString writeAll(QIODevice &file, const QByteArray &bytes);

Q_SIGNALS:
    // Once for each write that ran, on the writer's own thread.
    void written(const Zarvel::DataFileWriter::Outcome &outcome);

private:
    void start();
    void finish(quint64 run);
    // Puts the bytes in the file's place; the file there is kept aside first unless it is the
    // `expected` one. Makes the file's folder first.
    Outcome put(const QString &path, const QByteArray &bytes, std::optional<QDateTime> expected) const;

    Write m_write;
    std::thread m_worker;
    // Counts the writes started, so that a late note of an earlier one is known as such.
    quint64 m_runs = 0;
    // Set by the worker; read once it has been joined.
    Outcome m_outcome;
    std::optional<std::pair<AppData, QString>> m_waiting;
    QHash<QString, std::optional<QDateTime>> m_expected;
};

} // namespace Zarvel
