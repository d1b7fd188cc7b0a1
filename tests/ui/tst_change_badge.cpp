#include "ui/change_badge.h"
#include "ui/ds.h"
#include "ui/symbol_label.h"

#include <QTest>

#include <limits>

using namespace Zarvel;

class TestChangeBadge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shows_data();
    void shows();
};

void TestChangeBadge::shows_data()
{
    QTest::addColumn<std::optional<qint64>>("change");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QColor>("color");
    QTest::newRow("absent") << std::optional<qint64>() << QStringLiteral("-") << QString() << DS::secondary();
    QTest::newRow("zero") << std::optional<qint64>(0) << QStringLiteral("-") << QString() << DS::secondary();
    QTest::newRow("fall") << std::optional<qint64>(-3) << QStringLiteral("3") << QStringLiteral("arrow.down")
                          << DS::down();
    QTest::newRow("rise") << std::optional<qint64>(5) << QStringLiteral("5") << QStringLiteral("arrow.up")
                          << DS::up();
    QTest::newRow("most negative") << std::optional<qint64>(std::numeric_limits<qint64>::min())
                                   << QStringLiteral("9223372036854775808") << QStringLiteral("arrow.down")
                                   << DS::down();
}

void TestChangeBadge::shows()
{
    QFETCH(std::optional<qint64>, change);
    QFETCH(QString, text);
    QFETCH(QString, symbol);
    QFETCH(QColor, color);
    // Built with another value first: the badge redraws in place.
    ChangeBadge badge(7);
    badge.setChange(change);
    badge.show();
    QVERIFY(QTest::qWaitForWindowExposed(&badge));
    QCOMPARE(badge.text(), text);
    QCOMPARE(badge.symbol(), symbol);
    QCOMPARE(badge.color(), color);
    auto *arrow = badge.findChild<SymbolLabel *>(QStringLiteral("changeSymbol"));
    QCOMPARE(arrow->isVisible(), !symbol.isEmpty());
    QCOMPARE(arrow->property("symbol").toString(), symbol);
    // One colour for the whole label, symbol included.
    QCOMPARE(arrow->palette().color(QPalette::WindowText), color);
}

QTEST_MAIN(TestChangeBadge)
#include "tst_change_badge.moc"
