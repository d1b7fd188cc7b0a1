#include "services/keychain.h"
#include "support/fake_secret_store.h"

#include <QSignalSpy>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;

namespace {
const QString zarvel = QStringLiteral("Zarvel");
const QString lorvex = QStringLiteral("Lorvex");
const QString account = QStringLiteral("anthropic");

QString got(Keychain &keychain, const QString &name)
{
    return QCoro::waitFor(keychain.get(name));
}

bool stored(Keychain &keychain, const QString &value, const QString &name)
{
    return QCoro::waitFor(keychain.set(value, name));
}
} // namespace

class TestKeychain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void get_data();
    void get();
    void emptyValueDeletes();
    void setTwiceKeepsOneItem();
    void refusedStoreReportsFailure_data();
    void refusedStoreReportsFailure();
    void setWhileReadingWins_data();
    void setWhileReadingWins();
    void announcesChanges();

private:
    std::unique_ptr<FakeSecretStore> m_store;
    std::unique_ptr<Keychain> m_keychain;
};

void TestKeychain::init()
{
    m_store = std::make_unique<FakeSecretStore>();
    m_keychain = std::make_unique<Keychain>(*m_store);
}

void TestKeychain::cleanup()
{
    QCOMPARE(m_store->waiting(), 0);
    m_keychain.reset();
    m_store.reset();
}

void TestKeychain::get_data()
{
    // A null array is a missing item; an empty one an item of zero bytes.
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QByteArray>("legacyItem");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QByteArray>("itemAfter");
    // The service whose first lookup fails (a locked keyring, a dismissed prompt); empty for none.
    QTest::addColumn<QString>("failsOnce");

    QTest::newRow("nothing stored") << QByteArray() << QByteArray() << QString() << QByteArray() << QString();
    QTest::newRow("item") << QByteArray("sk-new") << QByteArray("sk-old") << QStringLiteral("sk-new")
                          << QByteArray("sk-new") << QString();
    QTest::newRow("legacy item copied forward")
        << QByteArray() << QByteArray("sk-old") << QStringLiteral("sk-old") << QByteArray("sk-old")
        << QString();
    QTest::newRow("empty item, legacy item copied forward")
        << QByteArray("") << QByteArray("sk-old") << QStringLiteral("sk-old") << QByteArray("sk-old")
        << QString();
    QTest::newRow("not UTF-8 reads as nothing")
        << QByteArray("\xff\xfe") << QByteArray() << QString() << QByteArray("\xff\xfe") << QString();
    QTest::newRow("non-ASCII key") << QByteArray("anahtar-çğış") << QByteArray()
                                   << QStringLiteral("anahtar-çğış") << QByteArray("anahtar-çğış")
                                   << QString();
    QTest::newRow("item, its lookup fails") << QByteArray("sk-new") << QByteArray("sk-old")
                                            << QStringLiteral("sk-new") << QByteArray("sk-new") << zarvel;
    QTest::newRow("item alone, its lookup fails")
        << QByteArray("sk-new") << QByteArray() << QStringLiteral("sk-new") << QByteArray("sk-new") << zarvel;
    QTest::newRow("no item, its lookup fails, legacy item")
        << QByteArray() << QByteArray("sk-old") << QStringLiteral("sk-old") << QByteArray("sk-old") << zarvel;
    QTest::newRow("nothing stored, the lookup fails")
        << QByteArray() << QByteArray() << QString() << QByteArray() << zarvel;
    QTest::newRow("no item, legacy lookup fails")
        << QByteArray() << QByteArray("sk-old") << QStringLiteral("sk-old") << QByteArray("sk-old") << lorvex;
    QTest::newRow("nothing stored, legacy lookup fails")
        << QByteArray() << QByteArray() << QString() << QByteArray() << lorvex;
}

void TestKeychain::get()
{
    QFETCH(QByteArray, item);
    QFETCH(QByteArray, legacyItem);
    QFETCH(QString, expected);
    QFETCH(QByteArray, itemAfter);
    QFETCH(QString, failsOnce);
    if (!item.isNull())
        m_store->items.insert({zarvel, account}, item);
    if (!legacyItem.isNull())
        m_store->items.insert({lorvex, account}, legacyItem);

    if (!failsOnce.isEmpty()) {
        // A store that cannot answer tells nothing: no key is copied over, and nothing is remembered.
        m_store->failedReads.insert(failsOnce, 1);
        QCOMPARE(got(*m_keychain, account), QString());
        QCOMPARE(m_store->items.contains({zarvel, account}), !item.isNull());
        QCOMPARE(m_store->items.value({zarvel, account}), item);
    }

    QVERIFY(!m_keychain->known(account));
    QCOMPARE(got(*m_keychain, account), expected);
    QCOMPARE(m_keychain->known(account), std::optional<QString>(expected));
    const int reads = m_store->reads;
    // The second answer comes from the cache, without waiting for the store.
    QCoro::Task<QString> again = m_keychain->get(account);
    QVERIFY(again.isReady());
    QCOMPARE(QCoro::waitFor(again), expected);
    QCOMPARE(m_store->reads, reads);

    QCOMPARE(m_store->items.contains({zarvel, account}), !itemAfter.isNull());
    QCOMPARE(m_store->items.value({zarvel, account}), itemAfter);
    // The legacy item is only ever read.
    QCOMPARE(m_store->items.contains({lorvex, account}), !legacyItem.isNull());
    QCOMPARE(m_store->items.value({lorvex, account}), legacyItem);
}

void TestKeychain::emptyValueDeletes()
{
    QVERIFY(stored(*m_keychain, QStringLiteral("sk-1"), account));
    QVERIFY(stored(*m_keychain, QString(), account));
    QVERIFY(!m_store->items.contains({zarvel, account}));
    QCOMPARE(got(*m_keychain, account), QString());
    QCOMPARE(m_store->reads, 0);
    QVERIFY(!m_keychain->has(account));
}

// Two saves in quick succession, the second begun before the first has ended: the second wins, and
// this run knows nothing of them before the store has kept them.
void TestKeychain::setTwiceKeepsOneItem()
{
    m_store->items.insert({lorvex, account}, "sk-old");
    QCoro::Task<bool> first = m_keychain->set(QStringLiteral("sk-1"), account);
    QCoro::Task<bool> second = m_keychain->set(QStringLiteral("sk-2"), account);
    QCOMPARE(m_store->waiting(), 2);
    QVERIFY(!m_keychain->known(account));
    QVERIFY(QCoro::waitFor(first));
    QVERIFY(QCoro::waitFor(second));
    QCOMPARE(m_keychain->known(account), std::optional<QString>(QStringLiteral("sk-2")));
    QCOMPARE(m_store->items.size(), 2); // the new item and the untouched legacy one
    QCOMPARE(m_store->items.value({zarvel, account}), QByteArray("sk-2"));
    QCOMPARE(got(*m_keychain, account), QStringLiteral("sk-2"));
    QCOMPARE(m_store->reads, 0);
}

void TestKeychain::refusedStoreReportsFailure_data()
{
    // A null array is a missing item.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("refuseRemove");
    QTest::addColumn<bool>("refuseWrite");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("after");

    QTest::newRow("write refused keeps the old key")
        << QByteArray("sk-0") << false << true << QStringLiteral("sk-1") << false << QStringLiteral("sk-0");
    QTest::newRow("write refused, no key before")
        << QByteArray() << false << true << QStringLiteral("sk-1") << false << QString();
    QTest::newRow("delete refused keeps the key")
        << QByteArray("sk-0") << true << false << QString() << false << QStringLiteral("sk-0");
    // The write replaces the item itself: nothing is deleted first.
    QTest::newRow("write kept while deletes are refused")
        << QByteArray("sk-0") << true << false << QStringLiteral("sk-1") << true << QStringLiteral("sk-1");
}

void TestKeychain::refusedStoreReportsFailure()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, refuseRemove);
    QFETCH(bool, refuseWrite);
    QFETCH(QString, value);
    QFETCH(bool, saved);
    QFETCH(QString, after);
    if (!before.isNull())
        m_store->items.insert({zarvel, account}, before);
    QCOMPARE(got(*m_keychain, account), QString::fromUtf8(before));
    m_store->refuseRemove = refuseRemove;
    m_store->refuseWrite = refuseWrite;

    QCOMPARE(stored(*m_keychain, value, account), saved);
    // This run and the store agree on what is kept.
    QCOMPARE(m_keychain->known(account), std::optional<QString>(after));
    QCOMPARE(m_keychain->has(account), !after.isEmpty());
    QCOMPARE(m_store->items.value({zarvel, account}), after.toUtf8());
    const int reads = m_store->reads;
    QCOMPARE(got(*m_keychain, account), after);
    QCOMPARE(m_store->reads, reads);
}

void TestKeychain::setWhileReadingWins_data()
{
    QTest::addColumn<QString>("service");

    QTest::newRow("reading the item") << zarvel;
    QTest::newRow("reading the legacy item") << lorvex;
}

// The user saves a key while a lookup waits for the secret store: the saved key wins.
void TestKeychain::setWhileReadingWins()
{
    QFETCH(QString, service);
    m_store->items.insert({service, account}, "sk-old");
    m_store->held = true;
    QCoro::Task<QString> lookup = m_keychain->get(account);
    QCOMPARE(m_store->reads, 1);
    if (service == lorvex) {
        // The item is missing; the lookup goes on to the legacy one and waits there.
        m_store->release();
        QTRY_COMPARE(m_store->reads, 2);
    }
    QCOMPARE(m_store->waiting(), 1);

    QCoro::Task<bool> typed = m_keychain->set(QStringLiteral("sk-typed"), account);
    m_store->held = false;
    m_store->release();
    QCOMPARE(QCoro::waitFor(lookup), QStringLiteral("sk-typed"));
    QVERIFY(QCoro::waitFor(typed));
    QCOMPARE(got(*m_keychain, account), QStringLiteral("sk-typed"));
    QCOMPARE(m_store->items.value({zarvel, account}), QByteArray("sk-typed"));
    // What the lookup had read was older than the save: it read once more, after it.
    QCOMPARE(m_store->reads, service == lorvex ? 3 : 2);
}

// Views draw from what the keychain knows and redraw when that changes.
void TestKeychain::announcesChanges()
{
    QSignalSpy changed(m_keychain.get(), &Keychain::changed);
    QCOMPARE(got(*m_keychain, account), QString());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(got(*m_keychain, account), QString());
    QCOMPARE(changed.size(), 1);
    // Announced once the store has kept it, never before.
    QCoro::Task<bool> save = m_keychain->set(QStringLiteral("sk-1"), account);
    QCOMPARE(changed.size(), 1);
    QVERIFY(QCoro::waitFor(save));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.last().first().toString(), account);
    QVERIFY(stored(*m_keychain, QStringLiteral("sk-1"), account));
    QCOMPARE(changed.size(), 2);
    QVERIFY(stored(*m_keychain, QString(), account));
    QCOMPARE(changed.size(), 3);
}

QTEST_GUILESS_MAIN(TestKeychain)
#include "tst_keychain.moc"
