/*
 * Checks daysSince, which counts the whole days from a date-time text to a given moment. A table
 * pairs texts with a fixed `now` and the expected count, and one comparison serves all rows. Text
 * that is absent or not in the strict form gives no value, which is distinct from 0 days.
 */
#include "core/internet_date.h"

#include <QTest>

using namespace Zarvel;
using namespace Qt::StringLiterals;

class TestInternetDate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void daysSince_data();
    void daysSince();
};

void TestInternetDate::daysSince_data()
{
    // Fixed moments instead of the clock keep the counts the same on any day the test runs.
    const QDateTime may = QDateTime(QDate(2024, 5, 10), QTime(12, 0), Qt::UTC);
    const QDateTime march = QDateTime(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
    QTest::addColumn<std::optional<QString>>("text");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<std::optional<qint64>>("days");
    QTest::newRow("absent") << std::optional<QString>() << may << std::optional<qint64>();
    QTest::newRow("no date") << std::optional<QString>(u"yesterday"_s) << may << std::optional<qint64>();
    // 36 hours are 1.5 days; the part day is cut off, leaving 1.
    QTest::newRow("36 hours ago") << std::optional<QString>(u"2024-05-09T00:00:00Z"_s) << may
                                  << std::optional<qint64>(1);
    // Cut towards zero: ten hours ahead gives 0, where rounding down would give -1.
    QTest::newRow("10 hours ahead") << std::optional<QString>(u"2024-05-10T22:00:00Z"_s) << may
                                    << std::optional<qint64>(0);
    // 15:00 at +03:00 is 12:00 UTC on 1 May, exactly 9 days before `may`.
    QTest::newRow("offset zone") << std::optional<QString>(u"2024-05-01T15:00:00+03:00"_s) << may
                                 << std::optional<qint64>(9);
    QTest::newRow("fractional seconds")
        << std::optional<QString>(u"2024-05-01T12:00:00.000Z"_s) << may << std::optional<qint64>();
    QTest::newRow("no zone") << std::optional<QString>(u"2024-05-01T12:00:00"_s) << may
                             << std::optional<qint64>();
    // February 2025 has 28 days, so 19 February to 1 March is 10 days.
    QTest::newRow("store form") << std::optional<QString>(u"2025-02-19T12:00:00Z"_s) << march
                                << std::optional<qint64>(10);
    QTest::newRow("a second short of a day")
        << std::optional<QString>(u"2025-02-28T12:00:01Z"_s) << march << std::optional<qint64>(0);
    // 15:00 at +03:00 is 12:00 UTC, a full 24 hours before `march`. The next row is 13:00 UTC, 23
    // hours before, and gives 0.
    QTest::newRow("offset east") << std::optional<QString>(u"2025-02-28T15:00:00+03:00"_s) << march
                                 << std::optional<qint64>(1);
    QTest::newRow("offset west") << std::optional<QString>(u"2025-02-28T12:00:00-01:00"_s) << march
                                 << std::optional<qint64>(0);
    QTest::newRow("future, under a day")
        << std::optional<QString>(u"2025-03-02T11:00:00Z"_s) << march << std::optional<qint64>(0);
    QTest::newRow("date only") << std::optional<QString>(u"2025-02-19"_s) << march << std::optional<qint64>();
    // An impossible day is refused, not carried over into March.
    QTest::newRow("no such day") << std::optional<QString>(u"2025-02-30T12:00:00Z"_s) << march
                                 << std::optional<qint64>();
    QTest::newRow("no such hour") << std::optional<QString>(u"2025-02-19T24:00:00Z"_s) << march
                                  << std::optional<qint64>();
    QTest::newRow("offset out of range")
        << std::optional<QString>(u"2025-02-19T12:00:00+24:00"_s) << march << std::optional<qint64>();
    QTest::newRow("space for T") << std::optional<QString>(u"2025-02-19 12:00:00Z"_s) << march
                                 << std::optional<qint64>();
    // The year is written in Arabic-Indic digits. QChar::isDigit accepts those, so only a check
    // for ASCII digits keeps this row empty.
    QTest::newRow("other digits") << std::optional<QString>(u"\u0662\u0660\u0662\u0665-02-19T12:00:00Z"_s)
                                  << march << std::optional<qint64>();
    // The trailing space is not trimmed away.
    QTest::newRow("trailing text") << std::optional<QString>(u"2025-02-19T12:00:00Z "_s) << march
                                   << std::optional<qint64>();
}

void TestInternetDate::daysSince()
{
    QFETCH(std::optional<QString>, text);
    QFETCH(QDateTime, now);
    QFETCH(std::optional<qint64>, days);
    // The namespace is needed: inside this method a bare daysSince would name the method itself.
    QCOMPARE(Zarvel::daysSince(text, now), days);
}

QTEST_GUILESS_MAIN(TestInternetDate)
#include "tst_internet_date.moc"
