#include "core/data_file.h"
#include "core/data_file_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <limits>
#include <memory>

using namespace Zarvel;

Q_DECLARE_METATYPE(Zarvel::DataFileWriter::Outcome)

class TestDataFileWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void savesWhileOneRunsCoalesceToTheNewest();
    void goingAwayWritesWhatWaits();
    void outcomeArrivesOnTheOwnThread();
    void dataWithoutJsonFormIsNotWritten();
    void failedWriteKeepsItsReason_data();
    void failedWriteKeepsItsReason();
};

namespace {

AppData appsNamed(std::initializer_list<const char *> names)
{
    AppData data;
    qint64 id = 0;
    for (const char *name : names)
        data.apps.append({++id, QString::fromUtf8(name), std::nullopt, Platform::iphone, std::nullopt});
    return data;
}

// A write that holds the first call until released, and records what it was given. It fails the test if
// two calls ever overlap.
class BlockedWrite
{
public:
    DataFileWriter::Write write()
    {
        return [this](const QString &, const QByteArray &bytes) {
            if (m_inside.fetch_add(1) != 0)
                m_overlapped = true;
            if (m_calls.fetch_add(1) == 0) {
                m_entered.release();
                m_gate.acquire();
            }
            m_written.append(bytes);
            m_inside.fetch_sub(1);
            return QString();
        };
    }
    // Returns once the first write is held.
    void waitUntilHeld() { m_entered.acquire(); }
    void release() { m_gate.release(); }
    // Read only once the writer has finished.
    const QList<QByteArray> &written() const { return m_written; }
    bool overlapped() const { return m_overlapped; }

private:
    QSemaphore m_entered;
    QSemaphore m_gate;
    std::atomic<int> m_calls = 0;
    std::atomic<int> m_inside = 0;
    std::atomic<bool> m_overlapped = false;
    QList<QByteArray> m_written;
};

} // namespace

void TestDataFileWriter::savesWhileOneRunsCoalesceToTheNewest()
{
    BlockedWrite blocked;
    DataFileWriter writer(blocked.write());
    QSignalSpy written(&writer, &DataFileWriter::written);
    writer.save(appsNamed({"first"}), QStringLiteral("/unused/data.json"));
    blocked.waitUntilHeld();
    writer.save(appsNamed({"second"}), QStringLiteral("/unused/data.json"));
    writer.save(appsNamed({"third"}), QStringLiteral("/unused/data.json"));
    QVERIFY(writer.busy());

    blocked.release();
    writer.flush();
    QVERIFY(!writer.busy());
    QCOMPARE(blocked.written(), (QList<QByteArray>{DataFile::encode(appsNamed({"first"})),
                                                   DataFile::encode(appsNamed({"third"}))}));
    QVERIFY(!blocked.overlapped());
    QCOMPARE(written.count(), 2);
}

void TestDataFileWriter::goingAwayWritesWhatWaits()
{
    BlockedWrite blocked;
    auto writer = std::make_unique<DataFileWriter>(blocked.write());
    writer->save(appsNamed({"first"}), QStringLiteral("/unused/data.json"));
    blocked.waitUntilHeld();
    writer->save(appsNamed({"newest"}), QStringLiteral("/unused/data.json"));

    blocked.release();
    writer.reset();
    QCOMPARE(blocked.written().last(), DataFile::encode(appsNamed({"newest"})));
}

void TestDataFileWriter::outcomeArrivesOnTheOwnThread()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.json"));
    DataFileWriter writer;
    QThread *told = nullptr;
    DataFileWriter::Outcome outcome;
    connect(&writer, &DataFileWriter::written, this, [&](const DataFileWriter::Outcome &each) {
        told = QThread::currentThread();
        outcome = each;
    });
    QSignalSpy written(&writer, &DataFileWriter::written);
    writer.save(appsNamed({"one"}), path);
    QVERIFY(written.wait());

    QCOMPARE(told, thread());
    QCOMPARE(outcome.path, path);
    QVERIFY(outcome.encoded && outcome.written);
    QCOMPARE(outcome.modified, QFileInfo(path).lastModified());
    QCOMPARE(DataFile::read(path).data, std::optional<AppData>(appsNamed({"one"})));
}

void TestDataFileWriter::dataWithoutJsonFormIsNotWritten()
{
    BlockedWrite blocked;
    blocked.release();
    DataFileWriter writer(blocked.write());
    QSignalSpy written(&writer, &DataFileWriter::written);
    AppData data;
    data.lastRefresh = Date{std::numeric_limits<double>::quiet_NaN()};
    writer.save(data, QStringLiteral("/unused/data.json"));
    writer.flush();

    QVERIFY(blocked.written().isEmpty());
    QCOMPARE(written.count(), 1);
    const auto outcome = written.first().first().value<DataFileWriter::Outcome>();
    QVERIFY(!outcome.encoded && !outcome.written);
    QCOMPARE(outcome.error, QStringLiteral("Verilerde JSON olarak yazılamayan bir değer var"));
}

void TestDataFileWriter::failedWriteKeepsItsReason_data()
{
    // Null: the real write, into a folder that cannot be made because a file has its name.
    QTest::addColumn<QString>("ownError");
    QTest::newRow("the write's own words") << QStringLiteral("disk full");
    QTest::newRow("the system's words") << QString();
}

void TestDataFileWriter::failedWriteKeepsItsReason()
{
    QFETCH(QString, ownError);
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("folder")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = dir.filePath(QStringLiteral("folder/data.json"));
    QSaveFile probe(path);
    QVERIFY(!probe.open(QIODevice::WriteOnly));
    const QString expected = ownError.isNull() ? probe.errorString() : ownError;
    QVERIFY(!expected.isEmpty());

    DataFileWriter writer(ownError.isNull()
                              ? DataFileWriter::Write(DataFileWriter::writeAtomically)
                              : [ownError](const QString &, const QByteArray &) { return ownError; });
    QSignalSpy written(&writer, &DataFileWriter::written);
    writer.save(appsNamed({"one"}), path);
    writer.flush();
    QCOMPARE(written.count(), 1);
    const auto outcome = written.first().first().value<DataFileWriter::Outcome>();
    QVERIFY(outcome.encoded && !outcome.written);
    QCOMPARE(outcome.error, expected);
    QVERIFY(!QFileInfo::exists(path));
}

QTEST_GUILESS_MAIN(TestDataFileWriter)
#include "tst_data_file_writer.moc"
