#include "research/research_text.h"

#include <QTest>
#include <QTimeZone>

using namespace Zarvel;
using namespace Qt::StringLiterals;

class TestResearchText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void daysSince_data();
    void daysSince();
};

void TestResearchText::daysSince_data()
{
    const QDateTime now = QDateTime(QDate(2024, 5, 10), QTime(12, 0), Qt::UTC);
    QTest::addColumn<std::optional<QString>>("text");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<std::optional<qint64>>("days");
    QTest::newRow("absent") << std::optional<QString>() << now << std::optional<qint64>();
    QTest::newRow("no date") << std::optional<QString>(u"yesterday"_s) << now << std::optional<qint64>();
    QTest::newRow("36 hours ago") << std::optional<QString>(u"2024-05-09T00:00:00Z"_s) << now
                                  << std::optional<qint64>(1);
    QTest::newRow("10 hours ahead") << std::optional<QString>(u"2024-05-10T22:00:00Z"_s) << now
                                    << std::optional<qint64>(0);
    QTest::newRow("offset zone") << std::optional<QString>(u"2024-05-01T15:00:00+03:00"_s) << now
                                 << std::optional<qint64>(9);
    QTest::newRow("fractional seconds")
        << std::optional<QString>(u"2024-05-01T12:00:00.000Z"_s) << now << std::optional<qint64>();
    QTest::newRow("no zone") << std::optional<QString>(u"2024-05-01T12:00:00"_s) << now
                             << std::optional<qint64>();
}

void TestResearchText::daysSince()
{
    QFETCH(std::optional<QString>, text);
    QFETCH(QDateTime, now);
    QFETCH(std::optional<qint64>, days);
    QCOMPARE(ResearchText::daysSince(text, now), days);
}

QTEST_GUILESS_MAIN(TestResearchText)
#include "tst_research_text.moc"
