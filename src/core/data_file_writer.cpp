#include "data_file_writer.h"

#include "data_file.h"
#include "l10n.h"
#include "set_aside.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>

namespace Zarvel {

namespace {

// Read in UTC, as the file system keeps it: the worker leaves the local time zone to the main thread.
// Equal to QFileInfo's local time of the same instant.
std::optional<QDateTime> modifiedAt(const QString &path)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000,
                                          Qt::UTC);
}

} // namespace

DataFileWriter::DataFileWriter(Write write, QObject *parent) : QObject(parent), m_write(std::move(write)) {}

DataFileWriter::~DataFileWriter()
{
    flush();
}

QString DataFileWriter::writeAtomically(const QString &path, const QByteArray &bytes)
{
    // A folder that cannot be made shows in the save file's own error.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return QString();
    return file.errorString();
}

void DataFileWriter::save(AppData data, QString path)
{
    m_waiting.emplace(std::move(data), std::move(path));
    if (!m_worker.joinable())
        start();
}

void DataFileWriter::setUnreadable(const QString &path, bool unreadable)
{
    if (unreadable)
        m_unreadable.insert(path);
    else
        m_unreadable.remove(path);
}

void DataFileWriter::flush()
{
    while (m_worker.joinable())
        finish(m_runs);
}

void DataFileWriter::start()
{
    auto [data, path] = std::move(*m_waiting);
    m_waiting.reset();
    const bool setAsideFirst = m_unreadable.contains(path);
    const quint64 run = ++m_runs;
    m_worker = std::thread([this, run, setAsideFirst, data = std::move(data), path = std::move(path)] {
        Outcome outcome;
        outcome.path = path;
        const QByteArray bytes = DataFile::encode(data);
        outcome.encoded = !bytes.isEmpty();
        if (outcome.encoded) {
            // A file that failed to decode is moved aside first; while it cannot be, nothing is written
            // over it.
            if (setAsideFirst && QFileInfo::exists(path))
                outcome.error = Zarvel::setAside(path);
            m_setAside = setAsideFirst && outcome.error.isEmpty();
            if (outcome.error.isEmpty())
                outcome.error = m_write(path, bytes);
            outcome.written = outcome.error.isEmpty();
            outcome.modified = modifiedAt(path);
        } else {
            outcome.error = tx("Verilerde JSON olarak yazılamayan bir değer var");
        }
        m_outcome = std::move(outcome);
        QMetaObject::invokeMethod(
            this, [this, run] { finish(run); }, Qt::QueuedConnection);
    });
}

void DataFileWriter::finish(quint64 run)
{
    // flush() may have taken this write's outcome already.
    if (run != m_runs || !m_worker.joinable())
        return;
    m_worker.join();
    const Outcome outcome = std::move(m_outcome);
    if (m_setAside)
        m_unreadable.remove(outcome.path);
    m_setAside = false;
    if (m_waiting)
        start();
    Q_EMIT written(outcome);
}

} // namespace Zarvel
