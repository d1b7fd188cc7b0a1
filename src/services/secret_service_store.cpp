#include "secret_service_store.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace Zarvel {

namespace {
// Starts the job and waits for its end. User input stays queued meanwhile, so no click can
// re-enter the caller while the service answers.
QKeychain::Error run(QKeychain::Job &job, const QString &account)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(account);
    QEventLoop loop;
    bool done = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    job.start();
    if (!done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error();
}
} // namespace

QByteArray SecretServiceStore::read(const QString &service, const QString &account)
{
    QKeychain::ReadPasswordJob job(service);
    if (run(job, account) != QKeychain::NoError)
        return {};
    return job.binaryData();
}

bool SecretServiceStore::remove(const QString &service, const QString &account)
{
    QKeychain::DeletePasswordJob job(service);
    const QKeychain::Error error = run(job, account);
    return error == QKeychain::NoError || error == QKeychain::EntryNotFound;
}

bool SecretServiceStore::write(const QString &service, const QString &account, const QString &secret)
{
    QKeychain::WritePasswordJob job(service);
    // Stored as text so that other Secret Service tools show the key as it was typed.
    job.setTextData(secret);
    return run(job, account) == QKeychain::NoError;
}

} // namespace Zarvel
