/*
 * Checks the parts that frame a page: the header, the sheet dialog, the divider, the rounded
 * canvas box and the digit font. Most tests show a real window, wait until it is exposed and then
 * compare geometry or grabbed pixels. Since geometry is relative to the parent widget, comparing
 * labels and buttons with each other relies on their sharing one parent.
 */
#include "ui/canvas_box.h"
#include "ui/divider.h"
#include "ui/page_header.h"
#include "ui/sheet.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace Zarvel;

class TestPageChrome : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headerTitleIntroAndControls();
    void headerSymbolAndOverline();
    void sheetFramesItsContent_data();
    void sheetFramesItsContent();
    void dividerIsOneLine();
    void canvasBoxRoundsItsCorners();
    void monospacedDigitsLineUp();
};

void TestPageChrome::headerTitleIntroAndControls()
{
    PageHeader header(QStringLiteral("Fırsatlar"),
                      QStringLiteral("Popüler olup ilk 10'u zayıf kalan kelimeler."));
    auto *button = new QPushButton(QStringLiteral("Analiz et"));
    header.addTrailing(button);
    header.resize(400, 100);
    header.show();
    QVERIFY(QTest::qWaitForWindowExposed(&header));

    QVERIFY(header.titleLabel()->font().bold());
    QCOMPARE(header.titleLabel()->font().pointSizeF(), DS::font(DS::TextStyle::Title3).pointSizeF());
    QVERIFY(header.introLabel()->wordWrap());
    // The control sits at the right edge, level with the title.
    QCOMPARE(button->geometry().right(), header.rect().right());
    QCOMPARE(button->geometry().top(), 0);
    // The intro ends before the control, so a long text wraps instead of running beneath it.
    QVERIFY(button->geometry().left() > header.introLabel()->geometry().right());

    // No intro, no grey line taking room.
    header.setIntro(QString());
    // isHidden() tells whether the label itself was hidden, whatever its parent's state. The
    // overline was never set in this test and has to be hidden from the start.
    QVERIFY(header.introLabel()->isHidden());
    QVERIFY(header.overlineLabel()->isHidden());
}

void TestPageChrome::headerSymbolAndOverline()
{
    PageHeader header(QStringLiteral("Bugün"));
    auto *symbol = new QLabel(QStringLiteral("*"));
    header.addLeading(symbol);
    header.setTitleStyle(DS::TextStyle::LargeTitle);
    header.setOverline(QStringLiteral("Perşembe, 17 Aralık"));
    header.resize(400, 100);
    header.show();
    QVERIFY(QTest::qWaitForWindowExposed(&header));

    QVERIFY(header.titleLabel()->font().bold());
    QCOMPARE(header.titleLabel()->font().pointSizeF(), DS::font(DS::TextStyle::LargeTitle).pointSizeF());
    // The overline above the title, the symbol before it on its line.
    QVERIFY(header.overlineLabel()->geometry().bottom() < header.titleLabel()->geometry().top());
    QVERIFY(symbol->geometry().right() < header.titleLabel()->geometry().left());
    // Ending to the left of the title is not enough, as the symbol could sit up beside the
    // overline; reaching below the title's top puts it on the title's line.
    QVERIFY(symbol->geometry().bottom() > header.titleLabel()->geometry().top());
}

void TestPageChrome::sheetFramesItsContent_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("fixed size") << QSize(520, 420);
    // A height of 0 stands for "as tall as the content needs" at the given width.
    QTest::newRow("fixed width, content's height") << QSize(460, 0);
}

void TestPageChrome::sheetFramesItsContent()
{
    QFETCH(QSize, size);
    Sheet sheet(QStringLiteral("Kelime boşluğu"), size);
    auto *content = new QLabel(QStringLiteral("Rakip"));
    // Wrapping makes the label's height depend on its width, which the row without a fixed height
    // needs.
    content->setWordWrap(true);
    sheet.column()->addWidget(content);
    QPushButton *close = sheet.addCloseButton(QStringLiteral("Kapat"));
    sheet.show();
    // At its size from the start, before any posted event has been handled.
    QCOMPARE(sheet.width(), size.width());
    if (size.height() > 0)
        QCOMPARE(sheet.height(), size.height());
    else
        QCOMPARE(sheet.height(), sheet.layout()->totalHeightForWidth(size.width()));
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));

    QCOMPARE(sheet.windowTitle(), QStringLiteral("Kelime boşluğu"));
    QVERIFY(sheet.titleLabel()->font().bold());
    // Title, content, then the footer with its close button at the right.
    QVERIFY(sheet.titleLabel()->geometry().bottom() < content->geometry().top());
    QVERIFY(content->geometry().bottom() < close->geometry().top());
    QVERIFY(close->geometry().right() > sheet.width() / 2);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Return could then
    // press this one and close the sheet.
    QVERIFY(!close->autoDefault());
    if (size.height() == 0) {
        // Content that grows makes the sheet taller, at the same width.
        const int before = sheet.height();
        content->setText(QStringLiteral("Rakip ").repeated(60));
        // The layout reacts to the new text through a posted event, so the height is polled. The
        // width check afterwards shows that the sheet grew downwards only.
        QTRY_VERIFY(sheet.height() > before);
        QCOMPARE(sheet.width(), size.width());
        QCOMPARE(sheet.height(), sheet.layout()->totalHeightForWidth(size.width()));
    }

    QSignalSpy rejected(&sheet, &QDialog::rejected);
    QTest::keyClick(&sheet, Qt::Key_Escape);
    // Escape rejects and hides the dialog, so it is shown again before the button is tried. The
    // spy keeps counting, which makes the button's own rejection the second.
    QCOMPARE(rejected.size(), 1);
    sheet.show();
    close->click();
    QCOMPARE(rejected.size(), 2);
}

void TestPageChrome::dividerIsOneLine()
{
    QWidget column;
    auto *layout = new QVBoxLayout(&column);
    auto *line = new Divider;
    layout->addWidget(line);
    // The stretch takes the rest of the 200 points, so the line is measured at the height it asks
    // for.
    layout->addStretch(1);
    column.resize(300, 200);
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));
    QCOMPARE(line->height(), 1);
    // The margins come from the platform style, so they are read from the layout instead of
    // written as numbers.
    QCOMPARE(line->width(),
             column.width() - layout->contentsMargins().left() - layout->contentsMargins().right());
}

void TestPageChrome::canvasBoxRoundsItsCorners()
{
    // On a card-like ground of another colour, so that the rounding shows.
    QWidget ground;
    ground.setAutoFillBackground(true);
    QPalette palette = ground.palette();
    palette.setColor(QPalette::Window, Qt::red);
    ground.setPalette(palette);
    auto *content = new QLabel(QStringLiteral("photo,editor,pro"));
    auto *box = new CanvasBox(content, 12, 6, &ground);
    box->setGeometry(0, 0, 300, 60);
    ground.resize(300, 60);
    ground.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ground));
    // The content is inset by the 12 passed as padding on each side: a box of 300 by 60 leaves it
    // 276 by 36.
    QCOMPARE(content->geometry(), box->rect().adjusted(12, 12, -12, -12));
    const QImage picture = ground.grab().toImage();
    // A grabbed picture is in device pixels. On a screen with ratio 2 it is 600 wide, the scale is
    // 2 and the point (2, 30) is read at (4, 60).
    const qreal scale = picture.width() / qreal(ground.width());
    // Canvas along the edges; the ground shows in the very corner, outside the rounding.
    QCOMPARE(picture.pixelColor(QPoint(2, 30) * scale).rgb(), DS::canvas().rgb());
    QCOMPARE(picture.pixelColor(QPoint(150, 1) * scale).rgb(), DS::canvas().rgb());
    QCOMPARE(picture.pixelColor(0, 0).rgb(), QColor(Qt::red).rgb());
}

void TestPageChrome::monospacedDigitsLineUp()
{
    const QFont font = DS::monospacedDigits(DS::font(DS::TextStyle::Body));
    const QFontMetricsF metrics(font);
    // Each digit is compared with the zero, so equal advances mean that numbers below each other
    // line up in columns.
    for (char16_t digit = u'1'; digit <= u'9'; ++digit)
        QCOMPARE(metrics.horizontalAdvance(QChar(digit)), metrics.horizontalAdvance(u'0'));
    // Asking for even digits must not change the text size.
    QCOMPARE(font.pointSizeF(), DS::font(DS::TextStyle::Body).pointSizeF());
}

QTEST_MAIN(TestPageChrome)
#include "tst_page_chrome.moc"
