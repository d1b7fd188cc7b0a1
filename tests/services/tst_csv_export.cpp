/*
 * Checks the CSV text built from the store, the quoting of single fields and the suggested file
 * name. Whole exports are read back by Python's csv module, so the rows are compared as a separate
 * parser sees them and not as raw text. The store comes from a fixture started with the data of
 * the test, and the header and the yes/no cells follow the installed language.
 */
#include "core/l10n.h"
#include "services/csv_export.h"
#include "support/store_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace Zarvel;

namespace {

// An empty rank stands for a day without a position, which the export writes as "200+".
RankPoint point(const QString &isoDate, std::optional<qint64> rank)
{
    // Noon local time: the day is the same in every time zone the test may run in.
    return RankPoint{Date::fromDateTime(QDateTime(QDate::fromString(isoDate, Qt::ISODate), QTime(12, 0))),
                     rank};
}

// The rows as Python's csv module reads the text.
QList<QStringList> parsedByPython(const QString &text)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(text.toUtf8());
    // Closing flushes the buffered text, so Python reads the complete file.
    file.close();
    QProcess python;
    // With newline='' Python leaves line breaks inside quoted cells as they are, which the app
    // name with "\n" relies on. The JSON output is plain ASCII by default, so Turkish letters do
    // not depend on the console's encoding.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                 "    print(json.dumps(list(csv.reader(f))))"),
                  path});
    // A missing python3, a timeout or a script error gives no rows, and the comparison with the
    // expected rows then fails.
    if (!python.waitForFinished() || python.exitCode() != 0)
        return {};
    QList<QStringList> rows;
    for (const QJsonValue &row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray())
            cells.append(cell.toString());
        rows.append(cells);
    }
    return rows;
}

} // namespace

class TestCsvExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void headerOnlyWithoutKeywords();
    void rowsReadBackWithACsvParser();
    void fields_data();
    void fields();
    void suggestedNameUsesTheUtcDate();

private:
    StoreFixture m_fixture;
};

void TestCsvExport::init()
{
    L10n::install(QStringLiteral("tr"));
}

void TestCsvExport::cleanup()
{
    // Runs after a failed check too, so a switch to English does not leak into the next test.
    L10n::install(QStringLiteral("tr"));
}

void TestCsvExport::headerOnlyWithoutKeywords()
{
    QVERIFY(m_fixture.start(AppData{}));
    // With no keywords the text is the header alone, unquoted and without a line break at the end.
    QCOMPARE(CsvExport::text(m_fixture.store()),
             QStringLiteral("Uygulama,Kelime,Ülke,Sıra,Değişim,Popülerlik,Zorluk,Başlıkta,Geçmiş"));
    L10n::install(QStringLiteral("en"));
    QCOMPARE(CsvExport::text(m_fixture.store()),
             QStringLiteral("App,Keyword,Country,Rank,Change,Popularity,Difficulty,In title,History"));
}

void TestCsvExport::rowsReadBackWithACsvParser()
{
    AppData data;
    // One name combines a leading "=", quotes, a comma and a line break, so guarding and quoting
    // are tested together.
    data.apps = {trackedApp(1, QStringLiteral("=HYPERLINK(\"x\"), Focus\nTimer")),
                 trackedApp(2, QStringLiteral("Notes"))};
    TrackedKeyword quoted = trackedKeyword(1, QStringLiteral("focus \"pro\", timer"), QStringLiteral("us"));
    // The change is the previous rank minus the latest one: 12 - 15 gives -3, so a drop in the
    // list is negative.
    quoted.history = {point(QStringLiteral("2026-03-01"), 12), point(QStringLiteral("2026-03-02"), 15)};
    quoted.popularity = 40;
    quoted.difficulty = 22;
    TrackedKeyword formula = trackedKeyword(2, QStringLiteral("+notes"), QStringLiteral("tr"));
    // The latest day has no rank, so the rank cell is "200+" and the change stays empty although
    // the day before was 3.
    formula.history = {point(QStringLiteral("2026-03-02"), 3),
                       point(QStringLiteral("2026-03-03"), std::nullopt)};
    TrackedKeyword empty = trackedKeyword(2, QStringLiteral("@mention -x"), QStringLiteral("de"));
    // No app has id 9. The row is still exported with an empty app cell, and its change is 30 - 20
    // = 10.
    TrackedKeyword orphan = trackedKeyword(9, QStringLiteral("timer"), QStringLiteral("us"));
    orphan.history = {point(QStringLiteral("2026-03-01"), 30), point(QStringLiteral("2026-03-02"), 20)};
    // Expected to count as in the title of app 1, although the name has capitals and a line break
    // between the two words.
    TrackedKeyword inTitle = trackedKeyword(1, QStringLiteral("focus timer"), QStringLiteral("us"));
    data.keywords = {quoted, formula, empty, orphan, inTitle};
    QVERIFY(m_fixture.start(data));

    const QString text = CsvExport::text(m_fixture.store());
    QVERIFY(!text.endsWith(u'\n'));
    const QList<QStringList> rows = parsedByPython(text);
    // The apostrophe is part of the cell's text, not CSV syntax, so it is still there after
    // parsing.
    const QString app1 = QStringLiteral("'=HYPERLINK(\"x\"), Focus\nTimer");
    // Rows come in the order of data.keywords. Country codes are in capitals, and a popularity or
    // difficulty that was not set is an empty cell.
    const QList<QStringList> expected{
        {QStringLiteral("Uygulama"), QStringLiteral("Kelime"), QStringLiteral("Ülke"), QStringLiteral("Sıra"),
         QStringLiteral("Değişim"), QStringLiteral("Popülerlik"), QStringLiteral("Zorluk"),
         QStringLiteral("Başlıkta"), QStringLiteral("Geçmiş")},
        {app1, QStringLiteral("focus \"pro\", timer"), QStringLiteral("US"), QStringLiteral("15"),
         QStringLiteral("-3"), QStringLiteral("40"), QStringLiteral("22"), QStringLiteral("hayır"),
         QStringLiteral("2026-03-01=12 2026-03-02=15")},
        {QStringLiteral("Notes"), QStringLiteral("'+notes"), QStringLiteral("TR"), QStringLiteral("200+"),
         QString(), QString(), QString(), QStringLiteral("hayır"),
         QStringLiteral("2026-03-02=3 2026-03-03=200+")},
        {QStringLiteral("Notes"), QStringLiteral("'@mention -x"), QStringLiteral("DE"),
         QStringLiteral("200+"), QString(), QString(), QString(), QStringLiteral("hayır"), QString()},
        {QString(), QStringLiteral("timer"), QStringLiteral("US"), QStringLiteral("20"), QStringLiteral("10"),
         QString(), QString(), QStringLiteral("hayır"), QStringLiteral("2026-03-01=30 2026-03-02=20")},
        {app1, QStringLiteral("focus timer"), QStringLiteral("US"), QStringLiteral("200+"), QString(),
         QString(), QString(), QStringLiteral("evet"), QString()},
    };
    QCOMPARE(rows, expected);
}

void TestCsvExport::fields_data()
{
    QTest::addColumn<QString>("value");
    // True for text that gets an apostrophe when it starts like a formula. With false, "-3" keeps
    // its minus sign and stays a number, while "-x" with true becomes "'-x".
    QTest::addColumn<bool>("outside");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << QStringLiteral("focus") << true << QStringLiteral("\"focus\"");
    QTest::newRow("quote doubled") << QStringLiteral("a\"b") << true << QStringLiteral("\"a\"\"b\"");
    QTest::newRow("formula") << QStringLiteral("=1+1") << true << QStringLiteral("\"'=1+1\"");
    QTest::newRow("minus") << QStringLiteral("-x") << true << QStringLiteral("\"'-x\"");
    QTest::newRow("at") << QStringLiteral("@sum") << true << QStringLiteral("\"'@sum\"");
    // A leading tab or carriage return is guarded as well; the row "tab inside stays" shows that
    // only the first character matters.
    QTest::newRow("tab") << QStringLiteral("\t=1+1") << true << QStringLiteral("\"'\t=1+1\"");
    QTest::newRow("carriage return") << QStringLiteral("\r=1") << true << QStringLiteral("\"'\r=1\"");
    QTest::newRow("tab inside stays") << QStringLiteral("a\tb") << true << QStringLiteral("\"a\tb\"");
    QTest::newRow("negative change stays a number")
        << QStringLiteral("-3") << false << QStringLiteral("\"-3\"");
    // Even an empty value is written as a pair of quotes.
    QTest::newRow("empty") << QString() << true << QStringLiteral("\"\"");
}

void TestCsvExport::fields()
{
    QFETCH(QString, value);
    QFETCH(bool, outside);
    QFETCH(QString, field);
    QCOMPARE(CsvExport::field(value, outside), field);
}

void TestCsvExport::suggestedNameUsesTheUtcDate()
{
    // Half past midnight in Istanbul is still the previous day in UTC.
    const QDateTime local(QDate(2026, 12, 16), QTime(0, 30), QTimeZone("Europe/Istanbul"));
    // Istanbul is three hours ahead, so 00:30 on the 16th is 21:30 UTC on the 15th.
    QCOMPARE(CsvExport::suggestedName(local), QStringLiteral("Zarvel-2026-12-15.csv"));
}

QTEST_GUILESS_MAIN(TestCsvExport)
#include "tst_csv_export.moc"
