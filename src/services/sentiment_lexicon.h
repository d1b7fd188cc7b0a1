#pragma once

#include <QStringView>

#include <optional>

namespace Zarvel::Sentiment {

// How one word reads, on a scale of −4 to 4.
struct WordValence
{
    double valence = 0;
    // A Turkish verb stem carried the negative suffix ("sevmedim", "çalışmıyor").
    bool negated = false;
};

// A word of the lists, found by its whole form or, for Turkish stems, by its beginning. The word
// is lower case with the dotless and dotted i folded together.
std::optional<WordValence> lookUp(QStringView word);

// "not", "never", "değil", "yok"…: the words that turn the tone of their neighbours around.
bool isNegation(QStringView word);
// Turkish words that follow what they deny ("iyi değil", "sorun yok").
bool isTrailingNegation(QStringView word);
// "very", "çok"…: how much they strengthen the next word of tone (1 for other words).
double boost(QStringView word);
// "but", "ama"…: what follows weighs more than what went before.
bool isContrast(QStringView word);

} // namespace Zarvel::Sentiment
