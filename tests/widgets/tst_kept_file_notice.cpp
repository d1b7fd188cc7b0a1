/*
 * Starts a Store on an unreadable, foreign or good data file in a temporary home and checks what
 * the notice shows and which copies lie in the data folder. Each test creates its TempHome first,
 * writes the file next, then builds the Store and passes it to show(), which puts a new notice
 * into a new window. The window, the notice and the recording opener are members shared by the
 * tests, so show() and cleanup() renew them.
 */
#include "support/data_fixture.h"
#include "support/fake_services.h"
#include "support/recording_opener.h"
#include "support/test_env.h"
#include "widgets/kept_file_notice.h"

#include "core/l10n.h"
#include "core/paths.h"
#include "core/store.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Zarvel;
using namespace Zarvel::Test;

class TestKeptFileNotice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        // Runs after every data row too. One row switches the interface to English, and the tests
        // after it compare Turkish text, so the language is put back here.
        m_window.reset();
        L10n::install(QStringLiteral("tr"));
    }
    void startingOnAnUnreadableFile_data();
    void startingOnAnUnreadableFile();
    void anotherProgramsFileSetAside();
    void nothingToTellOnAGoodFile();

private:
    void show(Store &store);
    QString text(const char *name) const
    {
        // The name must belong to an existing label, since the result of findChild() is used
        // without a check.
        return m_notice->findChild<QLabel *>(QLatin1String(name))->text();
    }
    QPushButton *button(const char *name) const
    {
        return m_notice->findChild<QPushButton *>(QLatin1String(name));
    }

    FakeServices m_services;
    RecordingOpener m_opener;
    // A window that holds the notice, as the main window does.
    std::unique_ptr<QWidget> m_window;
    // Owned by m_window, whose layout makes it a child of that window. The pointer is good only
    // from a call of show() until the window is reset or replaced.
    KeptFileNotice *m_notice = nullptr;
};

namespace {
QString dataFile()
{
    return Paths::localDataDir() + u'/' + QString::fromLatin1(Paths::dataFileName);
}

QStringList keptFiles()
{
    // Folders are listed as well as files, because a folder found in the data file's place is kept
    // as a folder and has to be counted too.
    return QDir(Paths::localDataDir())
        .entryList({QStringLiteral("data.json.unreadable-*")}, QDir::Files | QDir::Dirs);
}

// Writes as another program would; a set modification date keeps the test free of clock granularity.
void writeBytes(const QByteArray &bytes, const QDateTime &modified = {})
{
    // Opening a file for writing does not create its parent folder, and this may run before
    // anything else has made it.
    QDir().mkpath(Paths::localDataDir());
    QFile file(dataFile());
    // A failing QVERIFY returns from this helper only; the failure is recorded, but the calling
    // test goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // The bytes must reach the file before its date is set. Left in the buffer, they would be
    // written on closing and move the modification date again.
    file.flush();
    if (modified.isValid())
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}
} // namespace

// May be called twice in one test. Assigning the new window deletes the old one with its notice,
// so the second notice knows only what the store still holds.
void TestKeptFileNotice::show(Store &store)
{
    m_opener.opened.clear();
    m_window = std::make_unique<QWidget>();
    auto *column = new QVBoxLayout(m_window.get());
    m_notice = new KeptFileNotice(store, m_opener);
    column->addWidget(m_notice);
    column->addStretch(1);
    m_window->resize(900, 300);
    m_window->show();
}

// Said in the interface language, with the read's own reason where it gave one, and the place of the
// copy kept.
void TestKeptFileNotice::startingOnAnUnreadableFile_data()
{
    QTest::addColumn<QString>("language");
    // Null: a folder in the file's place, whose reason is the system's.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("title");
    // %1 the reason, %2 the kept copy.
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("reason");
    // The JSON breaks off inside a key, as a file cut short would.
    QTest::newRow("bytes that are not the data")
        << QStringLiteral("tr") << QByteArray(R"({"apps":[{"id":1,"na)")
        << QStringLiteral("Veri dosyası okunamadı")
        << QStringLiteral("Neden: %1. Dosya şurada saklanıyor: %2")
        << QStringLiteral("içeriği bozuk ya da eksik");
    // The reason is expected in English as well, so a translated frame around an untranslated
    // reason would fail.
    QTest::newRow("in English") << QStringLiteral("en") << QByteArray("{broken")
                                << QStringLiteral("The data file could not be read")
                                << QStringLiteral("Reason: %1. The file is kept at: %2")
                                << QStringLiteral("its content is damaged or incomplete");
    QTest::newRow("a folder in its place")
        << QStringLiteral("tr") << QByteArray() << QStringLiteral("Veri dosyası okunamadı")
        << QStringLiteral("Neden: %1. Dosya şurada saklanıyor: %2") << QString();
}

void TestKeptFileNotice::startingOnAnUnreadableFile()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, content);
    QFETCH(QString, title);
    QFETCH(QString, detail);
    QFETCH(QString, reason);
    // Installed before the Store and the notice exist, so that text made while they are
    // constructed is already in the row's language.
    L10n::install(language);
    TempHome home;
    // Tests for null, not for empty: a row with QByteArray("") would write a file of zero bytes
    // instead of making a folder.
    if (content.isNull()) {
        QVERIFY(QDir().mkpath(dataFile()));
        QFile probe(dataFile());
        QVERIFY(!probe.open(QIODevice::ReadOnly));
        // The system's wording differs between platforms, so the expected reason comes from
        // provoking the same failure. This has to happen while the folder still stands at the data
        // path, before the Store starts.
        reason = probe.errorString();
        QVERIFY(!reason.isEmpty());
    } else {
        writeBytes(content);
    }

    Store store(home.preferences());
    show(store);
    QVERIFY(m_notice->isVisible());
    const QStringList kept = keptFiles();
    QCOMPARE(kept.size(), 1);
    // The size check above comes first because first() must not be called on an empty list.
    const QString keptPath = Paths::localDataDir() + u'/' + kept.first();
    QCOMPARE(text("keptFileTitleLabel"), title);
    // The two-argument arg() fills %1 and %2 in one pass, so a percent sign and digit inside the
    // reason would not be taken for a place marker.
    QCOMPARE(text("keptFileDetailLabel"), detail.arg(reason, keptPath));
    QCOMPARE(m_notice->accessibleName(), title);
    // Reached from the keyboard: its text as well as its buttons.
    QVERIFY(m_notice->findChild<QLabel *>(QStringLiteral("keptFileDetailLabel"))->focusPolicy() &
            Qt::TabFocus);

    QTest::mouseClick(button("openKeptFolderButton"), Qt::LeftButton);
    // The address is the folder that holds the copy, not the copy itself, and exactly one opening
    // is expected.
    QCOMPARE(m_opener.opened, QList<QUrl>{QUrl::fromLocalFile(Paths::localDataDir())});

    // Said once: closed here, no other window says it again.
    QTest::mouseClick(button("closeKeptFileButton"), Qt::LeftButton);
    QVERIFY(!m_notice->isVisible());
    QVERIFY(!store.keptFile());
    // A second notice on the same store shows that closing cleared the store's record and did not
    // merely hide the first widget.
    show(store);
    QVERIFY(!m_notice->isVisible());
}

// Here the file is set aside during a save, when the notice is already built and hidden, so the
// notice has to appear in answer to the store and not just at construction.
void TestKeptFileNotice::anotherProgramsFileSetAside()
{
    TempHome home;
    AppData data;
    data.apps = {trackedApp(1, QStringLiteral("Own"))};
    writeDataFile(data);
    Store store(home.preferences());
    show(store);
    QVERIFY(!m_notice->isVisible());

    // Another program writes before this one's next save.
    writeBytes(DataFile::encode(AppData()), QDateTime::currentDateTime().addSecs(60));
    // The foreign file is valid data dated a minute ahead, so what sets it aside is the change,
    // not damage. flush() completes the pending save before the checks look at the folder.
    store.save();
    store.flush();
    QVERIFY(m_notice->isVisible());
    const QStringList kept = keptFiles();
    QCOMPARE(kept.size(), 1);
    QCOMPARE(text("keptFileTitleLabel"), QStringLiteral("Veri dosyasını başka bir program değiştirmişti"));
    QCOMPARE(text("keptFileDetailLabel"),
             QStringLiteral("O sürüm şurada saklanıyor: ") + Paths::localDataDir() + u'/' + kept.first());
}

void TestKeptFileNotice::nothingToTellOnAGoodFile()
{
    TempHome home;
    writeDataFile(AppData());
    Store store(home.preferences());
    show(store);
    QVERIFY(!m_notice->isVisible());
    // The folder is checked as well as the notice, since a needless copy could be made without
    // being shown.
    QVERIFY(keptFiles().isEmpty());
}

QTEST_MAIN(TestKeptFileNotice)
#include "tst_kept_file_notice.moc"
