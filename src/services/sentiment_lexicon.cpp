#include "sentiment_lexicon.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <libstemmer.h>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>

namespace Zarvel::Sentiment {

namespace {

// A stem may drop up to this many more letters to meet a stem of the lexicon ("gefallt", the
// stemmer's form of "gefällt", meets "gefall" of "gefallen"), but keeps at least this many.
constexpr int looseLetters = 2;
constexpr int shortestLooseStem = 4;
// A word after a negative prefix ("on|bruikbaar") must be this long.
constexpr int shortestDeniedWord = 5;
// The head of a German or Dutch compound must be a word of its own this long ("wunder|schön").
constexpr int shortestCompoundHead = 5;
constexpr int shortestCompoundModifier = 3;
// A Turkish word's beginning is read as a known word only from this length, a verb's from the
// shorter one ("sev" of "sevmedim"); shorter words must match whole ("iyi", "am").
constexpr int shortestTurkishStem = 4;
constexpr int shortestTurkishVerb = 3;
// Words remembered per thread and language before the memory starts afresh.
constexpr qsizetype rememberedWords = 20000;

// The letters-only words of a lexicon entry.
QStringList entryWords(const QString &entry)
{
    QStringList words;
    QString current;
    for (const QChar c : entry) {
        if (c.isLetter() || c.isMark()) {
            current += c;
        } else if (!current.isEmpty()) {
            words.append(current);
            current.clear();
        }
    }
    if (!current.isEmpty())
        words.append(current);
    return words;
}

// An infinitive: a verb stem and "-mek" or "-mak" ("sevmek", "etmek").
bool turkishVerb(const QString &word)
{
    return word.size() >= 5 && (word.endsWith(u"mek") || word.endsWith(u"mak"));
}

// Turkish negative verb endings after the stem (folded, so "ı" reads as "i"): "-medi", "-miyor", "-mez",
// "-mem", "-meyecek" and their vowel variants, or the bare "-me".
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

// The start of a Turkish verb ending (folded, so "ı" reads as "i"): the negative "-me", the
// past "-di"/"-ti", the present "-iyor", the future "-ecek", the aorist "-er"/"-ir", "-miş".
bool startsVerbSuffix(QStringView rest)
{
    static constexpr const char16_t *suffixes[] = {u"m",  u"di",   u"du",   u"dü",   u"ti",   u"tu",
                                                   u"tü", u"iyor", u"uyor", u"üyor", u"ecek", u"acak",
                                                   u"er", u"ar",   u"ir",   u"ur",   u"ür"};
    for (const char16_t *suffix : suffixes) {
        if (rest.startsWith(QStringView(suffix)))
            return true;
    }
    return false;
}

// A Turkish stem ending in p, ç, t or k softens it before a vowel ("et" → "ederim").
QString softened(const QString &stem)
{
    static const QHash<QChar, QChar> soft{{u'p', u'b'}, {u'ç', u'c'}, {u't', u'd'}, {u'k', u'ğ'}};
    if (stem.isEmpty() || !soft.contains(stem.back()))
        return stem;
    return stem.chopped(1) + soft.value(stem.back());
}

// The lexicon's entries as our errata correct them: each entry by its folded words joined with one
// space, with its valence.
QList<std::pair<QString, double>> correctedEntries(const QString &code)
{
    QFile lexiconFile(QStringLiteral(":/sentiment/AFINN-%1.json").arg(code));
    QFile errataFile(QStringLiteral(":/sentiment/errata.tsv"));
    if (!lexiconFile.open(QIODevice::ReadOnly) || !errataFile.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("The sentiment word lists for %s are missing from the resources", qPrintable(code));

    QHash<QString, double> corrections;
    while (!errataFile.atEnd()) {
        const QString line = QString::fromUtf8(errataFile.readLine()).trimmed();
        const QStringList fields = line.split(u'\t');
        if (line.startsWith(u'#') || fields.size() != 3 || fields[1] != code)
            continue;
        corrections.insert(entryWords(folded(fields[0])).join(u' '), fields[2].toDouble());
    }

    QList<std::pair<QString, double>> entries;
    const QJsonObject lexicon = QJsonDocument::fromJson(lexiconFile.readAll()).object();
    for (auto it = lexicon.begin(); it != lexicon.end(); ++it) {
        const QString entry = entryWords(folded(it.key())).join(u' ');
        entries.append({entry, corrections.value(entry, it.value().toDouble())});
    }
    return entries;
}

// The mean valence of words that agree in sign; none when they disagree.
std::optional<double> agreedValence(const QList<std::pair<QString, double>> &words)
{
    const bool positive = words.front().second > 0;
    double sum = 0;
    for (const auto &[word, valence] : words) {
        if ((valence > 0) != positive)
            return std::nullopt;
        sum += valence;
    }
    return sum / words.size();
}

struct StemmerDeleter
{
    void operator()(sb_stemmer *stemmer) const { sb_stemmer_delete(stemmer); }
};

} // namespace

const Lexicon &Lexicon::of(Language language)
{
    // Each language is read when a text first needs it.
    static std::array<std::once_flag, languages.size()> loaded;
    static std::array<std::unique_ptr<Lexicon>, languages.size()> all;
    const auto index = std::size_t(language);
    std::call_once(loaded[index], [language, index] { all[index].reset(new Lexicon(language)); });
    return *all[index];
}

Lexicon::Lexicon(Language language) : m_language(language), m_rules(wordsOf(language))
{
    m_functionWords =
        m_rules.common + m_rules.negators + m_rules.trailingNegators + m_rules.contrasts + m_rules.stars;
    for (auto it = m_rules.numbers.cbegin(); it != m_rules.numbers.cend(); ++it)
        m_functionWords.insert(it.key());

    QHash<QString, QList<std::pair<QString, double>>> stemWords;
    QList<std::pair<QString, double>> entries = correctedEntries(m_rules.code);
    for (auto it = m_rules.tones.cbegin(); it != m_rules.tones.cend(); ++it)
        entries.append({entryWords(it.key()).join(u' '), it.value()});
    for (const auto &[entry, valence] : entries) {
        const QStringList words = entry.split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty() || valence == 0)
            continue;
        if (words.size() > 1) {
            m_phrases.insert(words.join(u' '), valence);
            m_phraseStarts.insert(words.front());
            m_longestPhrase = std::max(m_longestPhrase, int(words.size()));
            if (m_language == Language::Turkish && words.size() == 2 && turkishVerb(words[1]))
                m_turkishVerbPhrases.insert(words[0], {words[1].chopped(3), valence});
            continue;
        }
        const QString &word = words.front();
        // Function words are the rules' business: "no" is a negator, not a complaint.
        if (m_functionWords.contains(word) || m_words.contains(word))
            continue;
        m_words.insert(word, valence);
        if (m_language == Language::Turkish) {
            const bool verb = turkishVerb(word);
            m_turkishStems.insert(verb ? word.chopped(3) : word, {valence, verb});
        } else {
            stemWords[stem(word)].append({word, valence});
        }
    }
    for (auto it = stemWords.cbegin(); it != stemWords.cend(); ++it) {
        if (const std::optional<double> valence = agreedValence(it.value()))
            m_stems.insert(it.key(), *valence);
        else
            m_mixedStems.insert(it.key(), it.value());
    }
}

QString Lexicon::stem(const QString &word) const
{
    // A stemmer keeps state between calls: one per thread and language.
    thread_local std::array<std::unique_ptr<sb_stemmer, StemmerDeleter>, languages.size()> stemmers;
    auto &stemmer = stemmers[std::size_t(m_language)];
    if (!stemmer)
        stemmer.reset(sb_stemmer_new(m_rules.stemmer.constData(), "UTF_8"));
    const QByteArray utf8 = word.toUtf8();
    const sb_symbol *stemmed = sb_stemmer_stem(
        stemmer.get(), reinterpret_cast<const sb_symbol *>(utf8.constData()), int(utf8.size()));
    return QString::fromUtf8(reinterpret_cast<const char *>(stemmed), sb_stemmer_length(stemmer.get()));
}

std::optional<Tone> Lexicon::toneAt(const QList<QString> &words, qsizetype from) const
{
    if (words[from].isEmpty())
        return std::nullopt;
    if (!m_phraseStarts.contains(words[from]))
        return word(words[from]);
    for (qsizetype length = std::min<qsizetype>(m_longestPhrase, words.size() - from); length > 1; --length) {
        const QString phrase = words.mid(from, length).join(u' ');
        if (const auto found = m_phrases.constFind(phrase); found != m_phrases.cend())
            return Tone{*found, int(length), false};
    }
    if (m_language == Language::Turkish && from + 1 < words.size()) {
        if (const auto tone = turkishVerbPhrase(words[from], words[from + 1]))
            return tone;
    }
    return word(words[from]);
}

std::optional<Tone> Lexicon::word(const QString &word) const
{
    thread_local std::array<QHash<QString, std::optional<Tone>>, languages.size()> remembered;
    QHash<QString, std::optional<Tone>> &known = remembered[std::size_t(m_language)];
    if (const auto found = known.constFind(word); found != known.cend())
        return *found;
    if (known.size() >= rememberedWords)
        known.clear();
    const std::optional<Tone> tone = lookUp(word);
    known.insert(word, tone);
    return tone;
}

std::optional<Tone> Lexicon::lookUp(const QString &word) const
{
    if (m_functionWords.contains(word))
        return std::nullopt;
    if (const auto found = m_words.constFind(word); found != m_words.cend())
        return Tone{*found};
    if (m_language == Language::Turkish)
        return turkishWord(word);
    if (const auto tone = stemmedWord(word))
        return tone;
    for (const QString &prefix : m_rules.negativePrefixes) {
        if (word.size() - prefix.size() < shortestDeniedWord || !word.startsWith(prefix))
            continue;
        // Only a word listed as it stands: a stem would find "gefähr" in "ungefähr" (about).
        if (const auto found = m_words.constFind(word.mid(prefix.size())); found != m_words.cend())
            return Tone{*found, 1, true};
    }
    if (m_language == Language::German || m_language == Language::Dutch) {
        // A compound reads as its last part: "wunderschön", "Katastrophenupdate".
        for (qsizetype at = shortestCompoundModifier; word.size() - at >= shortestCompoundHead; ++at) {
            if (const auto found = m_words.constFind(word.mid(at)); found != m_words.cend())
                return Tone{*found};
        }
    }
    return std::nullopt;
}

std::optional<Tone> Lexicon::stemmedWord(const QString &word) const
{
    const QString stemmed = stem(word);
    for (qsizetype length = stemmed.size();
         length >= std::min<qsizetype>(stemmed.size(), shortestLooseStem) &&
         length >= stemmed.size() - looseLetters;
         --length) {
        if (const auto tone = stemTone(word, stemmed.left(length)))
            return tone;
    }
    return std::nullopt;
}

std::optional<Tone> Lexicon::stemTone(const QString &word, const QString &stem) const
{
    if (const auto found = m_stems.constFind(stem); found != m_stems.cend())
        return Tone{*found};
    const auto mixed = m_mixedStems.constFind(stem);
    if (mixed == m_mixedStems.cend())
        return std::nullopt;
    // Of words that share the stem but not the sign, the text's word is taken for those it
    // shares the longest beginning with: "geweldige" for "geweldig", not for "geweld".
    const auto shared = [&word](const QString &listed) {
        qsizetype length = 0;
        while (length < std::min(word.size(), listed.size()) && word[length] == listed[length])
            ++length;
        return length;
    };
    qsizetype longest = 0;
    QList<std::pair<QString, double>> closest;
    for (const auto &entry : *mixed) {
        const qsizetype length = shared(entry.first);
        if (length > longest)
            closest.clear();
        if (length >= longest)
            closest.append(entry);
        longest = std::max(longest, length);
    }
    if (const std::optional<double> valence = agreedValence(closest))
        return Tone{*valence};
    return std::nullopt;
}

std::optional<Tone> Lexicon::turkishWord(const QString &word) const
{
    // The longest known beginning wins ("sorunsuz" before "sorun"), unless a shorter one is a verb
    // that the negative suffix follows ("sev|medim", not the noun "sevme").
    std::optional<Tone> longest;
    for (qsizetype length = word.size(); length >= 2; --length) {
        const auto found = m_turkishStems.constFind(word.left(length));
        if (found == m_turkishStems.cend())
            continue;
        const QStringView rest = QStringView(word).sliced(length);
        if (length != word.size()) {
            if (length < (found->verb ? shortestTurkishVerb : shortestTurkishStem))
                continue;
            // A short verb stem only before a verb ending: "sevdim", not "version".
            if (length < shortestTurkishStem && !startsVerbSuffix(rest))
                continue;
        }
        if (found->verb && startsNegativeSuffix(rest))
            return Tone{found->valence, 1, true};
        if (!longest)
            longest = Tone{found->valence, 1, false};
    }
    return longest;
}

std::optional<Tone> Lexicon::turkishVerbPhrase(const QString &first, const QString &second) const
{
    for (auto it = m_turkishVerbPhrases.constFind(first);
         it != m_turkishVerbPhrases.cend() && it.key() == first; ++it) {
        const auto &[verb, valence] = it.value();
        for (const QString &stem : {verb, softened(verb)}) {
            if (second.startsWith(stem))
                return Tone{valence, 2, startsNegativeSuffix(QStringView(second).sliced(stem.size()))};
        }
    }
    return std::nullopt;
}

} // namespace Zarvel::Sentiment
