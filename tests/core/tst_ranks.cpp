/*
 * Checks two helpers for search ranks: one finds an app's position in a list of results, the other
 * turns a rank into display text. A missing rank is an empty optional throughout, never 0 or -1.
 */
#include "core/ranks.h"

#include <QTest>

using namespace Zarvel;
using namespace Qt::StringLiterals;

class TestRanks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void positionOf_data();
    void positionOf();
    void text_data();
    void text();
};

void TestRanks::positionOf_data()
{
    QTest::addColumn<QList<qint64>>("ids");
    QTest::addColumn<std::optional<qint64>>("position");
    QTest::newRow("no results") << QList<qint64>() << std::optional<qint64>();
    // Positions count from 1, so index 0 gives 1.
    QTest::newRow("first") << QList<qint64>{7, 1, 2} << std::optional<qint64>(1);
    QTest::newRow("last") << QList<qint64>{1, 2, 7} << std::optional<qint64>(3);
    QTest::newRow("twice counts the first") << QList<qint64>{1, 7, 7} << std::optional<qint64>(2);
    QTest::newRow("missing") << QList<qint64>{1, 2, 3} << std::optional<qint64>();
}

void TestRanks::positionOf()
{
    QFETCH(QList<qint64>, ids);
    QFETCH(std::optional<qint64>, position);
    QList<StoreApp> results;
    for (const qint64 id : ids) {
        StoreApp app;
        app.trackId = id;
        results.append(app);
    }
    // Every row looks for id 7; the other ids are only there to fill places before or after it.
    QCOMPARE(Ranks::positionOf(results, 7), position);
}

void TestRanks::text_data()
{
    QTest::addColumn<std::optional<qint64>>("rank");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("text");
    QTest::newRow("ranked") << std::optional<qint64>(12) << u"#"_s << u"#12"_s;
    // The prefix goes directly before the digits, so "~#" and 5 give "~#5".
    QTest::newRow("estimate") << std::optional<qint64>(5) << u"~#"_s << u"~#5"_s;
    QTest::newRow("plain digits") << std::optional<qint64>(200) << QString() << u"200"_s;
    // Without a rank the text is "200+" whatever the prefix, as the next two rows confirm.
    QTest::newRow("unranked") << std::optional<qint64>() << u"#"_s << u"200+"_s;
    QTest::newRow("unranked estimate") << std::optional<qint64>() << u"~#"_s << u"200+"_s;
    QTest::newRow("unranked plain") << std::optional<qint64>() << QString() << u"200+"_s;
}

void TestRanks::text()
{
    QFETCH(std::optional<qint64>, rank);
    QFETCH(QString, prefix);
    QFETCH(QString, text);
    QCOMPARE(Ranks::text(rank, prefix), text);
}

QTEST_GUILESS_MAIN(TestRanks)
#include "tst_ranks.moc"
