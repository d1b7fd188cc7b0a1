#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Zarvel::Insights {

// Where the user's App Store Connect API key is: the ids and the path of its .p8 file. The key
// itself is never copied.
struct ASCConfig
{
    QString issuerId;
    QString keyId;
    QString vendorNumber;
    QString keyPath;

    bool operator==(const ASCConfig &) const = default;
};

// The preference that holds the configuration as JSON text.
inline constexpr auto ascKey = "asc";

// The compact JSON object with the four keys.
QByteArray encode(const ASCConfig &config);
// Nothing unless the text is an object with the four keys as texts.
std::optional<ASCConfig> decodeASC(const QByteArray &json);

// The stored configuration, read anew; nothing when it is missing, unreadable, or lacks the issuer
// id or the key path.
std::optional<ASCConfig> savedASC();
// Stores the configuration as the "asc" text.
void saveASC(const ASCConfig &config);

} // namespace Zarvel::Insights
