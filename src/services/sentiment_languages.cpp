/*
 * Turns space-separated literals into the sets, maps and strings that language detection, the
 * scorer and the lexicon look words up in. The first call of wordsOf builds every language from
 * the table in one go; later calls hand out references into that same array, which lasts until the
 * program ends. Most lists pass through folded() as they are built, and a review's text passes
 * through it before it is split into words, so a plain hash lookup can match the two. A change to
 * the folding therefore acts on both sides at once.
 */
#include "sentiment_languages.h"

#include <QStringList>

namespace Zarvel::Sentiment {

namespace {

struct Lists
{
    const char16_t *code;
    const char *stemmer;
    const char16_t *common;
    const char16_t *negators;
    const char16_t *trailingNegators;
    // Counts words only: emoji and digits in between use none of it, and punctuation ends the
    // search early. With 2, "pas" is found in "aime vraiment pas" but not one word further on. It
    // has no effect where trailingNegators is empty.
    int trailingReach;
    const char16_t *negativePrefixes;
    // Factors in a row multiply, so "so very" gives 1.2 × 1.3 = 1.56. The scorer reads 1.0 as "no
    // intensifier", so a pair with that factor would do nothing.
    const char16_t *boosters; // "word factor" pairs
    const char16_t *contrasts;
    const char16_t *stars;
    const char16_t *numbers; // "word value" pairs
    // Each occurrence in a word adds 1 to the language's fit. Detection keeps one owner per
    // letter, so a letter listed in two rows would count for the later row alone.
    const char16_t *ownLetters;
    const char16_t *tones; // "words valence" entries, separated by "|"
};

// A clause-long reach, for languages that deny at the end of the clause.
constexpr int clauseEnd = 1000;

// Rows must follow the order of Language, because wordsOf indexes by the enum's value. Apart from
// prefixes, own letters and tones, a listed word also helps tell the language, with a weight of 2
// shared among the languages listing it: "pero" gives Spanish 2, "una" gives Spanish and Italian 1
// each. Words in these lists, boosters excepted, also lose their single-word entry in the lexicon.
// Where a literal runs over several lines, the space at each line's end keeps two words from
// fusing.
constexpr Lists lists[] = {
    {u"en", "english",
     u"the a an is it this that and i to of for my me you with was are have has but so on in be just its "
     u"im your they we at from or as all s m ve ll d re",
     u"not no never nothing without hardly cannot nobody neither nor", u"", 2, u"un",
     u"very 1.3 really 1.3 so 1.2 extremely 1.5 super 1.3 absolutely 1.4 totally 1.3 incredibly 1.4 "
     u"highly 1.3 quite 1.1 pretty 1.1 too 1.2",
     u"but however though although now", u"star stars", u"one 1 single 1 two 2 three 3 four 4 five 5", u"",
     u"does exactly what it says 2|does what it says 2|do what it says 2"},
    {u"tr", "",
     u"bir ve bu için da de ile ben şu daha gibi her en olarak var mi mı çünkü sonra ki ne o bile kadar olan",
     u"asla", u"değil değildi değilim yok yoktu", 2, u"",
     u"çok 1.3 gerçekten 1.3 aşırı 1.4 fazlasıyla 1.3 oldukça 1.2 hiç 1.2 kesinlikle 1.3 gayet 1.2 tam 1.1",
     u"ama fakat ancak lakin şimdi artık", u"yıldız yıldızı yıldızlı", u"bir 1 tek 1 iki 2 üç 3 dört 4 beş 5",
     u"ğşı", u"bayılmak 3"},
    {u"es", "spanish",
     u"el la los las es un una y de que en con para por lo me se mi del al su está son le ya",
     u"no nunca jamás ni sin tampoco nada nadie", u"", 2, u"in im des",
     u"muy 1.3 realmente 1.3 súper 1.3 super 1.3 totalmente 1.3 bastante 1.1 demasiado 1.2 demasiados 1.2 "
     u"demasiadas 1.2 tan 1.2 mucho 1.2 muchísimo 1.4 absolutamente 1.4",
     u"pero aunque ahora", u"estrella estrellas", u"una 1 uno 1 dos 2 tres 3 cuatro 4 cinco 5", u"ñ¿¡", u""},
    {u"de", "german",
     u"der die das ist ein eine und ich mit für auf es sie zu den dem mir auch noch nur wie im am an war hat "
     u"habe bin man sich mehr kann",
     u"nicht kein keine keinen keiner keines nie niemals ohne nichts", u"nicht nie nichts", clauseEnd, u"un",
     u"sehr 1.3 wirklich 1.3 total 1.3 echt 1.3 extrem 1.5 absolut 1.4 richtig 1.2 völlig 1.3 ziemlich 1.1 "
     u"zu 1.1 super 1.3 so 1.2 viel 1.1 einfach 1.1 überhaupt 1.2",
     u"aber doch jedoch allerdings jetzt", u"stern sterne sternen",
     u"ein 1 einen 1 eins 1 zwei 2 drei 3 vier 4 fünf 5", u"ßä", u""},
    {u"fr", "french",
     u"le la les est un une et de que je avec pour du des en ce c elle il sur mon ma l j d qu à au on a y",
     u"ne n pas jamais sans aucun aucune rien personne ni", u"pas jamais rien plus", 2, u"in im dés",
     u"très 1.3 vraiment 1.3 trop 1.2 super 1.3 complètement 1.3 totalement 1.3 tellement 1.3 si 1.2 "
     u"tout 1.1 hyper 1.3 beaucoup 1.2",
     u"mais cependant pourtant toutefois maintenant", u"étoile étoiles",
     u"une 1 un 1 deux 2 trois 3 quatre 4 cinq 5", u"œêû", u""},
    {u"it", "italian",
     u"il lo la gli le è un una e di che con per del della mi questa questo sono ho l dell all nel si da ha",
     u"non mai senza né niente nessuno nessun", u"", 2, u"",
     u"molto 1.3 davvero 1.3 troppo 1.2 troppa 1.2 proprio 1.2 veramente 1.3 completamente 1.3 super 1.3 "
     u"tanto 1.2 così 1.2 assolutamente 1.4",
     u"ma però tuttavia eppure ora", u"stella stelle", u"una 1 uno 1 due 2 tre 3 quattro 4 cinque 5", u"",
     u""},
    {u"pt", "portuguese",
     u"o a os as é um uma e de que com para do da em meu minha eu você isso mais no na me se ao",
     u"não nunca jamais nem sem nada ninguém", u"", 2, u"in im des",
     u"muito 1.3 muita 1.3 realmente 1.3 demais 1.2 super 1.3 totalmente 1.3 bem 1.1 tão 1.2 bastante 1.1 "
     u"completamente 1.3",
     u"mas porém contudo entretanto agora", u"estrela estrelas",
     u"uma 1 um 1 duas 2 dois 2 três 3 quatro 4 cinco 5", u"ãõ", u"odeio -3|odeia -3|odeiam -3"},
    {u"nl", "dutch",
     u"de het een is en ik met voor van dat die op zijn mijn je ook al er hij we was om als kan meer nog wel "
     u"heb",
     u"niet geen nooit zonder niets niemand", u"niet nooit", clauseEnd, u"on",
     u"heel 1.3 erg 1.3 echt 1.3 zeer 1.3 super 1.3 ontzettend 1.4 enorm 1.4 helemaal 1.2 volkomen 1.3 "
     u"veel 1.1 zo 1.2 te 1.1",
     u"maar echter toch nu", u"ster sterren", u"één 1 een 1 twee 2 drie 3 vier 4 vijf 5", u"", u"dol op 3"},
};

QStringList split(const char16_t *text)
{
    // Skipping empty parts makes u"" an empty list instead of a list with one empty word.
    return QString::fromUtf16(text).split(u' ', Qt::SkipEmptyParts);
}

QSet<QString> wordSet(const char16_t *text)
{
    QSet<QString> words;
    // Folding can merge entries: Turkish "mi" and "mı" both become "mi".
    for (const QString &word : split(text))
        words.insert(folded(word));
    return words;
}

template <typename Value> QHash<QString, Value> pairs(const char16_t *text)
{
    QHash<QString, Value> result;
    const QStringList parts = split(text);
    // Takes two parts at a time, so a last word without a number is dropped. A word that comes
    // twice after folding keeps its later value.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        result.insert(folded(parts[i]), Value(parts[i + 1].toDouble()));
    return result;
}

LanguageWords build(const Lists &source)
{
    LanguageWords words;
    words.code = QString::fromUtf16(source.code);
    words.stemmer = source.stemmer;
    words.common = wordSet(source.common);
    words.negators = wordSet(source.negators);
    words.trailingNegators = wordSet(source.trailingNegators);
    words.trailingReach = source.trailingReach;
    // Prefixes are not folded here but are compared with folded words, so the table must hold them
    // in lower case. Their order is the order in which the lexicon tries them.
    words.negativePrefixes = split(source.negativePrefixes);
    words.boosters = pairs<double>(source.boosters);
    words.contrasts = wordSet(source.contrasts);
    words.stars = wordSet(source.stars);
    words.numbers = pairs<int>(source.numbers);
    words.ownLetters = QString::fromUtf16(source.ownLetters);
    // The last space parts the words from the valence: "dol op 3" becomes "dol op" with 3. Since
    // the words may contain spaces themselves, entries need "|" between them.
    for (const QString &entry : QString::fromUtf16(source.tones).split(u'|', Qt::SkipEmptyParts))
        words.tones.insert(folded(entry.section(u' ', 0, -2)), entry.section(u' ', -1).toDouble());
    return words;
}

} // namespace

const LanguageWords &wordsOf(Language language)
{
    // Initialisation of a local static runs once even when several threads call first, and the
    // array is const afterwards, so readers need no lock.
    static const std::array<LanguageWords, languages.size()> all = [] {
        std::array<LanguageWords, languages.size()> built;
        for (std::size_t i = 0; i < built.size(); ++i)
            built[i] = build(lists[i]);
        return built;
    }();
    return all[std::size_t(language)];
}

QString folded(QStringView text)
{
    // Lowering comes first because it turns "İ" into "i" plus a combining dot (U+0307), which is
    // removed below. The result may differ in length from the input, so positions in one do not
    // carry over to the other.
    QString lower = text.toString().toLower();
    lower.replace(u'ı', u'i');
    lower.remove(QChar(0x0307));
    lower.replace(QChar(0x2019), u'\'');
    return lower;
}

} // namespace Zarvel::Sentiment
