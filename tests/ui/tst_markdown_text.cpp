/*
 * Checks the small Markdown dialect from text to screen. Markdown::lines splits text into
 * classified lines, parseInline turns a line into styled spans, and MarkdownText builds one
 * document block per line and hands clicked links to an opener. Link targets are judged twice,
 * once when parsed and again when clicked, and the tests cover both. The opener is a recording
 * one, so no test launches a browser or mail program.
 */
#include "support/recording_opener.h"
#include "ui/markdown.h"
#include "ui/markdown_text.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace Zarvel;
using namespace Zarvel::Markdown;
using namespace Qt::StringLiterals;

// Registers the enum with the meta-type system, through which test columns are stored and fetched.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Zarvel::Markdown::Line::Kind)

namespace {
Span plain(const QString &text)
{
    // The flags are bold, italic and code in that order, followed by the link target; an empty
    // target means no link.
    return Span{text, false, false, false, {}};
}
} // namespace

class TestMarkdownText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lines_data();
    void lines();
    void splitKeepsEmptyLines();
    void inlineMarkup_data();
    void inlineMarkup();
    void hostileTextStaysText();
    void viewBuildsOneBlockPerLine();
    void linksOpenOnlySafeSchemes_data();
    void linksOpenOnlySafeSchemes();
    void manyNestedBullets();

private:
    // Views are given this opener when they are built, so it lives in the test object and outlasts
    // the views local to each test.
    Test::RecordingOpener m_opener;
};

void TestMarkdownText::lines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Line::Kind>("kind");
    QTest::addColumn<QString>("shown");
    // The rows fix the order of the rules: blanks are trimmed first, then the start of the line
    // decides its kind. One or two hashes make a heading, three or four a small one.
    QTest::newRow("blanks only") << u" \t "_s << Line::Kind::blank << QString();
    QTest::newRow("two hashes after blanks") << u"  ## Başlık"_s << Line::Kind::heading << u"Başlık"_s;
    QTest::newRow("four hashes") << u"#### Küçük"_s << Line::Kind::smallHeading << u"Küçük"_s;
    QTest::newRow("hashes only") << u"###"_s << Line::Kind::smallHeading << QString();
    QTest::newRow("hash later stays") << u"# C# ipuçları"_s << Line::Kind::heading << u"C# ipuçları"_s;
    // A star makes a bullet only when a space follows it, so the double star is left to the inline
    // parser.
    QTest::newRow("bold start is no bullet") << u"**Kalın** metin"_s << Line::Kind::text << u"Kalın metin"_s;
    // Trimming removes the space that a bullet needs after its dash, so a plain dash is left.
    QTest::newRow("dash alone") << u"- "_s << Line::Kind::text << u"-"_s;
    // The bullet marker is the dash and one space; of the three spaces, two remain in the text.
    QTest::newRow("spaces after the dash stay")
        << u"-   üç boşluk"_s << Line::Kind::bullet << u"  üç boşluk"_s;
    QTest::newRow("star bullet") << u"* madde"_s << Line::Kind::bullet << u"madde"_s;
    QTest::newRow("numbered item") << u"1. birinci"_s << Line::Kind::text << u"1. birinci"_s;
    QTest::newRow("no-break space trims") << u"\u00a0metin"_s << Line::Kind::text << u"metin"_s;
}

void TestMarkdownText::lines()
{
    QFETCH(QString, text);
    QFETCH(Line::Kind, kind);
    QFETCH(QString, shown);
    const QList<Line> result = Markdown::lines(text);
    QCOMPARE(result.size(), 1);
    QCOMPARE(result.first().kind, kind);
    QCOMPARE(result.first().plainText(), shown);
}

void TestMarkdownText::splitKeepsEmptyLines()
{
    const QList<Line> result = Markdown::lines(u"a\n\nb\n"_s);
    // The lines are "a", an empty one, "b" and another empty one after the final line break.
    QCOMPARE(result.size(), 4);
    QCOMPARE(result.at(1).kind, Line::Kind::blank);
    QCOMPARE(result.at(3).kind, Line::Kind::blank);
}

void TestMarkdownText::inlineMarkup_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<Span>>("spans");
    QTest::newRow("bold") << u"a **b** c"_s
                          << QList<Span>{plain(u"a "_s), Span{u"b"_s, true, false, false, {}},
                                         plain(u" c"_s)};
    QTest::newRow("italic") << u"_i_"_s << QList<Span>{Span{u"i"_s, false, true, false, {}}};
    QTest::newRow("code keeps stars")
        << u"`**x**`"_s << QList<Span>{Span{u"**x**"_s, false, false, true, {}}};
    QTest::newRow("link") << u"[site](https://example.com/a)"_s
                          << QList<Span>{Span{u"site"_s, false, false, false, u"https://example.com/a"_s}};
    QTest::newRow("mail link") << u"[yaz](mailto:a@b.c)"_s
                               << QList<Span>{Span{u"yaz"_s, false, false, false, u"mailto:a@b.c"_s}};
    QTest::newRow("unclosed bold stays") << u"**yarım"_s << QList<Span>{plain(u"**yarım"_s)};
    // Underscores inside a word are no markup, so identifiers survive unchanged.
    QTest::newRow("snake_case stays") << u"a_b_c"_s << QList<Span>{plain(u"a_b_c"_s)};
    QTest::newRow("escaped star") << u"\\*yıldız\\*"_s << QList<Span>{plain(u"*yıldız*"_s)};
}

void TestMarkdownText::inlineMarkup()
{
    QFETCH(QString, line);
    QFETCH(QList<Span>, spans);
    QCOMPARE(parseInline(line), spans);
}

void TestMarkdownText::hostileTextStaysText()
{
    // Script links keep their text only; images and tags keep their characters.
    QCOMPARE(parseInline(u"[tıkla](javascript:alert(1))"_s), QList<Span>{plain(u"tıkla)"_s)});
    // The exclamation mark keeps the rest from being read as a link, although the address alone
    // would pass as http.
    QCOMPARE(parseInline(u"![x](http://127.0.0.1:9/p.png)"_s),
             QList<Span>{plain(u"![x](http://127.0.0.1:9/p.png)"_s)});
    QCOMPARE(parseInline(u"<img src=x onerror=y><b>k</b>"_s),
             QList<Span>{plain(u"<img src=x onerror=y><b>k</b>"_s)});
    QCOMPARE(parseInline(u"[f](file:///etc/passwd)"_s), QList<Span>{plain(u"f"_s)});

    MarkdownText view(m_opener, u"<b>kalın değil</b>\n![x](http://127.0.0.1:9/p.png)"_s);
    QCOMPARE(view.document()->toPlainText(), u"<b>kalın değil</b>\n![x](http://127.0.0.1:9/p.png)"_s);
    QCOMPARE(view.document()->begin().charFormat().fontWeight(), QFont::Normal);
    // The document asks for its images through loadResource. An invalid result means that it gets
    // no data for this address.
    QVERIFY(!view.loadResource(QTextDocument::ImageResource, QUrl(u"http://127.0.0.1:9/p.png"_s)).isValid());
}

void TestMarkdownText::viewBuildsOneBlockPerLine()
{
    MarkdownText view(m_opener, u"## Başlık\n- **bir** madde\n\nDüz `kod`"_s);
    QTextDocument *doc = view.document();
    QCOMPARE(doc->blockCount(), 4);
    QCOMPARE(doc->findBlockByNumber(0).text(), u"Başlık"_s);
    QCOMPARE(doc->findBlockByNumber(1).text(), u"•\tbir madde"_s);
    QCOMPARE(doc->findBlockByNumber(2).text(), QString());
    // Each block carries the kind of its line as an int in UserProperty, so later code can tell a
    // heading without parsing the text again.
    QCOMPARE(doc->findBlockByNumber(0).blockFormat().property(QTextFormat::UserProperty).toInt(),
             int(Line::Kind::heading));
    // "bir" is bold, "kod" monospaced.
    QTextBlock bullet = doc->findBlockByNumber(1);
    bool boldSeen = false;
    // A fragment is a run of characters in one format, so "bir" stands alone only if the bold ends
    // exactly at the word.
    for (auto it = bullet.begin(); !it.atEnd(); ++it)
        boldSeen |=
            it.fragment().text() == u"bir"_s && it.fragment().charFormat().fontWeight() == QFont::Bold;
    QVERIFY(boldSeen);
    QVERIFY(view.heightForWidth(300) > 0);
    QVERIFY(view.accessibleName().contains(u"Başlık"_s));
}

void TestMarkdownText::linksOpenOnlySafeSchemes_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("opens");
    QTest::newRow("https") << u"https://example.com/a?b=c#d"_s << true;
    QTest::newRow("http") << u"http://example.com"_s << true;
    QTest::newRow("capital scheme") << u"HTTPS://example.com"_s << true;
    QTest::newRow("mail address") << u"mailto:ada@example.com"_s << true;
    // A mail target must be one bare address: a query, a fragment, a second address or a display
    // name refuses it, since these could add headers or recipients.
    QTest::newRow("mail with a query") << u"mailto:ada@example.com?attach=/etc/passwd"_s << false;
    QTest::newRow("mail with an empty query") << u"mailto:ada@example.com?"_s << false;
    QTest::newRow("mail with a fragment") << u"mailto:ada@example.com#x"_s << false;
    QTest::newRow("mail to two addresses") << u"mailto:ada@example.com,bob@example.com"_s << false;
    QTest::newRow("mail without an address") << u"mailto:"_s << false;
    QTest::newRow("mail without a host") << u"mailto:ada@"_s << false;
    QTest::newRow("capital mail scheme") << u"MAILTO:ada@example.com"_s << true;
    // Judged as written, before any percent escape is decoded.
    QTest::newRow("mail with an escaped query")
        << u"mailto:%3Fattach%3D%2Fetc%2Fpasswd%26to=a@b.com"_s << false;
    // Decoded, this would be a valid address; as written it has no at sign, so it is refused.
    QTest::newRow("mail with an escaped at sign") << u"mailto:ada%40example.com"_s << false;
    QTest::newRow("mail with a header after an ampersand") << u"mailto:a@b.com&attach=/etc/passwd"_s << false;
    QTest::newRow("mail to a named address") << u"mailto:Ada <ada@example.com>"_s << false;
    QTest::newRow("script") << u"javascript:void"_s << false;
    QTest::newRow("file") << u"file:///etc/passwd"_s << false;
    QTest::newRow("web without a host") << u"https:///path"_s << false;
}

void TestMarkdownText::linksOpenOnlySafeSchemes()
{
    QFETCH(QString, target);
    QFETCH(bool, opens);
    // A link that does not open is drawn as its text alone.
    const QList<Span> spans = parseInline(u"[a]("_s + target + u')');
    QCOMPARE(spans.size(), 1);
    QCOMPARE(spans.first().link, opens ? target : QString());
    Test::RecordingOpener opener;
    MarkdownText view(opener, u"[a](https://example.com)"_s);
    // The signal is sent by hand with the row's target, though the view shows a harmless link.
    // This reaches the check at click time even for targets that the parser would have dropped.
    Q_EMIT view.anchorClicked(QUrl(target));
    QCOMPARE(opener.opened, opens ? QList<QUrl>{QUrl(target)} : QList<QUrl>{});
}

void TestMarkdownText::manyNestedBullets()
{
    QString text;
    // Many lines with indents from 0 to 39, each with a refused link inside bold and a star that
    // is never closed. The last line adds thousands of openers without a partner, the costly case
    // for a parser that searches ahead from each one.
    for (int depth = 0; depth < 10000; ++depth)
        text += QString(depth % 40, u' ') + u"- **[x](javascript:y)** *"_s + u'\n';
    text += QString(5000, u'[') + QString(5000, u'*');
    MarkdownText view(m_opener, text);
    // 10000 lines end in a line break and the last one does not, which makes 10001 blocks. No time
    // is measured; the test has to finish with the right result.
    QCOMPARE(view.document()->blockCount(), 10001);
    QVERIFY(!view.document()->toPlainText().contains(u"javascript"_s));
}

QTEST_MAIN(TestMarkdownText)
#include "tst_markdown_text.moc"
