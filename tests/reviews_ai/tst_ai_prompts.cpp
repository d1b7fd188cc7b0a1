#include "core/countries.h"
#include "core/l10n.h"
#include "core/store.h"
#include "review_feed.h"
#include "services/ai_prompts.h"
#include "services/claude.h"
#include "support/coro.h"
#include "support/fake_services.h"
#include "support/store_fixture.h"

#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

namespace {
constexpr qint64 ownApp = 100;
const QString plan =
    u"\n\nGörev: Bu hafta yapılacak en önemli 5 işi önceliğe göre yaz. Her iş için neden (veriye "
    u"dayanarak) ve beklenen etki."_s;

TrackedKeyword keyword(const QString &term, const QList<std::optional<qint64>> &ranks)
{
    TrackedKeyword result = trackedKeyword(ownApp, term, u"us"_s);
    for (qsizetype index = 0; index < ranks.size(); ++index)
        result.history.append({Date{double(index) * 86400}, ranks.at(index)});
    return result;
}
} // namespace

class TestAIPrompts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void keywordTable();
    void planWithoutKeywords();
    void metaPrompt();
    void reviewsPrompt();
    void reviewsWithoutReviewsFails();
    void rivalsPrompt();
    void rivalsFallBackToAlsoBought();
    void rivalsWithoutLowRatingsFail();
    void effort();
    void systemText_data();
    void systemText();

private:
    void start(QList<TrackedApp> apps, QList<TrackedKeyword> keywords = {});
    Outcome<QString> build(const QString &id)
    {
        Runner runner;
        Outcome<QString> outcome = outcomeOf(runner.call(&TestAIPrompts::prompt, this, id));
        if (outcome.error && !outcome.errorAs<Claude::APIError>()) {
            try {
                std::rethrow_exception(outcome.error);
            } catch (const std::exception &error) {
                qWarning() << "build failed:" << error.what();
            }
        }
        return outcome;
    }
    // The prompt of the action for the first app, built on a run of its own.
    QCoro::Task<QString> prompt(Run run, QString id)
    {
        return AIPrompts::build(id, m_fixture.store().data().apps.first(), &m_fixture.store(),
                                &m_fixture.services().client(), run);
    }
    QString header(const QString &genre = u"-"_s) const
    {
        return u"Uygulama: Notes\nÜlke: "_s + countryName(u"us"_s) + u"\nKategori: "_s + genre + u'\n';
    }

    FakeHttpServer *m_server = nullptr;
    StoreFixture m_fixture;
};

void TestAIPrompts::init()
{
    // A fresh server per test: no answer of an earlier test remains.
    m_server = &m_fixture.renewServices().server();
}

void TestAIPrompts::start(QList<TrackedApp> apps, QList<TrackedKeyword> keywords)
{
    AppData data;
    data.apps = apps;
    data.keywords = keywords;
    QVERIFY(m_fixture.start(data, ownApp));
    m_server->clearRequests();
}

void TestAIPrompts::keywordTable()
{
    TrackedKeyword full = keyword(u"budget"_s, {9, 4});
    full.popularity = 40;
    full.difficulty = 55;
    const QList<TrackedKeyword> keywords{full, keyword(u"gone"_s, {5, std::nullopt}),
                                         keyword(u"new"_s, {12})};
    QCOMPARE(AIPrompts::keywordTable(keywords), u"- budget: sıra #4, değişim 5, popülerlik ~40, zorluk 55\n"
                                                u"- gone: sıra 200+, değişim -, popülerlik ~0, zorluk 0\n"
                                                u"- new: sıra #12, değişim -, popülerlik ~0, zorluk 0"_s);
    QCOMPARE(AIPrompts::keywordTable({keyword(u"down"_s, {3, 7})}),
             u"- down: sıra #7, değişim -4, popülerlik ~0, zorluk 0"_s);
    QCOMPARE(AIPrompts::keywordTable({}), QString());
}

void TestAIPrompts::planWithoutKeywords()
{
    // The lookup fails: the category reads "-" and the rest stands.
    m_server->on(u"/lookup"_s, 500, "Internal error");
    start({trackedApp(ownApp, u"Notes"_s)});
    QCOMPARE(build(u"plan"_s).value.value_or(QString()), header() + u"Kelime verisi:\n"_s + plan);
    QCOMPARE(m_server->requestsTo(u"/lookup"_s).size(), 1);
    // Any other id plans the week too.
    QCOMPARE(build(u"whatever"_s).value.value_or(QString()), header() + u"Kelime verisi:\n"_s + plan);
}

void TestAIPrompts::metaPrompt()
{
    const QString description = QString(1499, u'a') + u"🇹🇷"_s + u"b"_s;
    QList<QJsonObject> similar;
    for (qint64 id = 1500000001; id <= 1500000004; ++id)
        similar.append(ReviewFeed::record(id, u"Similar %1"_s.arg(id - 1500000000)));
    // The app's own lookup, then the also-bought apps' one.
    m_server->onSequence(
        u"/lookup"_s, {FakeResponse{200,
                                    ReviewFeed::lookup({ReviewFeed::record(ownApp, u"Notes"_s,
                                                                           u"Productivity"_s, description)}),
                                    {},
                                    0,
                                    false},
                       FakeResponse{200, ReviewFeed::lookup(similar), {}, 0, false}});
    m_server->on(u"/us/app/id100"_s, 200, Test::readData(u"store/page-also-bought.html"_s));
    TrackedKeyword kept = keyword(u"notes"_s, {3});
    start({trackedApp(ownApp, u"Notes"_s)}, {kept});

    const Outcome<QString> prompt = build(u"meta"_s);
    QCOMPARE(
        prompt.value.value_or(QString()),
        header(u"Productivity"_s) + u"Açıklama (ilk 1500 karakter):\n"_s + QString(1499, u'a') + u"🇹🇷"_s +
            u"\n\nTakip edilen kelimeler:\n- notes: sıra #3, değişim -, popülerlik ~0, zorluk 0"_s +
            u"\n\nBenzer/rakip uygulamalar: Similar 2, Similar 3, Similar 1, Similar 4"_s +
            u"\n\nGörev: 3 farklı seçenek öner. Her seçenek: Başlık (≤30), Alt başlık (≤30), Kelime alanı "
            u"(≤100, virgüllü, boşluksuz). Her birinin karakter sayısını yaz. Sonunda hangi seçeneği neden "
            u"önerdiğini 2 cümleyle yaz."_s);
}

void TestAIPrompts::reviewsPrompt()
{
    m_server->on(u"/lookup"_s, 200,
                 ReviewFeed::lookup({ReviewFeed::record(ownApp, u"Notes"_s, u"Productivity"_s)}));
    m_server->on(ReviewFeed::path(u"us"_s, 1, ownApp), 200,
                 ReviewFeed::page(
                     {{1, u"Kötü"_s, QString(450, u'x'), u"2.1"_s}, {5, u"<b>Süper</b>"_s, u"Harika"_s}}));
    m_server->on(ReviewFeed::path(u"us"_s, 2, ownApp), 200,
                 ReviewFeed::page({{3, u"Orta"_s, u"İdare eder"_s}}));
    start({trackedApp(ownApp, u"Notes"_s)});

    QCOMPARE(
        build(u"reviews"_s).value.value_or(QString()),
        header(u"Productivity"_s) + u"Son 3 yorum:\n[1★ v2.1] Kötü: "_s + QString(400, u'x') +
            u"\n[5★ v1.0] <b>Süper</b>: Harika\n[3★ v1.0] Orta: İdare eder"_s +
            u"\nGörev: 1) En çok şikâyet edilen 5 konu (her biri için yorum sayısı tahmini ve kısa alıntı). "
            u"2) En çok istenen 5 özellik. 3) Puanı yükseltmek için yapılacak 3 iş. 4) Sürüm bazında "
            u"belirgin "
            u"bir değişim varsa yaz."_s);
    // Page 3 could not be read, so reading stopped there.
    QCOMPARE(m_server->requestsTo(ReviewFeed::path(u"us"_s, 4, ownApp)).size(), 0);
}

void TestAIPrompts::reviewsWithoutReviewsFails()
{
    start({trackedApp(ownApp, u"Notes"_s)});
    const Outcome<QString> outcome = build(u"reviews"_s);
    QVERIFY(!outcome.value);
    QCOMPARE(outcome.errorAs<Claude::APIError>()->message(), u"Bu ülkede yorum yok. Başka ülke seç."_s);
}

void TestAIPrompts::rivalsPrompt()
{
    QList<TrackedApp> apps{trackedApp(ownApp, u"Notes"_s)};
    for (qint64 id = 201; id <= 206; ++id)
        apps.append(trackedApp(id, u"Tracked %1"_s.arg(id)));
    // Own app, then one lookup per rival read; the second rival's lookup fails.
    m_server->onSequence(
        u"/lookup"_s,
        {FakeResponse{200, ReviewFeed::lookup({ReviewFeed::record(ownApp, u"Notes"_s)}), {}, 0, false},
         FakeResponse{200, ReviewFeed::lookup({ReviewFeed::record(201, u"Rival One"_s)}), {}, 0, false},
         FakeResponse{500, "Internal error", {}, 0, false},
         FakeResponse{200, ReviewFeed::lookup({ReviewFeed::record(203, u"Rival Three"_s)}), {}, 0, false}});
    QList<ReviewFeed::Entry> many;
    for (int index = 0; index < 75; ++index)
        many.append({2, u"t%1"_s.arg(index), u"b"_s});
    m_server->on(ReviewFeed::path(u"us"_s, 1, 201), 200,
                 ReviewFeed::page({{4, u"İyi"_s, u"x"_s}, {5, u"Çok iyi"_s, u"y"_s}}));
    m_server->on(ReviewFeed::path(u"us"_s, 1, 202), 200, ReviewFeed::page(many));
    m_server->on(ReviewFeed::path(u"us"_s, 1, 203), 200,
                 ReviewFeed::page({{3, u"Yavaş"_s, QString(350, u'y')}, {4, u"Fena değil"_s, u"z"_s}}));
    start(apps);

    QStringList rivalTwo;
    for (int index = 0; index < 60; ++index)
        rivalTwo.append(u"[2★] t%1: b"_s.arg(index));
    QCOMPARE(
        build(u"rivals"_s).value.value_or(QString()),
        header() + u"Rakiplerin 1-3 yıldızlı yorumları:"_s + u"\n## 202\n"_s + rivalTwo.join(u'\n') +
            u"\n## Rival Three\n[3★] Yavaş: "_s + QString(300, u'y') +
            u"\n\nGörev: Rakip kullanıcılarının en büyük 5 sorunu. Her biri için: hangi rakip, kaç yorumda "
            u"geçiyor (tahmini), Notes bu sorunu nasıl çözüp öne çıkabilir, App Store metninde nasıl "
            u"vurgulanır."_s);
    // Only the first four rivals are read.
    QVERIFY(m_server->requestsTo(ReviewFeed::path(u"us"_s, 1, 205)).isEmpty());
    QCOMPARE(m_server->requestsTo(ReviewFeed::path(u"us"_s, 1, 204)).size(), 1);
}

void TestAIPrompts::rivalsFallBackToAlsoBought()
{
    QList<QJsonObject> records{ReviewFeed::record(ownApp, u"Notes"_s)};
    for (qint64 id = 1500000001; id <= 1500000004; ++id)
        records.append(ReviewFeed::record(id, u"Similar %1"_s.arg(id - 1500000000)));
    m_server->on(u"/lookup"_s, 200, ReviewFeed::lookup(records));
    m_server->on(u"/us/app/id100"_s, 200, Test::readData(u"store/page-also-bought.html"_s));
    m_server->on(ReviewFeed::path(u"us"_s, 1, 1500000003), 200, ReviewFeed::page({{1, u"Çöktü"_s, u"a"_s}}));
    start({trackedApp(ownApp, u"Notes"_s)});
    const Outcome<QString> outcome = build(u"rivals"_s);
    QVERIFY(outcome.value);
    QVERIFY(outcome.value->contains(u"Rakiplerin 1-3 yıldızlı yorumları:\n## Notes\n[1★] Çöktü: a"_s));
    // The first three also-bought apps, in page order.
    QCOMPARE(m_server->requestsTo(ReviewFeed::path(u"us"_s, 1, 1500000002)).size(), 1);
    QCOMPARE(m_server->requestsTo(ReviewFeed::path(u"us"_s, 1, 1500000001)).size(), 1);
    QVERIFY(m_server->requestsTo(ReviewFeed::path(u"us"_s, 1, 1500000004)).isEmpty());
}

void TestAIPrompts::rivalsWithoutLowRatingsFail()
{
    m_server->on(ReviewFeed::path(u"us"_s, 1, 201), 200, ReviewFeed::page({{4, u"İyi"_s, u"x"_s}}));
    start({trackedApp(ownApp, u"Notes"_s), trackedApp(201, u"Rival"_s)});
    const Outcome<QString> outcome = build(u"rivals"_s);
    QCOMPARE(outcome.errorAs<Claude::APIError>()->message(),
             u"Rakiplerin düşük puanlı yorumu yok. Önce rakip uygulama ekle."_s);
}

void TestAIPrompts::effort()
{
    QCOMPARE(AIPrompts::effort(u"meta"_s), u"high"_s);
    for (const QString &id : {u"reviews"_s, u"rivals"_s, u"plan"_s})
        QCOMPARE(AIPrompts::effort(id), u"medium"_s);
}

void TestAIPrompts::systemText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("replyIn");
    QTest::newRow("tr") << u"tr"_s << u"Turkish"_s;
    QTest::newRow("es") << u"es"_s << u"Spanish"_s;
    QTest::newRow("en") << u"en"_s << u"English"_s;
}

void TestAIPrompts::systemText()
{
    QFETCH(QString, language);
    QFETCH(QString, replyIn);
    L10n::install(language);
    const QString text = AIPrompts::systemText();
    L10n::install(u"tr"_s);
    QCOMPARE(text,
             u"You are an experienced App Store Optimization (ASO) expert. Give short, actionable advice. "
             u"Reply in "_s +
                 replyIn +
                 u". Apple rules: title max 30, subtitle max 30, keyword field max 100 characters; keyword "
                 u"field is comma-separated single words with no spaces; do not repeat words from the title "
                 u"or subtitle in the keyword field; do not use competitor brand names. Base your advice on "
                 u"the given data; if data is missing, say so instead of guessing. Use Markdown headings and "
                 u"bullet points."_s);
}

QTEST_MAIN(TestAIPrompts)
#include "tst_ai_prompts.moc"
