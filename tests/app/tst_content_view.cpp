#include "app/app_detail.h"
#include "app/content_view.h"
#include "app/navigation.h"
#include "app/sidebar.h"
#include "app/sidebar_row.h"
#include "core/paths.h"
#include "core/preferences.h"
#include "core/store.h"
#include "keywords/add_app_sheet.h"
#include "keywords/keyword_detail.h"
#include "keywords/keyword_log.h"
#include "support/data_fixture.h"
#include "support/fake_services.h"
#include "support/recording_opener.h"
#include "support/test_env.h"
#include "support/tracker_fixture.h"
#include "ui/file_panels.h"
#include "ui/hover_tip.h"
#include "widgets/section_hub.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::optional<QString>)

class TestContentView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void storedSection_data();
    void storedSection();
    void keywordCount();
    void noAppShowsTheEmptyState();
    void unreadableDataFileIsToldOverTheEmptyState();
    void switchingAppsKeepsTheSection();
    void pagesJumpAndOpenDetails();
    void settingsTipNamesItsKeys();

private:
    // The store and a window's content on `data`.
    void start(const AppData &data);
    // The same on the data file as it is.
    void open();
    SidebarRow *row(AppSection section) const;
    QWidget *shownDetail() const;

    // Made first and gone last: the stores hold its client.
    FakeServices m_services;
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<Store> m_store;
    std::unique_ptr<TrackerFixture> m_tracker;
    std::unique_ptr<Navigation> m_navigation;
    RecordingOpener m_opener;
    FilePanels m_panels;
    std::unique_ptr<ContentView> m_content;
};

namespace {
constexpr qint64 ownApp = 1;
constexpr qint64 rivalApp = 2;

// The view's class, or for a hub its name.
QString viewName(const QWidget *view)
{
    if (qobject_cast<const SectionHub *>(view))
        return view->objectName();
    return QString::fromLatin1(view->metaObject()->className());
}

AppData twoApps()
{
    AppData data;
    data.apps = {trackedApp(ownApp, QStringLiteral("Kelime Avcısı")),
                 trackedApp(rivalApp, QStringLiteral("Rakip"))};
    data.keywords = {
        trackedKeyword(ownApp, QStringLiteral("kelime"), QStringLiteral("us"),
                       QStringList{QStringLiteral("marka")}),
        trackedKeyword(ownApp, QStringLiteral("avcı"), QStringLiteral("us")),
        trackedKeyword(ownApp, QStringLiteral("sözlük"), QStringLiteral("us"),
                       QStringList{QStringLiteral("genel")}),
        trackedKeyword(ownApp, QStringLiteral("kelime"), QStringLiteral("tr")),
        trackedKeyword(rivalApp, QStringLiteral("rakip"), QStringLiteral("us")),
    };
    return data;
}
} // namespace

void TestContentView::init()
{
    m_home = std::make_unique<TempHome>();
}

void TestContentView::cleanup()
{
    m_content.reset();
    m_navigation.reset();
    m_tracker.reset();
    m_store.reset();
    m_home.reset();
}

void TestContentView::start(const AppData &data)
{
    writeDataFile(data);
    open();
}

void TestContentView::open()
{
    m_store = std::make_unique<Store>(m_home->preferences());
    m_tracker = std::make_unique<TrackerFixture>(*m_store, Net{m_services.client()});
    m_navigation = std::make_unique<Navigation>(m_home->preferences());
    m_content = std::make_unique<ContentView>(*m_store, Net{m_services.client()}, m_tracker->tracker,
                                              m_opener, m_panels, *m_navigation);
    m_content->resize(1000, 700);
    m_content->show();
}

SidebarRow *TestContentView::row(AppSection section) const
{
    return m_content->findChild<SidebarRow *>(AppSections::rawValue(section) + QStringLiteral("Row"));
}

QWidget *TestContentView::shownDetail() const
{
    return m_content->findChild<QStackedWidget *>(QStringLiteral("detailColumn"))->currentWidget();
}

void TestContentView::storedSection_data()
{
    QTest::addColumn<std::optional<QString>>("stored");
    QTest::addColumn<AppSection>("section");
    QTest::addColumn<QString>("view");
    QTest::newRow("absent") << std::optional<QString>() << AppSection::today << "Zarvel::TodayTab";
    QTest::newRow("empty") << std::optional<QString>(u""_s) << AppSection::today << "Zarvel::TodayTab";
    QTest::newRow("garbage") << std::optional<QString>(u"settings"_s) << AppSection::today
                             << "Zarvel::TodayTab";
    QTest::newRow("capitalised") << std::optional<QString>(u"Keywords"_s) << AppSection::today
                                 << "Zarvel::TodayTab";
    QTest::newRow("upper case") << std::optional<QString>(u"AI"_s) << AppSection::today << "Zarvel::TodayTab";
    QTest::newRow("title") << std::optional<QString>(u"Rakipler"_s) << AppSection::today
                           << "Zarvel::TodayTab";
    QTest::newRow("keywords") << std::optional<QString>(u"keywords"_s) << AppSection::keywords
                              << "keywordsHub";
    QTest::newRow("listing") << std::optional<QString>(u"listing"_s) << AppSection::listing << "listingHub";
    QTest::newRow("ai") << std::optional<QString>(u"ai"_s) << AppSection::ai << "Zarvel::AIAssistantTab";
}

void TestContentView::storedSection()
{
    QFETCH(std::optional<QString>, stored);
    QFETCH(AppSection, section);
    QFETCH(QString, view);
    if (stored)
        m_home->preferences().setValue(QStringLiteral("section"), *stored);
    start(twoApps());
    QCOMPARE(m_content->appDetail()->section(), section);
    QCOMPARE(viewName(m_content->appDetail()->sectionView()), view);
    for (SidebarRow *each : m_content->sidebar()->rows())
        QCOMPARE(each->isSelected(), each->section() == section);
}

void TestContentView::keywordCount()
{
    start(twoApps());
    SidebarRow *keywords = row(AppSection::keywords);
    QCOMPARE(keywords->countText(), u"3"_s);
    // The keyword table's tag filter does not narrow the count.
    m_store->setTagFilter(u"marka"_s);
    QCOMPARE(keywords->countText(), u"3"_s);
    m_store->setCountry(u"tr"_s);
    QCOMPARE(keywords->countText(), u"1"_s);
    m_store->setCountry(u"de"_s);
    QCOMPARE(keywords->countText(), QString());
    m_store->setCountry(u"us"_s);
    m_store->setSelectedAppId(rivalApp);
    QCOMPARE(keywords->countText(), u"1"_s);
    // Adding a keyword counts at once; no other row shows a count.
    m_store->mutableData().keywords.append(trackedKeyword(rivalApp, u"ikinci"_s, u"us"_s));
    m_store->save();
    QCOMPARE(keywords->countText(), u"2"_s);
    for (SidebarRow *each : m_content->sidebar()->rows()) {
        if (each != keywords)
            QCOMPARE(each->countText(), QString());
    }
}

void TestContentView::noAppShowsTheEmptyState()
{
    start(AppData());
    QCOMPARE(shownDetail()->objectName(), u"emptyState"_s);

    // Both ways in open the one add-app sheet; Escape closes it.
    for (const QString &button : {u"emptyAddAppButton"_s, u"addAppButton"_s}) {
        QTest::mouseClick(m_content->findChild<QAbstractButton *>(button), Qt::LeftButton);
        QVERIFY(m_content->showAddApp());
        auto *sheet = m_content->findChild<AddAppSheet *>();
        QVERIFY(sheet && sheet->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(sheet));
        QTest::keyClick(sheet, Qt::Key_Escape);
        QTRY_VERIFY(!m_content->showAddApp());
        // A fresh sheet every time: the closed one goes away.
        QTRY_VERIFY(!m_content->findChild<AddAppSheet *>());
    }

    // Choosing a section without an app still stores it; the empty state stays, without a count.
    QTest::mouseClick(row(AppSection::keywords), Qt::LeftButton);
    QCOMPARE(m_home->preferences().stringValue(u"section"_s), u"keywords"_s);
    QVERIFY(row(AppSection::keywords)->isSelected());
    QCOMPARE(row(AppSection::keywords)->countText(), QString());
    QCOMPARE(shownDetail()->objectName(), u"emptyState"_s);

    // The first app added shows its page on the stored section.
    m_store->mutableData().apps.append(trackedApp(ownApp, u"Yeni"_s));
    m_store->setSelectedAppId(ownApp);
    QCOMPARE(shownDetail(), m_content->appDetail());
    QCOMPARE(m_content->appDetail()->section(), AppSection::keywords);
}

// An app that starts empty on an unreadable file says so, above the empty state.
void TestContentView::unreadableDataFileIsToldOverTheEmptyState()
{
    QDir().mkpath(Paths::localDataDir());
    QFile file(Paths::localDataDir() + u"/data.json"_s);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{broken");
    file.close();
    open();
    QCOMPARE(shownDetail()->objectName(), u"emptyState"_s);
    QVERIFY(m_content->findChild<QWidget *>(u"keptFileNotice"_s)->isVisible());
}

void TestContentView::switchingAppsKeepsTheSection()
{
    m_home->preferences().setValue(u"section"_s, u"rivals"_s);
    start(twoApps());
    QWidget *view = m_content->appDetail()->sectionView();
    m_store->setSelectedAppId(rivalApp);
    QCOMPARE(m_content->appDetail()->section(), AppSection::rivals);
    QCOMPARE(m_content->appDetail()->sectionView(), view);
    QCOMPARE(m_home->preferences().stringValue(u"section"_s), u"rivals"_s);
}

void TestContentView::pagesJumpAndOpenDetails()
{
    start(twoApps());
    // A page jumps to another section through the app page and the window's navigation.
    Q_EMIT m_content->appDetail()->sectionRequested(AppSection::keywords);
    QCOMPARE(m_home->preferences().stringValue(u"section"_s), u"keywords"_s);
    QVERIFY(row(AppSection::keywords)->isSelected());

    // The keyword table, deep inside the keywords hub, opens the window's detail sheet.
    auto *log = m_content->findChild<KeywordLog *>();
    QVERIFY(log);
    const TrackedKeyword keyword = m_store->data().keywords.first();
    Q_EMIT log->detailRequested(keyword);
    QCOMPARE(m_content->detail(), std::optional(keyword));
    auto *sheet = m_content->findChild<KeywordDetail *>();
    QVERIFY(sheet && sheet->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(sheet));
    QTest::keyClick(sheet, Qt::Key_Escape);
    QTRY_COMPARE(m_content->detail(), std::optional<TrackedKeyword>());
    // Closing it leaves the page where it was.
    QCOMPARE(m_content->appDetail()->section(), AppSection::keywords);
    QCOMPARE(m_content->findChild<KeywordLog *>(), log);
}

// The gear beside the brand names the settings command's own keys.
void TestContentView::settingsTipNamesItsKeys()
{
    start(AppData());
    auto *gear = m_content->findChild<QToolButton *>(u"settingsButton"_s);
    QCOMPARE(gear->findChild<HoverTip *>()->text(), u"Ayarlar (Ctrl+,)"_s);
}

QTEST_MAIN(TestContentView)
#include "tst_content_view.moc"
