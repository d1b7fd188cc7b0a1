/*
 * Drives an AppSwitcher against a fixture store and checks what its button shows, what its list
 * holds and what each action writes back to the store. A test function starts the fixture with its
 * own AppData, builds a switcher on the resulting store and calls open() before it touches a row.
 * Widgets are reached through their object names, so renaming one in the widget breaks the lookups
 * here. The fixture and the recording opener belong to the test object and are shared by the test
 * functions, while switchers are locals that are gone before the next start().
 */
#include "support/recording_opener.h"
#include "support/store_fixture.h"
#include "ui/clamped_label.h"
#include "ui/symbol_label.h"
#include "widgets/app_icon.h"
#include "widgets/app_switcher.h"
#include "widgets/app_switcher_row.h"

#include <QAction>
#include <QCursor>
#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace Zarvel;

using Ids = QList<qint64>;
// Makes the optional id known to Qt's meta-type system, through which the columns of
// removal_data() pass.
Q_DECLARE_METATYPE(std::optional<qint64>)

class TestAppSwitcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void noApps();
    void noSelectionWithApps();
    void selectingARow();
    void hoverPutsRemoveInPlaceOfTheCheckmark();
    void removal_data();
    void removal();
    void cancellingKeepsTheApp_data();
    void cancellingKeepsTheApp();
    void opensTheStorePage();
    void addRowAsksForTheSheet();

private:
    void open(AppSwitcher &switcher);

    // The switcher is built on this fixture's store, so start() has to come before the switcher in
    // every test.
    StoreFixture m_fixture;
    Test::RecordingOpener m_opener;
};

namespace {
// Carries an umlaut, an ampersand and tags, so that escaping or stripping on the way to a label
// shows up as a different text().
const QString oddName = QStringLiteral("Ködo & <b>Co</b>");

// App 1 has three keywords over two countries, us once and tr twice; app 2 has one and app 3 none.
// The keyword counts expected in selectingARow() come from here, so change both together.
AppData threeApps()
{
    AppData data;
    data.apps = {trackedApp(1, oddName), trackedApp(2, QStringLiteral("Mac Tool"), Platform::mac),
                 trackedApp(3, QStringLiteral("Rival"))};
    data.keywords = {trackedKeyword(1, QStringLiteral("a"), QStringLiteral("us")),
                     trackedKeyword(1, QStringLiteral("b"), QStringLiteral("tr")),
                     trackedKeyword(2, QStringLiteral("c"), QStringLiteral("de")),
                     trackedKeyword(1, QStringLiteral("d"), QStringLiteral("tr"))};
    return data;
}

// A row has a label of this object name too: start the lookup at the switcher for the button's
// text and at a row for the row's own.
QString nameOf(const AppSwitcher &switcher)
{
    return switcher.findChild<ClampedLabel *>(QStringLiteral("nameLabel"))->text();
}

QString detailOf(const AppSwitcher &switcher)
{
    return switcher.findChild<QLabel *>(QStringLiteral("detailLabel"))->text();
}

template <typename T> T *find(const QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// Sends the event straight to the widget without moving the pointer. sendEvent() returns after
// delivery, so the hover state can be checked on the next line.
void enter(QWidget *widget)
{
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), widget->mapToGlobal(QPointF(1, 1)));
    QCoreApplication::sendEvent(widget, &event);
}

// Being separate from enter(), it lets a test choose the order of the two events, which a real
// pointer would not allow.
void leave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

// Keeps the order of the rows, so a comparison checks the order as well as the ids.
Ids idsOf(const QList<AppSwitcherRow *> &rows)
{
    Ids ids;
    for (const AppSwitcherRow *row : rows)
        ids.append(row->appId());
    return ids;
}

Ids appIds(const Store &store)
{
    Ids ids;
    for (const TrackedApp &app : store.data().apps)
        ids.append(app.id);
    return ids;
}
} // namespace

void TestAppSwitcher::init()
{
    // A pointer resting where a row appears could hover it by itself and upset the tests that send
    // enter and leave by hand.
    QCursor::setPos(5000, 5000);
}

void TestAppSwitcher::cleanup()
{
    // The opener outlives a single test, and opensTheStorePage() compares its whole record.
    m_opener.opened.clear();
}

void TestAppSwitcher::open(AppSwitcher &switcher)
{
    switcher.resize(240, switcher.sizeHint().height());
    switcher.show();
    // The click needs a window that is really on screen; the retry below then gives the event loop
    // time to open the list.
    QVERIFY(QTest::qWaitForWindowExposed(&switcher));
    QTest::mouseClick(&switcher, Qt::LeftButton);
    QTRY_VERIFY(switcher.isOpen());
}

// Without apps the button shows a prompt and a count of 0, and the open list still offers its
// heading and the add button. The expected texts are the Turkish ones.
void TestAppSwitcher::noApps()
{
    QVERIFY(m_fixture.start(AppData()));
    AppSwitcher switcher(m_fixture.store(), m_fixture.services().client(), m_opener);
    QCOMPARE(nameOf(switcher), QStringLiteral("Uygulama seç"));
    QCOMPARE(detailOf(switcher), QStringLiteral("Uygulama: 0"));
    QCOMPARE(find<AppIcon>(&switcher, "appIcon")->url(), QString());
    open(switcher);
    QVERIFY(switcher.rows().isEmpty());
    QVERIFY(find<QLabel>(&switcher, "headingLabel")->isVisible());
    QVERIFY(find<QPushButton>(&switcher, "addAppButton")->isVisible());
}

void TestAppSwitcher::noSelectionWithApps()
{
    // No second argument means no selection, so the detail line counts the apps instead of naming
    // a platform.
    QVERIFY(m_fixture.start(threeApps()));
    AppSwitcher switcher(m_fixture.store(), m_fixture.services().client(), m_opener);
    QCOMPARE(nameOf(switcher), QStringLiteral("Uygulama seç"));
    QCOMPARE(detailOf(switcher), QStringLiteral("Uygulama: 3"));
    open(switcher);
    // The rows follow the order of the apps in the store.
    QCOMPARE(idsOf(switcher.rows()), (Ids{1, 2, 3}));
    for (const AppSwitcherRow *row : switcher.rows()) {
        QVERIFY(!row->isSelectedApp());
        // Rows made while the list was closed still get their full height.
        QCOMPARE(row->height(), row->sizeHint().height());
    }
}

// Follows one choice all the way: app 1 is shown, a click on the second row writes app 2 to the
// store, the list closes and the button shows the new app.
void TestAppSwitcher::selectingARow()
{
    QVERIFY(m_fixture.start(threeApps(), 1));
    AppSwitcher switcher(m_fixture.store(), m_fixture.services().client(), m_opener);
    // Names are text, never markup.
    QCOMPARE(nameOf(switcher), oddName);
    // With an app selected the detail line names its platform; app 1 was made without an explicit
    // one.
    QCOMPARE(detailOf(switcher), QStringLiteral("iPhone"));
    open(switcher);
    const QList<AppSwitcherRow *> rows = switcher.rows();
    QCOMPARE(find<ClampedLabel>(rows[0], "nameLabel")->text(), oddName);
    // Keywords of every country count.
    QCOMPARE(find<QLabel>(rows[0], "keywordCountLabel")->text(), QStringLiteral("3"));
    // App 3 has no keywords and shows a zero, not an empty label.
    QCOMPARE(find<QLabel>(rows[2], "keywordCountLabel")->text(), QStringLiteral("0"));
    QVERIFY(rows[0]->isSelectedApp() && !rows[1]->isSelectedApp());

    QTest::mouseClick(rows[1], Qt::LeftButton);
    // The store has the new id as soon as the click returns, while closing the list may take some
    // turns of the event loop.
    QCOMPARE(m_fixture.store().selectedAppId(), std::optional<qint64>(2));
    QTRY_VERIFY(!switcher.isOpen());
    QCOMPARE(nameOf(switcher), QStringLiteral("Mac Tool"));
    QCOMPARE(detailOf(switcher), QStringLiteral("Mac"));

    // The next opening marks the new choice.
    QTest::mouseClick(&switcher, Qt::LeftButton);
    QTRY_VERIFY(switcher.isOpen());
    // Asks for the rows again rather than using the pointers taken before the list closed.
    QVERIFY(switcher.rows()[1]->isSelectedApp() && !switcher.rows()[0]->isSelectedApp());
}

void TestAppSwitcher::hoverPutsRemoveInPlaceOfTheCheckmark()
{
    QVERIFY(m_fixture.start(threeApps(), 1));
    AppSwitcher switcher(m_fixture.store(), m_fixture.services().client(), m_opener);
    open(switcher);
    const QList<AppSwitcherRow *> rows = switcher.rows();
    // Gives remove button first, checkmark second: (false, true) is a selected row at rest, (true,
    // false) the same row under the pointer.
    auto shows = [](AppSwitcherRow *row) {
        return std::make_pair(find<QToolButton>(row, "removeButton")->isVisible(),
                              find<SymbolLabel>(row, "checkSymbol")->isVisible());
    };
    QCOMPARE(shows(rows[0]), std::make_pair(false, true));
    enter(rows[0]);
    QCOMPARE(shows(rows[0]), std::make_pair(true, false));
    // A change that leaves the rows as they were keeps them under the pointer.
    m_fixture.store().setProgress(QStringLiteral("budget (us) 1/4"));
    // Compares pointers, so the very same row widgets must survive, not just rows with equal ids.
    // New widgets would have lost the hover state.
    QCOMPARE(switcher.rows(), rows);
    QCOMPARE(shows(rows[0]), std::make_pair(true, false));
    // Entering the next row before leaving the last one keeps the new row.
    enter(rows[1]);
    leave(rows[0]);
    // The late leave of the first row must clear only that row's hover, not the one the second row
    // has just gained.
    QVERIFY(!rows[0]->isHovered() && rows[1]->isHovered());
    QCOMPARE(shows(rows[0]), std::make_pair(false, true));
    leave(rows[1]);
    QVERIFY(!rows[1]->isHovered());
}

// Each row gives the apps at the start, the selected one, the one to remove, the way to remove it
// and the selection expected afterwards.
void TestAppSwitcher::removal_data()
{
    QTest::addColumn<Ids>("apps");
    QTest::addColumn<std::optional<qint64>>("selected");
    QTest::addColumn<qint64>("removed");
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<std::optional<qint64>>("selectedAfter");
    // Removing the selected app 1 out of 1, 2, 3 moves the selection to app 2. The explicit qint64
    // matters: a value must have exactly its column's type, and a plain literal is an int.
    QTest::newRow("selected app") << Ids{1, 2, 3} << std::optional<qint64>(1) << qint64(1) << false
                                  << std::optional<qint64>(2);
    // Removing an app that is not selected leaves the selection alone.
    QTest::newRow("other app from its menu")
        << Ids{1, 2, 3} << std::optional<qint64>(1) << qint64(3) << true << std::optional<qint64>(1);
    // With its only app gone the store has no selection, which the empty optional stands for.
    QTest::newRow("last app") << Ids{2} << std::optional<qint64>(2) << qint64(2) << false
                              << std::optional<qint64>();
}

void TestAppSwitcher::removal()
{
    QFETCH(Ids, apps);
    QFETCH(std::optional<qint64>, selected);
    QFETCH(qint64, removed);
    QFETCH(bool, byMenu);
    QFETCH(std::optional<qint64>, selectedAfter);
    AppData data = threeApps();
    // Only the apps are cut down to the ids of the data row; keywords of the apps left out stay in
    // the data.
    data.apps.removeIf([&](const TrackedApp &app) { return !apps.contains(app.id); });
    QVERIFY(m_fixture.start(data, selected));
    Store &store = m_fixture.store();
    AppSwitcher switcher(store, m_fixture.services().client(), m_opener);
    open(switcher);
    QWidget *popover = find<QWidget>(&switcher, "appSwitcherPopover");
    // Taken before the question appears, as the measure for the shorter list at the end.
    const int openHeight = popover->height();
    // Rows stand in the order of the apps, so the position of the id is also the position of its
    // row.
    AppSwitcherRow *row = switcher.rows().at(apps.indexOf(removed));
    if (byMenu) {
        find<QAction>(row, "removeAction")->trigger();
    } else {
        // The remove button shows only on a hovered row; the menu action above needs no hover.
        enter(row);
        QTest::mouseClick(find<QToolButton>(row, "removeButton"), Qt::LeftButton);
    }
    QCOMPARE(switcher.deleting(), std::optional<qint64>(removed));
    QVERIFY(find<QWidget>(&switcher, "confirmPanel")->isVisible());
    // Read before the removal is confirmed, while the store still knows the app.
    const QString name = store.appName(removed);
    QCOMPARE(find<QLabel>(&switcher, "confirmTitleLabel")->text(), name + QStringLiteral(" kaldırılsın mı?"));

    QTest::mouseClick(find<QPushButton>(&switcher, "confirmRemoveButton"), Qt::LeftButton);
    Ids left = apps;
    left.removeAll(removed);
    QCOMPARE(appIds(store), left);
    // The keywords go with their app. Removing app 1 has three of them to drop, removing app 3 has
    // none.
    QVERIFY(std::none_of(store.data().keywords.cbegin(), store.data().keywords.cend(),
                         [&](const TrackedKeyword &keyword) { return keyword.appId == removed; }));
    QCOMPARE(store.selectedAppId(), selectedAfter);
    QCOMPARE(switcher.deleting(), std::optional<qint64>());
    // The list stays open and drops the row at once.
    QVERIFY(switcher.isOpen());
    QVERIFY(!find<QWidget>(&switcher, "confirmPanel")->isVisible());
    QCOMPARE(idsOf(switcher.rows()), left);
    // The rows are gone at once, but the popover may shrink later, so only its height is waited
    // for.
    QTRY_VERIFY(popover->height() < openHeight);
    if (!selectedAfter) {
        QCOMPARE(nameOf(switcher), QStringLiteral("Uygulama seç"));
        QCOMPARE(detailOf(switcher), QStringLiteral("Uygulama: 0"));
    }
}

void TestAppSwitcher::cancellingKeepsTheApp_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("cancel button") << QStringLiteral("cancel");
    QTest::newRow("escape") << QStringLiteral("escape");
    QTest::newRow("list closed") << QStringLiteral("close");
}

// Asks to remove app 2, which is not the selected one, then backs out in one of three ways. Each
// has to clear the pending id and leave the store's apps untouched.
void TestAppSwitcher::cancellingKeepsTheApp()
{
    QFETCH(QString, how);
    QVERIFY(m_fixture.start(threeApps(), 1));
    AppSwitcher switcher(m_fixture.store(), m_fixture.services().client(), m_opener);
    open(switcher);
    find<QAction>(switcher.rows()[1], "removeAction")->trigger();
    QCOMPARE(switcher.deleting(), std::optional<qint64>(2));
    auto *cancel = find<QPushButton>(&switcher, "cancelRemoveButton");
    if (how == u"cancel")
        QTest::mouseClick(cancel, Qt::LeftButton);
    else if (how == u"escape")
        QTest::keyClick(cancel, Qt::Key_Escape);
    else
        QTest::mouseClick(&switcher, Qt::LeftButton);
    QCOMPARE(switcher.deleting(), std::optional<qint64>());
    QCOMPARE(appIds(m_fixture.store()), (Ids{1, 2, 3}));
    // The button and Escape dismiss only the question; a click on the switcher closes the list
    // along with it.
    QCOMPARE(switcher.isOpen(), how != u"close");
}

void TestAppSwitcher::opensTheStorePage()
{
    QVERIFY(m_fixture.start(threeApps(), 1));
    // The country goes into the address: tr and app 2 give /tr/app/id2 below the fake server's
    // base URL.
    m_fixture.store().setCountry(QStringLiteral("tr"));
    AppSwitcher switcher(m_fixture.store(), m_fixture.services().client(), m_opener);
    open(switcher);
    find<QAction>(switcher.rows()[1], "openInStoreAction")->trigger();
    QCOMPARE(m_opener.opened,
             QList<QUrl>{QUrl(m_fixture.server().baseUrl() + QStringLiteral("/tr/app/id2"))});
    // Opening the page neither closes the list nor selects the app whose menu was used.
    QVERIFY(switcher.isOpen());
    QCOMPARE(m_fixture.store().selectedAppId(), std::optional<qint64>(1));
}

// The add button closes the list and emits one signal, leaving it to the receiver to show
// something.
void TestAppSwitcher::addRowAsksForTheSheet()
{
    QVERIFY(m_fixture.start(threeApps(), 1));
    AppSwitcher switcher(m_fixture.store(), m_fixture.services().client(), m_opener);
    QSignalSpy asked(&switcher, &AppSwitcher::addAppRequested);
    open(switcher);
    QTest::mouseClick(find<QPushButton>(&switcher, "addAppButton"), Qt::LeftButton);
    QCOMPARE(asked.size(), 1);
    QVERIFY(!switcher.isOpen());
}

// The test class is declared in a .cpp, so its moc output has to be included here.
QTEST_MAIN(TestAppSwitcher)
#include "tst_app_switcher.moc"
