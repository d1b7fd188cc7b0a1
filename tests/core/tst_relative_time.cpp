/*
 * Checks the wording of relativeTime() in English, Turkish and Spanish against one fixed reference
 * moment, so the result does not depend on the clock. QTest runs words() once for each row of
 * words_data(). The row's language is installed first, and cleanup() installs Turkish again after
 * the row.
 */
#include "core/l10n.h"
#include "core/relative_time.h"

#include <QTest>

using namespace Zarvel;

class TestRelativeTime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { L10n::install(QStringLiteral("tr")); }
    void words_data();
    void words();
};

namespace {
// A Wednesday noon, far from any change of daylight saving time.
const QDateTime reference(QDate(2024, 1, 17), QTime(12, 0));
} // namespace

void TestRelativeTime::words_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QString>("text");
    QTest::newRow("same moment") << "en" << reference << QStringLiteral("now");
    QTest::newRow("seconds") << "en" << reference.addSecs(-30) << QStringLiteral("30 seconds ago");
    // 61 seconds hold one whole minute; the second left over is dropped, not rounded.
    QTest::newRow("one minute") << "en" << reference.addSecs(-61) << QStringLiteral("1 minute ago");
    // The largest unit that is not zero counts, not the calendar day.
    QTest::newRow("23 hours") << "en" << reference.addSecs(-23 * 3600) << QStringLiteral("23 hours ago");
    // 27 hours are one day and three hours, so the day decides.
    QTest::newRow("a day and more") << "en" << reference.addSecs(-27 * 3600) << QStringLiteral("yesterday");
    QTest::newRow("three days") << "en" << reference.addDays(-3) << QStringLiteral("3 days ago");
    QTest::newRow("eight days") << "en" << reference.addDays(-8) << QStringLiteral("last week");
    QTest::newRow("two weeks") << "en" << reference.addDays(-15) << QStringLiteral("2 weeks ago");
    // From 17 January this lands on 14 November: the three extra days keep the row clear of the
    // month's boundary.
    QTest::newRow("months") << "en" << reference.addMonths(-2).addDays(-3) << QStringLiteral("2 months ago");
    // 8 December 2022 is more than thirteen months back, yet the year outranks the months.
    QTest::newRow("a year") << "en" << reference.addYears(-1).addDays(-40) << QStringLiteral("last year");
    QTest::newRow("ahead") << "en" << reference.addSecs(2 * 3600 + 5) << QStringLiteral("in 2 hours");
    QTest::newRow("tr now") << "tr" << reference << QStringLiteral("şimdi");
    QTest::newRow("tr yesterday") << "tr" << reference.addDays(-1) << QStringLiteral("dün");
    QTest::newRow("tr hours") << "tr" << reference.addSecs(-5 * 3600) << QStringLiteral("5 saat önce");
    QTest::newRow("es yesterday") << "es" << reference.addDays(-1) << QStringLiteral("ayer");
    QTest::newRow("es days") << "es" << reference.addDays(-4) << QStringLiteral("hace 4 días");
}

void TestRelativeTime::words()
{
    QFETCH(QString, language);
    QFETCH(QDateTime, date);
    QFETCH(QString, text);
    // relativeTime() takes no language, so it must be installed before the call.
    L10n::install(language);
    QCOMPARE(relativeTime(date, reference), text);
}

QTEST_GUILESS_MAIN(TestRelativeTime)
#include "tst_relative_time.moc"
