/*
 * Checks that symbol names lead to drawable SVG resources and that the drawing takes the requested
 * colour, size and pixel ratio. One data-driven test runs once for each listed name, from lookup
 * to counting painted pixels; the others cover unknown names, the colouring itself and the widgets
 * that show a symbol. Widgets expose the name in a dynamic "symbol" property, so a test can tell
 * which picture they carry without comparing pixels.
 */
#include "ui/icons.h"
#include "ui/symbol_label.h"

#include <QSvgRenderer>
#include <QTest>
#include <QToolButton>

using namespace Zarvel;

class TestIcons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyNamedSymbolExists_data();
    void everyNamedSymbolExists();
    void unknownSymbolIsEmpty();
    void drawsInTheColourWithHoles();
    void widgetsCarryTheName();
};

void TestIcons::everyNamedSymbolExists_data()
{
    QTest::addColumn<QString>("symbol");
    // The symbols the pages name.
    const char *names[] = {
        "arrow.clockwise",
        "arrow.down",
        "arrow.down.circle.fill",
        "arrow.down.right",
        "arrow.left.arrow.right",
        "arrow.right",
        "arrow.up",
        "arrow.up.forward.app",
        "arrow.up.right",
        "arrow.up.to.line",
        "arrow.uturn.backward",
        "arrowshape.turn.up.left",
        "bubble.left.and.text.bubble.right",
        "calendar",
        "calendar.badge.clock",
        "character.cursor.ibeam",
        "chart.line.downtrend.xyaxis",
        "chart.line.uptrend.xyaxis",
        "checkmark",
        "checkmark.circle",
        "checkmark.circle.fill",
        "chevron.right",
        "chevron.up.chevron.down",
        "clock",
        "clock.arrow.circlepath",
        "doc.on.doc",
        "doc.richtext",
        "doc.text.image",
        "dumbbell",
        "equal",
        "exclamationmark.circle.fill",
        "exclamationmark.triangle",
        "exclamationmark.triangle.fill",
        "eye.slash",
        "face.dashed",
        "face.smiling",
        "flag",
        "flame",
        "gauge.with.dots.needle.67percent",
        "gearshape",
        "globe",
        "globe.europe.africa",
        "hand.thumbsdown.fill",
        "hourglass",
        "icloud",
        "info.circle",
        "internaldrive",
        "key.fill",
        "lightbulb",
        "list.bullet.clipboard",
        "list.number",
        "lock.shield",
        "magnifyingglass",
        "minus",
        "minus.circle",
        "number",
        "person.2",
        "person.2.badge.gearshape",
        "person.3",
        "plus",
        "plus.magnifyingglass",
        "plusminus",
        "puzzlepiece.extension",
        "scope",
        "sparkles",
        "square.and.arrow.up",
        "square.grid.2x2",
        "star",
        "star.bubble",
        "star.fill",
        "sun.max",
        "tag",
        "text.bubble",
        "text.magnifyingglass",
        "text.viewfinder",
        "timer",
        "trash",
        "trophy",
        "xmark",
        "xmark.circle.fill",
    };
    // The name doubles as the row tag, so a failure report says which symbol broke and a single
    // one can be run by its tag.
    for (const char *name : names)
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestIcons::everyNamedSymbolExists()
{
    QFETCH(QString, symbol);
    QVERIFY(Icons::has(symbol));
    QVERIFY(Icons::symbols().contains(symbol));
    // A name can be listed while its file is broken, so the SVG is also parsed straight from the
    // resource path, apart from the drawing code in Icons.
    QVERIFY(QSvgRenderer(QStringLiteral(":/icons/") + symbol + QStringLiteral(".svg")).isValid());
    const QImage drawn = Icons::pixmap(symbol, 24, Qt::black).toImage();
    QCOMPARE(drawn.size(), QSize(24, 24));
    // A valid SVG can still draw nothing. Counting pixels that are more than half opaque catches
    // an empty picture, and the threshold of 10 still lets thin symbols such as "minus" through.
    int inked = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            inked += qAlpha(drawn.pixel(x, y)) > 128;
    QVERIFY2(inked > 10, qPrintable(symbol));
}

void TestIcons::unknownSymbolIsEmpty()
{
    QVERIFY(!Icons::has(QStringLiteral("no.such.symbol")));
    QVERIFY(!Icons::has(QString()));
    QVERIFY(Icons::pixmap(QStringLiteral("no.such.symbol"), 16, Qt::black).isNull());
    // Pasted into the resource path this would lead back to the existing "plus" file, so a null
    // icon shows that names are not treated as paths.
    QVERIFY(Icons::icon(QStringLiteral("../icons/plus"), Qt::black).isNull());
}

void TestIcons::drawsInTheColourWithHoles()
{
    const QColor green(52, 199, 89);
    // 48 points at a ratio of 2.0 give 96 pixels a side. The coordinates below are in these
    // pixels, so (48, 14) is the middle of the width, near the top of the disc.
    const QImage drawn = Icons::pixmap(QStringLiteral("checkmark.circle.fill"), 48, green, 2.0).toImage();
    QCOMPARE(drawn.size(), QSize(96, 96));
    // The filled disc takes the colour; the mark inside it is a hole.
    const QColor ring = drawn.pixelColor(48, 14);
    // QColor::rgb() reports full opacity whatever the real alpha is, so the alpha needs its own
    // check.
    QCOMPARE(ring.rgb(), green.rgb());
    QCOMPARE(ring.alpha(), 255);
    QCOMPARE(drawn.pixelColor(36, 56).alpha(), 0);
}

void TestIcons::widgetsCarryTheName()
{
    SymbolLabel label(QStringLiteral("lock.shield"), 16);
    QCOMPARE(label.property("symbol").toString(), QStringLiteral("lock.shield"));
    // The property has to follow a later change, not just the name given at construction.
    label.setSymbol(QStringLiteral("globe"));
    QCOMPARE(label.property("symbol").toString(), QStringLiteral("globe"));
    QToolButton button;
    Icons::apply(&button, QStringLiteral("trash"), Qt::red);
    QCOMPARE(button.property("symbol").toString(), QStringLiteral("trash"));
    QVERIFY(!button.icon().isNull());
}

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
