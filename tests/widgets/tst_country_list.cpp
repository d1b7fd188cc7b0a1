/*
 * Checks how CountryList orders, filters, highlights and picks countries. Before each test init()
 * gives the store two apps with keywords in different countries and selects one of them; the test
 * then builds a list on that store and types into its search field. Results are read from the
 * list's filtered() and highlighted(), from the rows of its QListWidget and from the picked
 * signal. The interface language is global, so a test that needs another one installs it before
 * building the list, and cleanup() goes back to Turkish.
 */
#include "support/store_fixture.h"
#include "widgets/country_list.h"
#include "widgets/country_row_delegate.h"

#include "core/l10n.h"

#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace Zarvel;
using namespace Qt::StringLiterals;

class TestCountryList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void blankQueryListsUsedCountriesFirst_data();
    void blankQueryListsUsedCountriesFirst();
    void filters_data();
    void filters();
    void codeInFindsIndia_data();
    void codeInFindsIndia();
    void noMatch();
    void arrowsMoveAndReturnPicks();
    void hoverThenReturnPicksTheHoveredRow();
    void opensOnTheStoreCountry();
    void clearButtonStartsOver();

private:
    StoreFixture m_fixture;
};

namespace {
// The selected app of init(); the other app is there to show that its countries do not count as
// used.
constexpr qint64 ownApp = 1;
constexpr qint64 otherApp = 2;

// Reads the filtered countries from the list itself; rowCode() reads what a row of the widget
// holds.
QStringList codes(const CountryList &list)
{
    QStringList result;
    for (const Country &country : list.filtered())
        result.append(country.code);
    return result;
}

QLineEdit *field(const CountryList &list)
{
    return list.findChild<QLineEdit *>(QStringLiteral("searchField"));
}

QListWidget *rows(const CountryList &list)
{
    return list.findChild<QListWidget *>(QStringLiteral("countryList"));
}

// The row must exist, since item() gives null outside the range and is used unchecked.
QString rowCode(QListWidget *widget, int row)
{
    return widget->item(row)->data(CountryRowDelegate::CodeRole).toString();
}
} // namespace

// Runs before every row of a data-driven test too, so a country or selection changed by one row
// does not reach the next.
void TestCountryList::init()
{
    AppData data;
    data.apps = {trackedApp(ownApp, QStringLiteral("Own")), trackedApp(otherApp, QStringLiteral("Other"))};
    // The table order is us, tr, gb, de, fr, …: the own app's countries come first in that order.
    data.keywords = {trackedKeyword(ownApp, QStringLiteral("a"), QStringLiteral("de")),
                     trackedKeyword(ownApp, QStringLiteral("b"), QStringLiteral("tr")),
                     trackedKeyword(ownApp, QStringLiteral("c"), QStringLiteral("de")),
                     trackedKeyword(otherApp, QStringLiteral("d"), QStringLiteral("fr"))};
    QVERIFY(m_fixture.start(data, ownApp));
    // Not the first used country, which is tr, so the chosen row and the first row can be told
    // apart.
    m_fixture.store().setCountry(QStringLiteral("de"));
    // Away from where the lists open: a row under the pointer takes the highlight.
    QCursor::setPos(5000, 5000);
}

// The filter and keyboard tests install English, while noMatch() expects a Turkish text.
void TestCountryList::cleanup()
{
    L10n::install(QStringLiteral("tr"));
}

// Gives the query, the selected app, the first countries expected and the countries that should
// carry the dot.
void TestCountryList::blankQueryListsUsedCountriesFirst_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<std::optional<qint64>>("selected");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("used");
    // The own app's keywords name de, tr and de again; in table order and without the repeat that
    // makes tr, de.
    const QStringList own{u"tr"_s, u"de"_s};
    QTest::newRow("empty") << QString() << std::optional<qint64>(ownApp)
                           << QStringList{u"tr"_s, u"de"_s, u"us"_s, u"gb"_s, u"fr"_s} << own;
    // A query of spaces and a tab counts as empty.
    QTest::newRow("blanks") << u" \t  "_s << std::optional<qint64>(ownApp)
                            << QStringList{u"tr"_s, u"de"_s, u"us"_s, u"gb"_s, u"fr"_s} << own;
    // Only fr is used by this app, so it moves to the front and us, tr, gb, de follow in table
    // order.
    QTest::newRow("other app") << QString() << std::optional<qint64>(otherApp)
                               << QStringList{u"fr"_s, u"us"_s, u"tr"_s, u"gb"_s, u"de"_s}
                               << QStringList{u"fr"_s};
    // Without an app nothing is used: the plain table order shows and no row has a dot.
    QTest::newRow("no app") << QString() << std::optional<qint64>()
                            << QStringList{u"us"_s, u"tr"_s, u"gb"_s, u"de"_s, u"fr"_s} << QStringList{};
}

void TestCountryList::blankQueryListsUsedCountriesFirst()
{
    QFETCH(QString, query);
    QFETCH(std::optional<qint64>, selected);
    QFETCH(QStringList, first);
    QFETCH(QStringList, used);
    // Replaces the selection made by init() before the list is built.
    m_fixture.store().setSelectedAppId(selected);
    CountryList list(m_fixture.store());
    field(list)->setText(query);
    const QStringList shown = codes(list);
    // Moving the used countries to the front must neither drop nor repeat one, so the length stays
    // the same whatever is selected.
    QCOMPARE(shown.size(), 52);
    QCOMPARE(shown.mid(0, first.size()), first);
    // The dot marks exactly the countries the selected app tracks keywords in.
    QListWidget *widget = rows(list);
    // Walks the widget's rows because the marks are item data for the delegate. The chosen mark
    // follows the store's country, de, and not the selected app.
    for (int row = 0; row < widget->count(); ++row) {
        const QString code = rowCode(widget, row);
        QCOMPARE(widget->item(row)->data(CountryRowDelegate::UsedRole).toBool(), used.contains(code));
        QCOMPARE(widget->item(row)->data(CountryRowDelegate::ChosenRole).toBool(), code == u"de");
    }
}

// Each expected list is complete and in order, since filters() compares it as a whole.
void TestCountryList::filters_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected");
    // I, ı, İ and i count as one letter in every interface language.
    QTest::newRow("tr ital") << "tr" << QStringLiteral("ital") << QStringList{u"it"_s};
    // Default Unicode lower-casing turns İ into an i followed by a combining dot, which would not
    // match a plain i.
    QTest::newRow("tr dotted capital") << "tr" << QStringLiteral("İTAL") << QStringList{u"it"_s};
    // The Turkish name is Mısır. Default lower-casing makes misir of this query, Turkish rules
    // make mısır; both have to find eg.
    QTest::newRow("tr dotless capital") << "tr" << QStringLiteral("MISIR") << QStringList{u"eg"_s};
    QTest::newRow("tr dotless i typed") << "tr" << QStringLiteral("mısır") << QStringList{u"eg"_s};
    QTest::newRow("tr plain capital I") << "tr" << QStringLiteral("ITAL") << QStringList{u"it"_s};
    QTest::newRow("tr hindistan") << "tr" << QStringLiteral("hindistan") << QStringList{u"in"_s};
    QTest::newRow("tr HİNDİSTAN") << "tr" << QStringLiteral("HİNDİSTAN") << QStringList{u"in"_s};
    QTest::newRow("tr HINDISTAN") << "tr" << QStringLiteral("HINDISTAN") << QStringList{u"in"_s};
    QTest::newRow("en capital I") << "en" << QStringLiteral("INDIA") << QStringList{u"in"_s};
    // Blanks around the query, the tab included, are ignored.
    QTest::newRow("en india") << "en" << QStringLiteral("  india\t") << QStringList{u"in"_s};
    // A code counts only whole; the used countries still lead.
    QTest::newRow("en code") << "en" << QStringLiteral("gb") << QStringList{u"gb"_s};
    // Germany matches by its code and leads as a used country. Sweden and Denmark match because
    // their names contain the letters, and they follow in table order.
    QTest::newRow("en code and names")
        << "en" << QStringLiteral("de") << QStringList{u"de"_s, u"se"_s, u"dk"_s};
    // The letter is neither a whole code nor part of an English name in the table, so nothing is
    // left.
    QTest::newRow("en one letter") << "en" << QStringLiteral("q") << QStringList{};
}

void TestCountryList::filters()
{
    QFETCH(QString, language);
    QFETCH(QString, query);
    QFETCH(QStringList, expected);
    // Comes before the list so that the list is built in the language under test.
    L10n::install(language);
    CountryList list(m_fixture.store());
    field(list)->setText(query);
    QCOMPARE(codes(list), expected);
}

// "in" names India by its code in both languages, whatever else it finds in the names.
void TestCountryList::codeInFindsIndia_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    QTest::newRow("tr") << "tr";
}

// Checks only that India is among the results, as other names may contain the same two letters.
void TestCountryList::codeInFindsIndia()
{
    QFETCH(QString, language);
    L10n::install(language);
    CountryList list(m_fixture.store());
    // The capital spelling brings in the letter I, which under Turkish rules would become a
    // dotless ı and miss the code.
    for (const QString &query : {u"in"_s, u"IN"_s}) {
        field(list)->setText(query);
        // Both queries run within one data row, so the message tells which of them failed.
        QVERIFY2(codes(list).contains(u"in"_s), qPrintable(query));
    }
}

void TestCountryList::noMatch()
{
    CountryList list(m_fixture.store());
    QSignalSpy picked(&list, &CountryList::picked);
    // isVisible() is false for every child of a hidden parent, so the visibility checks mean
    // something only once the list is on screen.
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    auto *empty = list.findChild<QLabel *>(QStringLiteral("emptyLabel"));
    QVERIFY(!empty->isVisible());

    field(list)->setText(QStringLiteral("zzz"));
    QVERIFY(codes(list).isEmpty());
    QVERIFY(empty->isVisible());
    QCOMPARE(empty->text(), QStringLiteral("Sonuç yok"));
    QVERIFY(!rows(list)->isVisible());
    // With no rows Down has nothing to move to, and Return must not emit picked with an empty
    // code.
    QTest::keyClick(field(list), Qt::Key_Down);
    QTest::keyClick(field(list), Qt::Key_Return);
    QCOMPARE(list.highlighted(), QString());
    QCOMPARE(picked.size(), 0);
}

// The query gives three rows, de, se and dk. The steps move the highlight to dk, up to se, against
// both ends and back to se, which Return then picks.
void TestCountryList::arrowsMoveAndReturnPicks()
{
    L10n::install(QStringLiteral("en"));
    CountryList list(m_fixture.store());
    QSignalSpy picked(&list, &CountryList::picked);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QLineEdit *search = field(list);
    search->setText(QStringLiteral("de"));
    // Taken once for the whole test, since moving the highlight does not change the filter.
    const QStringList shown = codes(list);
    QCOMPARE(list.highlighted(), shown[0]);

    QTest::keyClick(search, Qt::Key_Down);
    QTest::keyClick(search, Qt::Key_Down);
    QCOMPARE(list.highlighted(), shown[2]);
    QTest::keyClick(search, Qt::Key_Up);
    QCOMPARE(list.highlighted(), shown[1]);
    // No wrap-around at either end.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(search, Qt::Key_Up);
    // Five presses from the second row are more than enough to reach the top; the extra ones must
    // do nothing.
    QCOMPARE(list.highlighted(), shown[0]);
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(search, Qt::Key_Down);
    // Nine presses go well past the third and last row.
    QCOMPARE(list.highlighted(), shown.last());
    // The arrows work the same with the focus in the list.
    QTest::keyClick(rows(list), Qt::Key_Up);
    QCOMPARE(list.highlighted(), shown[shown.size() - 2]);

    // The last arrow went to the list and this key goes to the field, so both have to act on the
    // same highlight.
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(picked.size(), 1);
    QCOMPARE(picked.first().first().toString(), shown[shown.size() - 2]);
}

// Mouse and keyboard share one highlight: hovering moves it, Return picks it, and typing resets
// it.
void TestCountryList::hoverThenReturnPicksTheHoveredRow()
{
    L10n::install(QStringLiteral("en"));
    CountryList list(m_fixture.store());
    QSignalSpy picked(&list, &CountryList::picked);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QLineEdit *search = field(list);
    search->setText(QStringLiteral("an"));
    // Makes sure that the fourth row, used below, exists.
    QVERIFY(codes(list).size() > 4);
    QListWidget *widget = rows(list);
    // visualItemRect() is in viewport coordinates, so the move is sent to the viewport and not to
    // the list widget.
    QTest::mouseMove(widget->viewport(), widget->visualItemRect(widget->item(3)).center());
    QTRY_COMPARE(list.highlighted(), rowCode(widget, 3));
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(picked.size(), 1);
    QCOMPARE(picked.first().first().toString(), rowCode(widget, 3));

    // Typing again puts the highlight back on the first match.
    search->setText(QStringLiteral("a"));
    // Nothing has moved the pointer off the fourth row's place, yet the highlight must go to the
    // first row.
    QCOMPARE(list.highlighted(), rowCode(widget, 0));

    // A click picks its row directly, with no Return, and so adds a second signal.
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {},
                      widget->visualItemRect(widget->item(1)).center());
    QCOMPARE(picked.size(), 2);
    QCOMPARE(picked.last().first().toString(), rowCode(widget, 1));
}

void TestCountryList::opensOnTheStoreCountry()
{
    m_fixture.store().setCountry(QStringLiteral("kz"));
    CountryList list(m_fixture.store());
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(list.highlighted(), QStringLiteral("kz"));
    // The field has the focus from the start, so typing and arrow keys work without a click.
    QVERIFY(field(list)->hasFocus());
    // The last country of the table is scrolled into the middle of the list.
    QListWidget *widget = rows(list);
    // Scrolling may need a turn of the event loop. The whole rectangle of the row has to lie
    // inside the viewport, not just its edge.
    QTRY_VERIFY(widget->viewport()->rect().contains(widget->visualItemRect(widget->currentItem())));

    // Picking at once keeps the country.
    QSignalSpy picked(&list, &CountryList::picked);
    QTest::keyClick(field(list), Qt::Key_Return);
    QCOMPARE(picked.first().first().toString(), QStringLiteral("kz"));
}

void TestCountryList::clearButtonStartsOver()
{
    CountryList list(m_fixture.store());
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    auto *clear = list.findChild<QToolButton *>(QStringLiteral("clearButton"));
    QVERIFY(!clear->isVisible());
    field(list)->setText(QStringLiteral("zzz"));
    QVERIFY(clear->isVisible());
    // Takes back a query without matches, so every row has to return.
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(list.query(), QString());
    QVERIFY(!clear->isVisible());
    QCOMPARE(codes(list).size(), 52);
    // Clearing highlights the first row of the blank list, the used country tr. That differs from
    // opening, which highlights the store's country, here de.
    QCOMPARE(list.highlighted(), QStringLiteral("tr"));
    QCOMPARE(rows(list)->verticalScrollBar()->value(), 0);
}

QTEST_MAIN(TestCountryList)
#include "tst_country_list.moc"
