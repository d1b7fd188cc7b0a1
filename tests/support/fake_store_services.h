#pragma once

#include "core/store_services.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Zarvel::Test {

// Services that a test scripts: a key or none, a weekly writer that succeeds or fails, and a record
// of the reports.
class FakeStoreServices : public StoreServices
{
public:
    QString apiKey() override { return key; }
    QCoro::Task<void> makeWeekly(Store *store) override;
    void notify(Store *, QStringList lines) override { reports.append(lines); }

    QString key;
    bool weeklyFails = false;
    int weeklyRequests = 0;
    QList<QStringList> reports;
};

} // namespace Zarvel::Test
