#pragma once

#include "core/preferences.h"
#include "services/app_store_connect.h"

#include <QFile>
#include <QTemporaryDir>

#include <openssl/evp.h>
#include <openssl/pem.h>

// A P-256 key in a temporary .p8 file and the "asc" preference that points at it.
class ASCFixture
{
public:
    bool saveConfiguration(Zarvel::Preferences &preferences)
    {
        EVP_PKEY *key = EVP_EC_gen("P-256");
        BIO *bio = BIO_new(BIO_s_mem());
        const bool written = key && PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
        char *data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        const QByteArray pem(data, size);
        BIO_free(bio);
        EVP_PKEY_free(key);
        QFile file(m_dir.filePath(QStringLiteral("AuthKey.p8")));
        if (!written || !file.open(QIODevice::WriteOnly) || file.write(pem) != pem.size())
            return false;
        const Zarvel::Insights::ASCConfig config{QStringLiteral("issuer"), QStringLiteral("KEY1"),
                                                 QStringLiteral("8500"), file.fileName()};
        preferences.setValue(QStringLiteral("asc"), QString::fromUtf8(config.toJson()));
        return true;
    }

    static void forget(Zarvel::Preferences &preferences) { preferences.remove(QStringLiteral("asc")); }

private:
    QTemporaryDir m_dir;
};
