/*
 * Shows AboutView as a window of its own and inside a scroll area, and PrivacyNote in holders of
 * several widths. The two AboutView tests start the store fixture first, since the view is built
 * on its store. A RecordingOpener is passed in to collect the addresses the view asks to open, so
 * a test can compare them. The counts are checked before and after a change to the store, with the
 * view still showing.
 */
#include "core/app_info.h"
#include "core/l10n.h"
#include "support/recording_opener.h"
#include "support/store_fixture.h"
#include "widgets/about_view.h"
#include "widgets/privacy_note.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

using namespace Zarvel;
using namespace Zarvel::Test;

class TestAboutView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aboutWindow();
    void embeddedInSettings();
    void privacyNoteWrapsWhole_data();
    void privacyNoteWrapsWhole();

private:
    StoreFixture m_fixture;
};

void TestAboutView::aboutWindow()
{
    AppData data;
    data.apps = {trackedApp(1, QStringLiteral("Bir")), trackedApp(2, QStringLiteral("Rakip"))};
    // One keyword belongs to app 1 and two to app 2, so removing app 2 changes both totals.
    data.keywords = {trackedKeyword(1, QStringLiteral("a"), QStringLiteral("us")),
                     trackedKeyword(2, QStringLiteral("b"), QStringLiteral("tr")),
                     trackedKeyword(2, QStringLiteral("c"), QStringLiteral("de"))};
    QVERIFY(m_fixture.start(data, 1));
    RecordingOpener opener;

    AboutView view(m_fixture.store(), opener);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.width(), AboutView::windowWidth);
    QCOMPARE(view.findChild<QLabel *>(QStringLiteral("versionLabel"))->text(),
             fill(tx("Sürüm %@ (%@)"), AppInfo::version(), AppInfo::build()));
    // All apps and keywords, own and rival alike, and the counts follow the data.
    auto *counts = view.findChild<QLabel *>(QStringLiteral("countsLabel"));
    QCOMPARE(counts->text(), fill(tx("Uygulama: %lld · Kelime: %lld"), 2, 3));
    // Removing app 2 takes its two keywords along: 2 and 3 become 1 and 1. The label found earlier
    // is read again, so it has to be updated in place, not replaced.
    m_fixture.store().removeApp(2);
    QCOMPARE(counts->text(), fill(tx("Uygulama: %lld · Kelime: %lld"), 1, 1));
    QCOMPARE(view.findChildren<QLabel *>(QStringLiteral("featureTitleLabel")).size(), 4);

    view.findChild<QPushButton *>(QStringLiteral("mailButton"))->click();
    QCOMPARE(opener.opened, QList<QUrl>{AppInfo::supportMailURL()});
    QCOMPARE(opener.opened.first().scheme(), QStringLiteral("mailto"));

    auto *close = view.findChild<QPushButton *>(QStringLiteral("closeButton"));
    QVERIFY(close->isDefault());
    // The key goes to the window, not to the button; Return reaches the close button because it is
    // the default one.
    QTest::keyClick(&view, Qt::Key_Return);
    QVERIFY(!view.isVisible());
}

void TestAboutView::embeddedInSettings()
{
    QVERIFY(m_fixture.start(AppData{}));
    QScrollArea area;
    // Without this the scroll area would leave the view at its own size instead of fitting it to
    // the viewport.
    area.setWidgetResizable(true);
    RecordingOpener opener;
    // With false as the last argument the view has no close button and does not insist on
    // windowWidth. The scroll area takes ownership in setWidget(), so it is not deleted here.
    auto *view = new AboutView(m_fixture.store(), opener, false);
    area.setWidget(view);
    area.resize(420, 500);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QVERIFY(!view->findChild<QPushButton *>(QStringLiteral("closeButton")));
    QVERIFY(view->findChild<QPushButton *>(QStringLiteral("mailButton")));
    // It takes the width it is given.
    QVERIFY(view->width() < AboutView::windowWidth);
}

void TestAboutView::privacyNoteWrapsWhole_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("settings pane") << 240;
    QTest::newRow("about window") << 512;
    QTest::newRow("wide") << 1200;
}

void TestAboutView::privacyNoteWrapsWhole()
{
    QFETCH(int, width);
    QWidget holder;
    auto *column = new QVBoxLayout(&holder);
    auto *note = new PrivacyNote;
    column->addWidget(note);
    // The stretch takes up the spare height. Without it the note could be handed the full 400
    // points and a height that is too small would go unnoticed.
    column->addStretch(1);
    holder.resize(width, 400);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    QLabel *text = note->textLabel();
    QVERIFY(text->wordWrap());
    // The label is given at least the height its width needs: no line is cut off.
    QVERIFY(text->height() >= text->heightForWidth(text->width()));
    // Fails if the note forces the holder to grow wider instead of wrapping its text.
    QVERIFY(note->width() <= width);
    QVERIFY(text->text().startsWith(QStringLiteral("Verilerin bu bilgisayarda kalır.")));
}

QTEST_MAIN(TestAboutView)
#include "tst_about_view.moc"
