/*
 * Turns an App Store Connect configuration into a JSON Web Token signed with ES256. jwt() loads
 * the private key from its file, encodes a header and a payload, signs the joined text and appends
 * the signature. OpenSSL objects live in owning pointers, so a throw at any step frees what was
 * allocated before it. An unreadable file and a key of the wrong kind both end in an ASCKeyError
 * that names the file.
 */
#include "app_store_connect.h"

#include "core/l10n.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <openssl/bio.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/ecdsa.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace Zarvel::Insights {

namespace {
// Seconds between iat and exp; 1200 keeps a token valid for twenty minutes.
constexpr qint64 lifetime = 1200;
// Width of r and of s on P-256; it holds only because readKey() turns other curves away.
constexpr int coordinateBytes = 32;

template <auto Free> struct Deleter
{
    template <typename T> void operator()(T *pointer) const { Free(pointer); }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using Bio = std::unique_ptr<BIO, Deleter<BIO_free>>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, Deleter<EVP_MD_CTX_free>>;
using Signature = std::unique_ptr<ECDSA_SIG, Deleter<ECDSA_SIG_free>>;

// The file's bytes are wiped when they go, so the key text does not linger in freed memory.
struct Wiped
{
    QByteArray bytes;
    ~Wiped()
    {
        if (!bytes.isEmpty())
            OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
    }
};

// An encrypted key would otherwise make OpenSSL ask for a passphrase on the terminal.
int noPassphrase(char *, int, int, void *)
{
    return 0;
}

[[noreturn]] void notAKey(const QString &path)
{
    // OpenSSL queues its errors per thread; left there, they could be taken for the failure of a
    // later call.
    ERR_clear_error();
    throw ASCKeyError(
        fill(tx("Anahtar dosyası bir P-256 özel anahtarı değil: %@"), QFileInfo(path).fileName()));
}

Key readKey(const QString &path)
{
    QFile file(path);
    // Declared before the BIO, which reads these bytes in place, so they are wiped only after it
    // is gone.
    Wiped pem;
    if (!file.open(QIODevice::ReadOnly))
        throw ASCKeyError(fill(tx("Anahtar dosyası okunamadı: %@"), path));
    pem.bytes = file.readAll();
    // readAll() returns what it got even when reading breaks off; only the error state tells a
    // partial file.
    if (file.error() != QFileDevice::NoError)
        throw ASCKeyError(fill(tx("Anahtar dosyası okunamadı: %@"), path));

    const Bio bio(BIO_new_mem_buf(pem.bytes.constData(), int(pem.bytes.size())));
    Key key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, noPassphrase, nullptr) : nullptr);
    if (!key || !EVP_PKEY_is_a(key.get(), "EC"))
        notAKey(path);
    char group[64] = {};
    size_t length = 0;
    if (!EVP_PKEY_get_utf8_string_param(key.get(), OSSL_PKEY_PARAM_GROUP_NAME, group, sizeof group,
                                        &length) ||
        qstrcmp(group, "prime256v1") != 0)
        notAKey(path);
    return key;
}

// ES256 wants the bare r and s, 32 bytes each, where OpenSSL gives a DER sequence.
QByteArray sign(EVP_PKEY *key, const QByteArray &input, const QString &path)
{
    const DigestContext context(EVP_MD_CTX_new());
    // The call without a buffer yields the largest size the DER form can take. The second call
    // sets derLength to the bytes written, often fewer, so the parse goes by derLength and not by
    // der.size().
    size_t derLength = 0;
    if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key) != 1 ||
        EVP_DigestSign(context.get(), nullptr, &derLength,
                       reinterpret_cast<const unsigned char *>(input.data()), size_t(input.size())) != 1)
        notAKey(path);
    QByteArray der(qsizetype(derLength), Qt::Uninitialized);
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char *>(der.data()), &derLength,
                       reinterpret_cast<const unsigned char *>(input.data()), size_t(input.size())) != 1)
        notAKey(path);
    const auto *cursor = reinterpret_cast<const unsigned char *>(der.constData());
    const Signature signature(d2i_ECDSA_SIG(nullptr, &cursor, long(derLength)));
    if (!signature)
        notAKey(path);
    // Both stay owned by signature and must not be freed here.
    const BIGNUM *r = nullptr;
    const BIGNUM *s = nullptr;
    ECDSA_SIG_get0(signature.get(), &r, &s);
    QByteArray raw(2 * coordinateBytes, '\0');
    auto *out = reinterpret_cast<unsigned char *>(raw.data());
    // Left padding keeps each half in place: an r of 31 bytes becomes one zero byte and then its
    // 31.
    if (BN_bn2binpad(r, out, coordinateBytes) != coordinateBytes ||
        BN_bn2binpad(s, out + coordinateBytes, coordinateBytes) != coordinateBytes)
        notAKey(path);
    return raw;
}

QByteArray base64Url(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}
} // namespace

QString jwt(const ASCConfig &config)
{
    const Key key = readKey(config.keyPath);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QJsonObject header{{QStringLiteral("alg"), QStringLiteral("ES256")},
                             {QStringLiteral("kid"), config.keyId},
                             {QStringLiteral("typ"), QStringLiteral("JWT")}};
    const QJsonObject payload{{QStringLiteral("iss"), config.issuerId},
                              {QStringLiteral("iat"), now},
                              {QStringLiteral("exp"), now + lifetime},
                              {QStringLiteral("aud"), QStringLiteral("appstoreconnect-v1")}};
    // The signature covers exactly these bytes, so the token must carry this same string and not
    // JSON serialised again.
    const QByteArray input = base64Url(QJsonDocument(header).toJson(QJsonDocument::Compact)) + '.' +
                             base64Url(QJsonDocument(payload).toJson(QJsonDocument::Compact));
    return QString::fromLatin1(input + '.' + base64Url(sign(key.get(), input, config.keyPath)));
}

} // namespace Zarvel::Insights
