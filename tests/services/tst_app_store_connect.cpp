#include "core/graphemes.h"
#include "core/http.h"
#include "core/l10n.h"
#include "core/preferences.h"
#include "services/app_store_connect.h"
#include "support/coro.h"
#include "support/fake_services.h"
#include "support/test_env.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <openssl/ecdsa.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>

using namespace Zarvel;
using namespace Zarvel::Test;

namespace {
const QString reviewsPath = QStringLiteral("/v1/apps/1510826067/customerReviews");
const QString replyPath = QStringLiteral("/v1/customerReviewResponses");

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// A key as App Store Connect hands it out: PKCS#8 PEM.
QByteArray pemOf(EVP_PKEY *key)
{
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    QByteArray pem(data, size);
    BIO_free(bio);
    return pem;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray fromBase64Url(const QByteArray &text)
{
    return QByteArray::fromBase64(text, QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// The raw r‖s signature checked against the public half of `key`.
bool verifies(EVP_PKEY *key, const QByteArray &input, const QByteArray &raw)
{
    if (raw.size() != 64)
        return false;
    ECDSA_SIG *signature = ECDSA_SIG_new();
    const auto *bytes = reinterpret_cast<const unsigned char *>(raw.constData());
    ECDSA_SIG_set0(signature, BN_bin2bn(bytes, 32, nullptr), BN_bin2bn(bytes + 32, 32, nullptr));
    unsigned char *der = nullptr;
    const int derLength = i2d_ECDSA_SIG(signature, &der);
    ECDSA_SIG_free(signature);
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    const bool ok = EVP_DigestVerifyInit(context, nullptr, EVP_sha256(), nullptr, key) == 1 &&
                    EVP_DigestVerify(context, der, size_t(derLength),
                                     reinterpret_cast<const unsigned char *>(input.constData()),
                                     size_t(input.size())) == 1;
    EVP_MD_CTX_free(context);
    OPENSSL_free(der);
    return ok;
}

QCoro::Task<bool> replied(Http::Client &http, Insights::ASCConfig config, QString text)
{
    co_await Insights::ascReply(http, config, QStringLiteral("r1"), text);
    co_return true;
}

QString messageOf(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Error &e) {
        return e.message();
    } catch (...) {
    }
    return {};
}
} // namespace

class TestAppStoreConnect : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void savedConfiguration_data();
    void savedConfiguration();
    void tokenVerifiesWithThePublicKey();
    void badKeyFilesFailBeforeAnyRequest_data();
    void badKeyFilesFailBeforeAnyRequest();
    void readFailures_data();
    void readFailures();
    void reviewsWithTheirResponses();
    void reply_data();
    void reply();
    void tokenOnlyOverHttpsOrLoopback();

private:
    Insights::ASCConfig config(const QString &keyPath) const;

    std::unique_ptr<TempHome> m_home;
    QTemporaryDir m_dir;
    FakeServices m_services;
    FakeHttpServer &m_server = m_services.server();
    Key m_key{nullptr, EVP_PKEY_free};
    QString m_keyPath;
};

void TestAppStoreConnect::initTestCase()
{
    m_home = std::make_unique<TempHome>();
    m_services.client().setTimeoutLimit(std::chrono::seconds(5));
    m_key.reset(EVP_EC_gen("P-256"));
    QVERIFY(m_key);
    m_keyPath = m_dir.filePath(QStringLiteral("AuthKey_ABC123.p8"));
    QVERIFY(writeFile(m_keyPath, pemOf(m_key.get())));
}

void TestAppStoreConnect::init()
{
    m_server.clearRequests();
    L10n::install(QStringLiteral("tr"));
}

Insights::ASCConfig TestAppStoreConnect::config(const QString &keyPath) const
{
    return {QStringLiteral("69a6de70-03db-47e3-e053-5b8c7c11a4d1"), QStringLiteral("ABC123"),
            QStringLiteral("85123456"), keyPath};
}

void TestAppStoreConnect::savedConfiguration_data()
{
    QTest::addColumn<QJsonValue>("stored");
    QTest::addColumn<bool>("present");

    const auto text = [](const char *json) { return QJsonValue(QString::fromUtf8(json)); };
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << false;
    QTest::newRow("all keys") << text(R"({"issuerId":"i","keyId":"","vendorNumber":"","keyPath":"/k.p8"})")
                              << true;
    QTest::newRow("no vendor number") << text(R"({"issuerId":"i","keyId":"k","keyPath":"/k.p8"})") << false;
    QTest::newRow("empty key path") << text(R"({"issuerId":"i","keyId":"k","vendorNumber":"v","keyPath":""})")
                                    << false;
    QTest::newRow("empty issuer")
        << text(R"({"issuerId":"","keyId":"k","vendorNumber":"v","keyPath":"/k.p8"})") << false;
    QTest::newRow("number instead of text")
        << text(R"({"issuerId":"i","keyId":"k","vendorNumber":85,"keyPath":"/k.p8"})") << false;
    QTest::newRow("not JSON") << text("issuer=i") << false;
    QTest::newRow("an object, not text")
        << QJsonValue(QJsonObject{{QStringLiteral("issuerId"), QStringLiteral("i")}}) << false;
}

void TestAppStoreConnect::savedConfiguration()
{
    QFETCH(QJsonValue, stored);
    QFETCH(bool, present);
    const QString key = QStringLiteral("asc");
    if (stored.isUndefined())
        m_home->preferences().remove(key);
    else
        m_home->preferences().setValue(key, stored);
    QCOMPARE(Insights::savedASC(m_home->preferences()).has_value(), present);
    m_home->preferences().remove(key);
}

void TestAppStoreConnect::tokenVerifiesWithThePublicKey()
{
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const QString token = Insights::jwt(config(m_keyPath));
    const qint64 after = QDateTime::currentSecsSinceEpoch();

    QVERIFY(!token.contains(u'='));
    const QList<QByteArray> parts = token.toLatin1().split('.');
    QCOMPARE(parts.size(), 3);
    const QJsonObject header = QJsonDocument::fromJson(fromBase64Url(parts[0])).object();
    QCOMPARE(header, (QJsonObject{{QStringLiteral("alg"), QStringLiteral("ES256")},
                                  {QStringLiteral("kid"), QStringLiteral("ABC123")},
                                  {QStringLiteral("typ"), QStringLiteral("JWT")}}));
    const QByteArray payloadText = fromBase64Url(parts[1]);
    const QJsonObject payload = QJsonDocument::fromJson(payloadText).object();
    QCOMPARE(payload.size(), 4);
    QCOMPARE(payload.value(u"iss").toString(), config(m_keyPath).issuerId);
    QCOMPARE(payload.value(u"aud").toString(), QStringLiteral("appstoreconnect-v1"));
    const qint64 iat = payload.value(u"iat").toInteger();
    QVERIFY(iat >= before && iat <= after);
    QCOMPARE(payload.value(u"exp").toInteger(), iat + 1200);
    // Whole seconds, written as JSON integers.
    QVERIFY(!payloadText.contains('.'));

    const QByteArray signature = fromBase64Url(parts[2]);
    QCOMPARE(signature.size(), 64);
    QVERIFY(verifies(m_key.get(), parts[0] + '.' + parts[1], signature));
    QVERIFY(!verifies(m_key.get(), parts[0] + '.' + parts[1] + 'x', signature));
}

void TestAppStoreConnect::badKeyFilesFailBeforeAnyRequest_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");

    const auto write = [this](const char *name, const QByteArray &bytes) {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        writeFile(path, bytes);
        return path;
    };
    const QString missing = m_dir.filePath(QStringLiteral("nowhere.p8"));
    const QString folder = m_dir.filePath(QStringLiteral("folder.p8"));
    QDir().mkpath(folder);
    Key p384(EVP_EC_gen("P-384"), EVP_PKEY_free);
    Key rsa(EVP_RSA_gen(1024), EVP_PKEY_free);
    const QString notAKey = QStringLiteral("Anahtar dosyası bir P-256 özel anahtarı değil: %1");

    QTest::newRow("missing") << missing << QStringLiteral("Anahtar dosyası okunamadı: ") + missing;
    QTest::newRow("a folder") << folder << QStringLiteral("Anahtar dosyası okunamadı: ") + folder;
    QTest::newRow("garbage") << write("garbage.p8", "-----BEGIN PRIVATE KEY-----\nnot base64\n")
                             << notAKey.arg(QStringLiteral("garbage.p8"));
    QTest::newRow("binary") << write("binary.p8", QByteArray("\xff\xfe\x00\x01", 4))
                            << notAKey.arg(QStringLiteral("binary.p8"));
    QTest::newRow("P-384") << write("p384.p8", pemOf(p384.get())) << notAKey.arg(QStringLiteral("p384.p8"));
    QTest::newRow("RSA") << write("rsa.p8", pemOf(rsa.get())) << notAKey.arg(QStringLiteral("rsa.p8"));
}

void TestAppStoreConnect::badKeyFilesFailBeforeAnyRequest()
{
    QFETCH(QString, path);
    QFETCH(QString, message);
    const Outcome<QList<ASCReview>> outcome =
        outcomeOf(Insights::ascReviews(m_services.client(), config(path), 1510826067));
    const auto error = outcome.errorAs<Insights::ASCKeyError>();
    QVERIFY(error);
    QCOMPARE(error->message(), message);
    QVERIFY(m_server.requests().isEmpty());
}

void TestAppStoreConnect::readFailures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    // 300 user-perceived characters of several code units each: the cut counts characters.
    QString longText;
    for (int i = 0; i < 100; ++i)
        longText += QStringLiteral("ğ👍🏽e\u0301");
    const QByteArray errorDocument =
        R"({"errors":[{"status":"401","detail":")" + longText.toUtf8() + R"("}]})";
    const QString shown = Graphemes::left(QString::fromUtf8(errorDocument), 250);
    QTest::newRow("401 with a long multi-byte body")
        << 401 << errorDocument << 401 << QStringLiteral("App Store Connect hatası (401): ") + shown;
    QTest::newRow("200 with a list") << 200 << QByteArray("[1,2]") << 200
                                     << QStringLiteral("App Store Connect hatası (200): [1,2]");
    QTest::newRow("500, not UTF-8") << 500 << QByteArray("\xff\xfe", 2) << 500
                                    << QStringLiteral("App Store Connect hatası (500): ");
    // A 200 that is no JSON is the reader's error, not the service's.
    QTest::newRow("200 with an empty body") << 200 << QByteArray() << -1 << QString();
}

void TestAppStoreConnect::readFailures()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, code);
    QFETCH(QString, message);
    m_server.on(reviewsPath, status, body);
    const Outcome<QList<ASCReview>> outcome =
        outcomeOf(Insights::ascReviews(m_services.client(), config(m_keyPath), 1510826067));
    QVERIFY(outcome.error);
    const auto error = outcome.errorAs<Insights::ASCError>();
    if (code < 0) {
        QVERIFY(!error);
        QVERIFY(messageOf(outcome.error).startsWith(QStringLiteral("App Store Connect cevabı okunamadı: ")));
        return;
    }
    QVERIFY(error);
    QCOMPARE(error->status(), code);
    QCOMPARE(error->message(), message);
}

void TestAppStoreConnect::reviewsWithTheirResponses()
{
    m_server.on(reviewsPath, 200, readData(QStringLiteral("asc/reviews.json")));
    const Outcome<QList<ASCReview>> outcome =
        outcomeOf(Insights::ascReviews(m_services.client(), config(m_keyPath), 1510826067));
    QVERIFY(outcome.value);
    const QList<ASCReview> reviews = *outcome.value;

    ASCReview first{QStringLiteral("r1"),
                    5,
                    QStringLiteral("Harika"),
                    QStringLiteral("Çok beğendim."),
                    QStringLiteral("ayse"),
                    QStringLiteral("TUR"),
                    Date::fromDateTime(QDateTime(QDate(2025, 3, 2), QTime(18, 15), Qt::UTC)),
                    QStringLiteral("Teşekkürler!")};
    // No rating: 0; a date with fractions: none; a response that "included" lacks: none.
    ASCReview second{QStringLiteral("r2"),
                     0,
                     QStringLiteral("No stars"),
                     QStringLiteral("Rating missing"),
                     QStringLiteral("bob"),
                     QStringLiteral("USA"),
                     std::nullopt,
                     std::nullopt};
    ASCReview third{QStringLiteral("r3"),
                    2,
                    QStringLiteral("<b>Bold?</b>"),
                    QStringLiteral("Crashes"),
                    {},
                    {},
                    Date::fromDateTime(QDateTime(QDate(2025, 2, 28), QTime(23, 59, 59), Qt::UTC)),
                    std::nullopt};
    QCOMPARE(reviews, (QList<ASCReview>{first, second, third}));

    QCOMPARE(m_server.requests().size(), 1);
    const ReceivedRequest request = m_server.requests().first();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(QString::fromLatin1(request.rawTarget),
             reviewsPath + QStringLiteral("?sort=-createdDate&limit=100&include=response"));
    QVERIFY(request.headers.value("authorization").startsWith("Bearer ey"));
    // The key file's text goes nowhere.
    QFile keyFile(m_keyPath);
    QVERIFY(keyFile.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = keyFile.readAll().split('\n');
    for (const QByteArray &value : request.headers)
        QVERIFY(!value.contains(lines.at(1)));
}

void TestAppStoreConnect::reply_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    QTest::newRow("201") << 201 << QString();
    QTest::newRow("200") << 200 << QString();
    QTest::newRow("409") << 409 << QStringLiteral("Cevap gönderilemedi (409): {\"errors\":[]}");
}

void TestAppStoreConnect::reply()
{
    QFETCH(int, status);
    QFETCH(QString, message);
    m_server.on(replyPath, status, R"({"errors":[]})");
    const QString text = QStringLiteral("  Teşekkürler, düzelttik! 🙏\n");
    const Outcome<bool> outcome = outcomeOf(replied(m_services.client(), config(m_keyPath), text));

    if (message.isEmpty()) {
        QVERIFY(outcome.value);
    } else {
        const auto error = outcome.errorAs<Insights::ASCError>();
        QVERIFY(error);
        QCOMPARE(error->status(), status);
        QCOMPARE(error->message(), message);
    }
    QCOMPARE(m_server.requests().size(), 1);
    const ReceivedRequest request = m_server.requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.headers.value("content-type"), QByteArray("application/json"));
    QVERIFY(request.headers.value("authorization").startsWith("Bearer "));
    const QJsonObject expected = QJsonDocument::fromJson(R"({"data":{"type":"customerReviewResponses",
        "attributes":{"responseBody":"  Teşekkürler, düzelttik! 🙏\n"},
        "relationships":{"review":{"data":{"type":"customerReviews","id":"r1"}}}}})")
                                     .object();
    QCOMPARE(QJsonDocument::fromJson(request.body).object(), expected);
}

void TestAppStoreConnect::tokenOnlyOverHttpsOrLoopback()
{
    Http::Client plain(FakeServices::hostsAt(QStringLiteral("http://api.example.com")));
    const Outcome<QJsonObject> outcome =
        outcomeOf(Insights::ascGet(plain, config(m_keyPath), QStringLiteral("/v1/apps?limit=1")));
    const auto error = outcome.errorAs<Http::TransportError>();
    QVERIFY(error);
    QCOMPARE(error->kind(), Http::TransportError::Kind::InsecureSecret);
}

QTEST_GUILESS_MAIN(TestAppStoreConnect)
#include "tst_app_store_connect.moc"
