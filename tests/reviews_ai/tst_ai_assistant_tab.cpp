#include "core/store.h"
#include "review_feed.h"
#include "reviews_ai/ai_action_card.h"
#include "reviews_ai/ai_assistant_tab.h"
#include "services/ai_advice.h"
#include "services/keychain.h"
#include "services/memory_secret_store.h"
#include "support/fake_services.h"
#include "support/manual_pace.h"
#include "support/recording_opener.h"
#include "support/store_fixture.h"
#include "ui/card.h"
#include "ui/markdown_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

namespace {
constexpr qint64 ownApp = 100;
constexpr qint64 otherApp = 300;
const QString messagesPath = u"/v1/messages"_s;

// The answer waits for the test's release() when `held`.
FakeResponse answer(const QString &text, bool held = false)
{
    const QJsonObject body{
        {u"stop_reason"_s, u"end_turn"_s},
        {u"content"_s, QJsonArray{QJsonObject{{u"type"_s, u"text"_s}, {u"text"_s, text}}}}};
    FakeResponse response{200, QJsonDocument(body).toJson(QJsonDocument::Compact), {}};
    response.held = held;
    return response;
}

QString effortOf(const ReceivedRequest &request)
{
    return QJsonDocument::fromJson(request.body)
        .object()
        .value(u"output_config"_s)
        .toObject()
        .value(u"effort"_s)
        .toString();
}
} // namespace

class TestAIAssistantTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void withoutKeyNothingIsSent();
    void answersStandInActionOrder();
    void regenerateKeepsTheOldAnswerAndShowsFailureAbove();
    void noReviewsShowsTheMessageWithoutARequest();
    void appChangeClearsAndKeepsTheLateAnswer();
    void copyPutsTheAnswerOnTheClipboard();

private:
    void start();
    AIActionCard *card(int index) const
    {
        return m_tab->findChildren<AIActionCard *>(u"actionCard"_s).at(index);
    }
    QStringList answerOrder() const
    {
        QCoreApplication::processEvents();
        QStringList ids;
        for (Card *each : m_tab->findChildren<Card *>(u"answerCard"_s))
            ids.append(each->property("action").toString());
        return ids;
    }
    QString errorText() const
    {
        QWidget *errorCard = m_tab->findChild<QWidget *>(u"errorCard"_s);
        return errorCard->isVisibleTo(m_tab.get()) ? m_tab->findChild<QLabel *>(u"errorLabel"_s)->text()
                                                   : QString();
    }

    FakeHttpServer *m_server = nullptr;
    ManualPace m_pace;
    StoreFixture m_fixture;
    MemorySecretStore m_secrets;
    Keychain m_keychain{m_secrets};
    RecordingOpener m_opener;
    std::unique_ptr<AIAdvice> m_advice;
    std::unique_ptr<AIAssistantTab> m_tab;
};

void TestAIAssistantTab::init()
{
    m_tab.reset();
    m_advice.reset();
    m_server = &m_fixture.renewServices().server();
    QVERIFY(QCoro::waitFor(m_keychain.set(u"sk-ant-test"_s, Keychain::claudeKey)));
}

void TestAIAssistantTab::start()
{
    AppData data;
    data.apps = {trackedApp(ownApp, u"Notes"_s), trackedApp(otherApp, u"Other"_s)};
    QVERIFY(m_fixture.start(data, ownApp));
    m_fixture.setPace(&m_pace);
    m_advice = std::make_unique<AIAdvice>(m_fixture.store(), m_fixture.net(), m_keychain);
    m_tab = std::make_unique<AIAssistantTab>(*m_advice, m_keychain, m_opener);
    m_tab->resize(1000, 1200);
    m_tab->show();
}

void TestAIAssistantTab::withoutKeyNothingIsSent()
{
    QVERIFY(QCoro::waitFor(m_keychain.set(QString(), Keychain::claudeKey)));
    start();
    QVERIFY(m_tab->findChild<QWidget *>(u"keyNoticeCard"_s)->isVisible());
    QStringList notice;
    for (const QLabel *label : m_tab->findChild<QWidget *>(u"keyNoticeCard"_s)->findChildren<QLabel *>())
        notice.append(label->text());
    QVERIFY(notice.contains(u"Önce Ayarlar'dan (Ctrl+,) Claude API anahtarını ekle."_s));
    for (int index = 0; index < 4; ++index)
        QVERIFY(!card(index)->isEnabled());
    QSignalSpy settings(m_tab.get(), &AIAssistantTab::settingsRequested);
    m_tab->findChild<QAbstractButton *>(u"openSettingsButton"_s)->click();
    QCOMPARE(settings.size(), 1);

    // Stored in the settings while the page is open: the page follows at once.
    QVERIFY(QCoro::waitFor(m_keychain.set(u"sk-ant-test"_s, Keychain::claudeKey)));
    QVERIFY(!m_tab->findChild<QWidget *>(u"keyNoticeCard"_s)->isVisible());
    QVERIFY(card(0)->isEnabled());
    QVERIFY(m_server->requests().isEmpty());
}

void TestAIAssistantTab::answersStandInActionOrder()
{
    start();
    // "plan" finishes first, then "meta" (the slower one) is asked and answers.
    m_server->on(messagesPath, answer(u"## Plan"_s));
    m_tab->run(u"plan"_s);
    QVERIFY(card(3)->isRunning());
    QVERIFY(!card(0)->isEnabled());
    QTRY_VERIFY(!m_advice->running());
    QVERIFY(card(3)->isAnswered());
    m_server->on(messagesPath, answer(u"## Metin"_s, true));
    m_tab->run(u"meta"_s);
    QTRY_COMPARE(m_server->heldCount(), 1);
    m_server->release();
    QTRY_VERIFY(!m_advice->running());
    QCOMPARE(answerOrder(), (QStringList{u"meta"_s, u"plan"_s}));
    const QList<ReceivedRequest> asked = m_server->requestsTo(messagesPath);
    QCOMPARE(asked.size(), 2);
    QCOMPARE(effortOf(asked.at(0)), u"medium"_s);
    QCOMPARE(effortOf(asked.at(1)), u"high"_s);
    QVERIFY(m_pace.rests().isEmpty());
    QCOMPARE(m_tab->findChildren<MarkdownText *>(u"answerText"_s).first()->text(), u"## Metin"_s);
}

void TestAIAssistantTab::regenerateKeepsTheOldAnswerAndShowsFailureAbove()
{
    start();
    m_server->on(messagesPath, answer(u"eski plan"_s));
    m_tab->run(u"plan"_s);
    QTRY_VERIFY(!m_advice->running());

    FakeResponse limited{429, R"({"type":"error","error":{"type":"rate_limit_error"}})", {}};
    limited.held = true;
    m_server->on(messagesPath, limited);
    QToolButton *regenerate = m_tab->findChild<QToolButton *>(u"regenerateButton"_s);
    regenerate->click();
    QVERIFY(m_advice->running());
    QVERIFY(!regenerate->isEnabled());
    QCOMPARE(m_advice->results().value(u"plan"_s), u"eski plan"_s);
    QTRY_COMPARE(m_server->heldCount(), 1);
    QVERIFY(m_advice->running());
    QCOMPARE(m_advice->results().value(u"plan"_s), u"eski plan"_s);
    m_server->release();
    QTRY_VERIFY(!m_advice->running());
    QCOMPARE(errorText(), u"İstek sınırı doldu. Biraz sonra tekrar dene."_s);
    QCOMPARE(m_advice->results().value(u"plan"_s), u"eski plan"_s);
    QCOMPARE(answerOrder(), QStringList{u"plan"_s});

    // The next start clears the message at once.
    m_server->on(messagesPath, answer(u"yeni plan"_s, true));
    m_tab->findChild<QToolButton *>(u"regenerateButton"_s)->click();
    QCOMPARE(errorText(), QString());
    QTRY_COMPARE(m_server->heldCount(), 1);
    m_server->release();
    QTRY_COMPARE(m_advice->results().value(u"plan"_s), u"yeni plan"_s);
}

void TestAIAssistantTab::noReviewsShowsTheMessageWithoutARequest()
{
    start();
    m_tab->run(u"reviews"_s);
    QTRY_VERIFY(!m_advice->running());
    QCOMPARE(errorText(), u"Bu ülkede yorum yok. Başka ülke seç."_s);
    QVERIFY(m_server->requestsTo(messagesPath).isEmpty());
}

void TestAIAssistantTab::appChangeClearsAndKeepsTheLateAnswer()
{
    start();
    m_server->on(messagesPath, answer(u"ilk"_s));
    m_tab->run(u"plan"_s);
    QTRY_VERIFY(!m_advice->running());
    QCOMPARE(answerOrder(), QStringList{u"plan"_s});

    m_server->on(messagesPath, answer(u"geç cevap"_s, true));
    m_tab->run(u"meta"_s);
    QTRY_COMPARE(m_server->heldCount(), 1);
    QCOMPARE(m_server->requestsTo(messagesPath).size(), 2);
    m_fixture.store().setSelectedAppId(otherApp);
    QVERIFY(answerOrder().isEmpty());
    QVERIFY(m_advice->running());
    QVERIFY(!card(1)->isEnabled());
    m_server->release();
    QTRY_VERIFY(!m_advice->running());
    // The answer is paid for: it is kept under its action like any other.
    QCOMPARE(m_advice->results(), (QMap<QString, QString>{{u"meta"_s, u"geç cevap"_s}}));
    QCOMPARE(answerOrder(), QStringList{u"meta"_s});
    QVERIFY(card(1)->isEnabled());

    // A country change keeps the answers.
    m_server->on(messagesPath, answer(u"plan"_s));
    m_tab->run(u"plan"_s);
    QTRY_VERIFY(!m_advice->running());
    m_fixture.store().setCountry(u"de"_s);
    QCOMPARE(answerOrder(), (QStringList{u"meta"_s, u"plan"_s}));
}

void TestAIAssistantTab::copyPutsTheAnswerOnTheClipboard()
{
    start();
    m_server->on(messagesPath, answer(u"**kopyala** beni"_s));
    m_tab->run(u"plan"_s);
    QTRY_VERIFY(!m_advice->running());
    m_server->on(messagesPath, answer(u"x"_s, true));
    m_tab->run(u"meta"_s);
    QTRY_COMPARE(m_server->heldCount(), 1);
    QVERIFY(m_advice->running());
    QToolButton *copy = m_tab->findChild<QToolButton *>(u"copyButton"_s);
    QVERIFY(copy->isEnabled());
    copy->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), u"**kopyala** beni"_s);
    m_server->release();
    QTRY_VERIFY(!m_advice->running());
}

QTEST_MAIN(TestAIAssistantTab)
#include "tst_ai_assistant_tab.moc"
