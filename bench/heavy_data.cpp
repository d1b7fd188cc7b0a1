/*
 * Builds a large AppData by drawing names, ranks, texts and times from one seeded generator that
 * is passed by reference through the helpers. The rival pool and the apps come first, because the
 * keywords take rival names and app ids from them; listings, charts, marks and weekly notes
 * follow. Since the helpers share the generator's state, an added, removed or moved draw changes
 * what is drawn after it, and so the encoded size and the timings. The daily series count days
 * from firstDay and end on the same day, index 729.
 */
#include "heavy_data.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <cstdint>

namespace Zarvel::Bench {

namespace {
constexpr int appCount = 40;
constexpr int keywordsPerApp = 50;
constexpr int historyDays = 730;
// Must not exceed historyDays: the listing and chart loops start at historyDays - snapshotDays,
// here day 365.
constexpr int snapshotDays = 365;
constexpr int top10Cap = 120;
constexpr int top10Size = 10;
// Has to stay above top10Size, because topTen() draws newcomers from the places between the two,
// here 10 to 17. With equal values it would call between(10, 9), which ends in a division by zero.
constexpr int candidatesPerSearch = 18;
constexpr int rivalPoolSize = 6000;
constexpr int weeklyNotes = 104;
constexpr qint64 lastRank = 200;
// Positions are walked up to here; past lastRank the app is not in the results.
constexpr qint64 walkLimit = 260;
constexpr double day = 86400;
// 2023-01-01T00:00:00Z; the histories run two years from there.
constexpr double firstDay = 694224000;

// Turned into QString as UTF-8 by pick(). The Turkish letters take two bytes each, so the encoded
// text is longer than its character count.
constexpr std::array nameWords = {
    "Photo",    "Editor",  "Pro",     "Collage",   "Filters", "Camera",  "Studio", "Notes",    "Planner",
    "Budget",   "Habit",   "Tracker", "Focus",     "Timer",   "Scanner", "PDF",    "Music",    "Sleep",
    "Yoga",     "Fitness", "Recipe",  "Travel",    "Weather", "Journal", "Money",  "Language", "Piano",
    "Fotoğraf", "Düzenle", "Günlük",  "Bütçe",     "Uyku",    "Çizim",   "Şarkı",  "Öğren",    "Kamera",
    "Magic",    "Simple",  "Daily",   "Smart",     "Easy",    "Lite",    "Plus",   "Max",      "AI",
    "Video",    "Maker",   "Remover", "Converter", "Widget"};
constexpr std::array termWords = {
    "photo",  "editor",  "collage", "filter", "camera",  "notes",   "planner",  "budget",
    "habit",  "tracker", "focus",   "timer",  "scanner", "pdf",     "music",    "sleep",
    "yoga",   "workout", "recipe",  "travel", "weather", "journal", "money",    "language",
    "piano",  "drawing", "widget",  "video",  "maker",   "remover", "fotoğraf", "düzenleme",
    "günlük", "bütçe",   "uyku",    "çizim",  "free",    "app",     "best",     "simple"};
constexpr std::array sentences = {
    "Turn every photo into a keepsake with tools that feel natural from the first tap.",
    "Over forty filters, each tuned by hand, bring out colour without washing out skin tones.",
    "Crop, rotate and straighten in one gesture; undo anything, at any time.",
    "• Works offline: your library never leaves your device.",
    "• Export in full resolution to Files, Mail or any app you like.",
    "• Widgets show today's progress on your home screen.",
    "Plans that fit your week, reminders that respect your focus time, and reports that show what changed.",
    "Join millions of people who start their day with a calmer, clearer plan.",
    "Subscriptions renew automatically unless cancelled at least 24 hours before the end of the period.",
    "Questions or ideas? Write to us from the app: we read every message.",
    "Yeni: karanlık mod, daha hızlı dışa aktarma ve Türkçe dil desteği.",
    "Fotoğraflarınızı saniyeler içinde düzenleyin, paylaşın ve arşivleyin.",
    "\"The best editor I have used on a phone\" — a happy user.",
    "Privacy first: no account, no tracking, no ads.",
    "Tip: long-press any tool to see what it does 🎨."};
constexpr std::array noteLines = {
    "**Öne çıkanlar**",
    "- \"photo editor\" 12. sıradan 5. sıraya yükseldi.",
    "- Rakiplerden biri açıklamasını değiştirdi; anahtar kelime yoğunluğu arttı.",
    "- Yeni sürümün ardından puan 4,6'ya çıktı.",
    "**Öneriler**",
    "1. Alt başlığa \"collage\" kelimesini ekleyin.",
    "2. İlk ekran görüntüsünde en güçlü özelliği gösterin.",
    "3. Düşen kelimeler için ülke bazında yeni terimler deneyin."};
constexpr std::array countries = {"us", "gb", "de", "tr", "fr", "jp", "br", "es", "it", "ca"};
constexpr std::array genres = {"Photo & Video", "Productivity", "Health & Fitness", "Finance",
                               "Education",     "Music",        "Lifestyle",        "Utilities"};
constexpr std::array tagNames = {"core", "brand", "rival", "long tail", "seasonal", "test"};

// SplitMix64: small, fast and the same everywhere, unlike the standard distributions.
class Random
{
public:
    // Moves the state on by a fixed odd step, wrapping at 64 bits, and mixes a copy of it. The
    // mixed value never goes back into the state.
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }
    // Gives 0 to bound - 1. The bound must be at least 1, since 0 divides by zero and a negative
    // one becomes a huge unsigned divisor.
    int below(int bound) { return int(next() % std::uint64_t(bound)); }
    // Both ends are included: between(-4, 4) is -4 + below(9), so -4 to 4.
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T, std::size_t N> QString pick(const std::array<T, N> &items)
    {
        return QString::fromUtf8(items[std::size_t(below(int(N)))]);
    }

private:
    // The fixed seed makes each new Random repeat the same sequence.
    std::uint64_t m_state = 20240601;
};

struct Rival
{
    qint64 id;
    QString name;
};

// One or two words in 80% of cases, else three, drawn independently, so a word can repeat. One
// name in ten also gets a tail such as ": Timer & Notes".
QString appName(Random &random)
{
    QStringList words;
    const int count = random.chance(80) ? random.between(1, 2) : 3;
    for (int i = 0; i < count; ++i)
        words.append(random.pick(nameWords));
    QString name = words.join(u' ');
    if (random.chance(10))
        name +=
            QStringLiteral(": ") + random.pick(nameWords) + QStringLiteral(" & ") + random.pick(nameWords);
    return name;
}

// Length is a minimum: whole sentences are added until it is reached, so the text can run over by
// most of a sentence. It ends in a space or a blank line, unless length is 0 or less, which gives
// an empty text.
QString paragraphs(Random &random, int length)
{
    QString text;
    while (text.size() < length)
        text += random.pick(sentences) + (random.chance(25) ? QStringLiteral("\n\n") : QStringLiteral(" "));
    return text;
}

// Takes its bits from the generator, as QUuid::createUuid() would give new ids on each run. The
// masks set the version to 4 and the variant bits to 10: a group of 0xabcd becomes 0x4bcd, and a
// byte of 0xff becomes 0xbf.
QUuid uuid(Random &random)
{
    const std::uint64_t high = random.next();
    const std::uint64_t low = random.next();
    return QUuid(uint(high >> 32), ushort(high >> 16), ushort((high & 0x0fff) | 0x4000),
                 uchar(((low >> 56) & 0x3f) | 0x80), uchar(low >> 48), uchar(low >> 40), uchar(low >> 32),
                 uchar(low >> 24), uchar(low >> 16), uchar(low >> 8), uchar(low));
}

// Moves up to four places a day. The clamp holds the walk between 1 and 260, so an app that drops
// past 200 stays near enough to come back.
qint64 walk(Random &random, qint64 rank)
{
    return std::clamp<qint64>(rank + random.between(-4, 4), 1, walkLimit);
}

TrackedKeyword keyword(Random &random, const TrackedApp &app, const QList<TrackedApp> &apps,
                       QSet<QString> &keys)
{
    TrackedKeyword keyword;
    keyword.id = uuid(random);
    keyword.appId = app.id;
    // Draws again until the pair of term and country is new. The 40 words in 10 countries give 400
    // one-word pairs, and longer terms add many more, so 2,000 keywords find room.
    do {
        QStringList words;
        const int count = random.between(1, 3);
        for (int i = 0; i < count; ++i)
            words.append(random.pick(termWords));
        keyword.term = words.join(u' ');
        keyword.country = random.pick(countries);
    } while (keys.contains(keyword.term + u'|' + keyword.country));
    keys.insert(keyword.term + u'|' + keyword.country);

    keyword.history.reserve(historyDays);
    // A third of the terms hover around the edge of the results.
    qint64 rank = random.chance(33) ? random.between(180, int(walkLimit)) : random.between(1, 150);
    for (int i = 0; i < historyDays; ++i) {
        rank = walk(random, rank);
        // The walk goes on from the real position even on days without a rank. From 199, a step of
        // +3 gives 202 and no rank, and -4 the next day gives 198, ranked again. Another 4% of the
        // days within the results are left empty as well.
        const bool ranked = rank <= lastRank && !random.chance(4);
        keyword.history.append(
            {Date{firstDay + i * day}, ranked ? std::optional<qint64>(rank) : std::nullopt});
    }
    if (random.chance(90)) {
        keyword.popularity = random.between(5, 100);
        keyword.difficulty = random.between(0, 100);
    }
    // The count can be 0, which assigns an empty map. An app drawn twice keeps its last rank, so
    // there may be fewer entries than count.
    if (random.chance(33)) {
        QMap<qint64, qint64> ranks;
        const int count = random.between(0, 4);
        for (int i = 0; i < count; ++i)
            ranks.insert(apps[random.below(int(apps.size()))].id, random.between(1, 200));
        keyword.rivalRanks = ranks;
    }
    if (random.chance(25)) {
        QStringList tags{random.pick(tagNames)};
        if (random.chance(40))
            tags.append(random.pick(tagNames));
        keyword.tags = tags;
    }
    return keyword;
}

// The daily head of one search: mostly the same apps, now and then two swap places or a newcomer enters.
QList<Top10Snap> topTen(Random &random, const QList<Rival> &rivals, int cluster)
{
    QList<Rival> candidates;
    // Each cluster draws from a window of 400 rivals that starts 97 places after the one before,
    // so neighbouring clusters share many apps. Cluster 59 starts at 5723 and can reach 6122,
    // which the modulo wraps to 122.
    for (int i = 0; i < candidatesPerSearch; ++i)
        candidates.append(rivals[(cluster * 97 + random.below(400)) % rivals.size()]);
    QList<Top10Snap> snaps;
    snaps.reserve(top10Cap);
    for (int i = historyDays - top10Cap; i < historyDays; ++i) {
        if (random.chance(35)) {
            // At most 8, so that at + 1 stays within the ten visible places.
            const int at = random.below(top10Size - 1);
            std::swap(candidates[at], candidates[at + 1]);
        }
        // Trades a visible place, 0 to 9, for a waiting one, 10 to 17. The app that leaves stays
        // among the candidates and can return later.
        if (random.chance(10))
            std::swap(candidates[random.below(top10Size)],
                      candidates[random.between(top10Size, candidatesPerSearch - 1)]);
        Top10Snap snap{Date{firstDay + i * day}, {}, {}};
        for (int k = 0; k < top10Size; ++k) {
            snap.ids.append(candidates[k].id);
            snap.names.append(candidates[k].name);
        }
        snaps.append(snap);
    }
    return snaps;
}

// One snapshot a day in time order. Description, notes and screenshots carry over until a release
// replaces them, so long runs of days repeat the same large texts; the price never changes.
QList<MetaSnapshot> listingHistory(Random &random, const TrackedApp &app, const QString &genre)
{
    QList<MetaSnapshot> snapshots;
    snapshots.reserve(snapshotDays);
    int major = random.between(1, 5), minor = 0, patch = 0;
    QString description = paragraphs(random, random.between(600, 2600));
    QString notes = paragraphs(random, random.between(100, 600));
    const QString price = random.chance(70) ? QStringLiteral("Free") : QStringLiteral("$4.99");
    double rating = 3.5 + random.below(150) / 100.0;
    qint64 ratingCount = random.between(50, 200000);
    // Captures by reference, so the links carry the version at the time of the call. That is why
    // minor goes up before shots() runs below. A release that keeps its screenshots keeps the
    // older version in their links.
    const auto shots = [&] {
        QStringList urls;
        const int count = random.between(5, 8);
        for (int i = 0; i < count; ++i)
            urls.append(QStringLiteral("https://img.example.com/shots/%1/%2.%3/%4_1290x2796.png")
                            .arg(app.id)
                            .arg(major)
                            .arg(minor)
                            .arg(i + 1));
        return urls;
    };
    QStringList screenshots = shots();
    for (int i = historyDays - snapshotDays; i < historyDays; ++i) {
        if (random.chance(4)) {
            ++minor;
            patch = 0;
            notes = paragraphs(random, random.between(100, 600));
            if (random.chance(30))
                description = paragraphs(random, random.between(600, 2600));
            if (random.chance(20))
                screenshots = shots();
        } else if (random.chance(2)) {
            ++patch;
        }
        rating = std::clamp(rating + random.between(-2, 2) / 100.0, 1.0, 5.0);
        ratingCount += random.between(0, 40);
        // Falls between 09:00 and 10:00 UTC, with a fraction in thousandths of a second.
        const double moment = firstDay + i * day + 9 * 3600 + random.below(3600000) / 1000.0;
        snapshots.append({Date{moment}, app.name, QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch),
                          description, notes, price, rating, ratingCount, screenshots, genre});
    }
    return snapshots;
}

// Gives one or two points a day: the first country daily, the second on about half the days. Both
// move the same category walk on, so they are steps of one series.
QList<ChartPoint> chartHistory(Random &random, const QString &genre)
{
    QList<ChartPoint> points;
    qint64 category = random.between(1, 240);
    for (int i = historyDays - snapshotDays; i < historyDays; ++i) {
        const int countryCount = random.between(1, 2);
        for (int c = 0; c < countryCount; ++c) {
            // Adding c puts a day's second point one second after the first, so their times
            // differ.
            ChartPoint point{Date{firstDay + i * day + 9 * 3600 + c}, QString::fromUtf8(countries[c]), genre,
                             std::nullopt, std::nullopt};
            category = walk(random, category);
            if (category <= lastRank)
                point.categoryRank = category;
            // Places 1 to 9 get an overall rank in separate bands of twelve: 1 gives 12 to 23, and
            // 9 gives 108 to 119. A better category place therefore has a better overall rank.
            if (category < 10)
                point.overallRank = category * 12 + random.below(12);
            points.append(point);
        }
    }
    return points;
}
} // namespace

AppData heavyData()
{
    Random random;
    AppData data;

    QList<Rival> rivals;
    rivals.reserve(rivalPoolSize);
    for (int i = 0; i < rivalPoolSize; ++i)
        rivals.append({1000000000 + qint64(random.below(700000000)), appName(random)});

    for (int i = 0; i < appCount; ++i) {
        // Braced values are evaluated from left to right, so the id, the name and the platform are
        // drawn in that order.
        TrackedApp app{1000000000 + qint64(random.below(700000000)), appName(random), std::nullopt,
                       random.chance(80) ? Platform::iphone : Platform::mac, std::nullopt};
        app.iconURL = QStringLiteral("https://img.example.com/icons/%1/100x100bb.jpg").arg(app.id);
        if (random.chance(75))
            app.seller = appName(random) + QStringLiteral(" Ltd.");
        data.apps.append(app);
    }

    // Shared by all apps, so no two keywords have the same term and country. The top10 map uses
    // the same key and thus gets one entry per keyword.
    QSet<QString> keys;
    data.top10.emplace();
    data.keywords.reserve(appCount * keywordsPerApp);
    for (const TrackedApp &app : std::as_const(data.apps)) {
        for (int i = 0; i < keywordsPerApp; ++i) {
            TrackedKeyword tracked = keyword(random, app, data.apps, keys);
            // The list's size before the append is this keyword's index, so keywords 0, 60 and 120
            // draw from the same window of rivals.
            data.top10->insert(tracked.term + u'|' + tracked.country,
                               topTen(random, rivals, int(data.keywords.size() % 60)));
            data.keywords.append(tracked);
        }
    }

    data.snapshots.emplace();
    data.charts.emplace();
    data.lastReviewIds.emplace();
    data.marks.emplace();
    for (const TrackedApp &app : std::as_const(data.apps)) {
        // Drawn once per app and given to both histories, so listing and charts agree on the
        // genre.
        const QString genre = random.pick(genres);
        data.snapshots->insert(app.id, listingHistory(random, app, genre));
        data.charts->insert(app.id, chartHistory(random, genre));
        data.lastReviewIds->insert(app.id, QString::number(10000000000 + random.next() % 9000000000));
        QList<Date> marks;
        const int markCount = random.between(0, 6);
        for (int i = 0; i < markCount; ++i)
            marks.append(Date{firstDay + random.below(historyDays) * day + random.below(86400)});
        // The moments are drawn in no order, so they are sorted to run from oldest to newest.
        std::sort(marks.begin(), marks.end());
        data.marks->insert(app.id, marks);
    }

    data.weekly.emplace();
    for (int week = 0; week < weeklyNotes; ++week) {
        QStringList lines;
        // Fourteen draws from eight lines, so each note repeats some of them.
        for (int i = 0; i < 14; ++i)
            lines.append(random.pick(noteLines));
        // The last note, week 103, falls on day 721, still inside the 730 days.
        data.weekly->append({Date{firstDay + week * 7 * day + 36000.25}, lines.join(u'\n')});
    }
    data.lastRefresh = Date{firstDay + (historyDays - 1) * day + 32400.5};
    return data;
}

} // namespace Zarvel::Bench
