#pragma once

#include <QString>

// The tone of a short text such as a customer review, scored on this machine. The text's language
// is told from the text itself (English, Turkish, Spanish, German, French, Italian, Portuguese or
// Dutch); word tones come from that language's AFINN lexicon, and our rules weigh negation,
// intensifiers, "but"-contrast, emoji and written star ratings.
namespace Zarvel::Sentiment {

// From −1 (negative) to 1 (positive) for the first paragraph of `text`; 0 when it is neutral,
// holds no word of tone, or is in a language the scorer does not read.
double score(const QString &text);

} // namespace Zarvel::Sentiment
