/*
 * Changes a Store and checks that the status bar follows: the refresh state and its age, the
 * keyword count, the country, the storage place and the warning about failed saves. Each test
 * starts the fixture with its data and then calls showBar(), which sets a fixed clock on the store
 * before it builds the bar. After that the tests act on the store alone and read the bar's labels
 * by object name, so they also cover the path from a store change to the display.
 */
#include "support/fake_clock.h"
#include "support/store_fixture.h"
#include "ui/spinner.h"
#include "ui/symbol_label.h"
#include "widgets/status_bar.h"

#include "core/countries.h"
#include "core/l10n.h"
#include "core/paths.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSaveFile>
#include <QTest>

using namespace Zarvel;

class TestStatusBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Once is enough, as no test here changes the language.
    void initTestCase() { L10n::install(QStringLiteral("tr")); }
    void beforeTheFirstRefresh();
    void duringARefreshThenItsTime();
    void keywordCountAndCountry();
    void storagePlace_data();
    void storagePlace();
    void warnsWhileSavesFail();

private:
    QString text(const char *name) const { return m_bar->findChild<QLabel *>(QLatin1String(name))->text(); }
    QString symbol(const char *name) const
    {
        return m_bar->findChild<SymbolLabel *>(QLatin1String(name))->symbol();
    }
    bool visible(const char *name) const
    {
        // False for every child while the bar itself is not shown, so showBar() has to come before
        // any check that uses this.
        return m_bar->findChild<QWidget *>(QLatin1String(name))->isVisible();
    }
    void showBar();

    // Declared before the bar so that it is destroyed after it: the bar is built on this fixture's
    // store.
    StoreFixture m_fixture;
    std::unique_ptr<StatusBar> m_bar;
};

namespace {
constexpr qint64 ownApp = 1;
// Ages are measured from this instant. At ten in the morning, three hours earlier is still the
// same day, while one day earlier is yesterday.
const QDateTime now(QDate(2024, 3, 13), QTime(10, 0));

// Built so that each wrong way of counting gives another number. The first app has two keywords in
// "us" and one in "tr"; the second app has one in "us" that must not be added. Only one keyword
// carries a tag, so a count that obeyed the tag filter would be 1 instead of 2.
AppData twoApps()
{
    AppData data;
    data.apps = {trackedApp(ownApp, QStringLiteral("Own")), trackedApp(2, QStringLiteral("Other"))};
    TrackedKeyword tagged = trackedKeyword(ownApp, QStringLiteral("budget"), QStringLiteral("us"));
    tagged.tags = QStringList{QStringLiteral("core")};
    data.keywords = {tagged, trackedKeyword(ownApp, QStringLiteral("money"), QStringLiteral("us")),
                     trackedKeyword(ownApp, QStringLiteral("bütçe"), QStringLiteral("tr")),
                     trackedKeyword(2, QStringLiteral("budget"), QStringLiteral("us"))};
    return data;
}
} // namespace

void TestStatusBar::showBar()
{
    // The clock goes in before the bar is built, so even its first text is reckoned from the fixed
    // time.
    m_fixture.store().setClock(std::make_unique<Test::FakeClock>(now));
    m_bar = std::make_unique<StatusBar>(m_fixture.store());
    m_bar->resize(700, m_bar->sizeHint().height());
    m_bar->show();
    // A failure here leaves only this helper, and the calling test continues with the failure
    // recorded.
    QVERIFY(QTest::qWaitForWindowExposed(m_bar.get()));
}

void TestStatusBar::beforeTheFirstRefresh()
{
    QVERIFY(m_fixture.start(AppData()));
    showBar();
    QCOMPARE(m_bar->height(), 26);
    QVERIFY(visible("lastRefreshLabel"));
    QVERIFY(!visible("progressRow"));
    QCOMPARE(text("lastRefreshLabel"), QStringLiteral("Henüz yenilenmedi"));
    QCOMPARE(symbol("lastRefreshSymbol"), QStringLiteral("clock"));
    // No app selected: nothing to count.
    QCOMPARE(text("keywordsLabel"), QStringLiteral("Kelime: 0"));
    // No country has been set in this test, so this is the one the store starts with.
    QCOMPARE(text("countryLabel"), countryName(QStringLiteral("us")));
}

void TestStatusBar::duringARefreshThenItsTime()
{
    QVERIFY(m_fixture.start(twoApps(), ownApp));
    showBar();
    Store &store = m_fixture.store();
    store.setRefreshing(true);
    // Progress text contains keywords, which may hold markup characters. The label must show them
    // as typed, hence the tags here and the check for plain text below.
    store.setProgress(QStringLiteral("<b>budget</b> (us) 1/3"));
    QVERIFY(visible("progressRow"));
    QVERIFY(!visible("lastRefreshLabel"));
    QCOMPARE(text("progressLabel"), QStringLiteral("<b>budget</b> (us) 1/3"));
    QCOMPARE(m_bar->findChild<QLabel *>(QStringLiteral("progressLabel"))->textFormat(), Qt::PlainText);
    QVERIFY(m_bar->findChild<Spinner *>(QStringLiteral("progressSpinner"))->isSpinning());

    // The time is set before refreshing ends, so it is there when the bar goes back to showing it.
    // Three hours before 10:00 is 07:00, which reads as "3 saat önce".
    store.mutableData().lastRefresh = Date::fromDateTime(now.addSecs(-3 * 3600));
    store.setRefreshing(false);
    store.setProgress(QString());
    QVERIFY(!visible("progressRow"));
    QCOMPARE(text("lastRefreshLabel"), QStringLiteral("Son yenileme: 3 saat önce"));
    QCOMPARE(symbol("lastRefreshSymbol"), QStringLiteral("checkmark.circle"));
    QVERIFY(!m_bar->findChild<Spinner *>(QStringLiteral("progressSpinner"))->isSpinning());

    store.mutableData().lastRefresh = Date::fromDateTime(now.addDays(-1));
    // Writing through mutableData() is followed by save(), and the label must be up to date right
    // after it, without a flush. A full day back is worded as yesterday, not as 24 hours.
    store.save();
    QCOMPARE(text("lastRefreshLabel"), QStringLiteral("Son yenileme: dün"));
}

void TestStatusBar::keywordCountAndCountry()
{
    QVERIFY(m_fixture.start(twoApps(), ownApp));
    showBar();
    Store &store = m_fixture.store();
    // The selected app's keywords in the country, whatever the tag filter.
    store.setTagFilter(QStringLiteral("core"));
    // "budget" and "money" of the first app count, although only "budget" passes the filter.
    QCOMPARE(text("keywordsLabel"), QStringLiteral("Kelime: 2"));
    store.setCountry(QStringLiteral("tr"));
    QCOMPARE(text("keywordsLabel"), QStringLiteral("Kelime: 1"));
    QCOMPARE(text("countryLabel"), countryName(QStringLiteral("tr")));
    // A code without a known country name is shown in capitals, and its count is zero rather than
    // that of the previous country.
    store.setCountry(QStringLiteral("xx"));
    QCOMPARE(text("keywordsLabel"), QStringLiteral("Kelime: 0"));
    QCOMPARE(text("countryLabel"), QStringLiteral("XX"));
}

void TestStatusBar::storagePlace_data()
{
    QTest::addColumn<bool>("iCloud");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("icon");
    QTest::newRow("local") << false << QStringLiteral("Yerel") << QStringLiteral("internaldrive");
    // Chosen but without an iCloud Drive folder the store writes locally; the bar names the choice.
    QTest::newRow("iCloud chosen") << true << QStringLiteral("iCloud") << QStringLiteral("icloud");
}

void TestStatusBar::storagePlace()
{
    QFETCH(bool, iCloud);
    QFETCH(QString, title);
    QFETCH(QString, icon);
    QVERIFY(m_fixture.start(AppData(), std::nullopt, iCloud));
    showBar();
    QCOMPARE(text("storageLabel"), title);
    QCOMPARE(symbol("storageSymbol"), icon);
}

// A file where the data folder belongs fails the save (root ignores a folder's permissions).
void TestStatusBar::warnsWhileSavesFail()
{
    QVERIFY(m_fixture.start(AppData()));
    showBar();
    QVERIFY(!visible("saveWarningLabel"));
    const QString folder = Paths::localDataDir();
    // The folder has to go first, since a file cannot be created under a name that a folder holds.
    QVERIFY(QDir(folder).removeRecursively());
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_fixture.store().save();
    // save() alone may leave the write pending; flush() carries it out, so the failure is known
    // before the checks.
    m_fixture.store().flush();
    QVERIFY(visible("saveWarningLabel"));
    QCOMPARE(text("saveWarningLabel"), QStringLiteral("Veriler kaydedilemedi"));
    // The reason, in the words the system gives for that file.
    QSaveFile probe(m_fixture.store().url());
    QVERIFY(!probe.open(QIODevice::WriteOnly));
    QVERIFY(!probe.errorString().isEmpty());
    const auto *warning = m_bar->findChild<QLabel *>(QStringLiteral("saveWarningLabel"));
    QCOMPARE(warning->toolTip(), probe.errorString());
    QCOMPARE(warning->accessibleDescription(), probe.errorString());

    // Removing the blocker leaves no data folder at all, so the next save has to create it again
    // before it can succeed.
    QVERIFY(blocker.remove());
    m_fixture.store().save();
    m_fixture.store().flush();
    QVERIFY(!visible("saveWarningLabel"));
    // The same label is only hidden after a good save, so its old reason must be emptied as well.
    QCOMPARE(warning->toolTip(), QString());
}

QTEST_MAIN(TestStatusBar)
#include "tst_status_bar.moc"
