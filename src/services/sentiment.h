#pragma once

#include <QString>

// The tone of a short text such as a customer review, scored on this machine from word lists of
// our own (English and Turkish), with negation and intensifiers taken into account.
namespace Zarvel::Sentiment {

// From −1 (negative) to 1 (positive) for the first paragraph of `text`; 0 when it is neutral or
// holds no word the lists know.
double score(const QString &text);

} // namespace Zarvel::Sentiment
