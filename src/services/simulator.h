#pragma once

#include "core/model.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace Zarvel {
class Preferences;
}

// What an edit of the listing texts would do to the tracked keywords, before it is published.
// Stateless operations; the two listings of each app live in the preferences.
namespace Zarvel::Simulator {

// The three indexed texts of one listing version; `keywords` is the comma-separated hidden field.
struct Listing
{
    QString title;
    QString subtitle;
    QString keywords;

    bool operator==(const Listing &) const = default;
};

// Where a word was found; the values are also the match weights.
enum class Field { none = 0, keywords = 1, subtitle = 2, title = 3 };

// The field's display label in the interface language.
QString label(Field field);

// How well one listing covers one keyword.
struct Match
{
    // 0 when some word is found nowhere; otherwise at most 3.5.
    double score = 0;
    // Each distinct word of the keyword, in the keyword's order, with the best field holding it.
    QList<std::pair<QString, Field>> fields;

    // The word's field; none for a word that is not a key.
    Field fieldOf(const QString &word) const;

    bool operator==(const Match &) const = default;
};

// The estimate for one tracked keyword.
struct Row
{
    TrackedKeyword keyword;
    Match oldMatch;
    Match newMatch;
    // Absent: outside the top 200.
    std::optional<qint64> estRank;
    QString reason;
};

// A plural-looking word loses its final "s" ("filters" → "filter"; "glass", "bus" stay).
QString normalized(const QString &word);
Match match(const QString &term, const Listing &listing);
// Words of the keyword field that add nothing: in the title or subtitle, repeated, or stop words.
QStringList wasted(const Listing &listing);
// One row per keyword, the biggest change of score first, then the more popular.
QList<Row> run(const QList<TrackedKeyword> &keywords, const Listing &old, const Listing &edited);

// The saved (current, edited) pair of an app; absent when nothing usable is stored.
std::optional<std::pair<Listing, Listing>> load(const Preferences &preferences, qint64 appId);
void save(Preferences &preferences, qint64 appId, const Listing &old, const Listing &edited);

} // namespace Zarvel::Simulator
