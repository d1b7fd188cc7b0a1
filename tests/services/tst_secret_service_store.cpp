#include "services/keychain.h"
#include "services/secret_service_store.h"
#include "support/test_env.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace Zarvel;

namespace {
const QString zarvel = QStringLiteral("Zarvel");
const QString lorvex = QStringLiteral("Lorvex");
const QString account = QStringLiteral("anthropic");
const QString secretsName = QStringLiteral("org.freedesktop.secrets");
constexpr auto privateBusFlag = "ZARVEL_TEST_PRIVATE_BUS";

// The items of the default collection, which this test's fresh keyring holds alone.
int itemCount()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        secretsName, QStringLiteral("/org/freedesktop/secrets/aliases/default"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Items");
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return -1;
    const QDBusArgument items =
        reply.arguments().value(0).value<QDBusVariant>().variant().value<QDBusArgument>();
    QList<QDBusObjectPath> paths;
    items >> paths;
    return int(paths.size());
}

// The item's bytes, empty when there is none: a missing item is an answer, not a failure.
QByteArray read(SecretStore &store, const QString &service)
{
    const std::optional<QByteArray> bytes = QCoro::waitFor(store.read(service, account));
    return bytes.value_or(QByteArrayLiteral("<no answer>"));
}
} // namespace

// The real Secret Service: a fresh gnome-keyring on a private session bus, started by this test.
class TestSecretServiceStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void readWriteRemove();
    void keychainOverSecretService();

private:
    std::unique_ptr<Test::TempHome> m_home;
};

void TestSecretServiceStore::initTestCase()
{
    if (qEnvironmentVariable(privateBusFlag) != u"1")
        QSKIP("dbus-run-session is not installed");
    m_home = std::make_unique<Test::TempHome>();
    // Its own runtime folder too, so that the daemon never finds and unlocks the user's keyring.
    const QString runtime = m_home->path() + QStringLiteral("/run");
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);

    QProcess daemon;
    daemon.setProcessEnvironment(environment);
    daemon.start(QStringLiteral("gnome-keyring-daemon"),
                 {QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
    if (!daemon.waitForStarted())
        QSKIP("gnome-keyring-daemon is not installed");
    daemon.write("test-password");
    daemon.closeWriteChannel();
    QVERIFY(daemon.waitForFinished());
    QCOMPARE(daemon.exitCode(), 0);
    QTRY_VERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(secretsName));
}

void TestSecretServiceStore::readWriteRemove()
{
    SecretServiceStore store;
    QCOMPARE(read(store, zarvel), QByteArray());
    QVERIFY(QCoro::waitFor(store.remove(zarvel, account)));

    QVERIFY(QCoro::waitFor(store.write(zarvel, account, QStringLiteral("sk-çğ-1"))));
    QCOMPARE(read(store, zarvel), QStringLiteral("sk-çğ-1").toUtf8());
    QCOMPARE(read(store, lorvex), QByteArray());
    QVERIFY(QCoro::waitFor(store.write(zarvel, account, QStringLiteral("sk-2"))));
    QCOMPARE(read(store, zarvel), QByteArray("sk-2"));
    QCOMPARE(itemCount(), 1);

    QVERIFY(QCoro::waitFor(store.remove(zarvel, account)));
    QCOMPARE(read(store, zarvel), QByteArray());
    QCOMPARE(itemCount(), 0);
}

void TestSecretServiceStore::keychainOverSecretService()
{
    SecretServiceStore store;
    QVERIFY(QCoro::waitFor(store.write(lorvex, account, QStringLiteral("sk-old"))));
    SecretServiceStore secrets;
    Keychain keychain(secrets);

    QCOMPARE(QCoro::waitFor(keychain.get(account)), QStringLiteral("sk-old"));
    QCOMPARE(read(store, zarvel), QByteArray("sk-old"));
    QCOMPARE(read(store, lorvex), QByteArray("sk-old"));

    // Both saves begun at once: the jobs run in order and the second wins.
    QCoro::Task<bool> first = keychain.set(QStringLiteral("sk-1"), account);
    QCoro::Task<bool> second = keychain.set(QStringLiteral("sk-2"), account);
    QVERIFY(QCoro::waitFor(first));
    QVERIFY(QCoro::waitFor(second));
    QCOMPARE(read(store, zarvel), QByteArray("sk-2"));
    QCOMPARE(itemCount(), 2); // the new item and the legacy one

    QVERIFY(QCoro::waitFor(keychain.set(QString(), account)));
    QCOMPARE(read(store, zarvel), QByteArray());
    QCOMPARE(itemCount(), 1);
}

int main(int argc, char **argv)
{
    // Runs itself again on a private session bus, so the desktop's own keyring is never touched;
    // the bus and the daemon end with this process.
    if (qEnvironmentVariable(privateBusFlag) != u"1") {
        qputenv(privateBusFlag, "1");
        std::vector<char *> arguments{const_cast<char *>("dbus-run-session"), const_cast<char *>("--")};
        arguments.insert(arguments.end(), argv, argv + argc);
        arguments.push_back(nullptr);
        execvp(arguments.front(), arguments.data());
        qputenv(privateBusFlag, "0");
    }
    QCoreApplication app(argc, argv);
    TestSecretServiceStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_secret_service_store.moc"
