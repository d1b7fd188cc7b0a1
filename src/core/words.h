#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// Cutting texts into words. Every user-perceived character whose first code point is a letter or a
// combining mark (or, where asked, a digit) belongs to a word; every other character separates.
namespace Zarvel::Words {

struct Options
{
    // Digits belong to words instead of separating them.
    bool digits = false;
    // Shorter words, counted in user-perceived characters, are left out.
    qsizetype minimumLength = 1;
    // Lower-cased words left out.
    QSet<QString> stopWords;
};

// The lower-cased words of a text, in order, repeats kept.
QStringList split(const QString &text, const Options &options = {});

// Texts read from outside (screenshots, reviews, keywords): letters only, three characters or
// more, common English and Turkish words left out.
Options outsideText();
// Texts the store's search reads (listing fields, search terms): digits belong to words, no word
// is left out for its meaning.
Options storeIndex(qsizetype minimumLength = 1);
// An app's name, for the starter ideas: letters only, three characters or more, the starter's
// stop words left out.
Options appName();

} // namespace Zarvel::Words
