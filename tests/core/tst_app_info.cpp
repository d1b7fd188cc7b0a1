/*
 * Checks the feedback page's address and the support mail's address that AppInfo builds. The
 * feedback address depends on the installed interface language, which is shared by the whole
 * process, so each row installs its own and cleanup puts Turkish back.
 */
#include "core/app_info.h"
#include "core/l10n.h"

#include <QRegularExpression>
#include <QTest>
#include <QUrlQuery>

using namespace Zarvel;

class TestAppInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void feedbackURL_data();
    void feedbackURL();
    void supportMailURL();
};

void TestAppInfo::cleanup()
{
    L10n::install(QStringLiteral("tr"));
}

void TestAppInfo::feedbackURL_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lang");
    QTest::newRow("Turkish") << QStringLiteral("tr") << QStringLiteral("tr");
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("en");
    // Spanish is an interface language, but the page is asked for in English.
    QTest::newRow("Spanish sends en") << QStringLiteral("es") << QStringLiteral("en");
}

void TestAppInfo::feedbackURL()
{
    QFETCH(QString, language);
    QFETCH(QString, lang);
    L10n::install(language);

    const QUrl url = AppInfo::feedbackURL();
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QCOMPARE(url.path(), QStringLiteral("/feedback/zarvel"));
    const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems();
    // The items are read by position below, so their number and order are part of the check.
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0], qMakePair(QStringLiteral("v"), AppInfo::version()));
    QCOMPARE(items[1].first, QStringLiteral("os"));
    // Exactly three groups of digits: 6.8.0 fits, while 6.8 or 6.8.0-rc1 does not.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(items[1].second).hasMatch(),
             qPrintable(items[1].second));
    QCOMPARE(items[2], qMakePair(QStringLiteral("lang"), lang));
}

void TestAppInfo::supportMailURL()
{
    const QUrl url = AppInfo::supportMailURL();
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    // In a mailto address the recipient is the path, as there is no host.
    QVERIFY(url.path().contains(u'@'));
    QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("subject")), QStringLiteral("Zarvel"));
}

QTEST_GUILESS_MAIN(TestAppInfo)
#include "tst_app_info.moc"
