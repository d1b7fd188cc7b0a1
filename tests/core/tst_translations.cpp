/*
 * Reads the English and Spanish .ts files and checks that each message has an id, a finished,
 * non-blank text and the same placeholders as its id, which is itself the Turkish text. A second
 * check runs ids, translations and the string literals scanned from the sources through
 * namesOtherDesktop(), a pattern that has its own table of samples here. Messages reach both
 * checks through messagesOf(), which gives an empty list on a read or parse error. Both checks
 * therefore assert that their list is not empty before looping, or an unreadable file would pass.
 */
#include <QDebug>
#include <QDirIterator>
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
    void detectsOtherDesktop_data();
    void detectsOtherDesktop();
    void textsSpeakOfThisDesktop_data();
    void textsSpeakOfThisDesktop();
};

namespace {
// ZARVEL_SOURCE_DIR has to be a string literal supplied by the build, because it is joined to the
// path as an adjacent literal at compile time.
const QString english = QStringLiteral(ZARVEL_SOURCE_DIR "/i18n/zarvel_en.ts");
const QString spanish = QStringLiteral(ZARVEL_SOURCE_DIR "/i18n/zarvel_es.ts");

// Lists the placeholders in order of appearance, repeats included: "%lld / %@" gives {"%lld",
// "%@"}, which differs from the list for "%@ / %lld".
QStringList placeholders(const QString &text)
{
    // The precision is part of the match, so "%.1f" against "%.2f" counts as a difference. Forms
    // outside this list, such as "%1", are not noticed.
    static const QRegularExpression pattern(QStringLiteral("%(@|lld|ld|d|\\.\\d+f|f)"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    return found;
}

// One <message> element: `type` is the type attribute of its <translation>, empty for a finished
// one.
struct Message
{
    QString id;
    QString type;
    QString text;
};

// The messages of a .ts file; none when it cannot be read.
QList<Message> messagesOf(const QString &file)
{
    QFile ts(file);
    if (!ts.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&ts);
    QList<Message> messages;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"message") {
            // Type and text start empty, so a message that has no <translation> keeps an empty
            // text and fails in complete().
            messages.append({xml.attributes().value(QStringLiteral("id")).toString(), {}, {}});
        } else if (xml.name() == u"translation" && !messages.isEmpty()) {
            // The attribute is taken first because readElementText() moves the reader on to the
            // end tag, where the start tag's attributes are gone. That call also raises an error
            // on a nested element, so a plural message with <numerusform> children would make the
            // whole file count as unreadable.
            messages.last().type = xml.attributes().value(QStringLiteral("type")).toString();
            messages.last().text = xml.readElementText();
        }
    }
    // What was read before the error is dropped too, so a file cut off halfway cannot pass on the
    // strength of its first messages.
    if (xml.hasError()) {
        qWarning() << file << xml.errorString();
        return {};
    }
    return messages;
}

// The Turkish texts the sources hand to tx() and QT_TRID_NOOP(), adjacent literals joined: a text
// not yet in the .ts files is seen all the same.
QStringList sourceTexts()
{
    // Captures the run of literals that opens the argument list. An escaped quote does not end a
    // literal, and a call whose first argument is not a plain literal is not matched.
    static const QRegularExpression call(
        QStringLiteral(R"re(\b(?:tx|QT_TRID_NOOP)\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+))re"));
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    QStringList texts;
    QDirIterator files(QStringLiteral(ZARVEL_SOURCE_DIR "/src"),
                       {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(file.readAll());
        for (auto calls = call.globalMatch(source); calls.hasNext();) {
            QString text;
            const QString literals = calls.next().captured(1);
            // Joined before the check, since a name split as "mac" "OS" would match in neither
            // half. Escape sequences stay as they are spelled in the source.
            for (auto parts = literal.globalMatch(literals); parts.hasNext();)
                text += parts.next().captured(1);
            texts.append(text);
        }
    }
    return texts;
}

// What shows another desktop: its key symbols, its name, and its own parts (the menu bar, the
// file viewer, the keychain, the text recogniser) in any of the three languages. Product names of
// the services ("App Store", "iCloud Drive") are not the desktop.
bool namesOtherDesktop(const QString &text)
{
    // Names are matched with their case and as whole words: the apostrophe in "Mac'te" ends the
    // word, while "Macera" runs on. The phrases in the last group ignore case and have no closing
    // boundary, so the stem "menü çubu" also finds "menü çubuğundaki". The Unicode option makes
    // letters such as "ı" count as word characters; without it "Macı" would be flagged.
    static const QRegularExpression pattern(
        QStringLiteral("[⌘⇧⌥⌃]|\\bMacs?\\b|\\bmacOS\\b|\\bOS X\\b|\\bFinder\\b|\\bDock\\b|\\bVision\\b"
                       "|(?i:menü çubu|menu bar|barra de menús|anahtar zincir|keychain)"),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern.match(text).hasMatch();
}
} // namespace

void TestTranslations::complete_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("English") << english;
    QTest::newRow("Spanish") << spanish;
}

void TestTranslations::complete()
{
    QFETCH(QString, file);
    const QList<Message> messages = messagesOf(file);
    QVERIFY(!messages.isEmpty());
    for (const Message &message : messages) {
        QVERIFY2(!message.id.isEmpty(), "a message without an id");
        // A type of any kind fails, so entries marked vanished or obsolete are reported here as
        // well as unfinished ones.
        QVERIFY2(message.type.isEmpty(), qPrintable(u"unfinished: " + message.id));
        QVERIFY2(!message.text.trimmed().isEmpty(), qPrintable(u"empty: " + message.id));
        // Values fill in order, so the placeholders must match one for one.
        QVERIFY2(placeholders(message.text) == placeholders(message.id),
                 qPrintable(u"placeholders differ: " + message.id));
    }
}

void TestTranslations::detectsOtherDesktop_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("flagged");
    QTest::newRow("a key symbol") << QStringLiteral("Sıraları yenile (⌘R)") << true;
    QTest::newRow("shift and command") << QStringLiteral("Save as a PDF (⇧⌘E).") << true;
    QTest::newRow("Turkish suffix") << QStringLiteral("Verilerin bu Mac'te kalır.") << true;
    QTest::newRow("plural with suffix") << QStringLiteral("İki Mac'te, Mac'lerde") << true;
    QTest::newRow("system version") << QStringLiteral("Sürüm 1 (2) · macOS 14+") << true;
    QTest::newRow("menu bar, inflected") << QStringLiteral("menü çubuğundaki ikona tıkla") << true;
    QTest::newRow("file viewer") << QStringLiteral("Finder'da göster") << true;
    QTest::newRow("keychain") << QStringLiteral("Anahtar, anahtar zincirinde durur.") << true;
    QTest::newRow("recogniser") << QStringLiteral("yazıları Vision ile okur") << true;
    QTest::newRow("this desktop's keys") << QStringLiteral("Ajustes (Ctrl+,) · Ctrl+Shift+E") << false;
    QTest::newRow("services' names") << QStringLiteral("App Store Connect, iCloud Drive › Zarvel") << false;
    // Guards the closing word boundary: both words begin with "Mac" but go on with a letter.
    QTest::newRow("a word that starts alike") << QStringLiteral("Macera ve Macar oyunları") << false;
}

void TestTranslations::detectsOtherDesktop()
{
    QFETCH(QString, text);
    QFETCH(bool, flagged);
    QCOMPARE(namesOtherDesktop(text), flagged);
}

void TestTranslations::textsSpeakOfThisDesktop_data()
{
    QTest::addColumn<QStringList>("texts");
    QStringList keys;
    QStringList englishTexts;
    QStringList spanishTexts;
    for (const Message &message : messagesOf(english)) {
        // An id present in both files is listed twice, which only repeats the check.
        keys.append(message.id);
        englishTexts.append(message.text);
    }
    for (const Message &message : messagesOf(spanish)) {
        keys.append(message.id);
        spanishTexts.append(message.text);
    }
    QTest::newRow("Turkish keys") << keys;
    // The scan runs while the table is built, and the row fails if it finds no text at all.
    QTest::newRow("Turkish in the sources") << sourceTexts();
    QTest::newRow("English") << englishTexts;
    QTest::newRow("Spanish") << spanishTexts;
}

void TestTranslations::textsSpeakOfThisDesktop()
{
    QFETCH(QStringList, texts);
    QVERIFY(!texts.isEmpty());
    for (const QString &text : texts)
        QVERIFY2(!namesOtherDesktop(text), qPrintable(u"names another desktop: " + text));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
