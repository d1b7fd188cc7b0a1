#include "ui/empty_card.h"
#include "ui/symbol_label.h"

#include <QLabel>
#include <QTest>

using namespace Zarvel;

class TestEmptyCard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layout_data();
    void layout();
};

void TestEmptyCard::layout_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    const QString longText =
        QStringLiteral("Add the words people type when they look for an app like yours. Every "
                       "word is checked once a day in every country you track.");
    QTest::newRow("long text in a wide card") << 900 << longText;
    QTest::newRow("long text in a narrow card") << 300 << longText;
    QTest::newRow("short text") << 900 << QStringLiteral("Nothing yet.");
}

void TestEmptyCard::layout()
{
    QFETCH(int, width);
    QFETCH(QString, text);
    EmptyCard card(QStringLiteral("magnifyingglass"), QStringLiteral("No keywords"), text);
    card.resize(width, card.heightForWidth(width));
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));

    auto *symbol = card.findChild<SymbolLabel *>(QStringLiteral("iconSymbol"));
    QCOMPARE(symbol->property("symbol").toString(), QStringLiteral("magnifyingglass"));
    QCOMPARE(symbol->geometry(), QRect((width - 30) / 2, 24, 30, 30));

    // The text wraps in a centred block at most 420 wide, and the whole of it is shown.
    auto *label = card.findChild<QLabel *>(QStringLiteral("textLabel"));
    QCOMPARE(label->width(), std::min(width, 420));
    QVERIFY(qAbs(label->x() - (width - label->width()) / 2) <= 1);
    QCOMPARE(label->height(), label->heightForWidth(label->width()));
    QCOMPARE(card.height(), label->geometry().bottom() + 1 + 24);
    const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 10000),
                                                           Qt::TextWordWrap | Qt::AlignHCenter, text);
    QVERIFY(needed.width() <= 420);
    QVERIFY(label->height() >= needed.height());
}

QTEST_MAIN(TestEmptyCard)
#include "tst_empty_card.moc"
