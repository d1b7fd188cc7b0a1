/*
 * Feeds texts to Words::split() under five sets of options and compares the resulting words, their
 * order and their repeats. Each row names a Preset, which optionsOf() turns into the options just
 * before the call. The rows are grouped by preset, so the same kind of input can be followed
 * through the different rules: "Pro" is left out of an app's name but kept for the store index.
 */
#include "core/words.h"

#include <QTest>

using namespace Zarvel;
using namespace Qt::StringLiterals;

namespace {
enum class Preset { outsideText, appName, withDigits, withDigitsFromTwo, lettersOnly };

Words::Options optionsOf(Preset preset)
{
    switch (preset) {
    case Preset::outsideText:
        return Words::outsideText();
    case Preset::appName:
        return Words::appName();
    case Preset::withDigits:
        return Words::storeIndex();
    case Preset::withDigitsFromTwo:
        return Words::storeIndex(2);
    // Leaves the switch for the default-constructed options, which the rows below expect to split
    // at digits and to keep single letters.
    case Preset::lettersOnly:
        break;
    }
    return {};
}
} // namespace

class TestWords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void split_data();
    void split();
};

void TestWords::split_data()
{
    QTest::addColumn<Preset>("preset");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");

    // Texts read from outside.
    const Preset outside = Preset::outsideText;
    QTest::newRow("empty") << outside << QString() << QStringList();
    QTest::newRow("only short pieces") << outside << u"a b c 12 !!"_s << QStringList();
    // "TO-DO" breaks at the hyphen into two pieces that are too short, and the remaining words are
    // left out, so nothing survives.
    QTest::newRow("short words and stop words")
        << outside << u"The best TO-DO app for you"_s << QStringList();
    QTest::newRow("stop words around a repeat")
        << outside << u"The App is GREAT for kids, kids love it"_s << QStringList{u"kids"_s, u"kids"_s};
    QTest::newRow("turkish stop words") << outside << u"çok güzel uygulama"_s << QStringList{u"güzel"_s};
    // The digit cuts the text into "mp" and "player", and two letters are too few for this preset.
    QTest::newRow("digits inside a word") << outside << u"mp3player"_s << QStringList{u"player"_s};
    // Expects "I" to become "i" and not the Turkish "ı", so that "IDEA" matches the English word.
    QTest::newRow("capital I is not dotless")
        << outside << u"IDEA Ideas"_s << QStringList{u"idea"_s, u"ideas"_s};
    QTest::newRow("combining marks stay in the word")
        << outside << u"cafe\u0301s yes"_s << QStringList{u"cafe\u0301s"_s, u"yes"_s};
    QTest::newRow("hyphen") << outside << u"sleep-sleep sounds"_s
                            << QStringList{u"sleep"_s, u"sleep"_s, u"sounds"_s};
    // "x2go" yields "x" and "go", both below three letters, and "2024" holds no letter.
    QTest::newRow("digits split") << outside << u"Plan4Life 2024 x2go"_s << QStringList{u"plan"_s, u"life"_s};
    QTest::newRow("apostrophes split") << outside << u"Don't stop"_s << QStringList{u"don"_s, u"stop"_s};
    // "İ" lowercases to "i" followed by the combining dot U+0307, hence the escapes in the
    // expected word. "ÇOK" and "Uygulama" go as stop words.
    QTest::newRow("Turkish letters") << outside << u"ÇOK güzel Uygulama ŞİİR"_s
                                     << QStringList{u"güzel"_s, u"\u015Fi\u0307i\u0307r"_s};
    QTest::newRow("repeats kept") << outside << u"Focus focus FOCUS"_s
                                  << QStringList{u"focus"_s, u"focus"_s, u"focus"_s};
    // Each letter here is "e" plus a combining accent. The first piece has four code units but two
    // characters and is dropped; the second has three characters and stays.
    QTest::newRow("length counts user-perceived characters")
        << outside << u"e\u0301e\u0301 e\u0301e\u0301e\u0301"_s << QStringList{u"e\u0301e\u0301e\u0301"_s};

    // An app's name for the starter ideas.
    const Preset name = Preset::appName;
    QTest::newRow("name: stop word and punctuation")
        << name << u"Budget Planner Pro - Money Tracker"_s
        << QStringList{u"budget"_s, u"planner"_s, u"money"_s, u"tracker"_s};
    // "2" separates and "Do" is too short, which leaves one word.
    QTest::newRow("name: digit splits, short word dropped")
        << name << u"Daily 2 Do"_s << QStringList{u"daily"_s};
    QTest::newRow("name: no word left") << name << u"My App"_s << QStringList();
    QTest::newRow("name: repeats stay")
        << name << u"Run Run Run"_s << QStringList{u"run"_s, u"run"_s, u"run"_s};
    QTest::newRow("name: Turkish letters and stop words")
        << name << u"Çiçek ve Bahçe için"_s << QStringList{u"çiçek"_s, u"bahçe"_s};

    // Listing fields and search terms: digits are parts of words, nothing is left out.
    const Preset digits = Preset::withDigits;
    QTest::newRow("digits: punctuation splits")
        << digits << u"Photo-Editor & Filters"_s << QStringList{u"photo"_s, u"editor"_s, u"filters"_s};
    QTest::newRow("digits: short words stay")
        << digits << u"Photo-Editor: Pro"_s << QStringList{u"photo"_s, u"editor"_s, u"pro"_s};
    // The digit no longer cuts the word, unlike "Plan4Life" under the outside-text preset.
    QTest::newRow("digits: inside a word")
        << digits << u"Çizim2Go, ŞEKİL!"_s << QStringList{u"çizim2go"_s, u"\u015Feki\u0307l"_s};
    QTest::newRow("digits: a number word")
        << digits << u"MP3 İndir"_s << QStringList{u"mp3"_s, u"i\u0307ndir"_s};
    QTest::newRow("digits: only separators") << digits << u"  ,, "_s << QStringList();
    QTest::newRow("digits: one letter") << digits << u"a tv"_s << QStringList{u"a"_s, u"tv"_s};
    // The argument 2 is the shortest length kept: "a" goes, while "4k" stays because its digit
    // counts towards the length.
    QTest::newRow("digits: two at least")
        << Preset::withDigitsFromTwo << u"a tv 4k"_s << QStringList{u"tv"_s, u"4k"_s};

    // The bare rule.
    const Preset letters = Preset::lettersOnly;
    QTest::newRow("letters: digits split") << letters << u"a1b"_s << QStringList{u"a"_s, u"b"_s};
    // These letters take two UTF-16 units each, so the split has to classify and lowercase whole
    // code points; single surrogates are not letters.
    QTest::newRow("letters: outside the basic plane")
        << letters << u"\U00010400\U00010401 x"_s << QStringList{u"\U00010428\U00010429"_s, u"x"_s};
    QTest::newRow("letters: an emoji separates")
        << letters << u"sun\U0001F600moon"_s << QStringList{u"sun"_s, u"moon"_s};
}

void TestWords::split()
{
    QFETCH(Preset, preset);
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(Words::split(text, optionsOf(preset)), words);
}

QTEST_GUILESS_MAIN(TestWords)
#include "tst_words.moc"
