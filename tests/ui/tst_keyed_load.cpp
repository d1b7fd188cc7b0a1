/*
 * Checks that KeyedLoad lets one load at a time count as current. Starting a load hands out a
 * generation number and a context object; a new key, a cancel or the end of the KeyedLoad makes
 * the old ones invalid, so late results can be told apart.
 */
#include "ui/keyed_load.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Zarvel;

class TestKeyedLoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newKeyDropsTheOldLoad()
    {
        QObject owner;
        KeyedLoad load(&owner);
        const quint64 first = load.begin(QStringLiteral("a"));
        QPointer<QObject> firstContext = load.context();
        QVERIFY(load.isCurrent(first));

        const quint64 second = load.begin(QStringLiteral("b"));
        // The QPointer is already null with no event loop run in between, so begin destroys the
        // old context at once rather than with deleteLater.
        QVERIFY(firstContext.isNull());
        QVERIFY(!load.isCurrent(first));
        QVERIFY(load.isCurrent(second));
        QCOMPARE(load.key(), QStringLiteral("b"));
    }

    void sameKeyKeepsTheLoadRunning()
    {
        QObject owner;
        KeyedLoad load(&owner);
        QVERIFY(load.beginIfChanged(QStringLiteral("a")));
        QObject *context = load.context();
        // False means that nothing was started: the running load keeps its context.
        QVERIFY(!load.beginIfChanged(QStringLiteral("a")));
        QCOMPARE(load.context(), context);
        QVERIFY(load.beginIfChanged(QStringLiteral("b")));
    }

    void cancelForgetsTheKey()
    {
        QObject owner;
        KeyedLoad load(&owner);
        const quint64 generation = load.begin(QStringLiteral("a"));
        load.cancel();
        QVERIFY(!load.active());
        QVERIFY(!load.isCurrent(generation));
        // The key is the same as before the cancel, yet a load starts, because cancel also cleared
        // the remembered key.
        QVERIFY(load.beginIfChanged(QStringLiteral("a")));
    }

    void ownerEndDestroysTheContext()
    {
        auto owner = std::make_unique<QObject>();
        auto load = std::make_unique<KeyedLoad>(owner.get());
        load->begin();
        QPointer<QObject> context = load->context();
        QSignalSpy destroyed(context.data(), &QObject::destroyed);
        // Only the KeyedLoad goes away here; the QObject passed to it is still alive, so the
        // context cannot be left to that parent to delete.
        load.reset();
        QCOMPARE(destroyed.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestKeyedLoad)
#include "tst_keyed_load.moc"
