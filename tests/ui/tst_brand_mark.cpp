#include "ui/brand_mark.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace Zarvel;

class TestBrandMark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawsTheShapes_data();
    void drawsTheShapes();
};

void TestBrandMark::drawsTheShapes_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("sidebar") << 22;
    QTest::newRow("about") << 64;
    QTest::newRow("large") << 824;
}

void TestBrandMark::drawsTheShapes()
{
    QFETCH(int, side);
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        BrandMark::draw(painter, side);
    }
    // Points of the design square (100 to 924), read at the drawn scale.
    const auto at = [&](qreal x, qreal y) {
        return image.pixelColor(int((x - 100) * side / 824.0), int((y - 100) * side / 824.0));
    };
    const auto near = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
               std::abs(a.blue() - b.blue()) < 12;
    };
    // Corners are cut round, inside is the dark green ground.
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    QVERIFY(near(at(512, 150), QColor::fromRgbF(0.1f, 0.27f, 0.21f)));
    // The lime peak, its white cap, the duller peak behind at the right.
    QVERIFY(near(at(480, 650), QColor::fromRgbF(0.776f, 0.957f, 0.196f)));
    QVERIFY(near(at(480, 360), Qt::white));
    QVERIFY(near(at(790, 740), QColor::fromRgbF(0.37f, 0.55f, 0.42f)));
}

QTEST_MAIN(TestBrandMark)
#include "tst_brand_mark.moc"
