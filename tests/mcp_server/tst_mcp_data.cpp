#include "mcp_server/mcp_data.h"
#include "support/test_env.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace Zarvel;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::optional<qint64>)

class TestMcpData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resolveApp_data();
    void resolveApp();
    void appName_data();
    void appName();
    void unreadableData_data();
    void unreadableData();
    void snapshots();
};

namespace {
constexpr auto apps = R"({"apps":[{"id":111,"name":"Notes Pro"},{"id":222,"name":"Mac Notes"},)"
                      R"({"name":"Idless Diary"},{"id":"444","name":"Text Id"},{"id":555},)"
                      R"({"id":666,"name":"Diary"}]})";

int keywordCount(const McpData &data)
{
    int count = 0;
    data.forEachKeyword([&](McpJson::Object) { ++count; });
    return count;
}
} // namespace

void TestMcpData::resolveApp_data()
{
    QTest::addColumn<QJsonValue>("argument");
    QTest::addColumn<std::optional<qint64>>("id");
    const std::optional<qint64> none;
    QTest::newRow("integer, not tracked") << QJsonValue(12345) << std::optional<qint64>(12345);
    QTest::newRow("whole number written with a fraction") << QJsonValue(222.0) << std::optional<qint64>(222);
    QTest::newRow("fraction") << QJsonValue(2.5) << none;
    QTest::newRow("digits, not tracked") << QJsonValue(u"12345"_s) << std::optional<qint64>(12345);
    QTest::newRow("signed digits") << QJsonValue(u"+42"_s) << std::optional<qint64>(42);
    QTest::newRow("negative digits") << QJsonValue(u"-7"_s) << std::optional<qint64>(-7);
    QTest::newRow("digits beyond 64 bits are a name") << QJsonValue(u"99999999999999999999"_s) << none;
    QTest::newRow("digits with a blank are a name") << QJsonValue(u" 111"_s) << none;
    QTest::newRow("part of a name, any case") << QJsonValue(u"NOTES"_s) << std::optional<qint64>(111);
    QTest::newRow("first stored match wins") << QJsonValue(u"note"_s) << std::optional<qint64>(111);
    QTest::newRow("later app") << QJsonValue(u"mac"_s) << std::optional<qint64>(222);
    QTest::newRow("first match has no id") << QJsonValue(u"diary"_s) << none;
    QTest::newRow("first match has a text id") << QJsonValue(u"text id"_s) << none;
    QTest::newRow("no match") << QJsonValue(u"calendar"_s) << none;
    QTest::newRow("empty text") << QJsonValue(u""_s) << none;
    QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << none;
    QTest::newRow("null") << QJsonValue() << none;
    QTest::newRow("boolean") << QJsonValue(true) << none;
    QTest::newRow("array") << QJsonValue(QJsonArray{111}) << none;
}

void TestMcpData::resolveApp()
{
    QFETCH(QJsonValue, argument);
    QFETCH(std::optional<qint64>, id);
    QCOMPARE(McpData::fromJson(apps).resolveApp(argument), id);
}

void TestMcpData::appName_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("tracked") << qint64(222) << u"Mac Notes"_s;
    QTest::newRow("tracked without a name") << qint64(555) << u"555"_s;
    QTest::newRow("not tracked") << qint64(777) << u"777"_s;
    QTest::newRow("id stored as text is no match") << qint64(444) << u"444"_s;
}

void TestMcpData::appName()
{
    QFETCH(qint64, id);
    QFETCH(QString, name);
    QCOMPARE(McpData::fromJson(apps).appName(id), name);
}

void TestMcpData::unreadableData_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not JSON") << QByteArray(R"({"apps":[{"id":1})");
    QTest::newRow("top level array") << QByteArray(R"([{"apps":[{"id":1}]}])");
    QTest::newRow("apps not an array") << QByteArray(R"({"apps":{"id":1}})");
    QTest::newRow("apps not all objects") << QByteArray(R"({"apps":[{"id":1,"name":"A"},7]})");
    // The file is read piece by piece, yet a fault anywhere in it still leaves nothing.
    QTest::newRow("broken member after the apps")
        << QByteArray(R"({"apps":[{"id":1,"name":"A"}],"top10":{"a|us":[1,tru]}})");
    QTest::newRow("broken keyword") << QByteArray(
        R"({"apps":[{"id":1,"name":"A"}],"keywords":[{"appId":1,}]})");
    QTest::newRow("text after the object") << QByteArray(R"({"apps":[{"id":1,"name":"A"}]} [])");
    QTest::newRow("member name not closed") << QByteArray(R"({"apps":[{"id":1,"name":"A"}],"x:1})");
}

void TestMcpData::unreadableData()
{
    QFETCH(QByteArray, json);
    const McpData data = McpData::fromJson(json.toStdString());
    QVERIFY(data.apps().empty());
    QCOMPARE(data.resolveApp(u"a"_s), std::nullopt);
    QCOMPARE(keywordCount(McpData::load(Test::dataPath(u"mcp/missing.json"_s))), 0);
}

void TestMcpData::snapshots()
{
    const McpData data = McpData::load(Test::dataPath(u"mcp/data.json"_s));
    QCOMPARE(data.apps().size(), size_t(3));
    QCOMPARE(keywordCount(data), 6);
    QCOMPARE(keywordCount(McpData::fromJson(R"({"keywords":[{"appId":1},2]})")), 0);
    QCOMPARE(data.snapshots(111).size(), size_t(2));
    QVERIFY(data.snapshots(222).empty());
    QVERIFY(data.snapshots(333).empty());
}

QTEST_GUILESS_MAIN(TestMcpData)
#include "tst_mcp_data.moc"
