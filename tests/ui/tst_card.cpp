#include "ui/card.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Zarvel;

class TestCard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headingRules_data();
    void headingRules();
    void trailingSitsAtTheRightEdge();
    void titleAndAccessoryShareABaseline();
    void replacingTheAccessory();
};

namespace {
constexpr int cardWidth = 400;

void showAt(QWidget *widget, int width)
{
    widget->resize(width, widget->heightForWidth(width) > 0 ? widget->heightForWidth(width) : 200);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
}
} // namespace

void TestCard::headingRules_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<bool>("trailing");
    QTest::addColumn<bool>("heading");
    QTest::newRow("title, subtitle and accessory")
        << QStringLiteral("Ranks") << QStringLiteral("Last 30 days") << true << true;
    QTest::newRow("title only") << QStringLiteral("Ranks") << QString() << false << true;
    QTest::newRow("subtitle alone makes no heading")
        << QString() << QStringLiteral("Last 30 days") << false << false;
    QTest::newRow("accessory only") << QString() << QString() << true << true;
    QTest::newRow("nothing") << QString() << QString() << false << false;
}

void TestCard::headingRules()
{
    QFETCH(QString, title);
    QFETCH(QString, subtitle);
    QFETCH(bool, trailing);
    QFETCH(bool, heading);
    auto *content = new QLabel(QStringLiteral("Body"));
    Card card(title, subtitle, trailing ? new QPushButton(QStringLiteral("Refresh")) : nullptr, content);
    showAt(&card, cardWidth);

    QCOMPARE(card.hasHeading(), heading);
    auto *row = card.findChild<QWidget *>(QStringLiteral("headingRow"));
    QVERIFY(row);
    QCOMPARE(row->isVisible(), heading);
    QCOMPARE(card.findChild<QLabel *>(QStringLiteral("titleLabel"))->isVisible(), !title.isEmpty());
    // Without a heading the content is the first and only item, inset by 16 on every side.
    if (heading)
        QCOMPARE(content->y(), row->geometry().bottom() + 1 + 12);
    else
        QCOMPARE(content->geometry(), QRect(16, 16, cardWidth - 32, content->height()));
    QCOMPARE(content->x(), 16);
    QCOMPARE(content->width(), cardWidth - 32);
    QCOMPARE(card.height(), content->geometry().bottom() + 1 + 16);
}

void TestCard::trailingSitsAtTheRightEdge()
{
    auto *button = new QPushButton(QStringLiteral("Refresh"));
    Card card({}, {}, button, new QLabel(QStringLiteral("Body")));
    showAt(&card, cardWidth);
    QCOMPARE(button->mapTo(&card, QPoint(button->width(), 0)).x(), cardWidth - 16);
    QVERIFY(!card.findChild<QLabel *>(QStringLiteral("titleLabel"))->isVisible());
}

void TestCard::titleAndAccessoryShareABaseline()
{
    auto *accessory = new QLabel(QStringLiteral("Badge"));
    QFont large = accessory->font();
    large.setPixelSize(24);
    accessory->setFont(large);
    Card card(QStringLiteral("Ranks"), {}, accessory, new QLabel(QStringLiteral("Body")));
    showAt(&card, cardWidth);
    auto *title = card.findChild<QLabel *>(QStringLiteral("titleLabel"));
    const int titleBaseline =
        title->mapTo(&card, QPoint(0, title->contentsMargins().top())).y() + title->fontMetrics().ascent();
    const int accessoryBaseline =
        accessory->mapTo(&card, QPoint(0, 0)).y() + accessory->fontMetrics().ascent();
    QCOMPARE(titleBaseline, accessoryBaseline);
}

void TestCard::replacingTheAccessory()
{
    QPointer<QPushButton> first = new QPushButton(QStringLiteral("One"));
    Card card({}, {}, first, new QLabel(QStringLiteral("Body")));
    card.setTrailing(nullptr);
    QVERIFY(first.isNull());
    QVERIFY(!card.hasHeading());
    card.setTitle(QStringLiteral("Now titled"));
    QVERIFY(card.hasHeading());
}

QTEST_MAIN(TestCard)
#include "tst_card.moc"
