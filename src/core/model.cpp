/*
 * Turns platforms to and from their stored words, derives rank figures from a keyword's history,
 * and lists the differences between two listing snapshots. The rank figures read the history from
 * its end, so points must be appended in time order. The snapshot comparison produces texts ready
 * for display, already in the current interface language.
 */
#include "model.h"

#include "l10n.h"

namespace Zarvel {

QList<Platform> allPlatforms()
{
    return {Platform::iphone, Platform::mac};
}

QString platformText(Platform platform)
{
    return platform == Platform::mac ? QStringLiteral("mac") : QStringLiteral("iphone");
}

// Exact, case-sensitive match; any other text gives nothing rather than a default platform.
std::optional<Platform> platformFromText(QStringView text)
{
    if (text == u"iphone")
        return Platform::iphone;
    if (text == u"mac")
        return Platform::mac;
    return std::nullopt;
}

std::optional<qint64> TrackedKeyword::currentRank() const
{
    if (history.isEmpty())
        return std::nullopt;
    return history.last().rank;
}

std::optional<qint64> TrackedKeyword::change() const
{
    if (history.size() < 2)
        return std::nullopt;
    const auto previous = history[history.size() - 2].rank;
    const auto latest = history.last().rank;
    // A point without a rank has no number to subtract, so entering or leaving the results gives
    // no change.
    if (!previous || !latest)
        return std::nullopt;
    // Lower ranks are better, hence previous minus latest: from 12 to 5 gives 7, from 5 to 12
    // gives -7.
    return *previous - *latest;
}

namespace {
// Canonically equivalent texts count as equal.
bool sameText(const QString &a, const QString &b)
{
    // Normalizing is the slower path, taken only when the plain comparison fails. A precomposed
    // "ü" and a "u" with a combining diaeresis are equal here.
    return a == b || a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

bool sameText(const std::optional<QString> &a, const std::optional<QString> &b)
{
    // Absent and empty differ, although both are shown as an empty text in the result.
    if (a.has_value() != b.has_value())
        return false;
    return !a || sameText(*a, *b);
}
} // namespace

QList<ListingChange> MetaSnapshot::changes(const MetaSnapshot &older) const
{
    QList<ListingChange> result;
    const auto compare = [&](const char *label, const std::optional<QString> &before,
                             const std::optional<QString> &after) {
        if (!sameText(before, after))
            result.append({tx(label), before.value_or(QString()), after.value_or(QString())});
    };
    compare(QT_TRID_NOOP("Ad"), older.name, name);
    compare(QT_TRID_NOOP("Sürüm"), older.version, version);
    compare(QT_TRID_NOOP("Açıklama"), older.description, description);
    compare(QT_TRID_NOOP("Sürüm notları"), older.releaseNotes, releaseNotes);
    compare(QT_TRID_NOOP("Fiyat"), older.price, price);
    // Compares the lists themselves, order included: replacing one of five images still reports a
    // change, shown as 5 and 5 with the changed mark.
    if (older.screenshots != screenshots) {
        const qint64 before = older.screenshots ? older.screenshots->size() : 0;
        const qint64 after = screenshots ? screenshots->size() : 0;
        result.append({tx("Ekran görüntüleri"), fill(tx("Görsel: %lld"), before),
                       fill(tx("Görsel: %lld (değişti)"), after)});
    }
    compare(QT_TRID_NOOP("Kategori"), older.genre, genre);
    return result;
}

} // namespace Zarvel
