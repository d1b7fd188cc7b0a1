#include "fake_ai.h"

#include "core/error.h"

namespace Zarvel::Test {

QCoro::Task<QString> FakeAi::ask(QString system, QString prompt, QString effort)
{
    asked.append({system, prompt, effort});
    if (askFails)
        throw Error(QStringLiteral("no answer"));
    co_return answer;
}

} // namespace Zarvel::Test
