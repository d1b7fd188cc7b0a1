#include "reviews_ai/review_card.h"
#include "reviews_ai/reviews_tab.h"
#include "reviews_ai/star_distribution.h"

#include "core/l10n.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "services/keychain.h"
#include "services/memory_secret_store.h"
#include "support/fake_clock.h"
#include "support/fake_services.h"
#include "support/manual_pace.h"
#include "support/settle.h"
#include "support/store_fixture.h"
#include "support/tracker_fixture.h"
#include "ui/clamped_label.h"
#include "ui/empty_card.h"
#include "ui/stat_card.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;

namespace {
constexpr qint64 appId = 1510826067;
const QDateTime now(QDate(2026, 12, 17), QTime(12, 0), Qt::UTC);

QString feedPath(const QString &country, int page)
{
    return QStringLiteral("/%1/rss/customerreviews/page=%2/id=%3/sortby=mostrecent/json")
        .arg(country)
        .arg(page)
        .arg(appId);
}

QJsonObject label(const QString &text)
{
    return {{QStringLiteral("label"), text}};
}

// A feed page with one entry per rating, newest first, two days before the test's "now".
QByteArray feed(const QList<int> &ratings, const QString &prefix = QStringLiteral("r"))
{
    QJsonArray entries;
    for (qsizetype i = 0; i < ratings.size(); ++i) {
        const QString n = prefix + QString::number(i);
        entries.append(QJsonObject{
            {QStringLiteral("id"), label(n)},
            {QStringLiteral("author"), QJsonObject{{QStringLiteral("name"), label(QStringLiteral("A") + n)}}},
            {QStringLiteral("title"), label(QStringLiteral("T") + n)},
            {QStringLiteral("content"), label(QStringLiteral("B") + n)},
            {QStringLiteral("im:rating"), label(QString::number(ratings[i]))},
            {QStringLiteral("im:version"), label(QStringLiteral("1.0"))},
            {QStringLiteral("updated"), label(QStringLiteral("2026-12-15T12:00:00Z"))},
        });
    }
    const QJsonObject page{{QStringLiteral("feed"), QJsonObject{{QStringLiteral("entry"), entries}}}};
    return QJsonDocument(page).toJson(QJsonDocument::Compact);
}

template <typename T> T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

QString statValue(QWidget *page, const char *name)
{
    auto *card = child<StatCard>(page, name);
    return card ? card->value() : QString();
}

QStringList shownIds(ReviewsTab &tab)
{
    QStringList ids;
    for (const ReviewCard *card : tab.findChildren<ReviewCard *>())
        ids.append(card->reviewId());
    return ids;
}
} // namespace

class TestReviewsTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void pagingStopsAtTheFirstEmptyPage();
    void readsFourPagesAtMost();
    void unusableAnswersEndInTheEmptyCard_data();
    void unusableAnswersEndInTheEmptyCard();
    void oddEntriesAndMarkup();
    void longTitleEndsInEllipsis();
    void statistics();
    void starFilter();
    void staleLoadNeverLands();
    void sourceSwitch();

private:
    std::unique_ptr<ReviewsTab> makeTab();

    StoreFixture m_fixture;
    FakeHttpServer *m_server = nullptr;
    std::unique_ptr<ManualPace> m_pace;
    std::unique_ptr<TrackerFixture> m_tracker;
};

void TestReviewsTab::init()
{
    // Every test scripts its own pages.
    m_server = &m_fixture.renewServices().server();
    AppData data;
    data.apps = {trackedApp(appId, QStringLiteral("Visited"))};
    m_tracker.reset();
    QVERIFY(m_fixture.start(data, appId));
    m_pace = std::make_unique<ManualPace>();
    m_fixture.setPace(m_pace.get());
    m_tracker = std::make_unique<TrackerFixture>(m_fixture.store(), m_fixture.net());
    m_fixture.store().setClock(std::make_unique<FakeClock>(now));
    m_fixture.store().setCountry(QStringLiteral("gb"));
}

void TestReviewsTab::cleanup()
{
    m_tracker.reset();
    L10n::install(QStringLiteral("tr"));
}

std::unique_ptr<ReviewsTab> TestReviewsTab::makeTab()
{
    auto tab = std::make_unique<ReviewsTab>(m_fixture.store(), m_fixture.net(), m_tracker->tracker.replies(),
                                            m_tracker->keychain);
    tab->resize(900, 700);
    tab->show();
    return tab;
}

void TestReviewsTab::pagingStopsAtTheFirstEmptyPage()
{
    m_server->on(feedPath(QStringLiteral("gb"), 1), 200,
                 readData(QStringLiteral("store/reviews-1510826067_gb_1.json")));
    m_server->on(feedPath(QStringLiteral("gb"), 2), 200,
                 readData(QStringLiteral("store/reviews-1510826067_gb_2.json")));
    m_server->on(feedPath(QStringLiteral("gb"), 3), 200, feed({5}));
    auto tab = makeTab();
    QVERIFY(tab->isLoading());
    QVERIFY(child<QWidget>(tab.get(), "loadingBox")->isVisible());
    QTRY_VERIFY(!tab->isLoading());

    QCOMPARE(m_server->requests().size(), 2);
    QCOMPARE(tab->reviews().size(), 4);
    QCOMPARE(shownIds(*tab).size(), 4);
    QVERIFY(child<QWidget>(tab.get(), "publicReviews")->isVisible());
    QVERIFY(!child<EmptyCard>(tab.get(), "emptyCard")->isVisible());
    // The feed gave no dates.
    QCOMPARE(statValue(tab.get(), "newestCard"), QStringLiteral("-"));
    QCOMPARE(statValue(tab.get(), "sentimentCard"), QStringLiteral("Olumlu"));
}

void TestReviewsTab::readsFourPagesAtMost()
{
    m_server->on(QStringLiteral("/gb/rss/customerreviews/*"), 200,
                 readData(QStringLiteral("store/reviews-497799835_cn_10.json")));
    auto tab = makeTab();
    QTRY_VERIFY(!tab->isLoading());
    QCOMPARE(m_server->requests().size(), 4);
    // One page after another, without a rest between them.
    QVERIFY(m_pace->rests().isEmpty());
    QCOMPARE(tab->reviews().size(), 200);
    auto *average = child<StatCard>(tab.get(), "averageRatingCard");
    QCOMPARE(average->title(), QStringLiteral("Ortalama puan · son 200"));
}

void TestReviewsTab::unusableAnswersEndInTheEmptyCard_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("HTML page") << 200 << readData(QStringLiteral("store/error-page.html"));
    QTest::newRow("throttled") << 403 << QByteArray();
    QTest::newRow("plain text") << 200 << readData(QStringLiteral("store/reviews-555731861_us_11.json"));
    QTest::newRow("unknown app") << 200 << readData(QStringLiteral("store/reviews-100000000_gb_1.json"));
}

void TestReviewsTab::unusableAnswersEndInTheEmptyCard()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    m_server->on(feedPath(QStringLiteral("gb"), 1), status, body);
    auto tab = makeTab();
    QTRY_VERIFY(!tab->isLoading());
    auto *empty = child<EmptyCard>(tab.get(), "emptyCard");
    QVERIFY(empty->isVisible());
    QCOMPARE(empty->title(), QStringLiteral("Bu ülkede yorum yok"));
    QVERIFY(!child<QWidget>(tab.get(), "publicReviews")->isVisible());
    QCOMPARE(m_server->requests().size(), 1);
}

void TestReviewsTab::oddEntriesAndMarkup()
{
    m_server->on(feedPath(QStringLiteral("gb"), 1), 200,
                 readData(QStringLiteral("store/reviews-oddities.json")));
    QJsonObject markup = QJsonDocument::fromJson(feed({4}, QStringLiteral("m"))).object();
    QJsonObject entry = markup[u"feed"].toObject()[u"entry"].toArray().first().toObject();
    entry[QStringLiteral("title")] = label(QStringLiteral("<b>Bold</b> &amp;"));
    entry[QStringLiteral("content")] = label(QStringLiteral("<img src=x onerror=alert(1)>"));
    // A page whose "entry" is one object, not a list.
    const QJsonObject single{{QStringLiteral("feed"), QJsonObject{{QStringLiteral("entry"), entry}}}};
    m_server->on(feedPath(QStringLiteral("gb"), 2), 200, QJsonDocument(single).toJson());
    auto tab = makeTab();
    QTRY_VERIFY(!tab->isLoading());

    const QStringList ids = shownIds(*tab);
    QCOMPARE(ids, (QStringList{QStringLiteral("101"), QStringLiteral("103"), QStringLiteral("104"),
                               QStringLiteral("105"), QStringLiteral("m0")}));
    const QList<ReviewCard *> cards = tab->findChildren<ReviewCard *>();
    // No version: "v" alone; no readable date: no date label.
    auto *noVersion = cards.at(1);
    QCOMPARE(child<QLabel>(noVersion, "versionLabel")->text(), QStringLiteral("v"));
    QVERIFY(!child<QLabel>(noVersion, "dateLabel"));
    QVERIFY(child<QLabel>(cards.at(0), "dateLabel"));

    auto *title = child<ClampedLabel>(cards.at(4), "reviewTitleLabel");
    QCOMPARE(title->linesFor(1000), QStringList{QStringLiteral("<b>Bold</b> &amp;")});
    QCOMPARE(child<QLabel>(cards.at(4), "reviewBodyLabel")->textFormat(), Qt::PlainText);
}

void TestReviewsTab::longTitleEndsInEllipsis()
{
    Review review;
    review.id = QStringLiteral("long");
    review.rating = 4;
    review.title =
        QStringLiteral("An honest title that goes on far longer than any card is wide, word after word");
    ReviewCard card(review);
    card.resize(360, card.sizeHint().height());
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    auto *title = child<ClampedLabel>(&card, "reviewTitleLabel");
    QVERIFY(title->width() > 0);
    const QStringList lines = title->shownLines();
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().endsWith(QChar(0x2026)));
    QVERIFY(review.title.startsWith(lines.first().chopped(1)));
    QCOMPARE(title->toolTip(), review.title);
}

void TestReviewsTab::statistics()
{
    L10n::install(QStringLiteral("en"));
    m_server->on(feedPath(QStringLiteral("gb"), 1), 200, feed({5, 4, 2, 1, 3, 5}));
    auto tab = makeTab();
    QTRY_VERIFY(!tab->isLoading());

    QCOMPARE(statValue(tab.get(), "averageRatingCard"), QStringLiteral("3.33"));
    QCOMPARE(statValue(tab.get(), "lowRatingCard"), percent(33));
    QCOMPARE(child<StatCard>(tab.get(), "lowRatingCard")->note(), QStringLiteral("Reviews: 2"));
    QCOMPARE(statValue(tab.get(), "newestCard"), QStringLiteral("2 days ago"));
    // Unknown words: neutral, with the score written with a full stop in every language.
    QCOMPARE(statValue(tab.get(), "sentimentCard"), QStringLiteral("Neutral"));
    QVERIFY(child<StatCard>(tab.get(), "sentimentCard")->note().startsWith(QStringLiteral("Score: +0.00,")));

    auto *distribution = child<StarDistribution>(tab.get(), "starDistribution");
    QCOMPARE(distribution->row(5)->count(), 2);
    QCOMPARE(distribution->row(5)->fraction(), 2.0 / 6.0);
    QCOMPARE(distribution->row(3)->count(), 1);
}

void TestReviewsTab::starFilter()
{
    m_server->on(feedPath(QStringLiteral("gb"), 1), 200, feed({5, 3, 1, 3, 5}));
    auto tab = makeTab();
    QTRY_VERIFY(!tab->isLoading());
    auto *distribution = child<StarDistribution>(tab.get(), "starDistribution");
    auto *title = child<QLabel>(tab.get(), "listTitleLabel");
    auto *count = child<QLabel>(tab.get(), "listCountLabel");
    auto *clear = child<QPushButton>(tab.get(), "clearFilterButton");
    QCOMPARE(title->text(), QStringLiteral("Tüm yorumlar"));
    QVERIFY(!clear->isVisible());

    QTest::mouseClick(distribution->row(3), Qt::LeftButton);
    QCOMPARE(tab->stars(), 3);
    QCOMPARE(shownIds(*tab), (QStringList{QStringLiteral("r1"), QStringLiteral("r3")}));
    QCOMPARE(title->text(), QStringLiteral("3 yıldızlı yorumlar"));
    QCOMPARE(count->text(), QStringLiteral("2"));
    QVERIFY(clear->isVisible());
    QVERIFY(!distribution->row(3)->isDimmed());
    QVERIFY(distribution->row(5)->isDimmed() && distribution->row(1)->isDimmed());

    // The same row again shows everything; another row moves the filter.
    QTest::mouseClick(distribution->row(3), Qt::LeftButton);
    QCOMPARE(tab->stars(), 0);
    QCOMPARE(shownIds(*tab).size(), 5);
    QTest::mouseClick(distribution->row(3), Qt::LeftButton);
    QTest::mouseClick(distribution->row(5), Qt::LeftButton);
    QCOMPARE(tab->stars(), 5);
    QCOMPARE(shownIds(*tab), (QStringList{QStringLiteral("r0"), QStringLiteral("r4")}));

    // A filter nobody matches: the header says 0, the statistics stay.
    QTest::mouseClick(distribution->row(4), Qt::LeftButton);
    QCOMPARE(count->text(), QStringLiteral("0"));
    QVERIFY(shownIds(*tab).isEmpty());
    QCOMPARE(distribution->row(5)->count(), 2);
    QCOMPARE(statValue(tab.get(), "averageRatingCard"), QStringLiteral("3.40"));

    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(tab->stars(), 0);
    QVERIFY(!clear->isVisible());
    QVERIFY(!distribution->row(4)->isDimmed());

    // A reload clears the filter.
    QTest::mouseClick(distribution->row(1), Qt::LeftButton);
    m_server->on(feedPath(QStringLiteral("us"), 1), 200, feed({2, 2}, QStringLiteral("u")));
    m_fixture.store().setCountry(QStringLiteral("us"));
    QCOMPARE(tab->stars(), 0);
    QVERIFY(child<QWidget>(tab.get(), "loadingBox")->isVisible());
    QTRY_VERIFY(!tab->isLoading());
    QCOMPARE(shownIds(*tab), (QStringList{QStringLiteral("u0"), QStringLiteral("u1")}));
}

void TestReviewsTab::staleLoadNeverLands()
{
    FakeResponse old{200, feed({1}, QStringLiteral("old")), {}};
    old.held = true;
    m_server->on(feedPath(QStringLiteral("gb"), 1), old);
    m_server->on(feedPath(QStringLiteral("de"), 1), 200, feed({5}, QStringLiteral("new")));
    auto tab = makeTab();
    QTRY_COMPARE(m_server->heldCount(), 1);
    m_fixture.store().setCountry(QStringLiteral("de"));
    QTRY_VERIFY(!tab->isLoading());
    QCOMPARE(tab->reviews().first().id, QStringLiteral("new0"));
    // The old country's answer comes after the new one.
    m_server->release();
    settle();
    QCOMPARE(tab->reviews().size(), 1);
    QCOMPARE(tab->reviews().first().id, QStringLiteral("new0"));

    // Losing the selection leaves the page as it was.
    m_fixture.store().setSelectedAppId(std::nullopt);
    QVERIFY(!tab->isLoading());
    QCOMPARE(tab->reviews().first().id, QStringLiteral("new0"));
}

void TestReviewsTab::sourceSwitch()
{
    m_server->on(feedPath(QStringLiteral("gb"), 1), 200, feed({4}));
    m_fixture.preferences().remove(QStringLiteral("asc"));
    auto tab = makeTab();
    QTRY_VERIFY(!tab->isLoading());
    auto *picker = child<QWidget>(tab.get(), "sourcePicker");
    QVERIFY(!picker->isVisible());

    m_fixture.preferences().setValue(
        QStringLiteral("asc"),
        QStringLiteral(R"({"issuerId":"i","keyId":"k","vendorNumber":"v","keyPath":"/nowhere.p8"})"));
    // Saved in the settings while the page is open: the switch shows at once.
    QVERIFY(picker->isVisible());
    QTest::mouseClick(child<QPushButton>(tab.get(), "ascSourceButton"), Qt::LeftButton);
    QCOMPARE(tab->source(), ReviewsTab::AppStoreConnect);
    QVERIFY(child<QWidget>(tab.get(), "ascReviewsList")->isVisible());
    QVERIFY(!child<QWidget>(tab.get(), "publicReviews")->isVisible());

    // The public reviews still follow the country behind the other list.
    m_server->on(feedPath(QStringLiteral("fr"), 1), 200, feed({1, 1}, QStringLiteral("f")));
    m_fixture.store().setCountry(QStringLiteral("fr"));
    QTRY_VERIFY(!tab->isLoading());
    QCOMPARE(tab->reviews().size(), 2);
    QTest::mouseClick(child<QPushButton>(tab.get(), "publicSourceButton"), Qt::LeftButton);
    QVERIFY(!child<QWidget>(tab.get(), "ascReviewsList"));
    QCOMPARE(shownIds(*tab), (QStringList{QStringLiteral("f0"), QStringLiteral("f1")}));

    // Removed while the other list is chosen: the switch goes, the list stays until the page is new.
    QTest::mouseClick(child<QPushButton>(tab.get(), "ascSourceButton"), Qt::LeftButton);
    m_fixture.preferences().remove(QStringLiteral("asc"));
    QVERIFY(!picker->isVisible());
    QCOMPARE(tab->source(), ReviewsTab::AppStoreConnect);
    QVERIFY(child<QWidget>(tab.get(), "ascReviewsList")->isVisible());
}

QTEST_MAIN(TestReviewsTab)
#include "tst_reviews_tab.moc"
