#include "asc_fixture.h"

#include "reviews_ai/asc_review_card.h"
#include "reviews_ai/asc_reviews_list.h"
#include "reviews_ai/reply_sheet.h"
#include "reviews_ai/star_rating.h"

#include "support/fake_services.h"
#include "support/manual_pace.h"
#include "support/settle.h"
#include "support/store_fixture.h"
#include "support/tracker_fixture.h"
#include "ui/clamped_label.h"
#include "ui/toggle_switch.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Zarvel;
using namespace Zarvel::Test;

namespace {
constexpr qint64 appA = 111;
constexpr qint64 appB = 222;

QString reviewsPath(qint64 app)
{
    return QStringLiteral("/v1/apps/%1/customerReviews").arg(app);
}

QByteArray oneReview(const char *id)
{
    return QByteArray(R"({"data":[{"type":"customerReviews","id":")") + id +
           R"(","attributes":{"rating":4,"title":"t","body":"b"}}]})";
}

FakeResponse held(const QByteArray &body, int status = 200)
{
    FakeResponse response{status, body, {}};
    response.held = true;
    return response;
}

QStringList cardIds(const ASCReviewsList &list)
{
    QStringList ids;
    for (const ASCReviewCard *card : list.findChildren<ASCReviewCard *>())
        ids.append(card->reviewId());
    return ids;
}

ASCReviewCard *card(const ASCReviewsList &list, const QString &id)
{
    for (ASCReviewCard *card : list.findChildren<ASCReviewCard *>()) {
        if (card->reviewId() == id)
            return card;
    }
    return nullptr;
}
} // namespace

class TestASCReviewsList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void listsReviewsWithTheirAnswers();
    void replyUpdatesTheCardAndTheFilter();
    void sendFinishingAfterCloseStillLands();
    void errorCardOverKeptReviews();
    void anotherAppNeverLands();
    void olderRefreshNeverLands();
    void withoutConfigurationNothingHappens();

private:
    std::unique_ptr<ASCReviewsList> makeList();

    StoreFixture m_fixture;
    ASCFixture m_asc;
    FakeHttpServer *m_server = nullptr;
    std::unique_ptr<ManualPace> m_pace;
    std::unique_ptr<TrackerFixture> m_tracker;
};

void TestASCReviewsList::init()
{
    m_server = &m_fixture.renewServices().server();
    AppData data;
    data.apps = {trackedApp(appA, QStringLiteral("Alpha")), trackedApp(appB, QStringLiteral("Beta"))};
    m_tracker.reset();
    QVERIFY(m_fixture.start(data, appA));
    m_pace = std::make_unique<ManualPace>();
    m_fixture.setPace(m_pace.get());
    m_tracker = std::make_unique<TrackerFixture>(m_fixture.store(), m_fixture.net());
    QVERIFY(m_asc.saveConfiguration(m_fixture.preferences()));
    m_server->on(reviewsPath(appA), 200, readData(QStringLiteral("asc/reviews.json")));
}

void TestASCReviewsList::cleanup()
{
    m_tracker.reset();
    ASCFixture::forget(m_fixture.preferences());
}

std::unique_ptr<ASCReviewsList> TestASCReviewsList::makeList()
{
    auto list = std::make_unique<ASCReviewsList>(m_fixture.store(), m_fixture.net(),
                                                 m_tracker->tracker.replies(), m_tracker->keychain);
    list->resize(800, 600);
    list->show();
    return list;
}

void TestASCReviewsList::listsReviewsWithTheirAnswers()
{
    auto list = makeList();
    QVERIFY(list->isLoading());
    QVERIFY(list->findChild<QWidget *>(QStringLiteral("loadingBox"))->isVisible());
    QVERIFY(cardIds(*list).isEmpty());
    QTRY_VERIFY(!list->isLoading());
    QCOMPARE(cardIds(*list), (QStringList{QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r3")}));
    QVERIFY(m_pace->rests().isEmpty());

    ASCReviewCard *answered = card(*list, QStringLiteral("r1"));
    QCOMPARE(answered->replyButton()->text(), QStringLiteral("Cevabı düzenle"));
    QCOMPARE(answered->findChild<QLabel *>(QStringLiteral("responseLabel"))->text(),
             QStringLiteral("Teşekkürler!"));
    QCOMPARE(answered->findChild<QLabel *>(QStringLiteral("territoryLabel"))->text(), QStringLiteral("TUR"));
    ASCReviewCard *unrated = card(*list, QStringLiteral("r2"));
    QCOMPARE(unrated->replyButton()->text(), QStringLiteral("Cevapla"));
    QVERIFY(!unrated->findChild<QWidget *>(QStringLiteral("responseBlock")));
    QCOMPARE(unrated->findChild<StarRating *>()->symbols(), QStringList(5, QStringLiteral("star")));
    // A review without a date shows none; its territory still shows.
    QVERIFY(!unrated->findChild<QLabel *>(QStringLiteral("dateLabel")));
    QCOMPARE(unrated->findChild<QLabel *>(QStringLiteral("territoryLabel"))->text(), QStringLiteral("USA"));
    const QStringList two = card(*list, QStringLiteral("r3"))->findChild<StarRating *>()->symbols();
    QCOMPARE(two, (QStringList{QStringLiteral("star.fill"), QStringLiteral("star.fill"),
                               QStringLiteral("star"), QStringLiteral("star"), QStringLiteral("star")}));
    // Markup in a title is shown as written.
    QCOMPARE(card(*list, QStringLiteral("r3"))
                 ->findChild<ClampedLabel *>(QStringLiteral("reviewTitleLabel"))
                 ->linesFor(1000),
             QStringList{QStringLiteral("<b>Bold?</b>")});
}

void TestASCReviewsList::replyUpdatesTheCardAndTheFilter()
{
    m_server->on(QStringLiteral("/v1/customerReviewResponses"), 201, "{}");
    auto list = makeList();
    QTRY_VERIFY(!list->isLoading());
    // The filter is a switch, and a click on its label turns it on.
    auto *toggle = list->findChild<ToggleSwitch *>(QStringLiteral("onlyUnansweredToggle"));
    QVERIFY(toggle);
    QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(toggle->width() - 2, toggle->height() / 2));
    QVERIFY(toggle->isChecked());
    QCOMPARE(cardIds(*list), (QStringList{QStringLiteral("r2"), QStringLiteral("r3")}));

    QTest::mouseClick(card(*list, QStringLiteral("r2"))->replyButton(), Qt::LeftButton);
    QCOMPARE(list->replying()->id, QStringLiteral("r2"));
    auto *sheet = list->findChild<ReplySheet *>();
    QVERIFY(sheet);
    QTRY_VERIFY(sheet->isVisible());
    sheet->setText(QStringLiteral("Düzelttik, teşekkürler."));
    QTest::mouseClick(sheet->findChild<QPushButton *>(QStringLiteral("sendButton")), Qt::LeftButton);
    QTRY_COMPARE(cardIds(*list), QStringList{QStringLiteral("r3")});
    QVERIFY(!list->replying());

    list->findChild<QCheckBox *>(QStringLiteral("onlyUnansweredToggle"))->setChecked(false);
    ASCReviewCard *answered = card(*list, QStringLiteral("r2"));
    QCOMPARE(answered->replyButton()->text(), QStringLiteral("Cevabı düzenle"));
    QCOMPARE(answered->findChild<QLabel *>(QStringLiteral("responseLabel"))->text(),
             QStringLiteral("Düzelttik, teşekkürler."));
    // Nothing was read again.
    QCOMPARE(m_server->requestsTo(reviewsPath(appA)).size(), 1);
}

void TestASCReviewsList::sendFinishingAfterCloseStillLands()
{
    m_server->on(QStringLiteral("/v1/customerReviewResponses"), held("{}", 201));
    auto list = makeList();
    QTRY_VERIFY(!list->isLoading());
    ReplySheet *sheet = list->openReply(list->reviews().at(2));
    QPointer<ReplySheet> watch(sheet);
    sheet->setText(QStringLiteral("Sorry"));
    sheet->send();
    QTest::mouseClick(sheet->findChild<QPushButton *>(QStringLiteral("cancelButton")), Qt::LeftButton);
    // The send is not the sheet's: the closed sheet goes at once.
    QTRY_VERIFY(!watch);
    QTRY_COMPARE(m_server->heldCount(), 1);
    m_server->release();
    QTRY_COMPARE(list->reviews().at(2).response, std::optional<QString>(QStringLiteral("Sorry")));
    // A list made again shows the answer, though the reviews it reads do not hold it yet.
    list.reset();
    auto again = makeList();
    QTRY_VERIFY(!again->isLoading());
    QCOMPARE(again->reviews().at(2).response, std::optional<QString>(QStringLiteral("Sorry")));
}

void TestASCReviewsList::errorCardOverKeptReviews()
{
    auto list = makeList();
    QTRY_VERIFY(!list->isLoading());
    const QByteArray body = R"({"errors":[{"status":"401","code":"NOT_AUTHORIZED"}]})";
    m_server->on(reviewsPath(appA), 401, body);
    QTest::mouseClick(list->findChild<QToolButton *>(QStringLiteral("refreshButton")), Qt::LeftButton);
    QTRY_VERIFY(!list->isLoading());
    auto *errorCard = list->findChild<QWidget *>(QStringLiteral("errorCard"));
    QVERIFY(errorCard->isVisible());
    QCOMPARE(errorCard->findChild<QLabel *>(QStringLiteral("errorLabel"))->text(),
             QStringLiteral("App Store Connect hatası (401): ") + QString::fromUtf8(body));
    QCOMPARE(cardIds(*list).size(), 3);

    // The next load clears the card before it asks.
    m_server->on(reviewsPath(appA), held(oneReview("z")));
    list->refresh();
    QVERIFY(!errorCard->isVisible());
    QTRY_COMPARE(m_server->heldCount(), 1);
    QVERIFY(!errorCard->isVisible());
    m_server->release();
    QTRY_COMPARE(cardIds(*list), QStringList{QStringLiteral("z")});
}

void TestASCReviewsList::anotherAppNeverLands()
{
    m_server->on(reviewsPath(appA), held(oneReview("a")));
    m_server->on(reviewsPath(appB), 200, oneReview("b"));
    auto list = makeList();
    QTRY_COMPARE(m_server->heldCount(), 1);
    QCOMPARE(m_server->requests().size(), 1);
    m_fixture.store().setSelectedAppId(appB);
    QTRY_VERIFY(!list->isLoading());
    QCOMPARE(cardIds(*list), QStringList{QStringLiteral("b")});
    // The first app's answer comes last.
    m_server->release();
    settle();
    QCOMPARE(cardIds(*list), QStringList{QStringLiteral("b")});

    // A failure for the new app does not leave the old app's reviews under its error.
    m_server->on(reviewsPath(appA), 500, "down");
    m_fixture.store().setSelectedAppId(appA);
    QTRY_VERIFY(!list->isLoading());
    QVERIFY(list->error());
    QVERIFY(cardIds(*list).isEmpty());
}

void TestASCReviewsList::olderRefreshNeverLands()
{
    auto list = makeList();
    QTRY_VERIFY(!list->isLoading());
    m_server->onSequence(reviewsPath(appA), {held(oneReview("slow")), {200, oneReview("fast"), {}}});
    list->refresh();
    QTRY_COMPARE(m_server->heldCount(), 1);
    QCOMPARE(m_server->requestsTo(reviewsPath(appA)).size(), 2);
    list->refresh();
    QTRY_VERIFY(!list->isLoading());
    QCOMPARE(cardIds(*list), QStringList{QStringLiteral("fast")});
    // The older refresh's answer comes last.
    m_server->release();
    settle();
    QCOMPARE(cardIds(*list), QStringList{QStringLiteral("fast")});
}

void TestASCReviewsList::withoutConfigurationNothingHappens()
{
    auto list = makeList();
    QTRY_VERIFY(!list->isLoading());
    ASCFixture::forget(m_fixture.preferences());
    list->refresh();
    QVERIFY(!list->isLoading());
    QCOMPARE(cardIds(*list).size(), 3);
    QCOMPARE(m_server->requests().size(), 1);
}

QTEST_MAIN(TestASCReviewsList)
#include "tst_asc_reviews_list.moc"
