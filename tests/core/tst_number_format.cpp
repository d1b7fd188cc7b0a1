/*
 * Checks compact(), which shortens a number to a few digits and a unit as the given locale writes
 * it. The rows pass their locale explicitly, so the installed language plays no part in them. The
 * last test leaves the locale out and confirms that the system's region is used whatever language
 * is installed.
 */
#include "core/l10n.h"
#include "core/number_format.h"

#include <QTest>

using namespace Zarvel;

class TestCompact : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test function and data row, even a failed one, so a language installed by
    // one test never reaches the next.
    void cleanup() { L10n::install(QStringLiteral("tr")); }
    void formats_data();
    void formats();
    void followsTheRegionNotTheLanguage();
};

void TestCompact::formats_data()
{
    QTest::addColumn<QString>("locale");
    // The column type has to match exactly, which is why the rows wrap their plain numbers in
    // qint64().
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("text");
    // The locale data's own abbreviations, separators and rounding; a no-break space where the
    // language puts a space.
    const QString nbsp(QChar(0x00A0));
    QTest::newRow("tr small") << "tr" << qint64(999) << QStringLiteral("999");
    QTest::newRow("tr thousand") << "tr" << qint64(1000) << QStringLiteral("1") + nbsp + QStringLiteral("B");
    QTest::newRow("tr decimal comma")
        << "tr" << qint64(1234) << QStringLiteral("1,2") + nbsp + QStringLiteral("B");
    // 9.999 thousand rounds to 10, and the decimal part disappears with it.
    QTest::newRow("tr rounds up") << "tr" << qint64(9999)
                                  << QStringLiteral("10") + nbsp + QStringLiteral("B");
    QTest::newRow("tr million") << "tr" << qint64(1234567)
                                << QStringLiteral("1,2") + nbsp + QStringLiteral("Mn");
    QTest::newRow("tr billion") << "tr" << qint64(1000000000)
                                << QStringLiteral("1") + nbsp + QStringLiteral("Mr");
    QTest::newRow("tr negative") << "tr" << qint64(-4200)
                                 << QStringLiteral("-4,2") + nbsp + QStringLiteral("B");
    QTest::newRow("en zero") << "en" << qint64(0) << QStringLiteral("0");
    QTest::newRow("en thousand") << "en" << qint64(1234) << QStringLiteral("1.2K");
    // Two significant digits are kept: 15300 becomes 15K, while 1234 becomes 1.2K.
    QTest::newRow("en tens of thousands") << "en" << qint64(15300) << QStringLiteral("15K");
    // Rounding can move a number up a unit: 999.999 thousand becomes 1M, not 1000K.
    QTest::newRow("en million") << "en" << qint64(999999) << QStringLiteral("1M");
    QTest::newRow("en billion") << "en" << qint64(1000000000) << QStringLiteral("1B");
    QTest::newRow("en trillion") << "en" << qint64(2500000000000) << QStringLiteral("2.5T");
    QTest::newRow("es thousand") << "es" << qint64(1234)
                                 << QStringLiteral("1,2") + nbsp + QStringLiteral("mil");
    QTest::newRow("es million") << "es" << qint64(1234567)
                                << QStringLiteral("1,2") + nbsp + QStringLiteral("M");
    // Spanish stays with millions here, so a thousand million is written as 1000 M, without a
    // grouping separator.
    QTest::newRow("es thousand millions")
        << "es" << qint64(1000000000) << QStringLiteral("1000") + nbsp + QStringLiteral("M");
}

void TestCompact::formats()
{
    QFETCH(QString, locale);
    QFETCH(qint64, value);
    QFETCH(QString, text);
    QCOMPARE(compact(value, QLocale(locale)), text);
}

// The region settings decide, not the interface language.
void TestCompact::followsTheRegionNotTheLanguage()
{
    // Three languages are tried so that a result following the language would differ in at least
    // one round.
    for (const QString &language : {QStringLiteral("tr"), QStringLiteral("en"), QStringLiteral("es")}) {
        L10n::install(language);
        QCOMPARE(compact(1234), compact(1234, QLocale::system()));
    }
}

QTEST_GUILESS_MAIN(TestCompact)
#include "tst_number_format.moc"
