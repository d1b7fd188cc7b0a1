/*
 * Keeps the App Store Connect settings in the standard preferences, as a compact JSON object
 * stored in one text value. saveASC() and savedASC() are mirror images around encode() and
 * decodeASC(), so the key names in both must match or saved settings read as missing.
 */
#include "asc_config.h"

#include "core/preferences.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace Zarvel::Insights {

QByteArray encode(const ASCConfig &config)
{
    const QJsonObject object{{QStringLiteral("issuerId"), config.issuerId},
                             {QStringLiteral("keyId"), config.keyId},
                             {QStringLiteral("vendorNumber"), config.vendorNumber},
                             {QStringLiteral("keyPath"), config.keyPath}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<ASCConfig> decodeASC(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    // Filled in the order of `keys`, which has to be the member order of ASCConfig, because the
    // result is built by position.
    QString fields[4];
    const char *keys[4] = {"issuerId", "keyId", "vendorNumber", "keyPath"};
    for (int i = 0; i < 4; ++i) {
        const QJsonValue value = object.value(QString::fromLatin1(keys[i]));
        if (!value.isString())
            return std::nullopt;
        fields[i] = value.toString();
    }
    return ASCConfig{fields[0], fields[1], fields[2], fields[3]};
}

std::optional<ASCConfig> savedASC()
{
    Preferences &preferences = Preferences::standard();
    // Syncs before reading, so the value is not taken from an older state of the preferences.
    preferences.sync();
    const QJsonValue stored = preferences.value(QString::fromLatin1(ascKey));
    if (!stored.isString())
        return std::nullopt;
    std::optional<ASCConfig> config = decodeASC(stored.toString().toUtf8());
    if (!config || config->issuerId.isEmpty() || config->keyPath.isEmpty())
        return std::nullopt;
    return config;
}

void saveASC(const ASCConfig &config)
{
    Preferences::standard().setValue(QString::fromLatin1(ascKey), QString::fromUtf8(encode(config)));
}

} // namespace Zarvel::Insights
