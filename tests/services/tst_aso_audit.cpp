#include "core/l10n.h"
#include "core/number_format.h"
#include "core/store.h"
#include "services/aso_audit.h"
#include "support/data_fixture.h"
#include "support/fake_services.h"
#include "support/test_env.h"

#include <QLocale>
#include <QSet>
#include <QTest>

using namespace Zarvel;
using Zarvel::Test::trackedKeyword;
using namespace Qt::StringLiterals;

namespace Zarvel {
char *toString(ASOAudit::Status status)
{
    static const char *names[] = {"pass", "warn", "fail"};
    return qstrdup(names[int(status)]);
}
} // namespace Zarvel

using Status = ASOAudit::Status;
using FixTarget = ASOAudit::FixTarget;
using Ranks = QList<std::optional<qint64>>;
Q_DECLARE_METATYPE(QList<TrackedKeyword>)

class TestASOAudit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void passingListing();
    void titleLength_data();
    void titleLength();
    void popularInTitle_data();
    void popularInTitle();
    void recency_data();
    void recency();
    void releaseNotes_data();
    void releaseNotes();
    void tracking_data();
    void tracking();
    void rivals_data();
    void rivals();
    void screenshots_data();
    void screenshots();
    void firstLine_data();
    void firstLine();
    void ratings_data();
    void ratings();
    void scores();
    void pageOrder();
    void areas();
    void localeAndLanguage();
    void fromStore();

private:
    Test::FakeServices m_services;
};

namespace {
const QDateTime now(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
const QString noFix = QStringLiteral("(none)");

enum Rule {
    titleRule,
    popularRule,
    recencyRule,
    notesRule,
    countRule,
    coverageRule,
    topTenRule,
    rivalRule,
    screenshotRule,
    firstLineRule,
    ratingRule,
    ratingCountRule
};

QString daysAgo(int days)
{
    return now.addDays(-days).toString(Qt::ISODate);
}

TrackedKeyword keyword(const QString &term, std::optional<qint64> popularity = {}, Ranks history = {})
{
    TrackedKeyword k = trackedKeyword(1, term);
    k.popularity = popularity;
    double day = 0;
    for (const auto &rank : history)
        k.history.append({Date{day += 86400}, rank});
    return k;
}

QList<TrackedKeyword> keywords(const QList<Ranks> &histories)
{
    QList<TrackedKeyword> list;
    for (const Ranks &history : histories)
        list.append(keyword(u"term " + QString::number(list.size()), std::nullopt, history));
    return list;
}

QList<Ranks> repeat(qsizetype n, const Ranks &history)
{
    return QList<Ranks>(n, history);
}

TrackedApp tracked(qint64 id)
{
    TrackedApp app;
    app.id = id;
    app.name = u"App " + QString::number(id);
    return app;
}

QString fixOf(const ASOAudit::Check &check)
{
    return check.fix.value_or(noFix);
}

// A listing that passes every rule; each test spoils one part of it.
struct Listing
{
    StoreApp app;
    QList<TrackedKeyword> keywords;
    QList<TrackedApp> apps;

    ASOAudit run() const { return ASOAudit::run(app, keywords, apps, now); }
    ASOAudit::Check check(Rule rule) const { return run().checks.at(rule); }
};

Listing passing()
{
    Listing listing;
    listing.app.trackId = 1;
    listing.app.trackName = QStringLiteral("Habit Tracker: Daily Planner");
    listing.app.currentVersionReleaseDate = daysAgo(10);
    listing.app.releaseNotes = QStringLiteral("New widgets, faster sync and calmer reminders.");
    listing.app.screenshotUrls = QStringList(6, QStringLiteral("https://example.invalid/shot.png"));
    listing.app.description = QStringLiteral("The habit tracker that keeps your streaks going.");
    listing.app.averageUserRating = 4.7;
    listing.app.userRatingCount = 5000;
    listing.keywords.append(keyword(QStringLiteral("habit tracker"), 60, {3}));
    for (int i = 1; i < 25; ++i)
        listing.keywords.append(keyword(u"term " + QString::number(i), std::nullopt, {i < 13 ? i : 120}));
    listing.apps = {tracked(1), tracked(2), tracked(3), tracked(4)};
    return listing;
}
} // namespace

void TestASOAudit::initTestCase()
{
    L10n::install(QStringLiteral("tr"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestASOAudit::cleanup()
{
    L10n::install(QStringLiteral("tr"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestASOAudit::passingListing()
{
    const ASOAudit audit = passing().run();
    QCOMPARE(audit.checks.size(), 12);
    QCOMPARE(audit.score(), 100);

    using Area = ASOAudit::Area;
    const QList<std::tuple<QString, Area, double, std::optional<FixTarget>>> rules = {
        {QStringLiteral("Başlık uzunluğu"), Area::metadata, 2.0, FixTarget::listing},
        {QStringLiteral("Başlıkta popüler kelime"), Area::metadata, 3.0, FixTarget::listing},
        {QStringLiteral("Güncellik"), Area::metadata, 1.0, std::nullopt},
        {QStringLiteral("Sürüm notları"), Area::metadata, 0.5, std::nullopt},
        {QStringLiteral("Takip edilen kelime"), Area::keywords, 1.0, FixTarget::keywords},
        {QStringLiteral("Kelime kapsama"), Area::keywords, 3.0, FixTarget::listing},
        {QStringLiteral("İlk 10'daki kelimeler"), Area::keywords, 3.0, FixTarget::keywords},
        {QStringLiteral("Rakip takibi"), Area::keywords, 1.0, FixTarget::rivals},
        {QStringLiteral("Ekran görüntüsü sayısı"), Area::creative, 2.0, FixTarget::listing},
        {QStringLiteral("Açıklamanın ilk satırı"), Area::creative, 1.0, std::nullopt},
        {QStringLiteral("Ortalama puan"), Area::social, 3.0, FixTarget::reviews},
        {QStringLiteral("Puan sayısı"), Area::social, 2.0, FixTarget::reviews},
    };
    for (qsizetype i = 0; i < rules.size(); ++i) {
        const ASOAudit::Check &check = audit.checks[i];
        const auto &[title, area, weight, go] = rules[i];
        QCOMPARE(check.title, title);
        QVERIFY(check.area == area);
        QCOMPARE(check.weight, weight);
        QVERIFY(check.go == go);
        QCOMPARE(check.status, Status::pass);
        QCOMPARE(fixOf(check), noFix);
    }
    for (const ASOAudit::Area area : ASOAudit::allAreas())
        QCOMPARE(audit.score(area), 100);

    // Every check of every run has an identity of its own.
    QSet<QUuid> ids;
    for (const ASOAudit &run : {audit, passing().run()}) {
        for (const ASOAudit::Check &check : run.checks)
            ids.insert(check.id);
    }
    QCOMPARE(ids.size(), 24);
    QVERIFY(!ids.contains(QUuid()));
}

void TestASOAudit::titleLength_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("fix");
    QTest::newRow("25") << QString(25, u'x') << Status::pass << QStringLiteral("Kullanılan: 25/30 karakter.")
                        << noFix;
    QTest::newRow("24") << QString(24, u'x') << Status::warn << QStringLiteral("Kullanılan: 24/30 karakter.")
                        << QStringLiteral("Başlıkta 6 karakter boş. Buraya en popüler kelimeni ekle.");
    QTest::newRow("15") << QString(15, u'x') << Status::warn << QStringLiteral("Kullanılan: 15/30 karakter.")
                        << QStringLiteral("Başlıkta 15 karakter boş. Buraya en popüler kelimeni ekle.");
    QTest::newRow("14") << QString(14, u'x') << Status::fail << QStringLiteral("Kullanılan: 14/30 karakter.")
                        << QStringLiteral("Başlıkta 16 karakter boş. Buraya en popüler kelimeni ekle.");
    QTest::newRow("empty") << QString() << Status::fail << QStringLiteral("Kullanılan: 0/30 karakter.")
                           << QStringLiteral("Başlıkta 30 karakter boş. Buraya en popüler kelimeni ekle.");
    QTest::newRow("over 30") << QString(34, u'x') << Status::pass
                             << QStringLiteral("Kullanılan: 34/30 karakter.") << noFix;
    // 24 accented letters typed as letter + combining accent, then a flag: 25 characters, 51 code units.
    QTest::newRow("combining marks and a flag")
        << QString(24, u'e').replace(u"e"_s, u"e\u0301"_s) + QStringLiteral("\U0001F1F9\U0001F1F7")
        << Status::pass << QStringLiteral("Kullanılan: 25/30 karakter.") << noFix;
}

void TestASOAudit::titleLength()
{
    QFETCH(QString, title);
    QFETCH(Status, status);
    QFETCH(QString, detail);
    QFETCH(QString, fix);
    Listing listing = passing();
    listing.app.trackName = title;
    const ASOAudit::Check check = listing.check(titleRule);
    QCOMPARE(check.status, status);
    QCOMPARE(check.detail, detail);
    QCOMPARE(fixOf(check), fix);
    QVERIFY(check.go == FixTarget::listing);
}

void TestASOAudit::popularInTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QList<TrackedKeyword>>("keywords");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("fix");
    const QString none = QStringLiteral("Popüler kelimelerinden hiçbiri başlıkta yok.");
    QTest::newRow("popularity 40 counts")
        << QStringLiteral("Habit Journal") << QList{keyword(QStringLiteral("habit"), 40)} << Status::pass
        << QStringLiteral("Başlıkta: habit") << noFix;
    QTest::newRow("popularity 39 does not")
        << QStringLiteral("Habit Journal") << QList{keyword(QStringLiteral("habit"), 39)} << Status::warn
        << none << QStringLiteral("Önce popüler kelime bul.");
    QTest::newRow("no popularity is not popular")
        << QStringLiteral("Habit Journal") << QList{keyword(QStringLiteral("habit"))} << Status::warn << none
        << QStringLiteral("Önce popüler kelime bul.");
    QTest::newRow("no keywords") << QStringLiteral("Habit Journal") << QList<TrackedKeyword>() << Status::warn
                                 << none << QStringLiteral("Önce popüler kelime bul.");
    QTest::newRow("none in the title names the most popular")
        << QStringLiteral("Habit Journal")
        << QList{keyword(QStringLiteral("streaks"), 45), keyword(QStringLiteral("planner"), 70),
                 keyword(QStringLiteral("routine"), 70)}
        << Status::fail << none
        << QStringLiteral("\"planner\" kelimesini başlığa ekle. Sıralamayı en çok başlık etkiler.");
    QTest::newRow("at most three, most popular first")
        << QStringLiteral("Daily Habit Planner: Routine Goals")
        << QList{keyword(QStringLiteral("goals"), 41), keyword(QStringLiteral("habit"), 50),
                 keyword(QStringLiteral("daily"), 90), keyword(QStringLiteral("routine"), 50),
                 keyword(QStringLiteral("planner"), 30)}
        << Status::pass << QStringLiteral("Başlıkta: daily, habit, routine") << noFix;
    QTest::newRow("phrase as a substring")
        << QStringLiteral("Habit Tracker+") << QList{keyword(u"bit tra"_s, 40)} << Status::pass
        << QStringLiteral("Başlıkta: bit tra") << noFix;
    // Locale-free lower-casing keeps the dot of İ as a combining mark, so the plain i does not match.
    QTest::newRow("dotted capital I")
        << QStringLiteral("İstanbul Rehberi") << QList{keyword(QStringLiteral("istanbul"), 40)}
        << Status::fail << none
        << QStringLiteral("\"istanbul\" kelimesini başlığa ekle. Sıralamayı en çok başlık etkiler.");
}

void TestASOAudit::popularInTitle()
{
    QFETCH(QString, title);
    QFETCH(QList<TrackedKeyword>, keywords);
    QFETCH(Status, status);
    QFETCH(QString, detail);
    QFETCH(QString, fix);
    Listing listing = passing();
    listing.app.trackName = title;
    listing.keywords = keywords;
    const ASOAudit::Check check = listing.check(popularRule);
    QCOMPARE(check.status, status);
    QCOMPARE(check.detail, detail);
    QCOMPARE(fixOf(check), fix);
}

void TestASOAudit::recency_data()
{
    QTest::addColumn<QVariant>("date");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<bool>("advice");
    QTest::newRow("45 days") << QVariant(daysAgo(45)) << Status::pass
                             << QStringLiteral("Son güncelleme 45 gün önce.") << false;
    QTest::newRow("46 days") << QVariant(daysAgo(46)) << Status::warn
                             << QStringLiteral("Son güncelleme 46 gün önce.") << true;
    QTest::newRow("120 days") << QVariant(daysAgo(120)) << Status::warn
                              << QStringLiteral("Son güncelleme 120 gün önce.") << true;
    QTest::newRow("121 days") << QVariant(daysAgo(121)) << Status::fail
                              << QStringLiteral("Son güncelleme 121 gün önce.") << true;
    QTest::newRow("in the future") << QVariant(now.addDays(3).toString(Qt::ISODate)) << Status::pass
                                   << QStringLiteral("Son güncelleme -3 gün önce.") << false;
    QTest::newRow("absent") << QVariant() << Status::fail << QStringLiteral("Tarih bilinmiyor.") << false;
    QTest::newRow("unreadable") << QVariant(QStringLiteral("last week")) << Status::fail
                                << QStringLiteral("Tarih bilinmiyor.") << false;
}

void TestASOAudit::recency()
{
    QFETCH(QVariant, date);
    QFETCH(Status, status);
    QFETCH(QString, detail);
    QFETCH(bool, advice);
    Listing listing = passing();
    listing.app.currentVersionReleaseDate = date.isNull() ? std::nullopt : std::optional(date.toString());
    const ASOAudit::Check check = listing.check(recencyRule);
    QCOMPARE(check.status, status);
    QCOMPARE(check.detail, detail);
    QCOMPARE(fixOf(check), advice
                               ? QStringLiteral("Yeni sürüm yayımla. Güncel uygulamalar daha iyi sıralanır, "
                                                "metni değiştirmek için de fırsat olur.")
                               : noFix);
    QVERIFY(!check.go);
}

void TestASOAudit::releaseNotes_data()
{
    QTest::addColumn<QVariant>("notes");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QString>("detail");
    QTest::newRow("45 spaces") << QVariant(QString(45, u' ')) << Status::warn
                               << QStringLiteral("Sürüm notları çok kısa: 0 karakter.");
    QTest::newRow("absent") << QVariant() << Status::warn
                            << QStringLiteral("Sürüm notları çok kısa: 0 karakter.");
    QTest::newRow("39 inside white space")
        << QVariant(u"\n  "_s + QString(39, u'a') + u" \t\n"_s) << Status::warn
        << QStringLiteral("Sürüm notları çok kısa: 39 karakter.");
    QTest::newRow("40") << QVariant(QString(40, u'a')) << Status::pass
                        << QStringLiteral("Sürüm notları dolu.");
    QTest::newRow("20 emoji are 20 characters")
        << QVariant(QString(20, u'x').replace(u"x"_s, u"👍🏽"_s)) << Status::warn
        << QStringLiteral("Sürüm notları çok kısa: 20 karakter.");
}

void TestASOAudit::releaseNotes()
{
    QFETCH(QVariant, notes);
    QFETCH(Status, status);
    QFETCH(QString, detail);
    Listing listing = passing();
    listing.app.releaseNotes = notes.isNull() ? std::nullopt : std::optional(notes.toString());
    const ASOAudit::Check check = listing.check(notesRule);
    QCOMPARE(check.status, status);
    QCOMPARE(check.detail, detail);
    QCOMPARE(fixOf(check), status == Status::pass
                               ? noFix
                               : QStringLiteral("Sürüm notlarına neyin değiştiğini yaz. \"Hata "
                                                "düzeltmeleri\" dönüşümü düşürür."));
}

void TestASOAudit::tracking_data()
{
    // One history per keyword, oldest rank first.
    QTest::addColumn<QList<Ranks>>("histories");
    QTest::addColumn<Status>("countStatus");
    QTest::addColumn<QString>("coverage");
    QTest::addColumn<Status>("coverageStatus");
    QTest::addColumn<int>("topTen");
    QTest::addColumn<Status>("topTenStatus");
    const Ranks unranked = {std::nullopt};
    QTest::newRow("nothing tracked") << QList<Ranks>() << Status::fail << u"0%"_s << Status::fail << 0
                                     << Status::fail;
    QTest::newRow("one at 50, two unranked")
        << QList<Ranks>{{50}, unranked, {}} << Status::fail << u"33%"_s << Status::warn << 0 << Status::fail;
    QTest::newRow("ten") << repeat(10, unranked) << Status::warn << u"0%"_s << Status::fail << 0
                         << Status::fail;
    QTest::newRow("twenty-four") << repeat(24, unranked) << Status::warn << u"0%"_s << Status::fail << 0
                                 << Status::fail;
    QTest::newRow("half in the top 50, rank 10 in the top ten, 11 not")
        << QList<Ranks>{{10}, {11}, {51}, unranked} << Status::fail << u"50%"_s << Status::pass << 1
        << Status::warn;
    QTest::newRow("24 per cent") << repeat(6, {30}) + repeat(19, unranked) << Status::pass << u"24%"_s
                                 << Status::fail << 0 << Status::fail;
    QTest::newRow("25 per cent, five in the top ten") << repeat(5, {1}) + repeat(15, unranked) << Status::warn
                                                      << u"25%"_s << Status::warn << 5 << Status::pass;
    QTest::newRow("only the newest point counts")
        << QList<Ranks>{{3, std::nullopt}, {std::nullopt, 7}} << Status::fail << u"50%"_s << Status::pass << 1
        << Status::warn;
}

void TestASOAudit::tracking()
{
    QFETCH(QList<Ranks>, histories);
    QFETCH(Status, countStatus);
    QFETCH(QString, coverage);
    QFETCH(Status, coverageStatus);
    QFETCH(int, topTen);
    QFETCH(Status, topTenStatus);
    Listing listing = passing();
    listing.keywords = keywords(histories);
    const ASOAudit audit = listing.run();

    const ASOAudit::Check &count = audit.checks[countRule];
    QCOMPARE(count.status, countStatus);
    QCOMPARE(count.detail, fill(u"Takip edilen kelime: %lld."_s, qint64(histories.size())));
    QCOMPARE(fixOf(count),
             countStatus == Status::pass
                 ? noFix
                 : QStringLiteral("En az 25 kelime takip et. Kelimeler › Keşfet ekranına bak."));

    const ASOAudit::Check &cover = audit.checks[coverageRule];
    QCOMPARE(cover.status, coverageStatus);
    QCOMPARE(cover.detail, u"İlk 50'de olduğun kelimeler: "_s + coverage);
    QCOMPARE(fixOf(cover),
             coverageStatus == Status::pass
                 ? noFix
                 : QStringLiteral("İlk 50'de olmadığın kelimeleri kelime alanına ekle ya da daha "
                                  "uzun ifadelerle değiştir."));

    const ASOAudit::Check &top = audit.checks[topTenRule];
    QCOMPARE(top.status, topTenStatus);
    QCOMPARE(top.detail, fill(u"İlk 10'da olduğun kelime: %lld."_s, topTen));
    QCOMPARE(fixOf(top),
             topTenStatus == Status::pass
                 ? noFix
                 : QStringLiteral("Kelimeler › Fırsatlar ekranında rekabeti düşük kelimeleri bul."));
}

void TestASOAudit::rivals_data()
{
    QTest::addColumn<QList<qint64>>("apps");
    QTest::addColumn<int>("rivals");
    QTest::addColumn<Status>("status");
    QTest::newRow("only the app") << QList<qint64>{1} << 0 << Status::fail;
    QTest::newRow("nothing tracked") << QList<qint64>{} << 0 << Status::fail;
    QTest::newRow("one rival") << QList<qint64>{2, 1} << 1 << Status::warn;
    QTest::newRow("app not tracked: all count") << QList<qint64>{2, 3} << 2 << Status::warn;
    QTest::newRow("three rivals") << QList<qint64>{1, 2, 3, 4} << 3 << Status::pass;
}

void TestASOAudit::rivals()
{
    QFETCH(QList<qint64>, apps);
    QFETCH(int, rivals);
    QFETCH(Status, status);
    Listing listing = passing();
    listing.apps.clear();
    for (const qint64 id : apps)
        listing.apps.append(tracked(id));
    const ASOAudit::Check check = listing.check(rivalRule);
    QCOMPARE(check.status, status);
    QCOMPARE(check.detail, fill(u"Takip edilen rakip: %lld."_s, rivals));
    QCOMPARE(fixOf(check), status == Status::pass
                               ? noFix
                               : QStringLiteral("En az 3 rakip ekle. Rakipler › Benzerler ekranına bak."));
}

void TestASOAudit::screenshots_data()
{
    QTest::addColumn<QVariant>("screens");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QString>("detail");
    QTest::newRow("absent") << QVariant() << Status::fail << QStringLiteral("Görsel: 0/10.");
    QTest::newRow("2") << QVariant(2) << Status::fail << QStringLiteral("Görsel: 2/10.");
    QTest::newRow("3") << QVariant(3) << Status::warn << QStringLiteral("Görsel: 3/10.");
    QTest::newRow("5") << QVariant(5) << Status::warn << QStringLiteral("Görsel: 5/10.");
    QTest::newRow("6") << QVariant(6) << Status::pass << QStringLiteral("Görsel: 6/10.");
}

void TestASOAudit::screenshots()
{
    QFETCH(QVariant, screens);
    QFETCH(Status, status);
    QFETCH(QString, detail);
    Listing listing = passing();
    listing.app.screenshotUrls =
        screens.isNull() ? std::nullopt : std::optional(QStringList(screens.toInt(), u"s"_s));
    // The iPad list is not counted.
    listing.app.ipadScreenshotUrls = QStringList(10, u"s"_s);
    const ASOAudit::Check check = listing.check(screenshotRule);
    QCOMPARE(check.status, status);
    QCOMPARE(check.detail, detail);
    QCOMPARE(fixOf(check), status == Status::pass
                               ? noFix
                               : QStringLiteral("En az 6 görsel kullan. En çok ilk 3 görsel görülür."));
}

void TestASOAudit::firstLine_data()
{
    QTest::addColumn<QVariant>("description");
    QTest::addColumn<QList<TrackedKeyword>>("keywords");
    QTest::addColumn<Status>("status");
    const QList<TrackedKeyword> six = {
        keyword(u"alpha"_s, 90), keyword(u"bravo"_s, 80), keyword(u"charlie"_s, 70),
        keyword(u"delta"_s, 60), keyword(u"echo"_s, 50),  keyword(u"foxtrot"_s, 40),
    };
    QTest::newRow("main keyword, upper case") << QVariant(u"Plan with ALPHA today."_s) << six << Status::pass;
    QTest::newRow("sixth keyword is not a main one")
        << QVariant(u"Plan with foxtrot."_s) << six << Status::warn;
    QTest::newRow("absent popularity counts as 0")
        << QVariant(u"Plan with golf."_s) << QList{keyword(u"golf"_s), keyword(u"hotel"_s, 10)}
        << Status::pass;
    QTest::newRow("ends at character 170")
        << QVariant(QString(165, u'.') + u"alpha"_s) << six << Status::pass;
    QTest::newRow("starts after character 170")
        << QVariant(QString(166, u'.') + u"alpha"_s) << six << Status::warn;
    // 165 flags are 330 code units but 165 characters.
    QTest::newRow("characters, not code units")
        << QVariant(QString(165, u'x').replace(u"x"_s, u"\U0001F1F9\U0001F1F7"_s) + u"alpha"_s) << six
        << Status::pass;
    QTest::newRow("no description") << QVariant() << six << Status::warn;
    QTest::newRow("no keywords") << QVariant(u"Plan with alpha."_s) << QList<TrackedKeyword>()
                                 << Status::warn;
}

void TestASOAudit::firstLine()
{
    QFETCH(QVariant, description);
    QFETCH(QList<TrackedKeyword>, keywords);
    QFETCH(Status, status);
    Listing listing = passing();
    listing.app.description = description.isNull() ? std::nullopt : std::optional(description.toString());
    listing.keywords = keywords;
    const ASOAudit::Check check = listing.check(firstLineRule);
    QCOMPARE(check.status, status);
    if (status == Status::pass) {
        QCOMPARE(check.detail, QStringLiteral("İlk satırda ana kelime var."));
        QCOMPARE(fixOf(check), noFix);
    } else {
        QCOMPARE(check.detail, QStringLiteral("İlk 170 karakterde ana kelimelerin yok."));
        QCOMPARE(fixOf(check),
                 QStringLiteral("Açıklamanın ilk satırı \"devamını oku\" bağlantısından önce görünür. "
                                "Ana faydayı ve ana kelimeyi buraya yaz."));
    }
}

void TestASOAudit::ratings_data()
{
    QTest::addColumn<QVariant>("rating");
    QTest::addColumn<Status>("ratingStatus");
    QTest::addColumn<QString>("stars");
    QTest::addColumn<QVariant>("count");
    QTest::addColumn<Status>("countStatus");
    QTest::addColumn<QString>("countText");
    QTest::newRow("4.5 and 1000") << QVariant(4.5) << Status::pass << u"Yıldız: 4.5"_s << QVariant(1000)
                                  << Status::pass << u"Puan sayısı: 1K."_s;
    QTest::newRow("4.0 and 999") << QVariant(4.0) << Status::warn << u"Yıldız: 4.0"_s << QVariant(999)
                                 << Status::warn << u"Puan sayısı: 999."_s;
    QTest::newRow("just under 4.5 and 100") << QVariant(4.49) << Status::warn << u"Yıldız: 4.5"_s
                                            << QVariant(100) << Status::warn << u"Puan sayısı: 100."_s;
    QTest::newRow("3.99 and 99") << QVariant(3.99) << Status::fail << u"Yıldız: 4.0"_s << QVariant(99)
                                 << Status::fail << u"Puan sayısı: 99."_s;
    // printf rounds the exact binary value: 4.25 is a tie and goes to the even digit.
    QTest::newRow("a tie") << QVariant(4.25) << Status::warn << u"Yıldız: 4.2"_s << QVariant(1234567)
                           << Status::pass << u"Puan sayısı: 1.2M."_s;
    QTest::newRow("absent") << QVariant() << Status::fail << u"Yıldız: 0.0"_s << QVariant() << Status::fail
                            << u"Puan sayısı: 0."_s;
}

void TestASOAudit::ratings()
{
    QFETCH(QVariant, rating);
    QFETCH(Status, ratingStatus);
    QFETCH(QString, stars);
    QFETCH(QVariant, count);
    QFETCH(Status, countStatus);
    QFETCH(QString, countText);
    Listing listing = passing();
    listing.app.averageUserRating = rating.isNull() ? std::nullopt : std::optional(rating.toDouble());
    listing.app.userRatingCount = count.isNull() ? std::nullopt : std::optional(count.toLongLong());
    const ASOAudit audit = listing.run();

    const ASOAudit::Check &average = audit.checks[ratingRule];
    QCOMPARE(average.status, ratingStatus);
    QCOMPARE(average.detail, stars);
    QCOMPARE(fixOf(average),
             ratingStatus == Status::pass
                 ? noFix
                 : QStringLiteral("Kullanıcı mutluyken SKStoreReviewController ile puan iste. "
                                  "Düşük puanlı yorumlara cevap ver."));

    const ASOAudit::Check &ratings = audit.checks[ratingCountRule];
    QCOMPARE(ratings.status, countStatus);
    QCOMPARE(ratings.detail, countText);
    QCOMPARE(fixOf(ratings),
             countStatus == Status::pass
                 ? noFix
                 : QStringLiteral("Puan sayısı da sıralamayı etkiler. Puan isteme penceresini erken "
                                  "ve sık göster."));
}

void TestASOAudit::scores()
{
    using Area = ASOAudit::Area;

    // Only the release notes warn: 22.25 / 22.5 = 98.9.
    Listing listing = passing();
    listing.app.releaseNotes.reset();
    ASOAudit audit = listing.run();
    QCOMPARE(audit.score(), 99);
    QCOMPARE(audit.score(Area::metadata), 96);
    QCOMPARE(audit.score(Area::keywords), 100);

    // Of the keywords area only the count passes: 1 / 8 = 12.5, a half that rounds up.
    listing = passing();
    listing.keywords = keywords(repeat(25, {std::nullopt}));
    listing.apps = {tracked(1)};
    audit = listing.run();
    QCOMPARE(audit.score(Area::keywords), 13);

    // Everything fails.
    for (ASOAudit::Check &check : audit.checks)
        check.status = Status::fail;
    QCOMPARE(audit.score(), 0);
    QCOMPARE(audit.score(Area::social), 0);

    // No checks at all.
    QCOMPARE(ASOAudit().score(), 0);
    QCOMPARE(ASOAudit().score(Area::creative), 0);
}

void TestASOAudit::pageOrder()
{
    const auto check = [](const char *title, Status status, double weight) {
        ASOAudit::Check c;
        c.title = QString::fromUtf8(title);
        c.status = status;
        c.weight = weight;
        return c;
    };
    const QList<ASOAudit::Check> checks = {
        check("pass", Status::pass, 3.0),
        check("light warning", Status::warn, 1.0),
        check("failure", Status::fail, 0.5),
        check("heavy warning", Status::warn, 3.0),
        check("second light warning", Status::warn, 1.0),
    };
    QStringList titles;
    for (const ASOAudit::Check &c : ASOAudit::pageOrder(checks))
        titles.append(c.title);
    QCOMPARE(titles, (QStringList{u"failure"_s, u"heavy warning"_s, u"light warning"_s,
                                  u"second light warning"_s, u"pass"_s}));
    QCOMPARE(ASOAudit::factor(Status::pass), 1.0);
    QCOMPARE(ASOAudit::factor(Status::warn), 0.5);
    QCOMPARE(ASOAudit::factor(Status::fail), 0.0);
}

void TestASOAudit::areas()
{
    using Area = ASOAudit::Area;
    QCOMPARE(ASOAudit::allAreas(), (QList{Area::metadata, Area::keywords, Area::creative, Area::social}));
    QStringList raw;
    for (const Area area : ASOAudit::allAreas()) {
        raw.append(ASOAudit::rawValue(area));
        QVERIFY(ASOAudit::areaFromRawValue(ASOAudit::rawValue(area)) == area);
    }
    QCOMPARE(raw, (QStringList{u"Metin"_s, u"Kelimeler"_s, u"Görseller"_s, u"Puan ve yorum"_s}));
    QVERIFY(!ASOAudit::areaFromRawValue(u"metin"));
    QVERIFY(!ASOAudit::areaFromRawValue(u"metadata"));
    QCOMPARE(QSet<Area>({Area::social, Area::social}).size(), 1);
}

void TestASOAudit::localeAndLanguage()
{
    Listing listing = passing();
    listing.keywords = keywords({{50}, {std::nullopt}, {}});
    listing.app.averageUserRating = 4.5;
    listing.app.userRatingCount = 2500;

    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    ASOAudit audit = listing.run();
    QCOMPARE(audit.checks[coverageRule].detail, u"İlk 50'de olduğun kelimeler: %33"_s);
    QCOMPARE(audit.checks[ratingRule].detail, u"Yıldız: 4,5"_s);
    // Compact counts follow the region settings, not the interface language.
    QCOMPARE(audit.checks[ratingCountRule].detail,
             u"Puan sayısı: "_s + compact(2500, QLocale::system()) + u"."_s);

    // Texts are looked up when the audit is built.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    L10n::install(QStringLiteral("en"));
    audit = listing.run();
    QCOMPARE(audit.checks[titleRule].title, u"Title length"_s);
    QCOMPARE(audit.checks[titleRule].detail, u"Used: 28/30 characters."_s);
    QCOMPARE(audit.checks[coverageRule].detail, u"Keywords where you are in the top 50: 33%"_s);
    QCOMPARE(ASOAudit::name(ASOAudit::Area::social), u"Ratings and reviews"_s);
}

void TestASOAudit::fromStore()
{
    Test::TempHome home;
    Store store(home.preferences());
    store.mutableData().apps = {tracked(1), tracked(2), tracked(3)};
    const auto keywordOf = [](qint64 appId, const QString &country, std::optional<qint64> rank) {
        TrackedKeyword k = keyword(u"term"_s, std::nullopt, {rank});
        k.appId = appId;
        k.country = country;
        return k;
    };
    store.mutableData().keywords = {keywordOf(1, u"us"_s, 4), keywordOf(2, u"us"_s, 1),
                                    keywordOf(1, u"de"_s, 2), keywordOf(1, u"us"_s, std::nullopt)};
    store.setSelectedAppId(1);
    store.setCountry(u"us"_s);

    const ASOAudit audit = ASOAudit::run(passing().app, store, now);
    QCOMPARE(audit.checks.size(), 12);
    QCOMPARE(audit.checks[countRule].detail, u"Takip edilen kelime: 2."_s);
    QCOMPARE(audit.checks[coverageRule].detail, u"İlk 50'de olduğun kelimeler: 50%"_s);
    QCOMPARE(audit.checks[rivalRule].detail, u"Takip edilen rakip: 2."_s);
    QCOMPARE(audit.checks[recencyRule].status, Status::pass);
}

QTEST_GUILESS_MAIN(TestASOAudit)
#include "tst_aso_audit.moc"
