#pragma once

#include "core/store_services.h"

namespace Zarvel {

// The store's outside services in the running application: the key from the keychain and the
// Claude client.
class AppServices : public StoreServices
{
public:
    QString apiKey() override;
    QCoro::Task<QString> ask(QString system, QString prompt, QString effort) override;
};

} // namespace Zarvel
