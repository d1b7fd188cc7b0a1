#include "secret_service_store.h"

#include <QCoroSignal>
#include <qt6keychain/keychain.h>

namespace Zarvel {

namespace {
// Runs the job to its end. start() only queues the job, so it cannot end before the wait begins.
QCoro::Task<QKeychain::Error> run(QKeychain::Job *job, QString account)
{
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(account);
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    co_return job->error();
}
} // namespace

QCoro::Task<std::optional<QByteArray>> SecretServiceStore::read(QString service, QString account)
{
    QKeychain::ReadPasswordJob job(service);
    const QKeychain::Error error = co_await run(&job, account);
    if (error == QKeychain::EntryNotFound)
        co_return QByteArray();
    if (error != QKeychain::NoError)
        co_return std::nullopt;
    co_return job.binaryData();
}

QCoro::Task<bool> SecretServiceStore::remove(QString service, QString account)
{
    QKeychain::DeletePasswordJob job(service);
    const QKeychain::Error error = co_await run(&job, account);
    co_return error == QKeychain::NoError || error == QKeychain::EntryNotFound;
}

QCoro::Task<bool> SecretServiceStore::write(QString service, QString account, QString secret)
{
    QKeychain::WritePasswordJob job(service);
    // Stored as text so that other Secret Service tools show the key as it was typed.
    job.setTextData(secret);
    const QKeychain::Error error = co_await run(&job, account);
    co_return error == QKeychain::NoError;
}

} // namespace Zarvel
