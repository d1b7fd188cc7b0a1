/*
 * Checks L10n::fill(), which puts a list of values into a printf-like format, and L10n::install(),
 * which switches the language behind both Qt's own texts and tx(). Each check is driven by rows
 * from its _data() function. The install() check leaves its last language in place, so a test
 * added after it must install the language it needs.
 */
#include "core/l10n.h"

#include <QTest>

using namespace Zarvel;

class TestL10n : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fill_data();
    void fill();
    void qtTextsFollowTheLanguage_data();
    void qtTextsFollowTheLanguage();
};

void TestL10n::fill_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("expected");
    QTest::newRow("text and integer")
        << QStringLiteral("%@ seni geçti · rakip #%lld") << QVariantList{QStringLiteral("Notes"), 6}
        << QStringLiteral("Notes seni geçti · rakip #6");
    // 2.25 and 0.5 are exact in binary, so both are true ties and go to the even digit: 2.2 rather
    // than 2.3, and 0 rather than 1.
    QTest::newRow("printf rounding") << QStringLiteral("%.1f / %.0f") << QVariantList{2.25, 0.5}
                                     << QStringLiteral("2.2 / 0");
    QTest::newRow("literal percent") << QStringLiteral("%lld%%") << QVariantList{40} << QStringLiteral("40%");
    QTest::newRow("missing value") << QStringLiteral("a %@ b") << QVariantList{} << QStringLiteral("a  b");
    // The whole of %sf gives way to 1.5 with six decimals; no f is left behind.
    QTest::newRow("odd conversion stays safe")
        << QStringLiteral("%sf") << QVariantList{1.5} << QStringLiteral("1.500000");
    QTest::newRow("trailing sign") << QStringLiteral("50%") << QVariantList{} << QStringLiteral("50%");
}

void TestL10n::fill()
{
    QFETCH(QString, format);
    QFETCH(QVariantList, values);
    QFETCH(QString, expected);
    QCOMPARE(L10n::fill(format, values), expected);
}

void TestL10n::qtTextsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("save");
    QTest::newRow("Turkish") << QStringLiteral("tr") << QStringLiteral("İptal") << QStringLiteral("Kaydet");
    QTest::newRow("Spanish") << QStringLiteral("es") << QStringLiteral("Cancelar")
                             << QStringLiteral("Guardar");
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("Cancel") << QStringLiteral("Save");
}

// The message boxes' buttons and the file panels speak the interface language; a change replaces
// what the earlier language loaded.
void TestL10n::qtTextsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    QFETCH(QString, save);
    // For Turkish the rounds are es then tr, and tr then tr, so both replacing another language
    // and installing the same one again are covered.
    for (const QString &before : {QStringLiteral("es"), QStringLiteral("tr")}) {
        L10n::install(before);
        L10n::install(language);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        QCOMPARE(tx("Kaydet"), save);
    }
}

QTEST_GUILESS_MAIN(TestL10n)
#include "tst_l10n.moc"
