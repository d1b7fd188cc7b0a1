/*
 * Checks the list of storefront countries and the labels shown for them, a flag followed by a name
 * in the installed language. The language is state shared by the whole process, so tests that
 * depend on it install their own, and cleanup() puts Turkish back afterwards. Expected names come
 * from ICU's locale data, which one test deliberately leaves without a match.
 */
#include "core/countries.h"
#include "core/l10n.h"

#include <QSet>
#include <QTest>

#include <unicode/locid.h>

#include <algorithm>

using namespace Zarvel;

class TestCountries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void fixedList();
    void labels_data();
    void labels();
    void countryName_data();
    void countryName();
    void languageWithoutNames();
};

void TestCountries::cleanup()
{
    // Qt Test calls this after each test function and each data row, also after a failed one, so
    // no language leaks into the next.
    L10n::install(QStringLiteral("tr"));
}

void TestCountries::fixedList()
{
    const QList<Country> list = countries();
    QCOMPARE(list.size(), 52);
    QStringList codes;
    for (const Country &country : list)
        codes.append(country.code);
    QCOMPARE(codes.mid(0, 3),
             (QStringList{QStringLiteral("us"), QStringLiteral("tr"), QStringLiteral("gb")}));
    // Index 49 to the end of 52 entries is exactly the last three.
    QCOMPARE(codes.mid(49), (QStringList{QStringLiteral("pe"), QStringLiteral("ng"), QStringLiteral("kz")}));
    QCOMPARE(codes.indexOf(u"in"), 24);
    // A set drops duplicates, so an equal size proves that no code is listed twice.
    QCOMPARE(QSet<QString>(codes.begin(), codes.end()).size(), 52);
    for (const Country &country : list) {
        QCOMPARE(country.code, country.code.toLower());
        // Every storefront has a name in the platform's locale data.
        QVERIFY2(!country.label.endsWith(country.code.toUpper()), qPrintable(country.label));
    }
}

void TestCountries::labels_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("label");
    // A flag is two regional indicators, each U+1F1E6 plus the letter's place from A: U is 20,
    // giving 1F1FA, and S is 18, giving 1F1F8.
    QTest::newRow("us in English") << QStringLiteral("en") << QStringLiteral("us")
                                   << QStringLiteral("\U0001F1FA\U0001F1F8 United States");
    QTest::newRow("us in Turkish") << QStringLiteral("tr") << QStringLiteral("us")
                                   << QStringLiteral("\U0001F1FA\U0001F1F8 Amerika Birleşik Devletleri");
    QTest::newRow("us in Spanish") << QStringLiteral("es") << QStringLiteral("us")
                                   << QStringLiteral("\U0001F1FA\U0001F1F8 Estados Unidos");
    // Turkish casing would make "İN" and lose the flag and the name.
    QTest::newRow("in in Turkish") << QStringLiteral("tr") << QStringLiteral("in")
                                   << QStringLiteral("\U0001F1EE\U0001F1F3 Hindistan");
    QTest::newRow("kz in English") << QStringLiteral("en") << QStringLiteral("kz")
                                   << QStringLiteral("\U0001F1F0\U0001F1FF Kazakhstan");
}

void TestCountries::labels()
{
    QFETCH(QString, language);
    QFETCH(QString, code);
    QFETCH(QString, label);
    // Another language first: a cached list would keep its labels.
    L10n::install(language == u"en" ? QStringLiteral("tr") : QStringLiteral("en"));
    countries();
    L10n::install(language);
    const QList<Country> list = countries();
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const Country &c) { return c.code == code; });
    // Stops the test before the end iterator would be dereferenced.
    QVERIFY(found != list.end());
    QCOMPARE(found->label, label);
}

void TestCountries::languageWithoutNames()
{
    // A language the locale data lacks falls back to the root locale, which names no region.
    const icu::Locale previous = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    // ICU may try the process default locale before the root, so the default is made the root too;
    // otherwise the machine's own language could supply a name.
    icu::Locale::setDefault(icu::Locale::getRoot(), status);
    L10n::install(QStringLiteral("zz"));
    // The qualifier is needed because the test slot of the same name hides the free function.
    const QString label = Zarvel::countryName(QStringLiteral("us"));
    // Restored before the comparison, since a failing QCOMPARE returns at once and would leave the
    // root locale to later tests.
    icu::Locale::setDefault(previous, status);
    QCOMPARE(label, QStringLiteral("\U0001F1FA\U0001F1F8 US"));
}

void TestCountries::countryName_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("listed") << QStringLiteral("de") << QStringLiteral("\U0001F1E9\U0001F1EA Germany");
    QTest::newRow("gb is the United Kingdom")
        << QStringLiteral("gb") << QStringLiteral("\U0001F1EC\U0001F1E7 United Kingdom");
    // A code outside the list comes back in capitals without a flag.
    QTest::newRow("unlisted") << QStringLiteral("xk") << QStringLiteral("XK");
    // Codes match in lower case only, so "DE" is treated as unlisted and gets neither flag nor
    // name.
    QTest::newRow("upper-case listed") << QStringLiteral("DE") << QStringLiteral("DE");
    QTest::newRow("empty") << QString() << QString();
}

void TestCountries::countryName()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    L10n::install(QStringLiteral("en"));
    QCOMPARE(Zarvel::countryName(code), name);
}

QTEST_GUILESS_MAIN(TestCountries)
#include "tst_countries.moc"
