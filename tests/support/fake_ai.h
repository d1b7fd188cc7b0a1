#pragma once

#include <QList>
#include <QString>

#include <QCoroTask>

namespace Zarvel::Test {

// One prompt as the AI service received it.
struct AskedPrompt
{
    QString system;
    QString prompt;
    QString effort;
};

// An AI service that a test scripts: it answers or fails, and keeps the prompts.
class FakeAi
{
public:
    QCoro::Task<QString> ask(QString system, QString prompt, QString effort);

    QString answer = QStringLiteral("## Highlights");
    bool askFails = false;
    QList<AskedPrompt> asked;
};

} // namespace Zarvel::Test
