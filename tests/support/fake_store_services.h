#pragma once

#include "core/store_services.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Zarvel::Test {

// One prompt as the AI service received it.
struct AskedPrompt
{
    QString system;
    QString prompt;
    QString effort;
};

// Services that a test scripts: a key or none, an AI service that answers or fails, and a record of
// the prompts and the reports.
class FakeStoreServices : public StoreServices
{
public:
    QString apiKey() override { return key; }
    QCoro::Task<QString> ask(QString system, QString prompt, QString effort) override;
    void notify(Store *, QStringList lines) override { reports.append(lines); }

    QString key;
    QString answer = QStringLiteral("## Highlights");
    bool askFails = false;
    QList<AskedPrompt> asked;
    QList<QStringList> reports;
};

} // namespace Zarvel::Test
