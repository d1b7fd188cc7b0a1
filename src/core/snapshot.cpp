/*
 * Builds a fixed, invented dataset around one demo app and two rivals, with dates counted back
 * from `now`. demoData() turns each table row into a keyword whose history comes from curve(), and
 * one Noise runs through the rows in order. demoStoreApp() supplies the matching store record,
 * which StoreAPI::lookup() returns in demo mode before any request. Both take the icon address
 * from demoIconURL(), so the tracked app and its record show the same picture.
 */
#include "snapshot.h"

#include "l10n.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace Zarvel::Snapshot {

namespace {

constexpr auto iconFileName = "zarvel-demo-icon.png";
constexpr int historyDays = 30;

// The brand word, the first word of the demo app's name, is also the last keyword of the table.
const QString demoName = QStringLiteral("Kivra Focus & Study");
const QString demoEarlierName = QStringLiteral("Kivra Focus Timer");
const QString demoSeller = QStringLiteral("Kivra Labs");

struct DemoKeyword
{
    const char *term;
    qint64 rankThen; // 29 days ago
    qint64 rankToday;
    qint64 popularity;
    qint64 difficulty;
    const char *tag;
    // The two rivals' ranks; an absent one gets no entry in rivalRanks, rather than an entry of 0.
    std::optional<qint64> rival1;
    std::optional<qint64> rival2;
};

constexpr std::nullopt_t none = std::nullopt;

// An empty term stands for the brand word.
const DemoKeyword demoKeywords[] = {
    {"focus timer", 38, 9, 72, 64, "core", 6, 14},
    {"pomodoro", 61, 23, 81, 78, "core", 11, 30},
    {"deep work", 19, 4, 58, 41, "core", 8, none},
    {"study timer", 44, 12, 66, 55, "core", 15, 9},
    {"focus app", 72, 31, 63, 70, "core", 22, 40},
    {"study with me", 120, 47, 49, 38, "long tail", none, 52},
    {"productivity timer", 88, 27, 54, 47, "long tail", 19, none},
    {"concentration", 150, 64, 45, 52, "long tail", 70, none},
    {"time blocking", 33, 18, 41, 33, "long tail", none, 25},
    {"adhd focus", 95, 36, 52, 44, "long tail", 41, 60},
    {"habit tracker", 160, 112, 84, 88, "explore", 90, 130},
    {"study planner", 70, 58, 60, 62, "explore", 33, 21},
    {"white noise", 180, 140, 77, 82, "explore", none, none},
    {"", 1, 1, 22, 5, "brand", none, none},
};

// The generator of the demo curves: a 64-bit linear congruential step, seeded anew on each call
// so that every run shows the same ranks.
class Noise
{
public:
    // The state wraps modulo 2^64. The shift keeps its top 31 bits, the better mixed ones in such
    // a generator, and dividing by 2^31 gives 0 up to but not including 1. The result thus lies
    // from -amplitude/2 to just below +amplitude/2.
    double next(double amplitude)
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return (double(m_state >> 33) / 2147483648.0 - 0.5) * amplitude;
    }

private:
    quint64 m_state = 42;
};

// Thirty daily ranks, oldest first, easing from `from` to `to` with some noise; the newest point
// is exactly `to`.
QList<RankPoint> curve(qint64 from, qint64 to, const QDate &today, Noise &noise)
{
    QList<RankPoint> points;
    for (int d = historyDays - 1; d >= 0; --d) {
        // Runs from 0 at the oldest point to 1 today: thirty points have 29 steps between them,
        // hence the division by historyDays - 1.
        const double t = double(historyDays - 1 - d) / (historyDays - 1);
        // Smoothstep, flat at both ends. For "focus timer" (38 to 9) at d = 19, t is 10/29, the
        // weight about 0.275 and the base about 30.0; the noise of at most 1.8 either way then
        // gives a rank from 28 to 31.
        const double base = from + (to - from) * t * t * (3 - 2 * t);
        // Today's point takes no noise and draws no number, so each curve uses up 29. Adding or
        // moving a table row therefore changes the noise of the rows after it.
        const double offset = d == 0 ? 0.0 : noise.next(std::max(base * 0.12, 2.0));
        qint64 rank = qint64(std::trunc(base + offset));
        // Noise can push a small base down to 0, but ranks start at 1. The brand row (1 to 1)
        // stays at 1 throughout, as its noise never reaches 2.
        if (rank < 2)
            rank = 1;
        points.append({Date::fromDateTime(today.addDays(-d).startOfDay()), rank});
    }
    return points;
}

// Uses the same start of day as curve(), so a mark 9 days back carries exactly the date of the
// rank point for d = 9.
Date dayBefore(const QDate &today, int days)
{
    return Date::fromDateTime(today.addDays(-days).startOfDay());
}

} // namespace

AppData demoData(const QDateTime &now)
{
    const QDate today = now.date();
    AppData data;
    data.apps = {
        {demoAppId, demoName, demoIconURL(), Platform::iphone, demoSeller},
        {demoRival1Id, QStringLiteral("Deepwell Timer"), std::nullopt, Platform::iphone,
         QStringLiteral("Deepwell Apps")},
        {demoRival2Id, QStringLiteral("Studyloop Planner"), std::nullopt, Platform::iphone,
         QStringLiteral("Loopwise Studio")},
    };

    const QString brandWord = demoName.section(u' ', 0, 0).toLower();
    // Shared by all rows: a new one per row would repeat the same noise sequence in each curve.
    Noise noise;
    for (const DemoKeyword &row : demoKeywords) {
        TrackedKeyword keyword;
        keyword.id = QUuid::createUuid();
        keyword.appId = demoAppId;
        // Tests the first character, so a term may be empty but not null; the empty one becomes
        // "kivra".
        keyword.term = *row.term ? QString::fromUtf8(row.term) : brandWord;
        keyword.country = QStringLiteral("us");
        keyword.history = curve(row.rankThen, row.rankToday, today, noise);
        keyword.popularity = row.popularity;
        keyword.difficulty = row.difficulty;
        QMap<qint64, qint64> rivals;
        if (row.rival1)
            rivals.insert(demoRival1Id, *row.rival1);
        if (row.rival2)
            rivals.insert(demoRival2Id, *row.rival2);
        keyword.rivalRanks = rivals;
        keyword.tags = QStringList{QString::fromUtf8(row.tag)};
        data.keywords.append(keyword);
    }

    data.lastRefresh = Date::fromDateTime(now.addSecs(-1500));

    // The two snapshots differ in name and version, so the history holds a visible change; they
    // are listed oldest first.
    MetaSnapshot earlier;
    earlier.date = dayBefore(today, 9);
    earlier.name = demoEarlierName;
    earlier.version = QStringLiteral("1.0");
    earlier.price = QStringLiteral("Free");
    earlier.rating = 4.6;
    earlier.ratingCount = 212;
    MetaSnapshot current;
    current.date = dayBefore(today, 2);
    current.name = demoName;
    current.version = QStringLiteral("1.1");
    current.releaseNotes = QStringLiteral("Study sessions and new themes.");
    current.price = QStringLiteral("Free");
    current.rating = 4.7;
    current.ratingCount = 268;
    data.snapshots = QMap<qint64, QList<MetaSnapshot>>{{demoAppId, {earlier, current}}};

    // The mark falls on the day of the earlier snapshot.
    data.marks = QMap<qint64, QList<Date>>{{demoAppId, {dayBefore(today, 9)}}};
    // The figures in this text are typed in, not computed: #9 is rankToday of "focus timer" and
    // #11 is rival1 of "pomodoro". Changing those rows means changing the text too.
    data.weekly = QList<WeeklyNote>{
        {dayBefore(today, 1),
         tx("Bu hafta 9 kelime yükseldi, 2 kelime düştü. \"focus timer\" ilk 10'a girdi (#9). "
            "\"pomodoro\" kelimesinde en güçlü rakip Deepwell Timer (#11). \"study timer\" kelimesini "
            "alt başlığa eklemeyi dene.")}};
    return data;
}

std::optional<StoreApp> demoStoreApp(qint64 id, const QDateTime &now)
{
    // The rivals have no record either, although demoData() lists them as tracked apps.
    if (id != demoAppId)
        return std::nullopt;
    StoreApp app;
    app.trackId = demoAppId;
    app.trackName = demoName;
    app.artworkUrl100 = demoIconURL();
    app.sellerName = demoSeller;
    app.userRatingCount = 1284;
    app.averageUserRating = 4.7;
    app.description = QStringLiteral(
        "Kivra helps you stay on task with calm focus sessions and a study planner that fits your "
        "week. Start a timer, block distractions and watch your focus time grow day by day.\n"
        "\n"
        "Features:\n"
        "• Focus timer with custom session and break lengths\n"
        "• Study planner with subjects, goals and reminders\n"
        "• Focus stats by day, week and subject\n"
        "• Ambient sounds and themes for long sessions");
    app.price = 0;
    app.primaryGenreName = QStringLiteral("Productivity");
    app.kind = QStringLiteral("software");
    app.version = QStringLiteral("1.4");
    app.releaseNotes = QStringLiteral("New study sessions, focus stats and themes.");
    QStringList shots;
    for (int n = 1; n <= 8; ++n)
        shots.append(QStringLiteral("https://screenshots.example.com/shot%1.png").arg(n));
    app.screenshotUrls = shots;
    app.primaryGenreId = 6007;
    // Three days before `now`, written as UTC text because the record holds this date as a string.
    app.currentVersionReleaseDate = now.addSecs(-259200).toUTC().toString(Qt::ISODate);
    app.formattedPrice = QStringLiteral("Free");
    app.fileSizeBytes = QStringLiteral("48000000");
    return app;
}

QString iconFolder()
{
    // Without an application name the cache location has no folder named for the application, so
    // one is added by hand to the generic cache path.
    if (QCoreApplication::applicationName().isEmpty())
        return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
               QStringLiteral("/Zarvel");
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

QString demoIconPath()
{
    return iconFolder() + u'/' + QString::fromLatin1(iconFileName);
}

// Only forms the address; neither the folder nor the picture is created or checked here.
QString demoIconURL()
{
    return QUrl::fromLocalFile(demoIconPath()).toString();
}

} // namespace Zarvel::Snapshot
