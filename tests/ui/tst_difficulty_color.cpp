#include "ui/difficulty_color.h"
#include "ui/ds.h"

#include <QTest>

using namespace Zarvel;

class TestDifficultyColor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bands_data();
    void bands();
};

void TestDifficultyColor::bands_data()
{
    QTest::addColumn<std::optional<qint64>>("difficulty");
    QTest::addColumn<QColor>("color");
    QTest::newRow("absent") << std::optional<qint64>() << DS::up();
    QTest::newRow("0") << std::optional<qint64>(0) << DS::up();
    QTest::newRow("35") << std::optional<qint64>(35) << DS::up();
    QTest::newRow("36") << std::optional<qint64>(36) << DS::caution();
    QTest::newRow("60") << std::optional<qint64>(60) << DS::caution();
    QTest::newRow("61") << std::optional<qint64>(61) << DS::down();
    QTest::newRow("100") << std::optional<qint64>(100) << DS::down();
}

void TestDifficultyColor::bands()
{
    QFETCH(std::optional<qint64>, difficulty);
    QFETCH(QColor, color);
    QCOMPARE(difficultyColor(difficulty), color);
}

QTEST_MAIN(TestDifficultyColor)
#include "tst_difficulty_color.moc"
