/*
 * Loads keywords into a real store from a data file in a temporary home, then compares what the
 * table model answers for each column and role with fixed values. start() writes the file, opens
 * the store on that home and builds the model over it, so it or the same steps must run before
 * cell() or termsOf() reads anything. Later changes to country, selected app, tag filter or
 * history go through the store, and the tests read the model again to see that it followed.
 * Expected interface texts are Turkish, the language cleanup() installs again after every test.
 */
#include "core/l10n.h"
#include "core/store.h"
#include "keyword_fixture.h"
#include "keywords/keyword_table_model.h"
#include "support/fake_services.h"
#include "support/test_env.h"
#include "ui/ds.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextDocumentFragment>

#include <memory>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

using Model = KeywordTableModel;

// The data tables use these optionals as column types. The macro has to stand outside any
// namespace and come before the first addColumn or QFETCH that names the type.
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<QString>)

class TestKeywordTableModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void headers();
    void rankAndChange_data();
    void rankAndChange();
    void meters_data();
    void meters();
    void titleMatch_data();
    void titleMatch();
    void rivalsAndTags();
    void tooltipsShowOutsideTextAsIs();
    void showsTheSelectedAppsKeywordsInTheCountry();
    void tagFilter_data();
    void tagFilter();
    void followsTheStore();
    void termsFollowTheInterfaceLanguage();

private:
    void start(const QList<TrackedKeyword> &keywords, AppData data = {});
    QVariant cell(int row, int column, int role = Qt::DisplayRole) const
    {
        return m_model->data(m_model->index(row, column), role);
    }

    // Made first and gone last: the stores hold its client.
    FakeServices m_services;
    // Members are destroyed from the last to the first: the model goes before the store it was
    // built on, and the store before the home that gave it its preferences. Keep this order when
    // adding a member.
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<Store> m_store;
    std::unique_ptr<Model> m_model;
};

namespace {
// Gives the terms in row order, so one comparison checks both which keywords are shown and how
// they are sorted. The model is a parameter because the language test reads a second one.
QStringList termsOf(const Model &model)
{
    QStringList terms;
    for (int row = 0; row < model.rowCount(); ++row)
        terms.append(model.data(model.index(row, Model::termColumn), Qt::DisplayRole).toString());
    return terms;
}
} // namespace

void TestKeywordTableModel::init()
{
    // init() runs before each test and also before each row of a data table, so every case starts
    // with a home of its own. The store is left to start(), which first writes the file to be
    // loaded.
    m_home = std::make_unique<TempHome>();
}

void TestKeywordTableModel::cleanup()
{
    // Taken down in the reverse of the order in which start() builds them.
    m_model.reset();
    m_store.reset();
    m_home.reset();
    // A failed QCOMPARE returns from the test at once, so a test that installs another language
    // could not be relied on to put it back itself. Done here, the next test finds Turkish either
    // way.
    L10n::install(u"tr"_s);
}

// The keywords reach the store by its own loading, since the file is written before the store is
// made.
void TestKeywordTableModel::start(const QList<TrackedKeyword> &keywords, AppData data)
{
    // A data argument without apps is replaced whole, so anything else set in it is lost. One that
    // has apps is used as it is, and then the keywords argument is ignored.
    if (data.apps.isEmpty())
        data = tracking(keywords);
    writeDataFile(data);
    m_store = std::make_unique<Store>(m_home->preferences());
    m_model = std::make_unique<Model>(*m_store);
}

void TestKeywordTableModel::headers()
{
    start({});
    QStringList titles;
    for (int column = 0; column < m_model->columnCount(); ++column)
        titles.append(m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    QCOMPARE(titles, (QStringList{u"Kelime"_s, u"Sıra"_s, u"Değişim"_s, u"Başlıkta"_s, u"Rakipler"_s,
                                  u"Etiket"_s, u"Popülerlik"_s, u"Zorluk"_s}));
    // The position in this list is the column number. The title, rivals and tags columns, 3 to 5,
    // have no sort key and give nullopt.
    QList<std::optional<KeywordSort::Key>> keys;
    for (int column = 0; column < Model::columns; ++column)
        keys.append(Model::sortKey(column));
    QCOMPARE(keys, (QList<std::optional<KeywordSort::Key>>{KeywordSort::Key::term, KeywordSort::Key::rankSort,
                                                           KeywordSort::Key::changeSort, std::nullopt,
                                                           std::nullopt, std::nullopt, KeywordSort::Key::pop,
                                                           KeywordSort::Key::diff}));
}

void TestKeywordTableModel::rankAndChange_data()
{
    // The change is the rank before the newest minus the newest, so a rise is positive: 12 then 7
    // gives 5. With fewer than two points, or with either of the last two unranked, there is no
    // number and the QVariant is invalid. That is not the same as 0, which means two equal ranks.
    QTest::addColumn<Ranks>("ranks");
    QTest::addColumn<QString>("rank");
    QTest::addColumn<bool>("secondary");
    QTest::addColumn<QVariant>("change");
    QTest::newRow("empty history") << Ranks{} << u"200+"_s << true << QVariant();
    QTest::newRow("one point") << Ranks{7} << u"#7"_s << false << QVariant();
    QTest::newRow("12 then 7: a rise of 5") << Ranks{12, 7} << u"#7"_s << false << QVariant(qint64(5));
    QTest::newRow("7 then 12: a fall of 5") << Ranks{7, 12} << u"#12"_s << false << QVariant(qint64(-5));
    QTest::newRow("unchanged") << Ranks{7, 7} << u"#7"_s << false << QVariant(qint64(0));
    QTest::newRow("ranked then unranked") << Ranks{7, std::nullopt} << u"200+"_s << true << QVariant();
    QTest::newRow("unranked then ranked") << Ranks{std::nullopt, 7} << u"#7"_s << false << QVariant();
}

void TestKeywordTableModel::rankAndChange()
{
    QFETCH(Ranks, ranks);
    QFETCH(QVariant, change);
    start({keyword(u"timer"_s, ranks)});
    QTEST(cell(0, Model::rankColumn).toString(), "rank");
    // The secondary tint is expected exactly where the text is "200+", that is for an empty
    // history or an unranked newest point.
    QTEST(cell(0, Model::rankColumn, Qt::ForegroundRole).value<QColor>() == DS::secondary(), "secondary");
    QCOMPARE(cell(0, Model::changeColumn, Model::ChangeRole), change);
    // The change column is drawn, not written.
    QVERIFY(cell(0, Model::changeColumn).isNull());
}

void TestKeywordTableModel::meters_data()
{
    // The rows stand on both sides of each limit: up to 35 takes DS::up(), 36 to 60 orange, and 61
    // and above DS::down(). An absent difficulty has the colour of an easy one.
    QTest::addColumn<std::optional<qint64>>("difficulty");
    QTest::addColumn<QColor>("color");
    const QColor orange = QColor::fromRgb(255, 149, 0);
    QTest::newRow("61 is hard") << std::optional<qint64>(61) << DS::down();
    QTest::newRow("100") << std::optional<qint64>(100) << DS::down();
    QTest::newRow("60 is medium") << std::optional<qint64>(60) << orange;
    QTest::newRow("36 is medium") << std::optional<qint64>(36) << orange;
    QTest::newRow("35 is easy") << std::optional<qint64>(35) << DS::up();
    QTest::newRow("0") << std::optional<qint64>(0) << DS::up();
    QTest::newRow("absent") << std::optional<qint64>() << DS::up();
}

void TestKeywordTableModel::meters()
{
    QFETCH(std::optional<qint64>, difficulty);
    QFETCH(QColor, color);
    // Both keywords have the row's difficulty and differ in popularity: absent for the first, 42
    // for the second. Ranks 3 and 4 keep them in rows 0 and 1.
    start({keyword(u"timer"_s, {3}, std::nullopt, difficulty), keyword(u"focus"_s, {4}, 42, difficulty)});
    // An absent difficulty must come back as an invalid QVariant, not as 0, which is a real value
    // with its own row.
    const QVariant expected = difficulty ? QVariant(*difficulty) : QVariant();
    QCOMPARE(cell(0, Model::diffColumn, Model::MeterValueRole), expected);
    QCOMPARE(cell(0, Model::diffColumn, Model::MeterColorRole).value<QColor>(), color);
    QCOMPARE(cell(0, Model::diffColumn, Model::MeterPrefixRole).toString(), QString());
    // Popularity: "~" in front, the secondary tint, "-" when absent.
    QCOMPARE(cell(0, Model::popColumn, Model::MeterValueRole), QVariant());
    QCOMPARE(cell(1, Model::popColumn, Model::MeterValueRole), QVariant(qint64(42)));
    QCOMPARE(cell(1, Model::popColumn, Model::MeterPrefixRole).toString(), u"~"_s);
    QCOMPARE(cell(1, Model::popColumn, Model::MeterColorRole).value<QColor>(), DS::secondary());
}

void TestKeywordTableModel::titleMatch_data()
{
    // Each word of the term has to occur in the app's name. "pomodoro" does, as the first row
    // shows, so "pomodoro clock" fails on its second word alone.
    QTest::addColumn<qint64>("appId");
    QTest::addColumn<QString>("term");
    QTest::addColumn<bool>("inTitle");
    QTest::newRow("every word in the name") << ownApp << u"pomodoro timer"_s << true;
    QTest::newRow("a word missing") << ownApp << u"pomodoro clock"_s << false;
    QTest::newRow("the keyword's app is gone") << qint64(12345) << u"timer"_s << false;
}

void TestKeywordTableModel::titleMatch()
{
    QFETCH(qint64, appId);
    QFETCH(QString, term);
    QFETCH(bool, inTitle);
    // These are the steps of start() with the selection set between the store and the model. The
    // table shows the keywords of the selected app, so the selected id must equal k.appId for row
    // 0 to exist.
    TrackedKeyword k = keyword(term);
    k.appId = appId;
    writeDataFile(tracking({k}));
    m_store = std::make_unique<Store>(m_home->preferences());
    // A gone app can still be the selected id.
    m_store->setSelectedAppId(appId);
    m_model = std::make_unique<Model>(*m_store);

    QCOMPARE(m_model->rowCount(), 1);
    QCOMPARE(cell(0, Model::titleColumn, Model::SymbolRole).toString(),
             inTitle ? u"checkmark.circle.fill"_s : u"minus.circle"_s);
    QCOMPARE(cell(0, Model::titleColumn, Model::HelpRole).toString(),
             inTitle ? u"Kelime uygulama adında geçiyor"_s
                     : u"Kelime adda yok. Başlığa ya da alt başlığa eklemeyi düşün."_s);
    QVERIFY(!cell(0, Model::titleColumn, Qt::DecorationRole).value<QIcon>().isNull());
}

void TestKeywordTableModel::rivalsAndTags()
{
    // Rank 5 against a rival at 3 is behind, hence the down arrow. The second keyword has neither
    // rival ranks nor tags: its rivals cell then reads "-", while its tags cell stays empty.
    start({keyword(u"timer"_s, {5}, std::nullopt, std::nullopt, RivalRanks({{forestApp, 3}}),
                   QStringList{u"rakip"_s, u"marka"_s}),
           keyword(u"focus"_s, {6})});
    QCOMPARE(cell(0, Model::rivalsColumn).toString(), u"#3 Forest"_s);
    QCOMPARE(cell(0, Model::rivalsColumn, Model::SymbolRole).toString(), u"arrow.down"_s);
    QVERIFY(!cell(0, Model::rivalsColumn, Qt::DecorationRole).value<QIcon>().isNull());
    // Only the symbol takes a colour.
    QVERIFY(cell(0, Model::rivalsColumn, Qt::ForegroundRole).isNull());
    QCOMPARE(cell(0, Model::rivalsColumn, Model::HelpRole).toString(), u"#3 Forest - Stay Focused"_s);
    QCOMPARE(cell(1, Model::rivalsColumn).toString(), u"-"_s);
    QCOMPARE(cell(1, Model::rivalsColumn, Qt::ForegroundRole).value<QColor>(), DS::secondary());
    QVERIFY(cell(1, Model::rivalsColumn, Qt::DecorationRole).isNull());

    // Tags in their stored order, not sorted.
    QCOMPARE(cell(0, Model::tagsColumn).toString(), u"rakip, marka"_s);
    QCOMPARE(cell(1, Model::tagsColumn).toString(), QString());
    QCOMPARE(cell(0, Model::tagsColumn, Qt::ForegroundRole).value<QColor>(), DS::secondary());
}

void TestKeywordTableModel::tooltipsShowOutsideTextAsIs()
{
    // Tooltips are read as HTML, so the term has to be escaped on its way there. Unescaped, the b
    // and i tags would be taken as formatting and vanish from the plain text compared below.
    const QString term = u"<b>sleep</b> & <i>calm</i>"_s;
    start({keyword(term, {9}, std::nullopt, std::nullopt, RivalRanks({{forestApp, 3}, {focusedApp, 7}}))});
    // Renders the tooltip as rich text and takes the plain text back, so the tests compare what a
    // user reads and not the markup. A break within a paragraph can be held as a line separator
    // character, which is turned into a newline to match the expected strings.
    const auto shown = [this](int column) {
        return QTextDocumentFragment::fromHtml(cell(0, column, Qt::ToolTipRole).toString())
            .toPlainText()
            .replace(QChar::LineSeparator, u'\n');
    };
    QCOMPARE(cell(0, Model::termColumn).toString(), term);
    QCOMPARE(shown(Model::termColumn), term);
    QCOMPARE(shown(Model::rivalsColumn), u"#3 Forest - Stay Focused\n#7 Be Focused | Timer"_s);
    QVERIFY(cell(0, Model::rankColumn, Qt::ToolTipRole).isNull());
}

void TestKeywordTableModel::showsTheSelectedAppsKeywordsInTheCountry()
{
    // Each of these two differs from the other keywords in one field, the country or the app, so
    // each switch below brings up exactly one of them.
    TrackedKeyword gb = keyword(u"gb term"_s);
    gb.country = u"gb"_s;
    TrackedKeyword rival = keyword(u"rival term"_s);
    rival.appId = forestApp;
    start({keyword(u"first"_s), gb, rival, keyword(u"second"_s)});
    QCOMPARE(termsOf(*m_model), (QStringList{u"first"_s, u"second"_s}));
    m_store->setCountry(u"gb"_s);
    QCOMPARE(termsOf(*m_model), QStringList{u"gb term"_s});
    // The rival's keyword is in "us", so the country goes back before the app is switched.
    m_store->setCountry(u"us"_s);
    m_store->setSelectedAppId(forestApp);
    QCOMPARE(termsOf(*m_model), QStringList{u"rival term"_s});
    m_store->setSelectedAppId(std::nullopt);
    QCOMPARE(m_model->rowCount(), 0);
}

void TestKeywordTableModel::tagFilter_data()
{
    // nullopt means no filter and lets all three keywords through. A tag that matches nothing
    // leaves no rows, and the comparison is case-sensitive.
    QTest::addColumn<std::optional<QString>>("filter");
    QTest::addColumn<QStringList>("terms");
    QTest::newRow("none") << std::optional<QString>() << QStringList{u"a"_s, u"b"_s, u"c"_s};
    QTest::newRow("carried by two") << std::optional<QString>(u"marka"_s) << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("carried by one") << std::optional<QString>(u"rakip"_s) << QStringList{u"b"_s};
    QTest::newRow("exact match only") << std::optional<QString>(u"Marka"_s) << QStringList();
    QTest::newRow("carried by none: an empty table") << std::optional<QString>(u"genel"_s) << QStringList();
}

void TestKeywordTableModel::tagFilter()
{
    QFETCH(std::optional<QString>, filter);
    // Ranks 1, 2 and 3 fix the row order, so the terms can be compared as a list. In b the tag
    // "marka" comes second, so a filter that looked at the first tag alone would miss it.
    start({keyword(u"a"_s, {1}, std::nullopt, std::nullopt, {}, QStringList{u"marka"_s}),
           keyword(u"b"_s, {2}, std::nullopt, std::nullopt, {}, QStringList{u"rakip"_s, u"marka"_s}),
           keyword(u"c"_s, {3})});
    m_store->setTagFilter(filter);
    QTEST(termsOf(*m_model), "terms");
}

void TestKeywordTableModel::followsTheStore()
{
    start({keyword(u"a"_s, {3}), keyword(u"b"_s, {5}), keyword(u"c"_s, {8})});
    // Made after start(), so resets during construction are not counted.
    QSignalSpy resets(m_model.get(), &Model::modelReset);

    // A refresh's progress changes nothing the table shows.
    m_store->setProgress(u"1/3"_s);
    QCOMPARE(resets.size(), 0);

    // A new rank moves the row and its cells in one go.
    m_store->mutableData().keywords[2].history.append(RankPoint{Date::now(), 1});
    m_store->save();
    QCOMPARE(resets.size(), 1);
    QCOMPARE(termsOf(*m_model), (QStringList{u"c"_s, u"a"_s, u"b"_s}));
    QCOMPARE(cell(0, Model::rankColumn).toString(), u"#1"_s);
    QCOMPARE(cell(0, Model::changeColumn, Model::ChangeRole), QVariant(qint64(7)));
    // b is second in the store but last in the table, so this tells a row from a stored index.
    QCOMPARE(m_model->rowOf(m_store->data().keywords[1].id), 2);

    m_store->removeKeyword(m_store->data().keywords[0].id);
    QCOMPARE(termsOf(*m_model), (QStringList{u"c"_s, u"b"_s}));

    // Descending by term happens to give the order the ranks already gave, c then b. The ascending
    // sort after it is what shows that setSort() reorders the rows.
    m_model->setSort({{KeywordSort::Key::term, Qt::DescendingOrder}});
    QCOMPARE(termsOf(*m_model), (QStringList{u"c"_s, u"b"_s}));
    m_model->setSort({{KeywordSort::Key::term, Qt::AscendingOrder}});
    QCOMPARE(termsOf(*m_model), (QStringList{u"b"_s, u"c"_s}));
    QCOMPARE(m_model->rows().first().term(), u"b"_s);
}

void TestKeywordTableModel::termsFollowTheInterfaceLanguage()
{
    // In Turkish ç is a letter of its own after c, so "ceviz" comes first. In English it sorts as
    // a c with an accent, the next letters decide, and "çay" comes first.
    const QList<TrackedKeyword> words{keyword(u"çay"_s), keyword(u"ceviz"_s)};
    const QList<KeywordSort> byTerm{{KeywordSort::Key::term, Qt::AscendingOrder}};
    start(words);
    m_model->setSort(byTerm);
    QCOMPARE(termsOf(*m_model), (QStringList{u"ceviz"_s, u"çay"_s}));

    L10n::install(u"en"_s);
    // A second model over the same store, built once English is in force. Being local, it is gone
    // before cleanup() resets the store.
    Model english(*m_store);
    english.setSort(byTerm);
    QCOMPARE(termsOf(english), (QStringList{u"çay"_s, u"ceviz"_s}));
}

QTEST_MAIN(TestKeywordTableModel)
#include "tst_keyword_table_model.moc"
