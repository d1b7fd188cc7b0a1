/*
 * Clicks the chips of the tag bar and checks the filter they leave in the store, and in the other
 * direction that the chips and the bar's visibility follow the store. start() loads the keywords
 * and puts the bar into a shown host widget, so it must come before all(), chip() or chipTexts().
 * The bar is visible while there is a tag to offer or a filter to clear.
 */
#include "keywords/tag_bar.h"

#include "keyword_fixture.h"
#include "support/store_fixture.h"

#include <QPushButton>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

class TestTagBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toggled_data();
    void toggled();
    void chipsFilterByOneTag();
    void hiddenWithoutTagsOrFilter();
    void filterOfAVanishedTagCanBeCleared();

private:
    void start(const QList<TrackedKeyword> &keywords);
    QPushButton *all() const { return m_bar->findChild<QPushButton *>(u"allTagsChip"_s); }
    QPushButton *chip(const QString &tag) const;
    QStringList chipTexts() const;

    // Declared first and so destroyed last: the host, and the bar inside it, go before the store
    // the bar was given.
    StoreFixture m_fixture;
    std::unique_ptr<QWidget> m_host;
    // Owned by m_host, its parent widget, and never deleted here.
    TagBar *m_bar = nullptr;
};

void TestTagBar::toggled_data()
{
    QTest::addColumn<std::optional<QString>>("filter");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<std::optional<QString>>("after");
    const std::optional<QString> none;
    QTest::newRow("no filter: the tag") << none << u"marka"_s << std::optional(u"marka"_s);
    QTest::newRow("the active tag: none") << std::optional(u"marka"_s) << u"marka"_s << none;
    QTest::newRow("another tag replaces it")
        << std::optional(u"rakip"_s) << u"marka"_s << std::optional(u"marka"_s);
}

void TestTagBar::toggled()
{
    // toggled() is static and gets the filter as an argument, so this test needs no start().
    QFETCH(std::optional<QString>, filter);
    QFETCH(QString, tag);
    QTEST(TagBar::toggled(filter, tag), "after");
}

void TestTagBar::start(const QList<TrackedKeyword> &keywords)
{
    QVERIFY(m_fixture.start(tracking(keywords), ownApp));
    // The bar hides itself: shown inside a page, as the keyword table holds it.
    m_host = std::make_unique<QWidget>();
    m_bar = new TagBar(m_fixture.store(), m_host.get());
    // isVisible() is true only when the parents are shown too. With the host shown, a hidden bar
    // means that the bar hid itself.
    m_host->show();
}

QPushButton *TestTagBar::chip(const QString &tag) const
{
    // Hidden chips are passed over, so one that no longer stands for a tag is not taken for a
    // current one. The result is null when the tag has no visible chip.
    for (QPushButton *button : m_bar->findChildren<QPushButton *>(u"tagChip"_s)) {
        if (button->isVisible() && button->text() == tag)
            return button;
    }
    return nullptr;
}

QStringList TestTagBar::chipTexts() const
{
    QStringList texts;
    for (QPushButton *button : m_bar->findChildren<QPushButton *>()) {
        if (button->isVisible())
            texts.append(button->text());
    }
    return texts;
}

void TestTagBar::chipsFilterByOneTag()
{
    start({keyword(u"a"_s, {}, {}, {}, {}, QStringList{u"rakip"_s, u"marka"_s}), keyword(u"b"_s),
           keyword(u"c"_s, {}, {}, {}, {}, QStringList{u"marka"_s})});
    Store &store = m_fixture.store();
    QVERIFY(m_bar->isVisible());
    // "marka" is carried by two keywords but gets one chip, and it comes before "rakip" although
    // "rakip" is stored first.
    QCOMPARE(chipTexts(), (QStringList{u"Tümü"_s, u"marka"_s, u"rakip"_s}));
    QVERIFY(all()->isChecked());

    chip(u"marka"_s)->click();
    QCOMPARE(store.tagFilter(), std::optional(u"marka"_s));
    QCOMPARE(store.shownKeywords().size(), 2);
    QVERIFY(chip(u"marka"_s)->isChecked() && !all()->isChecked());

    // A second chip replaces the filter and does not add to it; the active chip clicked again
    // clears it.
    chip(u"rakip"_s)->click();
    QCOMPARE(store.tagFilter(), std::optional(u"rakip"_s));
    QVERIFY(!chip(u"marka"_s)->isChecked());
    chip(u"rakip"_s)->click();
    QCOMPARE(store.tagFilter(), std::nullopt);
    QVERIFY(all()->isChecked());

    // "Tümü" clicked while already active stays active.
    all()->click();
    QVERIFY(all()->isChecked());
    chip(u"marka"_s)->click();
    all()->click();
    QCOMPARE(store.tagFilter(), std::nullopt);
}

void TestTagBar::hiddenWithoutTagsOrFilter()
{
    start({keyword(u"a"_s), keyword(u"b"_s)});
    QVERIFY(!m_bar->isVisible());
    // The tags of another country do not count.
    m_fixture.store().setCountry(u"tr"_s);
    QVERIFY(!m_bar->isVisible());
}

void TestTagBar::filterOfAVanishedTagCanBeCleared()
{
    start({keyword(u"a"_s, {}, {}, {}, {}, QStringList{u"marka"_s}), keyword(u"b"_s)});
    Store &store = m_fixture.store();
    // The filter is set while the tag still exists. Then the tag is taken from a, its only
    // carrier, which leaves a filter that matches nothing.
    chip(u"marka"_s)->click();
    const QUuid a = store.data().keywords.first().id;
    store.setTags({a}, std::nullopt, u"marka"_s);
    // The table empties and keeps the filter; the bar stays so the filter can be cleared.
    QCOMPARE(store.tagFilter(), std::optional(u"marka"_s));
    QVERIFY(store.shownKeywords().isEmpty());
    QVERIFY(m_bar->isVisible());
    QCOMPARE(chipTexts(), QStringList{u"Tümü"_s});
    // A filter is still active, so "Tümü" must not look chosen although it is the only chip left.
    QVERIFY(!all()->isChecked());
    all()->click();
    QCOMPARE(store.tagFilter(), std::nullopt);
    QCOMPARE(store.shownKeywords().size(), 2);
    // With the filter gone as well as the tags, nothing keeps the bar open.
    QVERIFY(!m_bar->isVisible());
}

QTEST_MAIN(TestTagBar)
#include "tst_tag_bar.moc"
