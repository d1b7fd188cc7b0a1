#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void complete_data();
    void complete();
};

namespace {
QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%(@|lld|ld|d|\\.\\d+f|f)"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    return found;
}
} // namespace

void TestTranslations::complete_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("English") << QStringLiteral(ZARVEL_SOURCE_DIR "/i18n/zarvel_en.ts");
    QTest::newRow("Spanish") << QStringLiteral(ZARVEL_SOURCE_DIR "/i18n/zarvel_es.ts");
}

void TestTranslations::complete()
{
    QFETCH(QString, file);
    QFile ts(file);
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    QString id;
    int count = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"message") {
            id = xml.attributes().value(QStringLiteral("id")).toString();
            QVERIFY2(!id.isEmpty(), "a message without an id");
        } else if (xml.name() == u"translation") {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            const QString text = xml.readElementText();
            QVERIFY2(type.isEmpty(), qPrintable(u"unfinished: " + id));
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable(u"empty: " + id));
            // Values fill in order, so the placeholders must match one for one.
            QVERIFY2(placeholders(text) == placeholders(id), qPrintable(u"placeholders differ: " + id));
            // The program runs on any computer; the Turkish keys keep their wording.
            static const QRegularExpression mac(QStringLiteral("\\bMacs?\\b"));
            QVERIFY2(!mac.match(text).hasMatch(), qPrintable(u"names the computer a Mac: " + text));
            ++count;
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(count > 0);
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
