#include "sentiment_lexicon.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <algorithm>

namespace Zarvel::Sentiment {

namespace {

enum class Match { Word, Stem, Verb };

struct Entry
{
    const char16_t *word;
    double valence;
    Match match;
};

// English words match whole, with their common forms listed; Turkish words are stems that take
// suffixes ("güzeldi", "sorunlu"), and verb stems also take the negative suffix.
constexpr Entry entries[] = {
    // English, positive
    {u"love", 3.2, Match::Word},
    {u"loved", 2.9, Match::Word},
    {u"loves", 2.7, Match::Word},
    {u"lovely", 2.8, Match::Word},
    {u"like", 1.2, Match::Word},
    {u"liked", 1.8, Match::Word},
    {u"great", 3.1, Match::Word},
    {u"good", 1.9, Match::Word},
    {u"excellent", 3.2, Match::Word},
    {u"amazing", 2.8, Match::Word},
    {u"awesome", 3.1, Match::Word},
    {u"best", 3.2, Match::Word},
    {u"perfect", 2.7, Match::Word},
    {u"perfectly", 2.5, Match::Word},
    {u"nice", 1.8, Match::Word},
    {u"helpful", 1.8, Match::Word},
    {u"easy", 1.9, Match::Word},
    {u"useful", 1.9, Match::Word},
    {u"fantastic", 2.6, Match::Word},
    {u"wonderful", 2.7, Match::Word},
    {u"happy", 2.7, Match::Word},
    {u"recommend", 1.5, Match::Word},
    {u"recommended", 1.5, Match::Word},
    {u"fast", 1.0, Match::Word},
    {u"beautiful", 2.9, Match::Word},
    {u"enjoy", 2.2, Match::Word},
    {u"enjoyed", 2.3, Match::Word},
    {u"fun", 2.3, Match::Word},
    {u"brilliant", 2.8, Match::Word},
    {u"cool", 1.3, Match::Word},
    {u"thanks", 1.9, Match::Word},
    {u"thank", 1.5, Match::Word},
    {u"works", 1.0, Match::Word},
    {u"worked", 0.8, Match::Word},
    {u"glad", 2.0, Match::Word},
    {u"smooth", 1.2, Match::Word},
    {u"intuitive", 1.8, Match::Word},
    {u"reliable", 1.8, Match::Word},
    {u"superb", 3.1, Match::Word},
    {u"favorite", 2.0, Match::Word},
    {u"favourite", 2.0, Match::Word},
    {u"satisfied", 1.8, Match::Word},
    {u"worth", 0.9, Match::Word},
    {u"incredible", 2.8, Match::Word},
    {u"impressive", 2.3, Match::Word},
    {u"clean", 1.3, Match::Word},
    {u"stable", 1.2, Match::Word},
    {u"solid", 1.5, Match::Word},
    {u"helps", 1.2, Match::Word},
    {u"handy", 1.6, Match::Word},
    {u"work", 0.8, Match::Word},
    {u"working", 0.8, Match::Word},
    // English, negative
    {u"bad", -2.5, Match::Word},
    {u"terrible", -3.0, Match::Word},
    {u"awful", -3.1, Match::Word},
    {u"hate", -2.7, Match::Word},
    {u"hated", -3.0, Match::Word},
    {u"worst", -3.1, Match::Word},
    {u"horrible", -3.0, Match::Word},
    {u"crash", -1.7, Match::Word},
    {u"crashes", -1.9, Match::Word},
    {u"crashed", -1.8, Match::Word},
    {u"crashing", -1.9, Match::Word},
    {u"bug", -1.2, Match::Word},
    {u"bugs", -1.3, Match::Word},
    {u"buggy", -2.0, Match::Word},
    {u"broken", -2.0, Match::Word},
    {u"useless", -2.4, Match::Word},
    {u"slow", -1.2, Match::Word},
    {u"annoying", -2.1, Match::Word},
    {u"poor", -2.1, Match::Word},
    {u"waste", -1.8, Match::Word},
    {u"disappointed", -2.1, Match::Word},
    {u"disappointing", -2.2, Match::Word},
    {u"disappointment", -2.3, Match::Word},
    {u"fail", -2.3, Match::Word},
    {u"fails", -2.2, Match::Word},
    {u"failed", -2.3, Match::Word},
    {u"issue", -0.8, Match::Word},
    {u"issues", -0.9, Match::Word},
    {u"expensive", -1.0, Match::Word},
    {u"scam", -2.9, Match::Word},
    {u"refund", -1.0, Match::Word},
    {u"stupid", -2.4, Match::Word},
    {u"garbage", -2.5, Match::Word},
    {u"trash", -2.0, Match::Word},
    {u"junk", -2.0, Match::Word},
    {u"frustrating", -2.2, Match::Word},
    {u"frustrated", -2.0, Match::Word},
    {u"unusable", -2.5, Match::Word},
    {u"ridiculous", -2.0, Match::Word},
    {u"sucks", -1.5, Match::Word},
    {u"freezes", -1.5, Match::Word},
    {u"laggy", -1.6, Match::Word},
    {u"wrong", -2.1, Match::Word},
    {u"error", -1.4, Match::Word},
    {u"errors", -1.4, Match::Word},
    {u"lost", -1.3, Match::Word},
    {u"sad", -2.1, Match::Word},
    {u"angry", -2.3, Match::Word},
    {u"unfortunately", -1.5, Match::Word},
    {u"difficult", -1.5, Match::Word},
    {u"confusing", -1.5, Match::Word},
    {u"complicated", -1.2, Match::Word},
    {u"pointless", -1.9, Match::Word},
    {u"ads", -0.6, Match::Word},
    // Turkish, positive
    {u"güzel", 2.2, Match::Stem},
    {u"harika", 3.0, Match::Stem},
    {u"mükemmel", 3.2, Match::Stem},
    {u"süper", 2.6, Match::Stem},
    {u"iyi", 1.9, Match::Stem},
    {u"başarılı", 2.3, Match::Stem},
    {u"teşekkür", 1.8, Match::Stem},
    {u"sağol", 1.5, Match::Stem},
    {u"sev", 2.5, Match::Verb},
    {u"beğen", 2.2, Match::Verb},
    {u"bayıl", 2.8, Match::Verb},
    {u"kolay", 1.7, Match::Stem},
    {u"faydalı", 1.8, Match::Stem},
    {u"yararlı", 1.8, Match::Stem},
    {u"kullanışlı", 2.0, Match::Stem},
    {u"muhteşem", 3.1, Match::Stem},
    {u"tavsiye", 1.5, Match::Stem},
    {u"memnun", 2.0, Match::Stem},
    {u"hızlı", 1.0, Match::Stem},
    {u"şahane", 3.0, Match::Stem},
    {u"efsane", 2.8, Match::Stem},
    {u"kaliteli", 2.0, Match::Stem},
    {u"mutlu", 2.3, Match::Stem},
    {u"çalış", 1.0, Match::Verb},
    {u"sorunsuz", 2.0, Match::Stem},
    {u"reklamsız", 1.5, Match::Stem},
    {u"akıcı", 1.5, Match::Stem},
    {u"pratik", 1.5, Match::Stem},
    {u"hayran", 2.5, Match::Stem},
    {u"bravo", 2.5, Match::Stem},
    {u"tebrik", 2.2, Match::Stem},
    {u"enfes", 2.8, Match::Stem},
    {u"başarı", 2.0, Match::Stem},
    // Turkish, negative
    {u"kötü", -2.5, Match::Stem},
    {u"berbat", -3.0, Match::Stem},
    {u"rezalet", -3.1, Match::Stem},
    {u"rezil", -2.8, Match::Stem},
    {u"saçma", -2.2, Match::Stem},
    {u"iğrenç", -3.0, Match::Stem},
    {u"çöp", -2.5, Match::Stem},
    {u"hata", -1.5, Match::Stem},
    {u"sorun", -1.7, Match::Stem},
    {u"problem", -1.7, Match::Stem},
    {u"donuyor", -1.6, Match::Stem},
    {u"donma", -1.6, Match::Stem},
    {u"çök", -2.0, Match::Stem},
    {u"yavaş", -1.2, Match::Stem},
    {u"pahalı", -1.2, Match::Stem},
    {u"bozuk", -2.0, Match::Stem},
    {u"sinir", -1.8, Match::Stem},
    {u"beceriksiz", -2.2, Match::Stem},
    {u"kalitesiz", -2.2, Match::Stem},
    {u"gereksiz", -1.8, Match::Stem},
    {u"yaramaz", -2.0, Match::Stem},
    {u"yaramıyor", -2.0, Match::Stem},
    {u"kapanıyor", -1.5, Match::Stem},
    {u"açılmıyor", -2.0, Match::Stem},
    {u"dolandırıcı", -3.0, Match::Stem},
    {u"vasat", -1.5, Match::Stem},
    {u"pişman", -2.2, Match::Stem},
    {u"şikayet", -1.5, Match::Stem},
    {u"maalesef", -1.5, Match::Stem},
    {u"üzücü", -2.0, Match::Stem},
    {u"kırıklı", -2.3, Match::Stem},
    {u"reklam", -0.8, Match::Stem},
    {u"yetersiz", -1.8, Match::Stem},
    {u"eksik", -1.0, Match::Stem},
    {u"tuzak", -2.3, Match::Stem},
    {u"tuzağ", -2.3, Match::Stem},
    {u"nefret", -3.0, Match::Stem},
    {u"sildim", -1.5, Match::Word},
    {u"siliyorum", -1.5, Match::Word},
    {u"zor", -1.2, Match::Word},
};

constexpr const char16_t *negations[] = {u"not",     u"no",  u"never",   u"cannot", u"nothing",
                                         u"without", u"nor", u"neither", u"hardly", u"asla"};
constexpr const char16_t *trailingNegations[] = {u"değil",   u"yok",     u"etmem", u"etmiyorum",
                                                 u"etmedim", u"etmeyin", u"etmez"};

struct Booster
{
    const char16_t *word;
    double factor;
};
constexpr Booster boosters[] = {
    {u"very", 1.3},       {u"really", 1.3},  {u"so", 1.2},         {u"extremely", 1.5}, {u"super", 1.3},
    {u"absolutely", 1.4}, {u"totally", 1.3}, {u"incredibly", 1.4}, {u"highly", 1.3},    {u"quite", 1.1},
    {u"pretty", 1.1},     {u"çok", 1.3},     {u"gerçekten", 1.3},  {u"aşırı", 1.4},     {u"fazlasıyla", 1.3},
    {u"oldukça", 1.2},    {u"hiç", 1.2},     {u"kesinlikle", 1.3},
};

constexpr const char16_t *contrasts[] = {u"but", u"however", u"ama", u"fakat", u"ancak", u"lakin"};

// Turkish negative verb endings: "-medi", "-miyor", "-mez", "-mem", "-meyecek" and their vowel
// variants, or the bare "-me".
bool startsNegativeSuffix(QStringView rest)
{
    static constexpr const char16_t *suffixes[] = {u"med", u"mad", u"miy", u"muy", u"müy", u"mez",
                                                   u"maz", u"mem", u"mam", u"mey", u"may"};
    if (rest == u"me" || rest == u"ma")
        return true;
    for (const char16_t *suffix : suffixes) {
        if (rest.startsWith(QStringView(suffix)))
            return true;
    }
    return false;
}

QString folded(const char16_t *word)
{
    QString text = QString::fromUtf16(word).toLower();
    text.replace(u'ı', u'i');
    return text;
}

template <typename List> QSet<QString> foldedSet(const List &list)
{
    QSet<QString> words;
    for (const char16_t *entry : list)
        words.insert(folded(entry));
    return words;
}

} // namespace

std::optional<WordValence> lookUp(QStringView word)
{
    struct Tables
    {
        QHash<QString, Entry> words;
        QHash<QString, Entry> stems;
    };
    static const Tables tables = [] {
        Tables built;
        for (const Entry &entry : entries)
            (entry.match == Match::Word ? built.words : built.stems).insert(folded(entry.word), entry);
        return built;
    }();

    const QString whole = word.toString();
    if (const auto found = tables.words.constFind(whole); found != tables.words.cend())
        return WordValence{found->valence, false};
    // The longest stem wins: "sorunsuz" before "sorun".
    for (qsizetype length = word.size(); length >= 3; --length) {
        const auto found = tables.stems.constFind(whole.left(length));
        if (found == tables.stems.cend())
            continue;
        const bool negated = found->match == Match::Verb && startsNegativeSuffix(word.sliced(length));
        return WordValence{found->valence, negated};
    }
    return std::nullopt;
}

bool isNegation(QStringView word)
{
    static const QSet<QString> words = foldedSet(negations);
    return words.contains(word.toString());
}

bool isTrailingNegation(QStringView word)
{
    static const QSet<QString> stems = foldedSet(trailingNegations);
    return std::any_of(stems.cbegin(), stems.cend(),
                       [word](const QString &stem) { return word.startsWith(stem); });
}

double boost(QStringView word)
{
    static const QHash<QString, double> factors = [] {
        QHash<QString, double> built;
        for (const Booster &booster : boosters)
            built.insert(folded(booster.word), booster.factor);
        return built;
    }();
    return factors.value(word.toString(), 1.0);
}

bool isContrast(QStringView word)
{
    static const QSet<QString> words = foldedSet(contrasts);
    return words.contains(word.toString());
}

} // namespace Zarvel::Sentiment
