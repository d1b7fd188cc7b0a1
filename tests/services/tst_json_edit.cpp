/*
 * Checks that JsonEdit takes a text only when it is exactly one well-formed JSON object, and that
 * it reports where the members lie. The first test is a table of accepted and refused texts. The
 * second reads names and byte ranges from one object and uses them to cut out the values and look
 * members up.
 */
#include "services/json_edit.h"

#include <QTest>

using namespace Zarvel;

class TestJsonEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyOneObjectIsAccepted_data();
    void onlyOneObjectIsAccepted();
    void memberNamesAreDecoded();
};

void TestJsonEdit::onlyOneObjectIsAccepted_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty object") << QByteArray("{}") << true;
    QTest::newRow("byte-order mark and space") << QByteArray("\xEF\xBB\xBF \r\n{ }\n") << true;
    // A raw string literal, so the backslash escapes reach the parser as written instead of being
    // resolved by the C++ compiler.
    QTest::newRow("every kind of value")
        << QByteArray(R"({"a":[1,-0.5e+3,0,2E-2,true,false,null,"\u00e7\"\\\/\b\f\n\r\t",{}],"b":{"c":[]}})")
        << true;
    QTest::newRow("UTF-8 text") << QByteArray("{\"ad\":\"çalışma\"}") << true;
    QTest::newRow("nothing") << QByteArray() << false;
    QTest::newRow("an array") << QByteArray("[]") << false;
    QTest::newRow("trailing comma") << QByteArray(R"({"a":1,})") << false;
    QTest::newRow("missing comma") << QByteArray(R"({"a":1 "b":2})") << false;
    QTest::newRow("leading zero") << QByteArray(R"({"a":01})") << false;
    QTest::newRow("bare fraction") << QByteArray(R"({"a":.5})") << false;
    QTest::newRow("dot without digits") << QByteArray(R"({"a":1.})") << false;
    QTest::newRow("cut literal") << QByteArray(R"({"a":tru})") << false;
    QTest::newRow("single quotes") << QByteArray("{'a':1}") << false;
    QTest::newRow("comment") << QByteArray("{\n// note\n}") << false;
    QTest::newRow("unknown escape") << QByteArray(R"({"a":"\x"})") << false;
    QTest::newRow("short unicode escape") << QByteArray(R"({"a":"\u12"})") << false;
    // JSON allows a tab inside a string only in escaped form. This literal is not raw, so the
    // parser gets the tab itself.
    QTest::newRow("raw tab in a string") << QByteArray("{\"a\":\"x\ty\"}") << false;
    QTest::newRow("not UTF-8") << QByteArray("{\"a\":\"\xff\"}") << false;
    QTest::newRow("unclosed string") << QByteArray(R"({"a":"x})") << false;
    QTest::newRow("text after it") << QByteArray(R"({"a":1} x)") << false;
    QTest::newRow("two objects") << QByteArray("{}{}") << false;
    // The brackets are balanced and the text is valid JSON: it is refused for its depth alone.
    QTest::newRow("nested too deep") << QByteArray("{\"a\":" + QByteArray(600, '[') + QByteArray(600, ']') +
                                                   "}")
                                     << false;
}

void TestJsonEdit::onlyOneObjectIsAccepted()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, accepted);
    QCOMPARE(JsonEdit::topObject(text).has_value(), accepted);
}

void TestJsonEdit::memberNamesAreDecoded()
{
    // The first name is "ab" with its second letter escaped, so it repeats the last name once
    // decoded. The third is a surrogate pair that must become one character.
    const QByteArray text(R"({"a\u0062" : 1, "q\"" :[2], "\ud83d\ude00":{}, "ab":3})");
    const std::optional<JsonEdit::Object> object = JsonEdit::topObject(text);
    QVERIFY(object);
    QStringList names;
    QStringList values;
    for (const JsonEdit::Member &member : object->members) {
        names.append(member.name);
        // The offsets count bytes of the UTF-8 text and `end` lies just past the value, so the
        // slice is cut from the byte array before it is decoded. Spaces around the value are not
        // part of it.
        values.append(QString::fromUtf8(text.mid(member.value, member.end - member.value)));
    }
    QCOMPARE(names, (QStringList{QStringLiteral("ab"), QStringLiteral("q\""), QStringLiteral("😀"),
                                 QStringLiteral("ab")}));
    QCOMPARE(values, (QStringList{QStringLiteral("1"), QStringLiteral("[2]"), QStringLiteral("{}"),
                                  QStringLiteral("3")}));
    // Readers take the last of a repeated name.
    QCOMPARE(JsonEdit::lastMember(*object, QStringLiteral("ab")), 3);
    // A name that is not there gives -1, which must be checked before it is used as an index.
    QCOMPARE(JsonEdit::lastMember(*object, QStringLiteral("zarvel")), -1);
    // Member 2 holds {} and is accepted at its offset; member 1 holds an array, which is refused.
    QVERIFY(JsonEdit::objectAt(text, object->members[2].value));
    QVERIFY(!JsonEdit::objectAt(text, object->members[1].value));
}

QTEST_GUILESS_MAIN(TestJsonEdit)
#include "tst_json_edit.moc"
