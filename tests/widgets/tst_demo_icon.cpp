/*
 * Checks the drawn demo icon by sampling its pixels, and then the way it is written to disk. The
 * file tests work in a temporary home and ask Snapshot for the paths, so they follow wherever the
 * icon is kept.
 */
#include "core/snapshot.h"
#include "support/test_env.h"
#include "widgets/demo_icon.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Zarvel;

class TestDemoIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawing();
    void writesIntoAPrivateFolder();
    void replacesALinkUnderItsName();
};

void TestDemoIcon::drawing()
{
    const QImage image = DemoIcon::image();
    QCOMPARE(image.size(), QSize(256, 256));
    QVERIFY(image.hasAlphaChannel());
    // The gradient runs from the top colour to the bottom one.
    const QColor top = image.pixelColor(4, 0);
    const QColor bottom = image.pixelColor(4, 255);
    QVERIFY(qAbs(top.red() - 255) <= 2 && qAbs(top.green() - 107) <= 3 && qAbs(top.blue() - 84) <= 3);
    QVERIFY(qAbs(bottom.red() - 217) <= 3 && qAbs(bottom.green() - 51) <= 3 && qAbs(bottom.blue() - 92) <= 3);
    // The white timer sits in the middle square and nowhere near the edges.
    int white = 0;
    // Counts pure white pixels only, so blended edges are left out. 500 is about 3 percent of the
    // 128 by 128 square.
    for (int y = 64; y < 192; ++y) {
        for (int x = 64; x < 192; ++x)
            white += image.pixelColor(x, y) == QColor(Qt::white);
    }
    QVERIFY(white > 500);
    QVERIFY(image.pixelColor(32, 128) != QColor(Qt::white));
}

void TestDemoIcon::writesIntoAPrivateFolder()
{
    Test::TempHome home;
    QVERIFY(DemoIcon::write());
    const QImage written(Snapshot::demoIconPath());
    QCOMPARE(written.size(), QSize(256, 256));
    // The mask holds the read, write and execute bits of group and others; none may be set.
    QCOMPARE(QFileInfo(Snapshot::iconFolder()).permissions() & 0x0077, QFileDevice::Permissions());
}

// Puts a link to another file in the icon's place. Writing again must replace the link itself,
// since following it would overwrite the target.
void TestDemoIcon::replacesALinkUnderItsName()
{
    Test::TempHome home;
    QVERIFY(DemoIcon::write());
    const QString target = home.path() + QStringLiteral("/precious.txt");
    QFile precious(target);
    QVERIFY(precious.open(QIODevice::WriteOnly) && precious.write("keep") == 4);
    precious.close();
    // The first write left a real file here, and a link cannot be created under a name already
    // taken.
    QVERIFY(QFile::remove(Snapshot::demoIconPath()));
    QVERIFY(QFile::link(target, Snapshot::demoIconPath()));

    QVERIFY(DemoIcon::write());
    QVERIFY(!QFileInfo(Snapshot::demoIconPath()).isSymLink());
    QVERIFY(precious.open(QIODevice::ReadOnly));
    QCOMPARE(precious.readAll(), QByteArray("keep"));
}

QTEST_MAIN(TestDemoIcon)
#include "tst_demo_icon.moc"
