#include "data_file_writer.h"

#include "data_file.h"
#include "l10n.h"
#include "set_aside.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Zarvel {

DataFileWriter::DataFileWriter(Write write, QObject *parent) : QObject(parent), m_write(std::move(write)) {}

DataFileWriter::~DataFileWriter()
{
    flush();
}

QString DataFileWriter::writeAll(QIODevice &file, const QByteArray &bytes)
{
    return file.write(bytes) == bytes.size() ? QString() : file.errorString();
}

void DataFileWriter::save(AppData data, QString path)
{
    m_waiting.emplace(std::move(data), std::move(path));
    if (!m_worker.joinable())
        start();
}

void DataFileWriter::expect(const QString &path, std::optional<QDateTime> modified)
{
    m_expected.insert(path, modified);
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
    const std::optional<QDateTime> expected = m_expected.value(path);
    const quint64 run = ++m_runs;
    m_worker = std::thread([this, run, expected, data = std::move(data), path = std::move(path)] {
        const QByteArray bytes = DataFile::encode(data);
        if (bytes.isEmpty())
            m_outcome = {path, false, false, tx("Verilerde JSON olarak yazılamayan bir değer var"), {}, {}};
        else
            m_outcome = put(path, bytes, expected);
        QMetaObject::invokeMethod(
            this, [this, run] { finish(run); }, Qt::QueuedConnection);
    });
}

DataFileWriter::Outcome DataFileWriter::put(const QString &path, const QByteArray &bytes,
                                            std::optional<QDateTime> expected) const
{
    Outcome outcome;
    outcome.path = path;
    outcome.encoded = true;
    // A folder that cannot be made shows in the save file's own error.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        outcome.error = file.errorString();
    if (outcome.error.isEmpty())
        outcome.error = m_write(file, bytes);
    if (outcome.error.isEmpty() && !file.flush())
        outcome.error = file.errorString();
    // Only now, just before the replace, is the file there looked at: another process's file, or one that
    // gave no data, is kept aside under its own name, and while it cannot be, ours does not replace it.
    if (outcome.error.isEmpty()) {
        const std::optional<QDateTime> found = DataFile::modified(path);
        if (found && found != expected) {
            const SetAsideResult kept = keepAside(path);
            outcome.setAside = kept.path;
            outcome.error = kept.error;
        }
    }
    if (outcome.error.isEmpty() && !file.commit())
        outcome.error = file.errorString();
    // The file kept aside still stands in its place: its second name goes again.
    if (!outcome.error.isEmpty() && !outcome.setAside.isEmpty() && QFile::remove(outcome.setAside))
        outcome.setAside.clear();
    outcome.written = outcome.error.isEmpty();
    outcome.modified = DataFile::modified(path);
    return outcome;
}

void DataFileWriter::finish(quint64 run)
{
    // flush() may have taken this write's outcome already.
    if (run != m_runs || !m_worker.joinable())
        return;
    m_worker.join();
    const Outcome outcome = std::move(m_outcome);
    // A failed write leaves the expectation as it was: the file at the path is still the one it found,
    // and one another process wrote before it is still told apart.
    if (outcome.written)
        m_expected.insert(outcome.path, outcome.modified);
    if (m_waiting)
        start();
    Q_EMIT written(outcome);
}

} // namespace Zarvel
