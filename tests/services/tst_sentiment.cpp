#include "services/sentiment.h"

#include <QTest>

using namespace Zarvel;

namespace {
enum Tone { Negative = -1, Neutral = 0, Positive = 1 };

struct Labelled
{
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

int sign(double value)
{
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}
} // namespace

class TestSentiment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void agreesWithReadersOnAClearMajority();
    void cases_data();
    void cases();
    void staysInRange();
};

void TestSentiment::agreesWithReadersOnAClearMajority()
{
    int agreed = 0;
    QStringList missed;
    for (const Labelled &row : labelled) {
        const double score = Sentiment::score(QString::fromUtf8(row.text));
        if (sign(score) == row.tone)
            ++agreed;
        else
            missed.append(QString::fromUtf8(row.text) + QStringLiteral(" → ") + QString::number(score));
    }
    const int total = int(std::size(labelled));
    if (!missed.isEmpty())
        qInfo().noquote() << "missed:" << missed.join(QStringLiteral("; "));
    QVERIFY2(agreed * 10 >= total * 9, qPrintable(QStringLiteral("%1 of %2").arg(agreed).arg(total)));
}

void TestSentiment::cases_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("no known word") << QStringLiteral("Version 2.1 arrived today.") << 0;
    QTest::newRow("punctuation only") << QStringLiteral("?!... ---") << 0;
    QTest::newRow("negation turns good around") << QStringLiteral("not good") << -1;
    QTest::newRow("negation ends at the full stop") << QStringLiteral("Not now. Good app.") << 1;
    QTest::newRow("contraction") << QStringLiteral("I can’t recommend it") << -1;
    QTest::newRow("Turkish negative suffix") << QStringLiteral("sevmedim") << -1;
    QTest::newRow("Turkish trailing denial") << QStringLiteral("güzel değil") << -1;
    QTest::newRow("Turkish capital dotted I") << QStringLiteral("İYİ") << 1;
    // Only the first paragraph counts.
    QTest::newRow("second paragraph ignored")
        << QStringLiteral("The app opens and shows a list.\nTerrible, awful, worst ever.") << 0;
    QTest::newRow("first paragraph wins") << QStringLiteral("Great app!\r\nTerrible support.") << 1;
    QTest::newRow("emoji") << QStringLiteral("👍👍") << 1;
    QTest::newRow("but weighs the end")
        << QStringLiteral("Nice idea but it crashes constantly and is useless") << -1;
}

void TestSentiment::cases()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(sign(Sentiment::score(text)), expected);
}

void TestSentiment::staysInRange()
{
    const double high =
        Sentiment::score(QStringLiteral("love love love great great excellent amazing perfect best"));
    const double low =
        Sentiment::score(QStringLiteral("hate worst terrible awful horrible scam garbage useless"));
    QVERIFY(high > 0.9 && high <= 1.0);
    QVERIFY(low < -0.9 && low >= -1.0);
}

QTEST_GUILESS_MAIN(TestSentiment)
#include "tst_sentiment.moc"
