/*
 * Shows StatCard widgets at chosen widths and checks how their title, value and note fit. Each
 * test builds its own card and passes it to show(), which sets the size and waits until the window
 * is exposed; geometry and shown text are read only after that. The label tests find their label
 * by object name, so those names are part of what is tested. The value scales down before it is
 * cut, while the title is cut after one line and the note after two.
 */
#include "ui/clamped_label.h"
#include "ui/ds.h"
#include "ui/fitting_label.h"
#include "ui/stat_card.h"

#include <QTest>

using namespace Zarvel;

class TestStatCard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valueShrinksBeforeTruncating_data();
    void valueShrinksBeforeTruncating();
    void titleStaysOnOneLine();
    void noteWrapsOntoTwoLines();
    void iconAndTintAreNotDrawn();
    void noteIsOptional();
};

namespace {
const QString longValue = QStringLiteral("1.234.567 – 9.876.543");

// The height is taken from heightForWidth(), because the text wraps or scales with the width; a
// fixed height would squeeze the labels and change what the tests measure.
void show(QWidget *widget, int width)
{
    widget->resize(width, widget->heightForWidth(width));
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
}
} // namespace

void TestStatCard::valueShrinksBeforeTruncating_data()
{
    QTest::addColumn<qreal>("widthFactor"); // of the value's natural width
    QTest::addColumn<bool>("shrunk");
    QTest::addColumn<bool>("truncated");
    QTest::newRow("fits") << 1.2 << false << false;
    QTest::newRow("shrinks") << 0.8 << true << false;
    // Sits just above the 0.6 floor, so rounding the width to whole pixels does not push the text
    // into truncation.
    QTest::newRow("at the smallest scale") << 0.61 << true << false;
    QTest::newRow("truncated below it") << 0.4 << true << true;
}

void TestStatCard::valueShrinksBeforeTruncating()
{
    QFETCH(qreal, widthFactor);
    QFETCH(bool, shrunk);
    QFETCH(bool, truncated);
    StatCard card(QStringLiteral("number"), QStringLiteral("Downloads"), longValue);
    auto *value = card.findChild<FittingLabel *>(QStringLiteral("valueLabel"));
    const int natural = value->sizeHint().width();
    // The extra 28 is the card's padding, 14 on each side. With a natural width of 200 and a
    // factor of 0.8 the card is 188 wide and the value gets 160.
    show(&card, int(natural * widthFactor) + 28);
    QCOMPARE(value->width(), int(natural * widthFactor));
    QCOMPARE(value->currentScale() < 1.0, shrunk);
    // Holds for the 0.4 row too: the scale stops at the floor and the rest of the text is cut
    // instead.
    QVERIFY(value->currentScale() >= 0.6);
    QCOMPARE(value->isTruncated(), truncated);
}

void TestStatCard::titleStaysOnOneLine()
{
    StatCard card(QStringLiteral("star"), QStringLiteral("A title far too long for the card it sits in"),
                  QStringLiteral("4.8"));
    show(&card, 160);
    auto *title = card.findChild<ClampedLabel *>(QStringLiteral("titleLabel"));
    const QStringList lines = title->shownLines();
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().endsWith(QChar(0x2026)));
    // At a width of 10000 the title needs a single line, so equal heights show that no room for a
    // second line was kept.
    QCOMPARE(title->height(), title->heightForWidth(10000));
}

void TestStatCard::noteWrapsOntoTwoLines()
{
    StatCard card(
        QStringLiteral("clock"), QStringLiteral("Estimate"), QStringLiteral("12"),
        QStringLiteral("An estimate from ratings and chart positions; it can be off by a wide margin "
                       "for new apps and for apps with few ratings."));
    show(&card, 200);
    auto *note = card.findChild<ClampedLabel *>(QStringLiteral("noteLabel"));
    const QStringList lines = note->shownLines();
    QCOMPARE(lines.size(), 2);
    // The first line ends where the text wraps; only the last line carries the ellipsis (U+2026).
    QVERIFY(!lines.first().endsWith(QChar(0x2026)));
    QVERIFY(lines.last().endsWith(QChar(0x2026)));

    // A short note stays on one line.
    note->setText(QStringLiteral("Short"));
    QCOMPARE(note->shownLines(), QStringList{QStringLiteral("Short")});
}

void TestStatCard::iconAndTintAreNotDrawn()
{
    StatCard green(QStringLiteral("arrow.up"), QStringLiteral("Rank"), QStringLiteral("#3"), {}, DS::up());
    StatCard red(QStringLiteral("trash"), QStringLiteral("Rank"), QStringLiteral("#3"), {}, DS::down());
    show(&green, 240);
    show(&red, 240);
    QCOMPARE(green.icon(), QStringLiteral("arrow.up"));
    QCOMPARE(red.tint(), DS::down());
    // The cards share text and width and differ only in icon and tint, so equal pictures show that
    // neither is painted.
    QCOMPARE(green.grab().toImage(), red.grab().toImage());
}

void TestStatCard::noteIsOptional()
{
    StatCard card(QStringLiteral("number"), QStringLiteral("Keywords"), QStringLiteral("24"));
    show(&card, 240);
    QVERIFY(!card.findChild<ClampedLabel *>(QStringLiteral("noteLabel"))->isVisible());
    // Title, 4 points, value, and 14 points of padding around them.
    auto *value = card.findChild<FittingLabel *>(QStringLiteral("valueLabel"));
    // QRect::bottom() is one less than the real edge, hence the + 1. The value ending 14 above the
    // card's bottom shows that the hidden note leaves no gap.
    QCOMPARE(value->geometry().bottom() + 1 + 14, card.height());
    QCOMPARE(card.findChild<ClampedLabel *>(QStringLiteral("titleLabel"))->geometry().topLeft(),
             QPoint(14, 14));
}

QTEST_MAIN(TestStatCard)
#include "tst_stat_card.moc"
