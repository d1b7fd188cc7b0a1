#include "ui/toggle_switch.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

using namespace Zarvel;
using namespace Qt::StringLiterals;

class TestToggleSwitch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clickAnywhereToggles();
    void drawnAsASwitch();
};

void TestToggleSwitch::clickAnywhereToggles()
{
    ToggleSwitch toggle(u"Yalnızca cevapsız"_s);
    toggle.resize(toggle.sizeHint());
    QSignalSpy toggled(&toggle, &QCheckBox::toggled);
    // On the label, then on the track.
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(toggle.width() - 2, toggle.height() / 2));
    QVERIFY(toggle.isChecked());
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, toggle.trackRect().center());
    QVERIFY(!toggle.isChecked());
    QCOMPARE(toggled.size(), 2);
    QVERIFY(toggle.sizeHint().width() > toggle.trackRect().width());
}

void TestToggleSwitch::drawnAsASwitch()
{
    ToggleSwitch toggle(u"x"_s);
    toggle.resize(toggle.sizeHint());
    const QRect track = toggle.trackRect();
    const QColor accent = toggle.palette().color(QPalette::Active, QPalette::Highlight);
    const auto pixel = [&toggle](QPoint at) {
        QImage image(toggle.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        toggle.render(&image);
        return image.pixelColor(at);
    };
    // Off: the knob is at the left and the right end of the track is not the accent.
    const QPoint leftEnd(track.left() + track.height() / 2, track.center().y());
    const QPoint rightEnd(track.right() - track.height() / 2, track.center().y());
    QCOMPARE(pixel(leftEnd), QColor(Qt::white));
    QVERIFY(pixel(rightEnd) != accent);
    // On: the track takes the accent colour and the knob moves to the right.
    toggle.setChecked(true);
    QCOMPARE(pixel(rightEnd), QColor(Qt::white));
    const QPoint trackLeft(track.left() + 2, track.center().y());
    QCOMPARE(pixel(trackLeft).rgb(), accent.rgb());
}

QTEST_MAIN(TestToggleSwitch)
#include "tst_toggle_switch.moc"
