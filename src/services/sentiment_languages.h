#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>

// The languages the sentiment scorer reads and, for each, the few words its rules work with. The
// tone of ordinary words comes from the lexicon (sentiment_lexicon.h); these lists only name the
// function words: what denies, strengthens or turns a sentence, and what tells the language apart.
namespace Zarvel::Sentiment {

enum class Language { English, Turkish, Spanish, German, French, Italian, Portuguese, Dutch };

inline constexpr std::array<Language, 8> languages{Language::English,    Language::Turkish, Language::Spanish,
                                                   Language::German,     Language::French,  Language::Italian,
                                                   Language::Portuguese, Language::Dutch};

struct LanguageWords
{
    // Two-letter code: names the lexicon file.
    QString code;
    // The stemmer's name for the language; empty where our own Turkish suffix rules stand in.
    QByteArray stemmer;
    // Articles, pronouns, auxiliaries…: frequent, toneless, and telling of the language.
    QSet<QString> common;
    // Words that deny what follows them ("not", "kein", "ne").
    QSet<QString> negators;
    // Words that deny what went before them in the clause ("değil", "nicht", "pas").
    QSet<QString> trailingNegators;
    // How many words after a tone word a trailing negator may stand; German and Dutch put it at
    // the end of the clause, however long.
    int trailingReach = 2;
    // Prefixes that deny the word they begin ("un", "on", "in"): a word the lexicon lacks reads as
    // the listed word after its prefix, denied ("onbruikbaar", "inutilizável"). Italian's "in"
    // begins too many words of the same tone as the rest ("incoraggiare").
    QStringList negativePrefixes;
    // "very", "çok", "sehr"…: how much they strengthen the next word of tone.
    QHash<QString, double> boosters;
    // "but", "ama", "aber"…, and "now": what follows weighs more than what went before.
    QSet<QString> contrasts;
    // "star", "yıldız", "Stern"… and the numbers one to five, for ratings written out.
    QSet<QString> stars;
    QHash<QString, int> numbers;
    // Letters only this language of the eight uses.
    QString ownLetters;
    // Our own few entries of tone, read as if the lexicon listed them: idioms whose words do not
    // say their tone ("does exactly what it says", Dutch "dol op") and forms no stemmer brings to
    // their listed word (Portuguese "odeio" of "odiar").
    QHash<QString, double> tones;
};

const LanguageWords &wordsOf(Language language);

// Lower case with the dotted and dotless i folded together, so "İYİ", "iyi" and "IYI" meet, and
// the typographic apostrophe made plain.
QString folded(QStringView text);

} // namespace Zarvel::Sentiment
