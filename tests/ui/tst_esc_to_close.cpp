#include "ui/esc_to_close.h"

#include <QDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace Zarvel;

class TestEscToClose : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void closesWindowOnEscape();
    void rejectsSheetOnEscape();
};

void TestEscToClose::closesWindowOnEscape()
{
    QWidget window;
    auto *content = new QLabel(QStringLiteral("About"), &window);
    escToClose(content);
    const QList<QWidget *> before = window.findChildren<QWidget *>();
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Nothing is added that could take clicks or be announced.
    QCOMPARE(window.findChildren<QWidget *>(), before);
    QTest::keyClick(&window, Qt::Key_A);
    QVERIFY(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

void TestEscToClose::rejectsSheetOnEscape()
{
    QDialog sheet;
    escToClose(&sheet);
    QSignalSpy rejected(&sheet, &QDialog::rejected);
    sheet.show();
    sheet.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
    QTest::keyClick(&sheet, Qt::Key_Escape);
    QCOMPARE(rejected.size(), 1);
    QVERIFY(!sheet.isVisible());
}

QTEST_MAIN(TestEscToClose)
#include "tst_esc_to_close.moc"
