/*
 * Runs DataFileWriter against real files in temporary folders and checks what reaches the disk,
 * what its written signal reports and what is kept aside. The tests mostly swap the step that
 * writes the bytes for a callable of their own: BlockedWrite holds the first call so that saves
 * pile up behind it, while lambdas fail on demand or drop in a competing file. The usual course is
 * save(), then flush(), then a look at the recorded Outcome and at the folder. Expected bytes come
 * from DataFile::encode, so files are compared byte for byte.
 */
#include "core/data_file.h"
#include "core/data_file_writer.h"

#include <QDir>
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

// Lets an Outcome travel inside a QVariant, which is how QSignalSpy stores it and how
// value<Outcome>() gets it back.
Q_DECLARE_METATYPE(Zarvel::DataFileWriter::Outcome)

class TestDataFileWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() before each test function and each data row, so rows don't see each
    // other's files. Replacing the pointer also deletes the previous folder.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void savesWhileOneRunsCoalesceToTheNewest();
    void goingAwayWritesWhatWaits();
    void outcomeArrivesOnTheOwnThread();
    void dataWithoutJsonFormIsNotWritten();
    void failedWriteKeepsItsReason_data();
    void failedWriteKeepsItsReason();
    void failedWriteLeavesTheFileInPlace_data();
    void failedWriteLeavesTheFileInPlace();
    void fileLandingDuringTheWriteIsKeptAside();

private:
    // A folder of its own for each test.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString dataPath() const { return m_dir->filePath(QStringLiteral("data.json")); }
};

namespace {

// Ids follow the position, from 1: {"ours", "newer"} gets ids 1 and 2. Two calls with the same
// names therefore give equal data, which the comparisons of encoded bytes depend on.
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
        // The callable keeps a pointer to this object, so a BlockedWrite has to outlive the writer
        // that uses it. The tests declare it before the writer for that reason.
        return [this](QIODevice &file, const QByteArray &bytes) {
            // fetch_add returns the value before the addition: 0 for a call that is alone, 1 or
            // more when another is still inside.
            if (m_inside.fetch_add(1) != 0)
                m_overlapped = true;
            // The call that sees 0 is the first and parks at the gate; later calls see 1 or more
            // and pass straight through. m_entered is released before the gate is taken, or the
            // waiting test would never wake.
            if (m_calls.fetch_add(1) == 0) {
                m_entered.release();
                m_gate.acquire();
            }
            // The list has no lock of its own. It relies on calls not overlapping, and on the test
            // reading it after the writer is done.
            m_written.append(bytes);
            m_inside.fetch_sub(1);
            return DataFileWriter::writeAll(file, bytes);
        };
    }
    // Returns once the first write is held.
    void waitUntilHeld() { m_entered.acquire(); }
    // The semaphore keeps the permit, so release() may also come before the first write, which
    // then passes without stopping.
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

// Another process's whole file, dated apart from any this test writes.
void writeOthers(const QString &path, const QByteArray &bytes)
{
    // QSaveFile fills a temporary file and renames it on commit(), so the path changes from one
    // whole file to another with no half-written state between.
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    QVERIFY(file.commit());
    QFile written(path);
    // setFileTime() needs an open file, and ReadWrite opens it without truncating what was just
    // committed.
    QVERIFY(written.open(QIODevice::ReadWrite));
    // An hour back is far beyond any rounding of file times, so this file can't share its time
    // with one written moments ago.
    QVERIFY(written.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                QFileDevice::FileModificationTime));
}

// A file that is missing or can't be opened reads as empty bytes, so a comparison with encoded
// data fails instead of stopping here.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList keptFiles(const QString &path)
{
    return QFileInfo(path).dir().entryList({QStringLiteral("data.json.unreadable-*")}, QDir::Files);
}

} // namespace

// Three saves give two writes: "first" is held in the write, "second" waits behind it, and "third"
// takes the place of "second" before its turn comes.
void TestDataFileWriter::savesWhileOneRunsCoalesceToTheNewest()
{
    BlockedWrite blocked;
    DataFileWriter writer(blocked.write());
    QSignalSpy written(&writer, &DataFileWriter::written);
    writer.save(appsNamed({"first"}), dataPath());
    // Without this wait "first" might not have started yet, and the next save could replace it
    // while it was still waiting.
    blocked.waitUntilHeld();
    writer.save(appsNamed({"second"}), dataPath());
    writer.save(appsNamed({"third"}), dataPath());
    QVERIFY(writer.busy());

    blocked.release();
    // The gate has to open before flush(): flush() waits for the held write, and this same thread
    // is the one that must let it go.
    writer.flush();
    QVERIFY(!writer.busy());
    QCOMPARE(blocked.written(), (QList<QByteArray>{DataFile::encode(appsNamed({"first"})),
                                                   DataFile::encode(appsNamed({"third"}))}));
    QVERIFY(!blocked.overlapped());
    // One signal per write, not per save. They have been delivered by the time flush() returns,
    // since the test runs no event loop here.
    QCOMPARE(written.count(), 2);
}

void TestDataFileWriter::goingAwayWritesWhatWaits()
{
    BlockedWrite blocked;
    auto writer = std::make_unique<DataFileWriter>(blocked.write());
    writer->save(appsNamed({"first"}), dataPath());
    blocked.waitUntilHeld();
    writer->save(appsNamed({"newest"}), dataPath());

    blocked.release();
    // There is no flush() here, so the destructor itself has to finish the waiting save before it
    // returns; the next line reads the result at once.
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
    // Connected after the lambda, and Qt calls slots in connection order, so told and outcome are
    // filled in before this spy records the signal.
    QSignalSpy written(&writer, &DataFileWriter::written);
    writer.save(appsNamed({"one"}), path);
    // No flush() either: the outcome has to arrive through the event loop that wait() runs.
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
    // Opens the gate ahead of time. A write made by mistake would then be recorded and fail the
    // check below, rather than block flush() for good.
    blocked.release();
    DataFileWriter writer(blocked.write());
    QSignalSpy written(&writer, &DataFileWriter::written);
    AppData data;
    // JSON has no form for NaN, so this one value makes the encoding fail before any bytes exist
    // to write.
    data.lastRefresh = Date{std::numeric_limits<double>::quiet_NaN()};
    writer.save(data, dataPath());
    writer.flush();

    QVERIFY(blocked.written().isEmpty());
    QCOMPARE(written.count(), 1);
    // The spy holds a list of emissions, each a list of arguments, hence first() twice.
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
    // Tries the same impossible path to learn the platform's own wording, so the expected text
    // isn't tied to one system.
    QSaveFile probe(path);
    QVERIFY(!probe.open(QIODevice::WriteOnly));
    const QString expected = ownError.isNull() ? probe.errorString() : ownError;
    QVERIFY(!expected.isEmpty());

    // Both branches need one common type, so the function is wrapped in Write and the lambda
    // converts to it.
    DataFileWriter writer(ownError.isNull()
                              ? DataFileWriter::Write(DataFileWriter::writeAll)
                              : [ownError](QIODevice &, const QByteArray &) { return ownError; });
    QSignalSpy written(&writer, &DataFileWriter::written);
    // The row with its own words saves to a path that can be opened, so its failure can come only
    // from the callable.
    writer.save(appsNamed({"one"}), ownError.isNull() ? path : dataPath());
    writer.flush();
    QCOMPARE(written.count(), 1);
    const auto outcome = written.first().first().value<DataFileWriter::Outcome>();
    QVERIFY(outcome.encoded && !outcome.written);
    QCOMPARE(outcome.error, expected);
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(dataPath()));
}

void TestDataFileWriter::failedWriteLeavesTheFileInPlace_data()
{
    QTest::addColumn<bool>("theirs");
    QTest::newRow("another process's file") << true;
    QTest::newRow("our own file") << false;
}

// A write that fails midway (a full disk, a quota) leaves the file in place whole: no moment without it,
// nothing kept aside, and the next write still keeps another process's file aside.
void TestDataFileWriter::failedWriteLeavesTheFileInPlace()
{
    QFETCH(bool, theirs);
    std::atomic<bool> full = false;
    DataFileWriter writer([&](QIODevice &file, const QByteArray &bytes) {
        if (!full)
            return DataFileWriter::writeAll(file, bytes);
        // Leaves half of the bytes behind, then fails. A returned text marks the write as failed
        // and becomes the outcome's error.
        file.write(bytes.left(bytes.size() / 2));
        return QStringLiteral("No space left on device");
    });
    QSignalSpy written(&writer, &DataFileWriter::written);
    // A first good save, so that the writer has a file of its own in place before the failure.
    writer.save(appsNamed({"ours"}), dataPath());
    writer.flush();
    const QByteArray standing = theirs ? DataFile::encode(appsNamed({"theirs"})) : contents(dataPath());
    if (theirs)
        writeOthers(dataPath(), standing);

    full = true;
    writer.save(appsNamed({"ours", "newer"}), dataPath());
    writer.flush();
    const auto failed = written.last().first().value<DataFileWriter::Outcome>();
    QVERIFY(!failed.written);
    QCOMPARE(failed.error, QStringLiteral("No space left on device"));
    QVERIFY(failed.setAside.isEmpty());
    QCOMPARE(contents(dataPath()), standing);
    QCOMPARE(keptFiles(dataPath()), QStringList());
    // Hidden files are listed too, so a leftover temporary file would show up here.
    QCOMPARE(QFileInfo(dataPath()).dir().entryList(QDir::Files | QDir::Hidden), QStringList{u"data.json"_qs});

    full = false;
    writer.save(appsNamed({"ours", "newer"}), dataPath());
    writer.flush();
    QCOMPARE(contents(dataPath()), DataFile::encode(appsNamed({"ours", "newer"})));
    const QStringList kept = keptFiles(dataPath());
    // The failed attempt must not make the writer take the standing file for its own: another
    // process's file is still kept aside now, while the writer's own is simply replaced.
    QCOMPARE(kept.size(), theirs ? 1 : 0);
    if (theirs)
        QCOMPARE(contents(m_dir->filePath(kept.first())), standing);
}

// Another process's save that lands while ours is being written is kept aside before ours replaces it.
void TestDataFileWriter::fileLandingDuringTheWriteIsKeptAside()
{
    const QByteArray others = DataFile::encode(appsNamed({"theirs"}));
    std::atomic<bool> land = false;
    DataFileWriter writer([&](QIODevice &file, const QByteArray &bytes) {
        // The order matters: our bytes are written first, then the other file lands at the path,
        // so it appears after our write began but before ours takes its place.
        const QString error = DataFileWriter::writeAll(file, bytes);
        if (land)
            writeOthers(dataPath(), others);
        return error;
    });
    QSignalSpy written(&writer, &DataFileWriter::written);
    writer.save(appsNamed({"ours"}), dataPath());
    writer.flush();

    // The first save ran without a rival, so the writer already knows a file of its own when the
    // other one lands.
    land = true;
    writer.save(appsNamed({"ours", "newer"}), dataPath());
    writer.flush();
    const auto outcome = written.last().first().value<DataFileWriter::Outcome>();
    QVERIFY(outcome.written);
    QCOMPARE(contents(dataPath()), DataFile::encode(appsNamed({"ours", "newer"})));
    QVERIFY(!outcome.setAside.isEmpty());
    // setAside is a path and keptFiles() gives bare names, so the name is cut out. The comparison
    // also shows that just one file was kept.
    QCOMPARE(keptFiles(dataPath()), QStringList{QFileInfo(outcome.setAside).fileName()});
    QCOMPARE(contents(outcome.setAside), others);
}

QTEST_GUILESS_MAIN(TestDataFileWriter)
#include "tst_data_file_writer.moc"
