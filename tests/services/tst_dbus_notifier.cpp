/*
 * Runs DBusNotifier against a recording notification server on a private bus, so that what really
 * travels over D-Bus can be compared. The test case starts a dbus-daemon, points the session bus
 * at it, and exports the fake server on a second connection named "server". Before each test the
 * records are emptied and the service name is claimed. A test then calls show() or close() and
 * waits in the event loop until the server has recorded the result; button presses travel back as
 * signals from the server's connection.
 */
#include "services/dbus_notifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Zarvel;

namespace {

// The arguments of one Notify call. The field order matters, because Notify fills the struct by
// position and the hints stand before the summary here, unlike in the D-Bus call. Several
// neighbours are strings, so a swap of those would still compile.
struct Shown
{
    QString app;
    uint replaces = 0;
    QString icon;
    QVariantMap hints;
    QString summary;
    QString body;
    QStringList actions;
    int timeout = 0;
};

// A notification server on the test's own bus that records what it is sent.
class FakeNotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QStringList capabilities;
    QList<Shown> shown;
    QList<uint> closed;

public Q_SLOTS:
    // The object is registered with ExportScriptableSlots, so a slot without Q_SCRIPTABLE would
    // not be reachable over the bus.
    Q_SCRIPTABLE QStringList GetCapabilities() { return capabilities; }
    Q_SCRIPTABLE uint Notify(const QString &app, uint replaces, const QString &icon, const QString &summary,
                             const QString &body, const QStringList &actions, const QVariantMap &hints,
                             int timeout)
    {
        shown.append({app, replaces, icon, hints, summary, body, actions, timeout});
        // The id is the position in the list, counted from 1: the first notification of a test is
        // 1, the second 2. The tests rely on this when they press buttons and compare closed ids.
        return uint(shown.size());
    }
    Q_SCRIPTABLE void CloseNotification(uint id) { closed.append(id); }
};

constexpr auto serverName = "org.freedesktop.Notifications";

// The server says that a button of notification `id` was pressed.
void press(uint id, const QString &key)
{
    QDBusMessage signal =
        QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                   QString::fromLatin1(serverName), QStringLiteral("ActionInvoked"));
    // The types decide the signature of the signal: uint and QString give "us". An int id would be
    // sent as another type.
    signal << id << key;
    // Looks up the connection that initTestCase() opened under this name. A failed check returns
    // from press() alone; the calling test is marked as failed but runs on.
    QVERIFY(QDBusConnection(QStringLiteral("server")).send(signal));
}

} // namespace

class TestDBusNotifier : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void sendsTitleAndBody_data();
    void sendsTitleAndBody();
    void withoutServerNothingShows();
    void buttonsAnswerOnce();
    void closedBeforeTheServerAnswered();

private:
    // Holds the bus configuration and the socket. It is declared before the process, so it is
    // destroyed after it.
    QTemporaryDir m_dir;
    QProcess m_daemon;
    FakeNotificationServer m_server;
};

void TestDBusNotifier::initTestCase()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    // A skip here skips all tests of the class, since none can run without a bus.
    if (daemon.isEmpty())
        QSKIP("dbus-daemon is not installed");
    // A bus of our own: nothing on it can be activated, and the desktop's bus is left alone.
    const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The policy of the standard session bus.
    file.write("<busconfig><type>session</type><listen>unix:dir=" + m_dir.path().toUtf8() +
               "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
               "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
               "<allow own=\"*\"/></policy></busconfig>");
    // Closing flushes the file, so the daemon reads the whole configuration when it starts.
    file.close();
    // Without forking, the daemon stays the child that m_daemon can kill. It prints its address on
    // standard output, where it is read below.
    m_daemon.start(daemon, {QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                            QStringLiteral("--config-file=") + config});
    QVERIFY(m_daemon.waitForReadyRead(5000));
    const QByteArray address = m_daemon.readLine().trimmed();
    QVERIFY(!address.isEmpty());
    // Must come before the first use of sessionBus(): Qt opens that connection once and shares it,
    // so a later change of the variable would have no effect.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    QVERIFY(QDBusConnection::sessionBus().isConnected());

    // The server has a connection of its own, so it can give up its name while the client stays
    // connected to the bus.
    QDBusConnection server =
        QDBusConnection::connectToBus(QString::fromUtf8(address), QStringLiteral("server"));
    QVERIFY(server.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &m_server,
                                  QDBusConnection::ExportScriptableSlots));
}

void TestDBusNotifier::init()
{
    // Clearing the list also starts the ids at 1 again. The capabilities are kept from test to
    // test, so a test that depends on them sets them itself.
    m_server.shown.clear();
    m_server.closed.clear();
    // Claimed before every test, so one that gave the name up and failed halfway does not leave
    // the next without a server.
    QVERIFY(QDBusConnection(QStringLiteral("server")).registerService(QString::fromLatin1(serverName)));
}

void TestDBusNotifier::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("server"));
    m_daemon.kill();
    // Waits until the process has ended, before its QProcess and the directory with its socket are
    // destroyed.
    m_daemon.waitForFinished();
}

void TestDBusNotifier::sendsTitleAndBody_data()
{
    QTest::addColumn<QStringList>("capabilities");
    QTest::addColumn<QString>("body");
    // Both rows send this same text. The escaped form changes &, < and > and leaves the line break
    // and the non-ASCII letters as they are.
    const QString lines = QStringLiteral("Tom & Jerry <Lite> · değişenler: Sürüm\nb");
    QTest::newRow("plain-text server") << QStringList{QStringLiteral("body")} << lines;
    QTest::newRow("markup server gets the body escaped")
        << QStringList{QStringLiteral("body"), QStringLiteral("body-markup")}
        << QStringLiteral("Tom &amp; Jerry &lt;Lite&gt; · değişenler: Sürüm\nb");
}

void TestDBusNotifier::sendsTitleAndBody()
{
    QFETCH(QStringList, capabilities);
    QFETCH(QString, body);
    // Set before the notifier exists, so whenever it asks, it gets this row's answer.
    m_server.capabilities = capabilities;
    DBusNotifier notifier;
    notifier.show(QStringLiteral("Zarvel · değişiklik: 2"),
                  QStringLiteral("Tom & Jerry <Lite> · değişenler: Sürüm\nb"));
    notifier.show(QStringLiteral("Zarvel · değişiklik: 1"), QStringLiteral("c"));

    // The fake server lives in this thread, so its slots run while this macro spins the event
    // loop. A plain comparison here would still find an empty list.
    QTRY_COMPARE(m_server.shown.size(), 2);
    const Shown first = m_server.shown.first();
    QCOMPARE(first.app, QStringLiteral("Zarvel"));
    // The installed desktop entry names and draws it.
    QCOMPARE(first.icon, QStringLiteral("app.zarvel.Zarvel"));
    QCOMPARE(first.hints.value(QStringLiteral("desktop-entry")).toString(),
             QStringLiteral("app.zarvel.Zarvel"));
    QCOMPARE(first.summary, QStringLiteral("Zarvel · değişiklik: 2"));
    QCOMPARE(first.body, body);
    QVERIFY(first.actions.isEmpty());
    // In the notification protocol -1 leaves the expiry to the server.
    QCOMPARE(first.timeout, -1);
    // Each report is a new notification: none replaces another.
    QCOMPARE(first.replaces, 0u);
    QCOMPARE(m_server.shown.last().replaces, 0u);
    QCOMPARE(m_server.shown.last().summary, QStringLiteral("Zarvel · değişiklik: 1"));
}

void TestDBusNotifier::withoutServerNothingShows()
{
    QDBusConnection server(QStringLiteral("server"));
    QVERIFY(server.unregisterService(QString::fromLatin1(serverName)));
    DBusNotifier notifier;
    notifier.show(QStringLiteral("lost"), QStringLiteral("lost"));
    // A blocking call on the same connection: the question above has had its answer when it returns.
    QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(QString::fromLatin1(serverName)));
    // The server comes back: the next report shows, the one sent without it never does.
    QVERIFY(server.registerService(QString::fromLatin1(serverName)));
    notifier.show(QStringLiteral("shown"), QStringLiteral("shown"));
    // Had the first report been queued for the server's return, there would be two entries, or
    // "lost" would be the first.
    QTRY_COMPARE(m_server.shown.size(), 1);
    QCOMPARE(m_server.shown.first().summary, QStringLiteral("shown"));
}

void TestDBusNotifier::buttonsAnswerOnce()
{
    // There is no "body-markup" here, so the & in the body below must arrive unescaped.
    m_server.capabilities = {QStringLiteral("body"), QStringLiteral("actions")};
    DBusNotifier notifier;
    QStringList heard;
    Notifier::Notice notice;
    notice.title = QStringLiteral("Zarvel sistem tepsisinde çalışıyor");
    notice.body = QStringLiteral("a & b");
    notice.actions = {{QStringLiteral("ok"), QStringLiteral("Tamam")},
                      {QStringLiteral("mute"), QStringLiteral("Bir daha gösterme")}};
    notice.expiry = std::chrono::seconds(6);
    // The returned number is the notifier's own handle, available before the server has given its
    // id. close() takes this handle, while the server sees its own id.
    const quint64 first = notifier.show(notice, [&heard](const QString &key) { heard << u"first " + key; });
    // Waiting here before the second show() ties server id 1 to the first callback and id 2 to the
    // second.
    QTRY_COMPARE(m_server.shown.size(), 1);
    const Shown sent = m_server.shown.first();
    // Key and label alternate in one flat list, as the protocol wants: two actions become four
    // strings.
    QCOMPARE(sent.actions, (QStringList{QStringLiteral("ok"), QStringLiteral("Tamam"), QStringLiteral("mute"),
                                        QStringLiteral("Bir daha gösterme")}));
    QCOMPARE(sent.timeout, 6000);
    QCOMPARE(sent.body, QStringLiteral("a & b"));
    notifier.show(notice, [&heard](const QString &key) { heard << u"second " + key; });
    QTRY_COMPARE(m_server.shown.size(), 2);

    // Another program's notification, then a second press of the first: neither is heard. The
    // signals arrive in order, so the press of the second notification comes after them.
    press(1, QStringLiteral("mute"));
    press(99, QStringLiteral("ok"));
    press(1, QStringLiteral("ok"));
    press(2, QStringLiteral("ok"));
    QTRY_COMPARE(heard.size(), 2);
    QCOMPARE(heard, (QStringList{QStringLiteral("first mute"), QStringLiteral("second ok")}));

    // An answered notification can still be closed: the press used up its callback, not its
    // handle.
    notifier.close(first);
    QTRY_COMPARE(m_server.closed, QList<uint>{1});
    // Already closed: nothing more is sent.
    notifier.close(first);
    notifier.close(12345);
}

void TestDBusNotifier::closedBeforeTheServerAnswered()
{
    DBusNotifier notifier;
    Notifier::Notice notice;
    notice.title = QStringLiteral("t");
    // No event loop runs between show() and close(), so the server's id is still unknown when
    // close() is called. The notifier has to remember the request and send it once the reply
    // brings id 1.
    notifier.close(notifier.show(notice, [](const QString &) {}));
    QTRY_COMPARE(m_server.closed, QList<uint>{1});
    // The notification was still sent once and then closed, not held back.
    QCOMPARE(m_server.shown.size(), 1);
}

QTEST_GUILESS_MAIN(TestDBusNotifier)
#include "tst_dbus_notifier.moc"
