/*
 * Checks the sentiment scorer by the sign of its score, on a built-in list of labelled sentences,
 * on a file of labelled reviews for each of eight languages, and on single phrases that pin one
 * rule apiece. The two labelled sets tolerate a limited share of misses and log them, while a
 * wrong single phrase fails outright. Two further tests look at the ends of the score range and at
 * the data itself, comparing the corrections file with the word lists it corrects. Data files are
 * read from the source tree, so the tests need it at the path compiled in.
 */
#include "services/sentiment.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>

using namespace Zarvel;

namespace {
// The values match what `sign()` returns, so a tone can be compared with it directly.
enum Tone { Negative = -1, Neutral = 0, Positive = 1 };

struct Labelled
{
    // UTF-8 bytes, to be decoded with `QString::fromUtf8`; a Latin-1 reading would break the
    // Turkish letters.
    const char *text;
    Tone tone;
};

// Review-like sentences with the tone a reader gives them.
constexpr Labelled labelled[] = {
    {"I love this app, it is excellent.", Positive},
    {"Great app, works perfectly and the design is beautiful!", Positive},
    {"Very useful and easy to use. Highly recommended.", Positive},
    {"Not bad at all, pretty good actually.", Positive},
    {"No bugs so far and no ads, thanks!", Positive},
    {"Terrible update, it crashes every time I open it.", Negative},
    {"Worst app ever. Waste of money.", Negative},
    {"This is not good, I am disappointed.", Negative},
    {"I don't like the new design, it is confusing.", Negative},
    {"Doesn't work anymore and support is useless.", Negative},
    {"Harika bir uygulama, çok beğendim.", Positive},
    {"Mükemmel, herkese tavsiye ederim.", Positive},
    {"Çok kullanışlı ve hızlı, teşekkürler.", Positive},
    {"Hiç sorun yok, sorunsuz çalışıyor.", Positive},
    {"Berbat bir güncelleme, sürekli çöküyor.", Negative},
    {"Uygulama açılmıyor, rezalet.", Negative},
    {"Hiç beğenmedim, para tuzağı.", Negative},
    {"İyi değil, eskisi daha güzeldi ama artık çalışmıyor.", Negative},
    {"Kesinlikle tavsiye etmem.", Negative},
    {"KÖTÜ VE YAVAŞ.", Negative},
    {"The app was updated on Tuesday.", Neutral},
    {"Uygulamayı dün indirdim.", Neutral},
};

// Just an exact 0 counts as neutral here. A score of 0.01 is positive, so callers that want some
// tolerance must apply `neutralBand` themselves.
int sign(double value)
{
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

// The reviews page shows a score this close to zero as neutral.
constexpr double neutralBand = 0.15;
// Of each language's labelled reviews, at least this share gets the right sign.
constexpr double requiredAccuracy = 0.85;
} // namespace

class TestSentiment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void agreesWithReadersOnAClearMajority();
    void readsEachLanguage_data();
    void readsEachLanguage();
    void cases_data();
    void cases();
    void staysInRange();
    void errataNameListedWords();
};

void TestSentiment::agreesWithReadersOnAClearMajority()
{
    int agreed = 0;
    QStringList missed;
    // Neutral rows must score exactly 0 here, which is stricter than the band used for the review
    // files.
    for (const Labelled &row : labelled) {
        const double score = Sentiment::score(QString::fromUtf8(row.text));
        if (sign(score) == row.tone)
            ++agreed;
        else
            missed.append(QString::fromUtf8(row.text) + QStringLiteral(" → ") + QString::number(score));
    }
    // Nine tenths in whole numbers, with no rounding: of 22 sentences 20 must agree, as 200 >=
    // 198, while 19 give 190 and fail.
    const int total = int(std::size(labelled));
    // Logged on a pass too, so that a sentence that starts to miss is noticed while the share
    // still holds.
    if (!missed.isEmpty())
        qInfo().noquote() << "missed:" << missed.join(QStringLiteral("; "));
    QVERIFY2(agreed * 10 >= total * 9, qPrintable(QStringLiteral("%1 of %2").arg(agreed).arg(total)));
}

void TestSentiment::readsEachLanguage_data()
{
    // One row per language, so a weak language fails under its own name and cannot hide behind the
    // others' results.
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "tr", "es", "de", "fr", "it", "pt", "nl"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Each file holds short reviews written for this test, one a line: a label ("+" praise,
// "-" complaint, "0" neutral; "!" after it for a review that says its tone in plain words or
// stars, which must never score 0), a tab, the text. A neutral review is read right when its
// score stays in the page's neutral band.
void TestSentiment::readsEachLanguage()
{
    QFETCH(QString, language);
    QFile file(QStringLiteral(ZARVEL_SOURCE_DIR "/tests/data/sentiment/%1.tsv").arg(language));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));

    int total = 0;
    int right = 0;
    QStringList missed;
    QStringList silent;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QString label = line.section(u'\t', 0, 0);
        // From the first tab to the end of the line, so a tab inside the review stays part of its
        // text.
        const QString text = line.section(u'\t', 1);
        static const QStringList labels{QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("0"),
                                        QStringLiteral("+!"), QStringLiteral("-!")};
        // A mistyped label stops the test here. The next step would otherwise take it for neutral,
        // since it treats whatever starts with neither sign as 0.
        QVERIFY2(labels.contains(label), qPrintable(line));
        const int expected = label.startsWith(u'+') ? 1 : (label.startsWith(u'-') ? -1 : 0);
        const double score = Sentiment::score(text);
        ++total;
        // The band applies to neutral reviews alone: 0.1 is right for "0" and for "+", but wrong
        // for "-". A score of exactly 0.15 is already outside the band.
        const bool agrees = expected == 0 ? std::abs(score) < neutralBand : sign(score) == expected;
        if (agrees)
            ++right;
        else
            missed.append(text + QStringLiteral(" → ") + QString::number(score, 'f', 3));
        // Kept apart from the misses because no share excuses it: one plain-worded review scored 0
        // fails the language, even with the rest right.
        if (label.endsWith(u'!') && score == 0)
            silent.append(text);
    }
    qInfo().noquote() << language << right << "of" << total << "right";
    if (!missed.isEmpty())
        qInfo().noquote() << language << "missed:" << missed.join(QStringLiteral("; "));
    // A file read short would pass any share.
    QVERIFY2(total >= 40, qPrintable(QStringLiteral("only %1 reviews read").arg(total)));
    // With 50 reviews the bar is 42.5, so 43 must be right.
    QVERIFY2(right >= requiredAccuracy * total, qPrintable(QStringLiteral("%1 of %2").arg(right).arg(total)));
    QVERIFY2(silent.isEmpty(), qPrintable(QStringLiteral("scored 0: ") + silent.join(QStringLiteral("; "))));
}

// `expected` is the sign of the score, not its size, so word weights can change without touching
// these rows as long as the tone holds.
void TestSentiment::cases_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("no known word") << QStringLiteral("Version 2.1 arrived today.") << 0;
    QTest::newRow("punctuation only") << QStringLiteral("?!... ---") << 0;
    QTest::newRow("negation turns good around") << QStringLiteral("not good") << -1;
    // If the negation reached past the full stop, "Good" would be turned round and the result
    // would be -1.
    QTest::newRow("negation ends at the full stop") << QStringLiteral("Not now. Good app.") << 1;
    // Written with the curly apostrophe that phone keyboards insert, not the ASCII one.
    QTest::newRow("contraction") << QStringLiteral("I can’t recommend it") << -1;
    // The denial sits inside the verb ("-me-"), so there is no separate negation word to find.
    QTest::newRow("Turkish negative suffix") << QStringLiteral("sevmedim") << -1;
    // Here the denial follows the word it turns round, the opposite of English "not good".
    QTest::newRow("Turkish trailing denial") << QStringLiteral("güzel değil") << -1;
    // Unicode's default lower-casing makes "İ" an i with a combining dot, which is not the plain i
    // of "iyi".
    QTest::newRow("Turkish capital dotted I") << QStringLiteral("İYİ") << 1;
    // Only the first paragraph counts.
    QTest::newRow("second paragraph ignored")
        << QStringLiteral("The app opens and shows a list.\nTerrible, awful, worst ever.") << 0;
    // A Windows line ending closes the paragraph as well.
    QTest::newRow("first paragraph wins") << QStringLiteral("Great app!\r\nTerrible support.") << 1;
    QTest::newRow("emoji") << QStringLiteral("👍👍") << 1;
    // "Nice" alone would be praise; what comes after "but" has to outweigh it.
    QTest::newRow("but weighs the end")
        << QStringLiteral("Nice idea but it crashes constantly and is useless") << -1;
    // The language comes from the text, whatever the storefront.
    QTest::newRow("Spanish") << QStringLiteral("Excelente aplicación, me encanta.") << 1;
    QTest::newRow("German") << QStringLiteral("Schrecklich, stürzt ständig ab.") << -1;
    QTest::newRow("French") << QStringLiteral("Application géniale, je l'adore.") << 1;
    QTest::newRow("stars in words") << QStringLiteral("Five stars!") << 1;
    QTest::newRow("stars as digits") << QStringLiteral("5 estrelas") << 1;
    // A count of one is a complaint although neither word carries a tone, so the number and the
    // star word must be read together.
    QTest::newRow("one star") << QStringLiteral("Ein Stern.") << -1;
    QTest::newRow("star emoji") << QStringLiteral("⭐⭐⭐⭐⭐") << 1;
    // The middle of the five-star scale, so the count adds nothing either way.
    QTest::newRow("three stars say nothing") << QStringLiteral("3 stars") << 0;
    // "nicht" stands three words after the verb it denies, so looking at the words next to the
    // verb would miss it.
    QTest::newRow("German denies at the clause end")
        << QStringLiteral("Das gefällt mir überhaupt nicht") << -1;
    QTest::newRow("French ne … pas") << QStringLiteral("Je n'aime pas cette application") << -1;
    QTest::newRow("Turkish verb phrase denied") << QStringLiteral("Kesinlikle tavsiye etmem") << -1;
    QTest::newRow("inflected form") << QStringLiteral("It crashes all the time") << -1;
    QTest::newRow("compound") << QStringLiteral("Das Design ist wunderschön") << 1;
    // "un-" turns "zuverlässig" (reliable) round.
    QTest::newRow("negative prefix") << QStringLiteral("Die App ist unzuverlässig") << -1;
    // "Ungefähr" (about) merely begins with the same letters, so stripping "un" blindly would
    // invent a tone.
    QTest::newRow("prefix-like start") << QStringLiteral("Ungefähr zwei Minuten") << 0;
    // "geweldig" (+4) and "geweld" (violence, −3) share the stemmer's "geweld".
    QTest::newRow("stem shared by opposite words") << QStringLiteral("Geweldige app") << 1;
    // The Dutch list has "terrific" as "verschrikkelijk" (+4); the errata turn it round.
    QTest::newRow("translation error corrected") << QStringLiteral("Verschrikkelijk!") << -1;
    // Our own entries: idioms and forms the lists lack.
    QTest::newRow("idiom") << QStringLiteral("Does exactly what it says") << 1;
    // The idiom is broken up by "not" and lacks "exactly", yet has to come out as the reverse of
    // the row above.
    QTest::newRow("idiom denied") << QStringLiteral("It does not do what it says") << -1;
    QTest::newRow("Dutch idiom") << QStringLiteral("Ik ben er dol op") << 1;
    QTest::newRow("irregular form") << QStringLiteral("Odeio a nova assinatura") << -1;
    QTest::newRow("Turkish idiom as a verb") << QStringLiteral("Bayılmadım") << -1;
    // "No" can deny a following word, as in "no bugs", but must not count as a complaint by
    // itself.
    QTest::newRow("a function word is no tone") << QStringLiteral("No, the update came on Monday") << 0;
    // Languages the scorer does not read.
    QTest::newRow("Russian") << QStringLiteral("Отличное приложение, всем советую!") << 0;
    // Text in an unread language gives 0 however strong its praise is, so these rows guard against
    // chance matches with the known lists.
    QTest::newRow("Japanese") << QStringLiteral("とても使いやすいアプリです。最高！") << 0;
    QTest::newRow("Greek") << QStringLiteral("Πολύ καλή εφαρμογή, τη συνιστώ.") << 0;
    QTest::newRow("Polish") << QStringLiteral("Świetna aplikacja, polecam wszystkim!") << 0;
}

void TestSentiment::cases()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(sign(Sentiment::score(text)), expected);
}

// Piled-up strong words must bring the score close to the limit without passing it: above 0.9 but
// at most 1, and the mirror image for complaints.
void TestSentiment::staysInRange()
{
    const double high =
        Sentiment::score(QStringLiteral("love love love great great excellent amazing perfect best"));
    const double low =
        Sentiment::score(QStringLiteral("hate worst terrible awful horrible scam garbage useless"));
    QVERIFY(high > 0.9 && high <= 1.0);
    QVERIFY(low < -0.9 && low >= -1.0);
}

// An erratum whose word its list no longer holds (a typo, or a list updated since) corrects nothing.
void TestSentiment::errataNameListedWords()
{
    QFile errata(QStringLiteral(ZARVEL_SOURCE_DIR "/data/sentiment/errata.tsv"));
    QVERIFY(errata.open(QIODevice::ReadOnly | QIODevice::Text));
    // Lower-cased words of each list, by language, loaded when the first row for that language
    // turns up and reused for later rows.
    QHash<QString, QSet<QString>> listed;
    QStringList unlisted;
    int rows = 0;
    while (!errata.atEnd()) {
        const QString line = QString::fromUtf8(errata.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        // Word, language and value. An empty value also fails here, because trimming the line
        // removes the tab before it and leaves two fields.
        QCOMPARE(fields.size(), 3);
        const QString &language = fields[1];
        if (!listed.contains(language)) {
            QFile lexicon(QStringLiteral(ZARVEL_SOURCE_DIR "/data/sentiment/AFINN-%1.json").arg(language));
            QVERIFY2(lexicon.open(QIODevice::ReadOnly), qPrintable(language));
            // A list that does not parse gives no keys, so the rows for its language end up as
            // unlisted and fail the test at the end.
            for (const QString &word : QJsonDocument::fromJson(lexicon.readAll()).object().keys())
                listed[language].insert(word.toLower());
        }
        // The number itself does not matter here, just whether the field can be read as one.
        bool number = false;
        fields[2].toDouble(&number);
        // Both sides are lower-cased, so a difference in capitals is not reported as a missing
        // word.
        if (!number || !listed[language].contains(fields[0].toLower()))
            unlisted.append(line);
        ++rows;
    }
    // A file holding nothing but comments would otherwise pass, with no row left to object to.
    QVERIFY(rows > 0);
    QVERIFY2(unlisted.isEmpty(), qPrintable(unlisted.join(QStringLiteral("; "))));
}

QTEST_GUILESS_MAIN(TestSentiment)
#include "tst_sentiment.moc"
