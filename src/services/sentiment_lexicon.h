#pragma once

#include "sentiment_languages.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// The tone of words in one language, read from the AFINN word lists shipped in data/sentiment
// (compiled in as a resource) with our errata to the translated lists applied. A word is found by
// its own form, by its stem, or by the rules that stand in for a stemmer (Turkish suffixes, German
// and Dutch compounds, negative prefixes).
namespace Zarvel::Sentiment {

struct Tone
{
    // From −5 to 5, as the lexicon rates it.
    double valence = 0;
    // How many words of the text it covers ("does not work" covers three).
    int length = 1;
    // The word denies itself: a Turkish verb carried the negative suffix ("sevmedim", "tavsiye
    // etmem"), or a negative prefix stood before a listed word ("onbruikbaar").
    bool negated = false;
};

class Lexicon
{
public:
    // Loaded once per language, when first asked for; safe to reach from any thread.
    static const Lexicon &of(Language language);

    // The tone of the words starting at `from`: the longest phrase of the lexicon that starts
    // there, else the single word. `words` are folded (see folded()).
    std::optional<Tone> toneAt(const QList<QString> &words, qsizetype from) const;
    // The tone of one word alone. Answers are remembered per thread: review texts repeat their
    // words, and a word's stem is costly to find.
    std::optional<Tone> word(const QString &word) const;
    // Whether the lexicon lists the word as it stands: cheap, for telling languages apart.
    bool lists(const QString &word) const { return m_words.contains(word); }

    qsizetype size() const { return m_words.size() + m_phrases.size(); }

private:
    explicit Lexicon(Language language);
    std::optional<Tone> lookUp(const QString &word) const;
    std::optional<Tone> stemmedWord(const QString &word) const;
    QString stem(const QString &word) const;
    std::optional<Tone> stemTone(const QString &word, const QString &stem) const;
    std::optional<Tone> turkishWord(const QString &word) const;
    std::optional<Tone> turkishVerbPhrase(const QString &first, const QString &second) const;

    Language m_language;
    const LanguageWords &m_rules;
    // The rules' words, never read as tone.
    QSet<QString> m_functionWords;
    QHash<QString, double> m_words;
    // Phrases by their words joined with one space; the longest phrase's word count.
    QHash<QString, double> m_phrases;
    int m_longestPhrase = 1;
    // The first words of the phrases: only there a phrase is tried.
    QSet<QString> m_phraseStarts;
    // Stems of the single words, with the mean valence of the words that share one; a stem whose
    // words disagree in sign goes to the other table with its words ("geweld" of "geweld", −3,
    // and "geweldig", +4).
    QHash<QString, double> m_stems;
    QHash<QString, QList<std::pair<QString, double>>> m_mixedStems;
    struct Stem
    {
        double valence;
        bool verb;
    };
    // Turkish: each word as the start of its inflected forms, verbs without their "-mek"/"-mak";
    // and the verb phrases ("tavsiye etmek") by their first word.
    QHash<QString, Stem> m_turkishStems;
    QMultiHash<QString, std::pair<QString, double>> m_turkishVerbPhrases;
};

} // namespace Zarvel::Sentiment
