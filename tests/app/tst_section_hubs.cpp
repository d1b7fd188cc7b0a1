/*
 * Checks that a section hub opens on the tab whose title is stored in the preferences and that
 * clicking a segment stores that tab's title. Every data row gets a new home, store and tracker
 * from init(), builds its hub through makeHub() and compares the tab title and the class of the
 * current view. One string column serves both as the kind of hub and as the preference key. Titles
 * are compared in Turkish whatever language is installed; only the segment's label is translated.
 */
#include "app/section_hubs.h"
#include "core/l10n.h"
#include "core/preferences.h"
#include "core/store.h"
#include "support/fake_services.h"
#include "support/recording_opener.h"
#include "support/test_env.h"
#include "support/tracker_fixture.h"
#include "ui/sub_tabs.h"
#include "widgets/section_hub.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

class TestSectionHubs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds init() and cleanup() by name and runs them around every data row, so no row
    // sees a preference that another one stored.
    void init();
    void cleanup();
    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // per row.
    void storedTab_data();
    void storedTab();
    void choosingWritesTheTitle_data();
    void choosingWritesTheTitle();

private:
    // Made first and gone last: the stores hold its client.
    FakeServices m_services;
    // Each of these three is built from the one above it, so the order of declaration also gives
    // the right order of destruction.
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<Store> m_store;
    std::unique_ptr<TrackerFixture> m_tracker;
    RecordingOpener m_opener;
};

namespace {

std::unique_ptr<SectionHub> makeHub(const QString &kind, Store &store, Net net, Tracker &tracker,
                                    UrlOpener &opener)
{
    // The kind is the hub's preference key. A string that matches neither test ends up as the
    // listing hub, so a mistyped key in a row does not fail here.
    if (kind == u"kwTab")
        return std::unique_ptr<SectionHub>(
            keywordsHub(store, net, tracker, opener, [](const TrackedKeyword &) {}));
    if (kind == u"rvTab")
        return std::unique_ptr<SectionHub>(rivalsHub(store, net, tracker, opener));
    return std::unique_ptr<SectionHub>(listingHub(store, net, opener));
}

// Searches the hub's whole widget tree by object name. choosingWritesTheTitle() indexes into this
// list, so the order in which the segments come back matters.
QList<QToolButton *> segments(const SectionHub &hub)
{
    return hub.findChildren<QToolButton *>(u"segmentButton"_s);
}

// Returns the first checked segment, or null when none is checked; callers must test the result
// before using it.
QToolButton *checkedSegment(const SectionHub &hub)
{
    for (QToolButton *segment : segments(hub)) {
        if (segment->isChecked())
            return segment;
    }
    return nullptr;
}

// The meta-object's name includes the namespace, as in "Zarvel::KeywordLog", so the expected names
// in the tables must carry it too.
QString viewName(const QWidget *view)
{
    return QString::fromLatin1(view->metaObject()->className());
}

// The stored value as the file on disk holds it.
QString storedOnDisk(const Preferences &preferences, const QString &key)
{
    QFile file(preferences.path());
    // An unreadable file, a missing key and a value that is not a string all give an empty result,
    // which matches none of the titles the rows expect.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(key).toString();
}

} // namespace

void TestSectionHubs::init()
{
    m_home = std::make_unique<TempHome>();
    m_store = std::make_unique<Store>(m_home->preferences());
    m_tracker = std::make_unique<TrackerFixture>(*m_store, Net{m_services.client()});
}

void TestSectionHubs::cleanup()
{
    // Taken down in the reverse order of init(): the tracker was built on the store, and the store
    // on the home's preferences.
    m_tracker.reset();
    m_store.reset();
    m_home.reset();
    // The installed language outlives a row, so Turkish is put back for the next one.
    L10n::install(u"tr"_s);
}

void TestSectionHubs::storedTab_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("view");
    // First launch: the keywords hub opens on its first tab, the other two on their second.
    QTest::newRow("keywords, first launch") << "kwTab" << QString() << "tr"
                                            << "Liste"
                                            << "Zarvel::KeywordLog";
    // The null string marks a key that was never stored; storedTab() then skips the write.
    QTest::newRow("rivals, first launch") << "rvTab" << QString() << "tr"
                                          << "Gizli kelime alanı"
                                          << "Zarvel::HiddenKeywordsTab";
    QTest::newRow("listing, first launch") << "lsTab" << QString() << "tr"
                                           << "Etki ölçer"
                                           << "Zarvel::ImpactTab";
    // The stored title is the Turkish one whatever the interface language.
    for (const QString &language : {u"tr"_s, u"en"_s, u"es"_s})
        QTest::addRow("opportunities in %s", qPrintable(language)) << "kwTab"
                                                                   << "Fırsatlar" << language << "Fırsatlar"
                                                                   << "Zarvel::OpportunitiesTab";
    QTest::newRow("top ten in en") << "rvTab"
                                   << "İlk 10 geçmişi"
                                   << "en"
                                   << "İlk 10 geçmişi"
                                   << "Zarvel::Top10HistoryTab";
    QTest::newRow("screenshot text in es") << "lsTab"
                                           << "Görsel metinleri"
                                           << "es"
                                           << "Görsel metinleri"
                                           << "Zarvel::ScreenshotTextTab";
    // Anything else falls back to the hub's default.
    QTest::newRow("english title") << "kwTab"
                                   << "Opportunities"
                                   << "en"
                                   << "Liste"
                                   << "Zarvel::KeywordLog";
    // Differs from "Fırsatlar" only in its dotted i, which is enough to miss: titles must match
    // exactly.
    QTest::newRow("without Turkish letters") << "kwTab"
                                             << "Firsatlar"
                                             << "tr"
                                             << "Liste"
                                             << "Zarvel::KeywordLog";
    QTest::newRow("lower case") << "kwTab"
                                << "fırsatlar"
                                << "tr"
                                << "Liste"
                                << "Zarvel::KeywordLog";
    QTest::newRow("plain capital I") << "rvTab"
                                     << "Ilk 10 geçmişi"
                                     << "tr"
                                     << "Gizli kelime alanı"
                                     << "Zarvel::HiddenKeywordsTab";
    // "Liste" is a valid title, but of the keywords hub; a hub accepts only titles of its own
    // tabs.
    QTest::newRow("another hub's tab") << "lsTab"
                                       << "Liste"
                                       << "tr"
                                       << "Etki ölçer"
                                       << "Zarvel::ImpactTab";
}

void TestSectionHubs::storedTab()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, language);
    QFETCH(QString, tab);
    QFETCH(QString, view);
    // Tests for null, not for empty, so a row could also store an empty title.
    if (!stored.isNull())
        m_home->preferences().setValue(key, stored);
    // The language is installed before the hub is made, so the labels built with it are already in
    // that language.
    L10n::install(language);
    const std::unique_ptr<SectionHub> hub =
        makeHub(key, *m_store, Net{m_services.client()}, m_tracker->tracker, m_opener);
    QCOMPARE(hub->tabTitle(), tab);
    QCOMPARE(viewName(hub->currentView()), view);
    QToolButton *segment = checkedSegment(*hub);
    // Stops the row here when no segment is checked, before the pointer is used below.
    QVERIFY(segment);
    // The label is the translation of the Turkish title, while tabTitle() above stays Turkish even
    // under "en" or "es".
    QCOMPARE(segment->text(), tx(tab.toUtf8().constData()));
    // Showing a tab writes nothing; only a choice does.
    QCOMPARE(m_home->preferences().contains(key), !stored.isNull());
}

void TestSectionHubs::choosingWritesTheTitle_data()
{
    QTest::addColumn<QString>("key");
    // Counts segments from 0. Each row picks a tab other than the one its hub opens on at first
    // launch, so the click really changes the view: "what if" takes 0 because the listing hub
    // starts on its second tab.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("view");
    QTest::newRow("countries") << "kwTab" << 4 << "Ülkeler"
                               << "Zarvel::CountryMapTab";
    QTest::newRow("top ten") << "rvTab" << 2 << "İlk 10 geçmişi"
                             << "Zarvel::Top10HistoryTab";
    QTest::newRow("estimate") << "rvTab" << 4 << "İndirme tahmini"
                              << "Zarvel::EstimateTab";
    QTest::newRow("what if") << "lsTab" << 0 << "Ne olur?"
                             << "Zarvel::SimulatorTab";
}

void TestSectionHubs::choosingWritesTheTitle()
{
    QFETCH(QString, key);
    QFETCH(int, index);
    QFETCH(QString, title);
    QFETCH(QString, view);
    // With English installed, storing the visible label instead of the title would show up as a
    // mismatch.
    L10n::install(u"en"_s);
    const std::unique_ptr<SectionHub> hub =
        makeHub(key, *m_store, Net{m_services.client()}, m_tracker->tracker, m_opener);
    hub->show();
    QVERIFY(QTest::qWaitForWindowExposed(hub.get()));
    // A QPointer turns null when its widget is destroyed, which lets the check after the click see
    // that the old view has gone.
    const QPointer<QWidget> before = hub->currentView();

    // No wait follows the click, so the title must be on disk by the time the click has been
    // handled.
    QTest::mouseClick(segments(*hub).at(index), Qt::LeftButton);
    // The Turkish title, byte for byte, also with an English interface.
    QCOMPARE(storedOnDisk(m_home->preferences(), key), title);
    QCOMPARE(hub->tabTitle(), title);
    QCOMPARE(viewName(hub->currentView()), view);
    // The previous tab's view and its state are gone.
    QVERIFY(before.isNull());

    // A hub shown again opens on the same tab.
    const std::unique_ptr<SectionHub> again =
        makeHub(key, *m_store, Net{m_services.client()}, m_tracker->tracker, m_opener);
    // Nothing was stored before the click, so this title can only come from the choice made in the
    // first hub.
    QCOMPARE(again->tabTitle(), title);
}

QTEST_MAIN(TestSectionHubs)
#include "tst_section_hubs.moc"
