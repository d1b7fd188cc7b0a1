#include "ui/badge.h"
#include "ui/symbol_label.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

using namespace Zarvel;

class TestBadge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layout_data();
    void layout();
    void readByAssistiveTechnology();
};

void TestBadge::layout_data()
{
    QTest::addColumn<QString>("icon");
    QTest::newRow("with symbol") << QStringLiteral("arrow.up.right");
    QTest::newRow("text alone") << QString();
}

void TestBadge::layout()
{
    QFETCH(QString, icon);
    const QColor tint(52, 120, 246);
    Badge badge(QStringLiteral("Rising"), tint, icon);
    badge.adjustSize();
    badge.show();
    QVERIFY(QTest::qWaitForWindowExposed(&badge));

    auto *text = badge.findChild<QLabel *>(QStringLiteral("badgeLabel"));
    auto *symbol = badge.findChild<SymbolLabel *>(QStringLiteral("badgeSymbol"));
    QCOMPARE(symbol != nullptr, !icon.isEmpty());
    QCOMPARE(badge.icon(), icon);
    // 6 points at the sides, 2 above and below, 3 between symbol and text.
    const int left = symbol ? symbol->x() : text->x();
    QCOMPARE(left, 6);
    if (symbol) {
        QCOMPARE(symbol->property("symbol").toString(), icon);
        QCOMPARE(text->x(), symbol->geometry().right() + 1 + 3);
    }
    QCOMPARE(badge.width(), text->geometry().right() + 1 + 6);
    QCOMPARE(badge.height(), text->height() + 4);
    QCOMPARE(text->palette().color(QPalette::WindowText), tint);

    // The background is the tint at 12 % opacity over the window.
    const QImage picture = badge.grab().toImage();
    const QColor window = badge.palette().color(QPalette::Window);
    const QColor inside = picture.pixelColor(badge.width() - 2, badge.height() / 2);
    QVERIFY(qAbs(inside.red() - (window.red() * 0.88 + tint.red() * 0.12)) <= 2);
    QVERIFY(qAbs(inside.blue() - (window.blue() * 0.88 + tint.blue() * 0.12)) <= 2);
}

// The tinted shape is drawn; its text reaches a screen reader as the badge's name.
void TestBadge::readByAssistiveTechnology()
{
    Badge badge(QStringLiteral("Rising"), QColor(52, 120, 246), QStringLiteral("arrow.up.right"));
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(&badge);
    QCOMPARE(read->role(), QAccessible::StaticText);
    QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Rising"));
}

QTEST_MAIN(TestBadge)
#include "tst_badge.moc"
