#include "core/preferences.h"
#include "services/app_store_connect.h"
#include "support/test_env.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Zarvel;
using Insights::ASCConfig;

class TestAscConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip();
    void savedValues_data();
    void savedValues();
};

void TestAscConfig::roundTrip()
{
    Test::TempHome home;
    const ASCConfig config{QStringLiteral("iss \"1\""), QStringLiteral("kid"), QString(),
                           QStringLiteral("/home/ada/My Keys/AuthKey.p8")};
    Insights::saveASC(home.preferences(), config);
    const QJsonValue stored = home.preferences().value(QStringLiteral("asc"));
    QVERIFY(stored.isString());
    QCOMPARE(QJsonDocument::fromJson(stored.toString().toUtf8()).object().keys(),
             (QStringList{QStringLiteral("issuerId"), QStringLiteral("keyId"), QStringLiteral("keyPath"),
                          QStringLiteral("vendorNumber")}));
    QCOMPARE(Insights::savedASC(home.preferences()), std::optional(config));
}

void TestAscConfig::savedValues_data()
{
    QTest::addColumn<QJsonValue>("stored");
    QTest::addColumn<bool>("present");
    QTest::newRow("complete") << QJsonValue(QStringLiteral(
                                     R"({"issuerId":"i","keyId":"","vendorNumber":"","keyPath":"/k.p8"})"))
                              << true;
    QTest::newRow("no issuer") << QJsonValue(QStringLiteral(
                                      R"({"issuerId":"","keyId":"k","vendorNumber":"","keyPath":"/k.p8"})"))
                               << false;
    QTest::newRow("no key path") << QJsonValue(QStringLiteral(
                                        R"({"issuerId":"i","keyId":"k","vendorNumber":"","keyPath":""})"))
                                 << false;
    QTest::newRow("missing key") << QJsonValue(QStringLiteral(R"({"issuerId":"i","keyPath":"/k.p8"})"))
                                 << false;
    QTest::newRow("wrong type") << QJsonValue(QStringLiteral(
                                       R"({"issuerId":1,"keyId":"k","vendorNumber":"","keyPath":"/k.p8"})"))
                                << false;
    QTest::newRow("not JSON") << QJsonValue(QStringLiteral("{")) << false;
    QTest::newRow("an object, not text")
        << QJsonValue(QJsonObject{{QStringLiteral("issuerId"), QStringLiteral("i")}}) << false;
}

void TestAscConfig::savedValues()
{
    QFETCH(QJsonValue, stored);
    QFETCH(bool, present);
    Test::TempHome home;
    home.preferences().setValue(QStringLiteral("asc"), stored);
    QCOMPARE(Insights::savedASC(home.preferences()).has_value(), present);
}

QTEST_GUILESS_MAIN(TestAscConfig)
#include "tst_asc_config.moc"
