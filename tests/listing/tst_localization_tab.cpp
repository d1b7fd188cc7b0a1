/*
 * Checks how keyword words are spread over the languages that a country's store listing offers.
 * languages() gives the languages of a country, and plan() fills one field of up to 100 characters
 * for each, in order. The page test follows the same path through a store, with copy buttons and
 * country changes.
 */
#include "listing/localization_tab.h"
#include "support/store_fixture.h"
#include "ui/card.h"
#include "ui/empty_card.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using namespace Zarvel;
using namespace Qt::StringLiterals;

class TestLocalizationTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void languages();
    void plan();
    void fieldLimits();
    void page();
};

namespace {
TrackedKeyword keyword(const QString &term, std::optional<qint64> popularity)
{
    TrackedKeyword k = trackedKeyword(1, term, u"us"_s);
    k.popularity = popularity;
    return k;
}
} // namespace

void TestLocalizationTab::languages()
{
    QCOMPARE(LocalizationTab::languages(u"us"_s).size(), 10);
    QCOMPARE(LocalizationTab::languages(u"gb"_s), QStringList{u"English (U.K.)"_s});
    QCOMPARE(LocalizationTab::languages(u"mx"_s), (QStringList{u"Spanish (Mexico)"_s, u"English (U.S.)"_s}));
    // A country without an entry gives an empty list, which the page turns into its empty card.
    QVERIFY(LocalizationTab::languages(u"it"_s).isEmpty());
}

void TestLocalizationTab::plan()
{
    // Keywords are taken by popularity, those without a value last. "to do" (90) adds nothing, the
    // next (50) adds "study" because "timer" is in the title and "2go" is dropped, then come
    // "deep" (10) and "work". "deep" is not repeated, and language B keeps an entry with an empty
    // field.
    const auto plan = LocalizationTab::plan({u"A"_s, u"B"_s}, u"Focus Timer"_s,
                                            {keyword(u"deep focus"_s, 10), keyword(u"study timer 2go"_s, 50),
                                             keyword(u"deep work"_s, std::nullopt), keyword(u"to do"_s, 90)});
    QCOMPARE(plan, (LocalizationTab::Plan{{u"A"_s, u"study,deep,work"_s}, {u"B"_s, QString()}}));
}

void TestLocalizationTab::fieldLimits()
{
    const QString w45(45, u'a'), w54(54, u'b'), w10(10, u'c'), w101(101, u'd');
    // 45 + 1 + 54 = 100 fits; the next word opens the second field and no later word jumps ahead.
    QCOMPARE(LocalizationTab::plan({u"A"_s, u"B"_s}, {},
                                   {keyword(w45 + u' ' + w54 + u' ' + w101 + u' ' + w10, 1)}),
             (LocalizationTab::Plan{{u"A"_s, w45 + u',' + w54}, {u"B"_s, QString()}}));
    // One letter more gives 45 + 1 + 55 = 101, so the second word moves on to B, where the last
    // one joins it at 55 + 1 + 10 = 66.
    QCOMPARE(LocalizationTab::plan({u"A"_s, u"B"_s}, {}, {keyword(w45 + u' ' + w54 + u'e' + u' ' + w10, 1)}),
             (LocalizationTab::Plan{{u"A"_s, w45}, {u"B"_s, w54 + u'e' + u',' + w10}}));
}

void TestLocalizationTab::page()
{
    AppData data;
    data.apps = {trackedApp(1, u"Focus"_s)};
    data.keywords = {keyword(u"study timer"_s, 40), keyword(u"calm"_s, 5)};
    data.keywords.append(trackedKeyword(1, u"tea"_s, u"gb"_s));
    StoreFixture fixture;
    QVERIFY(fixture.start(data, 1));
    LocalizationTab tab(fixture.store());
    tab.show();
    // Ten languages with 100 characters each make the total of 1000.
    QVERIFY(tab.findChild<Card *>(u"planCard"_s)->title().contains(u"Dil: 10 · Toplam karakter: 1000"_s));
    const QList<QToolButton *> copies = tab.findChildren<QToolButton *>(u"copyButton"_s);
    QCOMPARE(copies.size(), 10);
    QVERIFY(copies[0]->isEnabled());
    // The three words all fit in the first field, so the second language has nothing to copy.
    QVERIFY(!copies[1]->isEnabled());
    copies[0]->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), u"study,timer,calm"_s);
    QCOMPARE(tab.findChildren<QLabel *>(u"fieldLabel"_s)[1]->text(),
             u"Kelime kalmadı. Daha fazla kelime takip et."_s);

    fixture.store().setCountry(u"gb"_s);
    // Counted straight after the switch without running the event loop, so the old rows must
    // already have left the tab.
    QCOMPARE(tab.findChildren<QToolButton *>(u"copyButton"_s).size(), 1);
    QCOMPARE(tab.findChild<QLabel *>(u"fieldLabel"_s)->text(), u"tea"_s);
    fixture.store().setCountry(u"it"_s);
    QCOMPARE(tab.findChild<EmptyCard *>(u"emptyCard"_s)->title(), u"Bu ülke için veri yok"_s);
}

QTEST_MAIN(TestLocalizationTab)
#include "tst_localization_tab.moc"
