#include "asc_fixture.h"

#include "reviews_ai/reply_sheet.h"

#include "services/keychain.h"
#include "services/memory_secret_store.h"
#include "services/reply_sends.h"
#include "support/fake_services.h"
#include "support/manual_pace.h"
#include "support/recording_notifier.h"
#include "support/settle.h"
#include "support/store_fixture.h"
#include "ui/ds.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;

namespace {
const QString replyPath = QStringLiteral("/v1/customerReviewResponses");
const QString messagesPath = QStringLiteral("/v1/messages");

ASCReview review(std::optional<QString> response = std::nullopt)
{
    return {QStringLiteral("r9"),   1,
            QStringLiteral("A"),    QStringLiteral("B"),
            QStringLiteral("nick"), QStringLiteral("TUR"),
            std::nullopt,           response};
}

QString repeated(const QString &piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}
} // namespace

class TestReplySheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void counterAgainstTheLimit_data();
    void counterAgainstTheLimit();
    void draftNeedsAKey();
    void draftReplacesTheText();
    void draftFailureShowsTheMessage();
    void refusedSendKeepsTheSheetOpen();
    void sendWithoutConfiguration();
    void sentAsTyped_data();
    void sentAsTyped();
    void failedAfterClosingIsToldAndKept();

private:
    std::unique_ptr<ReplySheet> makeSheet(const ASCReview &answered = review());

    StoreFixture m_fixture;
    MemorySecretStore m_secrets;
    Keychain m_keychain{m_secrets};
    ASCFixture m_asc;
    FakeHttpServer *m_server = nullptr;
    ManualPace m_pace;
    RecordingNotifier m_notifier;
    std::unique_ptr<ReplySends> m_replies;
};

void TestReplySheet::init()
{
    m_server = &m_fixture.renewServices().server();
    AppData data;
    data.apps = {trackedApp(7, QStringLiteral("Visited"))};
    QVERIFY(m_fixture.start(data, 7));
    m_fixture.setPace(&m_pace);
    QVERIFY(m_asc.saveConfiguration(m_fixture.preferences()));
    QVERIFY(QCoro::waitFor(m_keychain.set(QStringLiteral("sk-ant-test"), Keychain::claudeKey)));
    m_notifier.shown.clear();
    m_replies = std::make_unique<ReplySends>(m_fixture.net(), m_notifier);
}

void TestReplySheet::cleanup()
{
    m_replies.reset();
    ASCFixture::forget(m_fixture.preferences());
}

std::unique_ptr<ReplySheet> TestReplySheet::makeSheet(const ASCReview &answered)
{
    auto sheet =
        std::make_unique<ReplySheet>(m_fixture.store(), m_fixture.net(), m_keychain, *m_replies, answered);
    sheet->show();
    return sheet;
}

void TestReplySheet::counterAgainstTheLimit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<bool>("sendable");

    QTest::newRow("empty") << QString() << qsizetype(0) << false;
    QTest::newRow("blanks and line feeds") << QStringLiteral("  \n\n ") << qsizetype(5) << true;
    QTest::newRow("5970 emoji with skin tone")
        << repeated(QStringLiteral("👍🏽"), 5970) << qsizetype(5970) << true;
    QTest::newRow("5971 emoji with skin tone")
        << repeated(QStringLiteral("👍🏽"), 5971) << qsizetype(5971) << false;
    QTest::newRow("5970 combining marks")
        << repeated(QStringLiteral("e\u0301"), 5970) << qsizetype(5970) << true;
    QTest::newRow("5971 flags") << repeated(QStringLiteral("🇹🇷"), 5971) << qsizetype(5971) << false;
}

void TestReplySheet::counterAgainstTheLimit()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, count);
    QFETCH(bool, sendable);
    auto sheet = makeSheet();
    sheet->setText(text);
    QCOMPARE(sheet->characterCount(), count);
    auto *counter = sheet->findChild<QLabel *>(QStringLiteral("counterLabel"));
    QCOMPARE(counter->text(), QStringLiteral("%1/5970").arg(count));
    QCOMPARE(counter->palette().color(QPalette::WindowText) == DS::down(), count > 5970);
    QCOMPARE(sheet->findChild<QPushButton *>(QStringLiteral("sendButton"))->isEnabled(), sendable);
}

void TestReplySheet::draftNeedsAKey()
{
    QVERIFY(QCoro::waitFor(m_keychain.set(QString(), Keychain::claudeKey)));
    auto sheet = makeSheet();
    auto *draft = sheet->findChild<QPushButton *>(QStringLiteral("draftButton"));
    QVERIFY(!draft->isEnabled());
    QCOMPARE(draft->accessibleDescription(), QStringLiteral("Önce Ayarlar'dan Claude API anahtarını ekle."));
    // Sending does not need Claude.
    sheet->setText(QStringLiteral("Teşekkürler"));
    QVERIFY(sheet->findChild<QPushButton *>(QStringLiteral("sendButton"))->isEnabled());
}

void TestReplySheet::draftReplacesTheText()
{
    m_server->on(messagesPath, 200, R"({"content":[{"type":"text","text":"Merhaba, düzelttik."}]})");
    auto sheet = makeSheet(review(QStringLiteral("Eski cevap")));
    QCOMPARE(sheet->text(), QStringLiteral("Eski cevap"));
    auto *draft = sheet->findChild<QPushButton *>(QStringLiteral("draftButton"));
    QCOMPARE(draft->accessibleDescription(),
             QStringLiteral("Claude kısa ve kibar cevap taslağı yazar. Göndermeden önce oku."));
    QTest::mouseClick(draft, Qt::LeftButton);
    QVERIFY(sheet->isBusy());
    QVERIFY(!draft->isEnabled());
    QVERIFY(!sheet->findChild<QPushButton *>(QStringLiteral("sendButton"))->isEnabled());
    QTRY_VERIFY(!sheet->isBusy());
    QCOMPARE(sheet->text(), QStringLiteral("Merhaba, düzelttik."));
    QVERIFY(m_pace.rests().isEmpty());

    const QJsonObject body =
        QJsonDocument::fromJson(m_server->requestsTo(messagesPath).first().body).object();
    QCOMPARE(
        body.value(u"system").toString(),
        QStringLiteral("Bir uygulama geliştiricisi adına App Store yorumlarına cevap yazıyorsun. Yorumun "
                       "dilinde yaz. Kısa (en fazla 4 cümle), kibar, savunmaya geçmeyen, somut. Teşekkür "
                       "et, sorunu kabul et, varsa çözümü ya da sonraki adımı söyle. Uydurma özellik vaat "
                       "etme. Yalnızca cevap metnini yaz."));
    QCOMPARE(body.value(u"output_config").toObject().value(u"effort").toString(), QStringLiteral("low"));
    QCOMPARE(body.value(u"messages").toArray().first().toObject().value(u"content").toString(),
             QStringLiteral("Uygulama: Visited\nYorum (1 yıldız): A\nB"));
}

void TestReplySheet::draftFailureShowsTheMessage()
{
    m_server->on(messagesPath, 429, R"({"type":"error","error":{"message":"slow down"}})");
    auto sheet = makeSheet();
    sheet->setText(QStringLiteral("kept"));
    sheet->draft();
    QTRY_VERIFY(!sheet->isBusy());
    QCOMPARE(sheet->error(), QStringLiteral("İstek sınırı doldu. Biraz sonra tekrar dene."));
    QVERIFY(sheet->findChild<QLabel *>(QStringLiteral("errorLabel"))->isVisible());
    QCOMPARE(sheet->text(), QStringLiteral("kept"));
}

void TestReplySheet::refusedSendKeepsTheSheetOpen()
{
    m_server->on(replyPath, 409, R"({"errors":[{"code":"STATE_ERROR"}]})");
    auto sheet = makeSheet();
    QSignalSpy sent(m_replies.get(), &ReplySends::replied);
    sheet->setText(QStringLiteral("Merhaba"));
    auto *send = sheet->findChild<QPushButton *>(QStringLiteral("sendButton"));
    QTest::mouseClick(send, Qt::LeftButton);
    QTRY_VERIFY(!sheet->isBusy());
    QCOMPARE(sheet->error(),
             QStringLiteral("Cevap gönderilemedi (409): {\"errors\":[{\"code\":\"STATE_ERROR\"}]}"));
    QVERIFY(sheet->isVisible());
    QCOMPARE(sheet->text(), QStringLiteral("Merhaba"));
    QVERIFY(sent.isEmpty());

    // Accepted: the sheet reports the answer, closes and goes.
    m_server->on(replyPath, 201, "{}");
    const QPointer<ReplySheet> open(sheet.release());
    QTest::mouseClick(send, Qt::LeftButton);
    QTRY_COMPARE(sent.size(), 1);
    QCOMPARE(sent.first().at(1).toString(), QStringLiteral("Merhaba"));
    QCOMPARE(m_server->requestsTo(replyPath).size(), 2);
    QTRY_VERIFY(!open);
    QCOMPARE(m_replies->sent(QStringLiteral("r9")), QStringLiteral("Merhaba"));
    // An open sheet shows a failure itself: the desktop is not told.
    QVERIFY(m_notifier.shown.isEmpty());
}

void TestReplySheet::sendWithoutConfiguration()
{
    ASCFixture::forget(m_fixture.preferences());
    auto sheet = makeSheet();
    sheet->setText(QStringLiteral("Merhaba"));
    sheet->send();
    QVERIFY(!sheet->isBusy());
    QCOMPARE(sheet->error(), QStringLiteral("App Store Connect ayarlı değil."));
    settle();
    QVERIFY(m_server->requests().isEmpty());
}

void TestReplySheet::sentAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("no-break spaces") << QStringLiteral("Merhaba\u00a0dünya,\u00a0teşekkürler");
    QTest::newRow("line separator") << QStringLiteral("İlk satır\u2028ikinci satır");
    QTest::newRow("paragraphs and blanks") << QStringLiteral("  Merhaba\n\nYeni sürümde düzelttik.\n ");
}

void TestReplySheet::sentAsTyped()
{
    QFETCH(QString, typed);
    m_server->on(replyPath, 201, "{}");
    auto sheet = makeSheet();
    QSignalSpy sent(m_replies.get(), &ReplySends::replied);
    sheet->setText(typed);
    QCOMPARE(sheet->text(), typed);
    const QPointer<ReplySheet> open(sheet.release());
    open->send();
    QTRY_COMPARE(sent.size(), 1);
    QCOMPARE(sent.first().at(1).toString(), typed);
    const QJsonObject body = QJsonDocument::fromJson(m_server->requestsTo(replyPath).first().body).object();
    QCOMPARE(body.value(u"data").toObject().value(u"attributes").toObject().value(u"responseBody").toString(),
             typed);
    QTRY_VERIFY(!open);
}

// A send that fails after "Vazgeç" is told on the desktop, and the next sheet of that review starts
// with the text and why it failed.
void TestReplySheet::failedAfterClosingIsToldAndKept()
{
    FakeResponse refused{409, R"({"errors":[{"code":"STATE_ERROR"}]})", {}, 0, false};
    refused.held = true;
    m_server->on(replyPath, refused);
    auto sheet = makeSheet();
    sheet->setText(QStringLiteral("Merhaba"));
    sheet->send();
    QTRY_COMPARE(m_server->heldCount(), 1);
    const QPointer<ReplySheet> closing(sheet.release());
    closing->findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
    QTRY_VERIFY(!closing);
    m_server->release();
    QTRY_COMPARE(m_notifier.shown.size(), 1);
    const QString message =
        QStringLiteral("Cevap gönderilemedi (409): {\"errors\":[{\"code\":\"STATE_ERROR\"}]}");
    QCOMPARE(m_notifier.shown.first().body, message);
    QVERIFY(!m_replies->sending(QStringLiteral("r9")));

    auto again = makeSheet();
    QCOMPARE(again->text(), QStringLiteral("Merhaba"));
    QCOMPARE(again->error(), message);
    QVERIFY(again->findChild<QPushButton *>(QStringLiteral("sendButton"))->isEnabled());
}

QTEST_MAIN(TestReplySheet)
#include "tst_reply_sheet.moc"
