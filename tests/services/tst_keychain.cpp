#include "services/keychain.h"
#include "services/secret_store.h"

#include <QHash>
#include <QPair>
#include <QTest>

#include <functional>

using namespace Zarvel;

namespace {
const QString zarvel = QStringLiteral("Zarvel");
const QString lorvex = QStringLiteral("Lorvex");
const QString account = QStringLiteral("anthropic");

// Items in memory, with lookups counted and changes refused on demand.
class FakeStore : public SecretStore
{
public:
    QByteArray read(const QString &service, const QString &account) override
    {
        ++reads;
        if (duringRead)
            std::exchange(duringRead, nullptr)();
        return items.value({service, account});
    }
    bool remove(const QString &service, const QString &account) override
    {
        if (refuseRemove)
            return false;
        items.remove({service, account});
        return true;
    }
    bool write(const QString &service, const QString &account, const QString &secret) override
    {
        if (refuseWrite)
            return false;
        items.insert({service, account}, secret.toUtf8());
        return true;
    }

    QHash<QPair<QString, QString>, QByteArray> items;
    int reads = 0;
    bool refuseRemove = false;
    bool refuseWrite = false;
    // Runs once inside the next lookup, as an event handled while the real service answers would.
    std::function<void()> duringRead;
};
} // namespace

class TestKeychain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void get_data();
    void get();
    void emptyValueDeletes();
    void setTwiceKeepsOneItem();
    void refusedStoreReportsFailure_data();
    void refusedStoreReportsFailure();
    void setWhileReadingWins_data();
    void setWhileReadingWins();

private:
    FakeStore *m_store = nullptr;
};

void TestKeychain::init()
{
    auto store = std::make_unique<FakeStore>();
    m_store = store.get();
    Keychain::useStore(std::move(store));
}

void TestKeychain::get_data()
{
    // A null array is a missing item; an empty one an item of zero bytes.
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QByteArray>("legacyItem");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QByteArray>("itemAfter");

    QTest::newRow("nothing stored") << QByteArray() << QByteArray() << QString() << QByteArray();
    QTest::newRow("item") << QByteArray("sk-new") << QByteArray("sk-old") << QStringLiteral("sk-new")
                          << QByteArray("sk-new");
    QTest::newRow("legacy item copied forward")
        << QByteArray() << QByteArray("sk-old") << QStringLiteral("sk-old") << QByteArray("sk-old");
    QTest::newRow("empty item, legacy item copied forward")
        << QByteArray("") << QByteArray("sk-old") << QStringLiteral("sk-old") << QByteArray("sk-old");
    QTest::newRow("not UTF-8 reads as nothing")
        << QByteArray("\xff\xfe") << QByteArray() << QString() << QByteArray("\xff\xfe");
    QTest::newRow("non-ASCII key") << QByteArray("anahtar-çğış") << QByteArray()
                                   << QStringLiteral("anahtar-çğış") << QByteArray("anahtar-çğış");
}

void TestKeychain::get()
{
    QFETCH(QByteArray, item);
    QFETCH(QByteArray, legacyItem);
    QFETCH(QString, expected);
    QFETCH(QByteArray, itemAfter);
    if (!item.isNull())
        m_store->items.insert({zarvel, account}, item);
    if (!legacyItem.isNull())
        m_store->items.insert({lorvex, account}, legacyItem);

    QCOMPARE(Keychain::get(account), expected);
    const int reads = m_store->reads;
    QCOMPARE(Keychain::get(account), expected);
    QCOMPARE(m_store->reads, reads); // the second answer comes from the cache

    QCOMPARE(m_store->items.contains({zarvel, account}), !itemAfter.isNull());
    QCOMPARE(m_store->items.value({zarvel, account}), itemAfter);
    // The legacy item is only ever read.
    QCOMPARE(m_store->items.contains({lorvex, account}), !legacyItem.isNull());
    QCOMPARE(m_store->items.value({lorvex, account}), legacyItem);
}

void TestKeychain::emptyValueDeletes()
{
    QVERIFY(Keychain::set(QStringLiteral("sk-1"), account));
    QVERIFY(Keychain::set(QString(), account));
    QVERIFY(!m_store->items.contains({zarvel, account}));
    const int reads = m_store->reads;
    QCOMPARE(Keychain::get(account), QString());
    QCOMPARE(m_store->reads, reads);
}

void TestKeychain::setTwiceKeepsOneItem()
{
    m_store->items.insert({lorvex, account}, "sk-old");
    QVERIFY(Keychain::set(QStringLiteral("sk-1"), account));
    QVERIFY(Keychain::set(QStringLiteral("sk-2"), account));
    QCOMPARE(m_store->items.size(), 2); // the new item and the untouched legacy one
    QCOMPARE(m_store->items.value({zarvel, account}), QByteArray("sk-2"));
    QCOMPARE(Keychain::get(account), QStringLiteral("sk-2"));
    QCOMPARE(m_store->reads, 0);
}

void TestKeychain::refusedStoreReportsFailure_data()
{
    QTest::addColumn<bool>("refuseRemove");
    QTest::addColumn<bool>("refuseWrite");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("saved");

    QTest::newRow("write refused") << false << true << QStringLiteral("sk-1") << false;
    QTest::newRow("delete refused") << true << false << QString() << false;
    // Only the write decides whether a key was kept.
    QTest::newRow("delete refused, write kept") << true << false << QStringLiteral("sk-1") << true;
}

void TestKeychain::refusedStoreReportsFailure()
{
    QFETCH(bool, refuseRemove);
    QFETCH(bool, refuseWrite);
    QFETCH(QString, value);
    QFETCH(bool, saved);
    m_store->items.insert({zarvel, account}, "sk-0");
    m_store->refuseRemove = refuseRemove;
    m_store->refuseWrite = refuseWrite;

    QCOMPARE(Keychain::set(value, account), saved);
    // This run goes on with what the user entered.
    QCOMPARE(Keychain::get(account), value);
}

void TestKeychain::setWhileReadingWins_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<int>("readsBefore");

    QTest::newRow("reading the item") << zarvel << 0;
    QTest::newRow("reading the legacy item") << lorvex << 1;
}

// The user saves a key while a lookup waits for the secret store: the saved key wins.
void TestKeychain::setWhileReadingWins()
{
    QFETCH(QString, service);
    QFETCH(int, readsBefore);
    m_store->items.insert({service, account}, "sk-old");
    const auto typeKey = [] { QVERIFY(Keychain::set(QStringLiteral("sk-typed"), account)); };
    if (readsBefore == 0)
        m_store->duringRead = typeKey;
    else
        m_store->duringRead = [this, typeKey] { m_store->duringRead = typeKey; };

    QCOMPARE(Keychain::get(account), QStringLiteral("sk-typed"));
    QCOMPARE(Keychain::get(account), QStringLiteral("sk-typed"));
    QCOMPARE(m_store->items.value({zarvel, account}), QByteArray("sk-typed"));
}

QTEST_GUILESS_MAIN(TestKeychain)
#include "tst_keychain.moc"
