#include "core/l10n.h"
#include "services/csv_export.h"
#include "settings/exports.h"
#include "settings/report_view.h"
#include "support/recording_desktop.h"
#include "support/store_fixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Zarvel;

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

AppData sample()
{
    AppData data;
    data.apps = {trackedApp(1, QStringLiteral("Focus Timer")), trackedApp(2, QStringLiteral("No keywords"))};
    TrackedKeyword keyword = trackedKeyword(1, QStringLiteral("focus, \"timer\""), QStringLiteral("us"));
    keyword.history = {RankPoint{Date::now(), 4}};
    data.keywords = {keyword};
    return data;
}

} // namespace

class TestExports : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void csvWrittenWhereChosen();
    void cancelWritesNothing();
    void unwritablePlacesAreReported_data();
    void unwritablePlacesAreReported();
    void typedNameGetsItsType_data();
    void typedNameGetsItsType();
    void fileTheEndingNamesIsAskedAbout_data();
    void fileTheEndingNamesIsAskedAbout();
    void pdfIsOnePageWide595();
    void reportWithoutKeywordsHasHeaderAndFootnoteOnly();

private:
    StoreFixture m_fixture;
    std::unique_ptr<Test::RecordingDesktop> m_desktop;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestExports::init()
{
    L10n::install(QStringLiteral("tr"));
    QVERIFY(m_fixture.start(sample()));
    m_desktop = std::make_unique<Test::RecordingDesktop>();
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestExports::cleanup()
{
    m_desktop.reset();
    m_dir.reset();
}

void TestExports::csvWrittenWhereChosen()
{
    const QString path = m_dir->filePath(QStringLiteral("out.csv"));
    m_desktop->log.answer = path;
    exportCSV(m_fixture.store(), m_desktop->panels);
    QCOMPARE(m_desktop->log.suggested, QStringList{CsvExport::suggestedName(m_fixture.store().now())});
    QCOMPARE(readFile(path), CsvExport::text(m_fixture.store()).toUtf8());
    QVERIFY(m_desktop->log.alerts.isEmpty());
    QVERIFY(m_desktop->opener.opened.isEmpty());
}

void TestExports::cancelWritesNothing()
{
    exportCSV(m_fixture.store(), m_desktop->panels);
    exportReportPDF(m_fixture.store().data(), m_desktop->opener, m_desktop->panels);
    QCOMPARE(m_desktop->log.suggested.size(), 2);
    QVERIFY(m_desktop->log.suggested.last().startsWith(u"Zarvel-Rapor-"));
    QVERIFY(QDir(m_dir->path()).isEmpty());
    QVERIFY(m_desktop->log.alerts.isEmpty());
    QVERIFY(m_desktop->opener.opened.isEmpty());
}

void TestExports::unwritablePlacesAreReported_data()
{
    QTest::addColumn<QString>("relative");
    QTest::newRow("missing folder") << QStringLiteral("gone/out");
    QTest::newRow("a folder") << QStringLiteral("folder");
    QTest::newRow("name too long") << QString(300, u'a');
}

void TestExports::unwritablePlacesAreReported()
{
    QFETCH(QString, relative);
    const QStringList folders{QStringLiteral("folder.csv"), QStringLiteral("folder.pdf")};
    for (const QString &folder : folders)
        QVERIFY(QDir(m_dir->path()).mkdir(folder));
    m_desktop->log.answer = m_dir->filePath(relative);
    exportCSV(m_fixture.store(), m_desktop->panels);
    exportReportPDF(m_fixture.store().data(), m_desktop->opener, m_desktop->panels);
    QCOMPARE(m_desktop->log.alerts.size(), 2);
    QVERIFY(m_desktop->log.alerts.first().startsWith(u"CSV dosyası yazılamadı: "));
    QVERIFY(m_desktop->log.alerts.last().startsWith(u"Rapor yazılamadı: "));
    QVERIFY(m_desktop->opener.opened.isEmpty());
    // Nothing left behind, not even a temporary file.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), folders);
    for (const QString &folder : folders)
        QVERIFY(QDir(m_dir->filePath(folder)).isEmpty());
}

void TestExports::typedNameGetsItsType_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("no ending") << QStringLiteral("out")
                               << QStringList{QStringLiteral("out.csv"), QStringLiteral("out.pdf")};
    QTest::newRow("other ending") << QStringLiteral("out.txt")
                                  << QStringList{QStringLiteral("out.txt.csv"),
                                                 QStringLiteral("out.txt.pdf")};
    QTest::newRow("own ending in capitals")
        << QStringLiteral("OUT.CSV") << QStringList{QStringLiteral("OUT.CSV"), QStringLiteral("OUT.CSV.pdf")};
}

void TestExports::typedNameGetsItsType()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, written);
    m_desktop->log.answer = m_dir->filePath(typed);
    exportCSV(m_fixture.store(), m_desktop->panels);
    exportReportPDF(m_fixture.store().data(), m_desktop->opener, m_desktop->panels);
    QVERIFY(m_desktop->log.alerts.isEmpty());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files, QDir::Name), written);
    QCOMPARE(readFile(m_dir->filePath(written.first())), CsvExport::text(m_fixture.store()).toUtf8());
    QVERIFY(readFile(m_dir->filePath(written.last())).startsWith("%PDF-"));
    QCOMPARE(m_desktop->opener.opened, QList<QUrl>{QUrl::fromLocalFile(m_dir->filePath(written.last()))});
}

void TestExports::fileTheEndingNamesIsAskedAbout_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("written");
    const QStringList v2{QStringLiteral("x.v2.csv"), QStringLiteral("x.v2.pdf")};
    QTest::newRow("ending added, the file kept")
        << QStringLiteral("x.v2") << v2 << false << v2 << QStringList();
    QTest::newRow("ending added, the file replaced") << QStringLiteral("x.v2") << v2 << true << v2 << v2;
    QTest::newRow("ending added, no such file")
        << QStringLiteral("x.v2") << QStringList() << false << QStringList() << v2;
    // The panel itself asked about the name it gave.
    QTest::newRow("name kept as typed")
        << QStringLiteral("x.csv") << QStringList{QStringLiteral("x.csv")} << false << QStringList()
        << QStringList{QStringLiteral("x.csv"), QStringLiteral("x.csv.pdf")};
}

void TestExports::fileTheEndingNamesIsAskedAbout()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, existing);
    QFETCH(bool, replace);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, written);
    for (const QString &name : existing) {
        QFile file(m_dir->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    m_desktop->log.answer = m_dir->filePath(typed);
    m_desktop->log.replace = replace;
    exportCSV(m_fixture.store(), m_desktop->panels);
    exportReportPDF(m_fixture.store().data(), m_desktop->opener, m_desktop->panels);

    QStringList askedPaths;
    for (const QString &name : asked)
        askedPaths.append(m_dir->filePath(name));
    QCOMPARE(m_desktop->log.replaceAsked, askedPaths);
    for (const QString &name : existing) {
        if (!written.contains(name))
            QCOMPARE(readFile(m_dir->filePath(name)), QByteArray("old"));
    }
    for (const QString &name : written)
        QVERIFY(readFile(m_dir->filePath(name)) != "old");
    const bool pdf = !written.isEmpty();
    QCOMPARE(m_desktop->opener.opened,
             pdf ? QList<QUrl>{QUrl::fromLocalFile(m_dir->filePath(written.last()))} : QList<QUrl>());
    QVERIFY(m_desktop->log.alerts.isEmpty());
}

void TestExports::pdfIsOnePageWide595()
{
    AppData data = sample();
    for (int i = 0; i < 55; ++i)
        data.keywords.append(trackedKeyword(1, QStringLiteral("term %1").arg(i), QStringLiteral("us")));
    const QString path = m_dir->filePath(QStringLiteral("report.pdf"));
    m_desktop->log.answer = path;
    exportReportPDF(data, m_desktop->opener, m_desktop->panels);
    QCOMPARE(m_desktop->opener.opened, QList<QUrl>{QUrl::fromLocalFile(path)});

    const QByteArray pdf = readFile(path);
    QVERIFY(pdf.startsWith("%PDF-"));
    int pages = 0;
    for (auto it =
             QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)")).globalMatch(QString::fromLatin1(pdf));
         it.hasNext(); it.next())
        ++pages;
    QCOMPARE(pages, 1);
    const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    const QRegularExpressionMatch match = mediaBox.match(QString::fromLatin1(pdf));
    QVERIFY(match.hasMatch());
    QCOMPARE(match.captured(1).toDouble(), 595.0);
    // 41 rows at least (the header and 40 keywords) make the page taller than it is wide.
    QVERIFY(match.captured(2).toDouble() > 595.0);
    QVERIFY(!pdf.contains("/Subtype /Image"));
}

void TestExports::reportWithoutKeywordsHasHeaderAndFootnoteOnly()
{
    AppData data;
    data.apps = {trackedApp(1, QStringLiteral("Focus"))};
    ReportView view(ReportModel::make(data, QDateTime::currentDateTime()));
    QCOMPARE(view.width(), ReportView::pageWidth);
    QVERIFY(view.findChild<QLabel *>(QStringLiteral("titleLabel")));
    QVERIFY(view.findChild<QLabel *>(QStringLiteral("footnoteLabel")));
    QVERIFY(!view.findChild<QWidget *>(QStringLiteral("appBlock")));

    const QString path = m_dir->filePath(QStringLiteral("empty.pdf"));
    QVERIFY(!writeReportPDF(data, QDateTime::currentDateTime(), path));
    QVERIFY(readFile(path).startsWith("%PDF-"));
}

QTEST_MAIN(TestExports)
#include "tst_exports.moc"
