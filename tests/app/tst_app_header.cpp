/*
 * Checks what the app header shows for a tracked app and an optional store record, and what its
 * two buttons do. showHeader() starts the store with one selected app and builds the header; a
 * test then passes a record through setInfo() and reads the labels by object name. The header
 * window is not shown, so visibility is asked relative to the header. Clicks are observed through
 * a signal spy and through an opener that records addresses instead of opening them.
 */
#include "app/app_header.h"
#include "core/l10n.h"
#include "services/aso_audit.h"
#include "support/recording_opener.h"
#include "support/store_fixture.h"
#include "widgets/open_in_store.h"
#include "widgets/score_ring.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Zarvel;

// The data table below has columns of these types, and Qt Test passes column values through the
// metatype system, which must know them by the names used in addColumn and QFETCH.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<double>)

class TestAppHeader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void facts_data();
    void facts();
    void outsideTextIsPlain();
    void scoreButton();
    void storeButton();
    void noSelection();

private:
    void showHeader(const TrackedApp &app);
    QLabel *label(const char *name) const { return m_header->findChild<QLabel *>(QLatin1String(name)); }
    // Plain isVisible() would be false for every child here, because the header itself is not
    // shown.
    bool shown(const char *name) const
    {
        return m_header->findChild<QWidget *>(QLatin1String(name))->isVisibleTo(m_header.get());
    }

    StoreFixture m_fixture;
    Test::RecordingOpener m_opener;
    std::unique_ptr<AppHeader> m_header;
};

namespace {
constexpr qint64 appId = 42;

// Only the id and name are set, so each test adds just the fields it is about and the others stay
// absent.
StoreApp record()
{
    StoreApp app;
    app.trackId = appId;
    app.trackName = QStringLiteral("Kivra Focus");
    return app;
}

} // namespace

void TestAppHeader::initTestCase()
{
    // Numbers as an English locale writes them.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestAppHeader::cleanup()
{
    // The recorded addresses are cleared too, since the opener is shared and a later test compares
    // the whole list.
    m_header.reset();
    m_opener.opened.clear();
}

// The app is both the only one in the store and the selected one, so the header describes it.
// There is no record yet; callers set one with setInfo(). The section is fixed to keywords, which
// the section label check relies on.
void TestAppHeader::showHeader(const TrackedApp &app)
{
    AppData data;
    data.apps = {app};
    QVERIFY(m_fixture.start(data, app.id));
    m_header = std::make_unique<AppHeader>(m_fixture.store(), m_fixture.services().client(), m_opener);
    m_header->setSection(AppSection::keywords);
}

// Each row gives the record's fields and the texts expected from them. The seller column is set on
// the tracked app and not on the record, which is why the first row has a seller text without a
// record.
void TestAppHeader::facts_data()
{
    QTest::addColumn<bool>("hasRecord");
    QTest::addColumn<std::optional<QString>>("genre");
    QTest::addColumn<std::optional<QString>>("version");
    QTest::addColumn<std::optional<double>>("average");
    QTest::addColumn<std::optional<qint64>>("count");
    QTest::addColumn<std::optional<QString>>("seller");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("versionText");
    QTest::addColumn<QString>("rating");
    QTest::addColumn<QString>("sellerText");

    const std::optional<QString> none;
    // A null string means that the label must be hidden. It differs from an empty one, which would
    // be a visible label with no text.
    const QString hidden;
    QTest::newRow("no record") << false << none << none << std::optional<double>() << std::optional<qint64>()
                               << std::optional<QString>(QStringLiteral("Kivra Labs")) << hidden << hidden
                               << hidden << QStringLiteral("· Kivra Labs");
    // The average is rounded to one decimal, 4.66 to 4.7, and the count is shortened, 1300 to
    // 1.3K.
    QTest::newRow("full record") << true << std::optional<QString>(QStringLiteral("Productivity"))
                                 << std::optional<QString>(QStringLiteral("1.4"))
                                 << std::optional<double>(4.66) << std::optional<qint64>(1300)
                                 << std::optional<QString>(QStringLiteral("Kivra Labs"))
                                 << QStringLiteral("· Productivity") << QStringLiteral("· v1.4")
                                 << QStringLiteral("4.7 (1.3K)") << QStringLiteral("· Kivra Labs");
    // A whole average keeps its decimal: 4 is written 4.0. A small count such as 12 is written
    // out.
    QTest::newRow("whole average") << true << none << none << std::optional<double>(4)
                                   << std::optional<qint64>(12) << none << hidden << hidden
                                   << QStringLiteral("4.0 (12)") << hidden;
    // The rating needs both an average and a count above zero. This row has a count of 0, and the
    // next two leave out the count and then the average; the rating is hidden in each.
    QTest::newRow("no ratings counted")
        << true << none << none << std::optional<double>(4.5) << std::optional<qint64>(0) << none << hidden
        << hidden << hidden << hidden;
    QTest::newRow("rating count absent")
        << true << none << none << std::optional<double>(4.5) << std::optional<qint64>() << none << hidden
        << hidden << hidden << hidden;
    QTest::newRow("average absent") << true << none << none << std::optional<double>()
                                    << std::optional<qint64>(30) << none << hidden << hidden << hidden
                                    << hidden;
    // Present but empty is not treated alike: genre and version still show with their bare prefix,
    // while an empty seller hides its label.
    QTest::newRow("empty genre, version and seller")
        << true << std::optional<QString>(QString()) << std::optional<QString>(QString())
        << std::optional<double>() << std::optional<qint64>() << std::optional<QString>(QString())
        << QStringLiteral("· ") << QStringLiteral("· v") << hidden << hidden;
}

void TestAppHeader::facts()
{
    QFETCH(bool, hasRecord);
    QFETCH(std::optional<QString>, genre);
    QFETCH(std::optional<QString>, version);
    QFETCH(std::optional<double>, average);
    QFETCH(std::optional<qint64>, count);
    QFETCH(std::optional<QString>, seller);
    QFETCH(QString, category);
    QFETCH(QString, versionText);
    QFETCH(QString, rating);
    QFETCH(QString, sellerText);

    TrackedApp app = trackedApp(appId, QStringLiteral("Kivra Focus"));
    app.seller = seller;
    showHeader(app);
    StoreApp info = record();
    info.primaryGenreName = genre;
    info.version = version;
    info.averageUserRating = average;
    info.userRatingCount = count;
    // A null record leaves only what the tracked app itself knows: the platform and the seller.
    m_header->setInfo(hasRecord ? std::optional<StoreApp>(info) : std::nullopt);

    QVERIFY(shown("platformLabel"));
    QCOMPARE(label("platformLabel")->text(), QStringLiteral("iPhone"));
    QCOMPARE(shown("categoryLabel"), !category.isNull());
    // The text is compared only when the label should show, so what a hidden label holds does not
    // matter.
    if (!category.isNull())
        QCOMPARE(label("categoryLabel")->text(), category);
    QCOMPARE(shown("versionLabel"), !versionText.isNull());
    if (!versionText.isNull())
        QCOMPARE(label("versionLabel")->text(), versionText);
    QCOMPARE(shown("ratingItem"), !rating.isNull());
    if (!rating.isNull())
        QCOMPARE(label("ratingLabel")->text(), rating);
    QCOMPARE(shown("sellerLabel"), !sellerText.isNull());
    if (!sellerText.isNull())
        QCOMPARE(label("sellerLabel")->text(), sellerText);
    // The score is worked out from the record, so the button comes and goes with it.
    QCOMPARE(shown("scoreButton"), hasRecord);
}

void TestAppHeader::outsideTextIsPlain()
{
    // The names carry markup to show that text from outside is displayed letter for letter. text()
    // returns the markup in either format, so the label's format is checked as well.
    TrackedApp app = trackedApp(appId, QStringLiteral("<b>Kivra</b>"), Platform::mac);
    app.seller = QStringLiteral("<i>Labs</i>");
    showHeader(app);
    StoreApp info = record();
    info.primaryGenreName = QStringLiteral("<u>Tools</u>");
    m_header->setInfo(info);

    QCOMPARE(label("nameLabel")->text(), QStringLiteral("<b>Kivra</b>"));
    QCOMPARE(label("platformLabel")->text(), QStringLiteral("Mac"));
    QCOMPARE(label("sectionLabel")->text(), tx("Kelimeler"));
    for (const char *name : {"nameLabel", "categoryLabel", "sellerLabel"})
        QCOMPARE(label(name)->textFormat(), Qt::PlainText);
}

void TestAppHeader::scoreButton()
{
    showHeader(trackedApp(appId, QStringLiteral("Kivra Focus")));
    StoreApp info = record();
    info.description = QStringLiteral("Focus timer");
    m_header->setInfo(info);
    // The expected score comes from running the same audit on the same record and store, so this
    // test checks that the header passes the result on, not the scoring rules.
    const int score = ASOAudit::run(info, m_fixture.store()).score();
    QCOMPARE(m_header->findChild<ScoreRing *>(QStringLiteral("scoreRing"))->score(), score);
    QCOMPARE(label("scoreLabel")->text(), QString::number(score) + QStringLiteral("/100"));
    auto *button = m_header->findChild<QPushButton *>(QStringLiteral("scoreButton"));
    QCOMPARE(button->accessibleDescription(), tx("ASO skoru. Ayrıntılar için tıkla."));

    QSignalSpy jumps(m_header.get(), &AppHeader::sectionRequested);
    button->click();
    QCOMPARE(jumps.count(), 1);
    // The button does not switch the section itself; it asks for it through the signal, with the
    // wanted section as the argument.
    QCOMPARE(jumps.first().first().value<AppSection>(), AppSection::aso);

    // Taking the record away again must hide a button that was already visible, not just leave it
    // hidden at the start.
    m_header->setInfo(std::nullopt);
    QVERIFY(!shown("scoreButton"));
}

void TestAppHeader::storeButton()
{
    showHeader(trackedApp(appId, QStringLiteral("Kivra Focus")));
    // The country changes after the header was built, so an address fixed at construction would
    // fail here.
    m_fixture.store().setCountry(QStringLiteral("tr"));
    auto *button = m_header->findChild<QPushButton *>(QStringLiteral("storeButton"));
    QCOMPARE(button->accessibleDescription(), tx("App Store sayfasını seçili ülkede aç"));
    button->click();
    // The page of the selected country.
    QCOMPARE(m_opener.opened,
             QList<QUrl>{storePageUrl(m_fixture.services().client(), appId, QStringLiteral("tr"), false)});
}

void TestAppHeader::noSelection()
{
    // Empty data without a selection: the header must come up with blank labels and no score.
    QVERIFY(m_fixture.start(AppData()));
    m_header = std::make_unique<AppHeader>(m_fixture.store(), m_fixture.services().client(), m_opener);
    QCOMPARE(label("nameLabel")->text(), QString());
    QCOMPARE(label("platformLabel")->text(), QString());
    QVERIFY(!shown("scoreButton"));
    // The store button can still be clicked, but with no app there is no page to open, so the
    // opener must not be called.
    m_header->findChild<QPushButton *>(QStringLiteral("storeButton"))->click();
    QVERIFY(m_opener.opened.isEmpty());
}

QTEST_MAIN(TestAppHeader)
#include "tst_app_header.moc"
