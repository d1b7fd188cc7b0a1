#pragma once

#include "model.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <thread>
#include <utility>

namespace Zarvel {

// Encodes and writes the data file on a worker thread, so that a large file never holds up the interface.
// One write runs at a time; a save asked for meanwhile waits, and a later one takes its place, so the next
// write always carries the newest data. Driven from the thread that made it.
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
    };
    // Puts the bytes at the path whole or not at all, and tells why not: empty once written. Tests put in
    // one that waits.
    using Write = std::function<QString(const QString &path, const QByteArray &bytes)>;

    explicit DataFileWriter(Write write = writeAtomically, QObject *parent = nullptr);
    // Waits for the saves asked for.
    ~DataFileWriter() override;

    // Saves `data` at `path` once the running write is done. The data is shared, not copied.
    void save(AppData data, QString path);
    // A write runs or waits.
    bool busy() const { return m_worker.joinable() || m_waiting.has_value(); }
    // Returns once every save asked for is done; their outcomes are told before.
    void flush();
    // The file at `path` failed to decode: before anything is written there, it is set aside.
    void setUnreadable(const QString &path, bool unreadable);

    // The old file stays whole until the new one is complete. Makes the file's folder first.
    static QString writeAtomically(const QString &path, const QByteArray &bytes);

Q_SIGNALS:
    // Once for each write that ran, on the writer's own thread.
    void written(const Zarvel::DataFileWriter::Outcome &outcome);

private:
    void start();
    void finish(quint64 run);

    Write m_write;
    std::thread m_worker;
    // Counts the writes started, so that a late note of an earlier one is known as such.
    quint64 m_runs = 0;
    // Set by the worker; read once it has been joined.
    Outcome m_outcome;
    bool m_setAside = false;
    std::optional<std::pair<AppData, QString>> m_waiting;
    QSet<QString> m_unreadable;
};

} // namespace Zarvel
