/*
 * Drives the sheet that adds and removes tags on a set of keywords, first through its static list
 * of offered tags and then through the live widget. Each widget test begins with open(), which
 * starts the store fixture and builds the sheet; the other helpers need that sheet or store to
 * exist. Clicks go to buttons found by object name and "tag" property. Results are then read back
 * from the store, so the tests cover the saved keywords as well as what the sheet shows.
 */
#include "keywords/tag_sheet.h"

#include "keyword_fixture.h"
#include "support/store_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

class TestTagSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void offered_data();
    void offered();
    void typedTagIsTrimmedAndLowerCased_data();
    void typedTagIsTrimmedAndLowerCased();
    void buttonsMoveTagsBetweenTheLists();
    void severalKeywords();
    void noKeywordsChangesNothing();

private:
    void open(const QList<TrackedKeyword> &keywords, const QList<int> &chosen);
    QStringList buttons(const QString &name) const;
    QToolButton *button(const QString &name, const QString &tag) const;
    // Returns the single entry "<absent>" when the keyword has no tag list, so a missing list can
    // be told apart from an empty one.
    QStringList tagsOf(int index);

    StoreFixture m_fixture;
    // Declared after the fixture so that it is destroyed first, because the sheet is built on the
    // fixture's store.
    std::unique_ptr<TagSheet> m_sheet;
};

namespace {
const QStringList presets{u"marka"_s, u"rakip"_s, u"uzun kuyruk"_s, u"genel"_s, u"öncelikli"_s};
}

void TestTagSheet::offered_data()
{
    QTest::addColumn<QStringList>("allTags");
    QTest::addColumn<QStringList>("current");
    QTest::addColumn<QStringList>("expected");
    // Code-point order puts "öncelikli" last: ö is U+00F6, above every ASCII letter, so it follows
    // even "uzun kuyruk".
    QTest::newRow("no tags: the five presets in code-point order")
        << QStringList() << QStringList()
        << QStringList{u"genel"_s, u"marka"_s, u"rakip"_s, u"uzun kuyruk"_s, u"öncelikli"_s};
    // "marka" is both a preset and a used tag, and the merged list holds it once.
    QTest::newRow("a preset in use is offered once")
        << QStringList{u"marka"_s, u"ios"_s} << QStringList()
        << QStringList{u"genel"_s, u"ios"_s, u"marka"_s, u"rakip"_s, u"uzun kuyruk"_s, u"öncelikli"_s};
    // Both kinds of tag drop out when current: "ios" comes from the used tags and "genel" from the
    // presets.
    QTest::newRow("current tags are not offered")
        << QStringList{u"marka"_s, u"ios"_s} << QStringList{u"ios"_s, u"genel"_s}
        << QStringList{u"marka"_s, u"rakip"_s, u"uzun kuyruk"_s, u"öncelikli"_s};
}

void TestTagSheet::offered()
{
    QFETCH(QStringList, allTags);
    QFETCH(QStringList, current);
    QTEST(TagSheet::offered(presets, allTags, current), "expected");
}

void TestTagSheet::open(const QList<TrackedKeyword> &keywords, const QList<int> &chosen)
{
    QVERIFY(m_fixture.start(tracking(keywords), ownApp));
    QSet<QUuid> ids;
    // `chosen` holds positions in `keywords`, while the sheet wants ids.
    for (int index : chosen)
        ids.insert(keywords[index].id);
    m_sheet = std::make_unique<TagSheet>(m_fixture.store(), ids, presets);
    m_sheet->show();
}

QStringList TestTagSheet::buttons(const QString &name) const
{
    QStringList tags;
    for (QToolButton *button : m_sheet->findChildren<QToolButton *>(name)) {
        // isVisible() is true only when the parents are shown too, so this relies on open() having
        // called show().
        if (button->isVisible())
            tags.append(button->property("tag").toString());
    }
    return tags;
}

QToolButton *TestTagSheet::button(const QString &name, const QString &tag) const
{
    for (QToolButton *button : m_sheet->findChildren<QToolButton *>(name)) {
        if (button->isVisible() && button->property("tag").toString() == tag)
            return button;
    }
    return nullptr;
}

QStringList TestTagSheet::tagsOf(int index)
{
    return m_fixture.store().data().keywords[index].tags.value_or(QStringList{u"<absent>"_s});
}

void TestTagSheet::typedTagIsTrimmedAndLowerCased_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("returnKey");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("Return") << u"  Marka \t"_s << true << QStringList{u"marka"_s};
    QTest::newRow("the button") << u"Uzun Kuyruk"_s << false << QStringList{u"uzun kuyruk"_s};
    // Blank text still enables the button; trimming happens on adding, and the empty result leaves
    // the keyword without a tag list.
    QTest::newRow("spaces only save no tag") << u"   "_s << false << QStringList{u"<absent>"_s};
}

void TestTagSheet::typedTagIsTrimmedAndLowerCased()
{
    QFETCH(QString, typed);
    QFETCH(bool, returnKey);
    // Only the first keyword is chosen. The second is there to show that unchosen keywords keep
    // their tags.
    open({keyword(u"a"_s), keyword(u"b"_s)}, {0});
    auto *field = m_sheet->findChild<QLineEdit *>(u"newTagInput"_s);
    auto *add = m_sheet->findChild<QPushButton *>(u"addTagButton"_s);
    QVERIFY(!add->isEnabled());
    field->setText(typed);
    QVERIFY(add->isEnabled());
    if (returnKey)
        QTest::keyClick(field, Qt::Key_Return);
    else
        add->click();
    QTEST(tagsOf(0), "stored");
    QCOMPARE(tagsOf(1), QStringList{u"<absent>"_s});
    QVERIFY(field->text().isEmpty());
    // Return did not reach "Bitti".
    QVERIFY(m_sheet->isVisible());
    // In the row with spaces only both lists are empty, and the loop below has nothing to check.
    QCOMPARE(buttons(u"removeTagButton"_s), m_sheet->current());
    for (const QString &tag : m_sheet->current())
        QVERIFY(!buttons(u"offeredTagButton"_s).contains(tag));
}

void TestTagSheet::buttonsMoveTagsBetweenTheLists()
{
    // The last argument sets the tags the keyword starts with.
    open({keyword(u"a"_s, {}, {}, {}, {}, QStringList{u"ios"_s})}, {0});
    QCOMPARE(buttons(u"removeTagButton"_s), QStringList{u"ios"_s});
    QVERIFY(m_sheet->findChild<QWidget *>(u"currentTags"_s)->isVisible());

    button(u"offeredTagButton"_s, u"rakip"_s)->click();
    QCOMPARE(tagsOf(0), (QStringList{u"ios"_s, u"rakip"_s}));
    // The store is compared at once, but the buttons are polled, which lets the event loop run
    // until the sheet has caught up.
    QTRY_COMPARE(buttons(u"removeTagButton"_s), (QStringList{u"ios"_s, u"rakip"_s}));
    QVERIFY(!buttons(u"offeredTagButton"_s).contains(u"rakip"_s));

    button(u"removeTagButton"_s, u"ios"_s)->click();
    button(u"removeTagButton"_s, u"rakip"_s)->click();
    // Removing the last tag takes the keyword back to having no list, not to an empty one.
    QCOMPARE(tagsOf(0), QStringList{u"<absent>"_s});
    QVERIFY(!m_sheet->findChild<QWidget *>(u"currentTags"_s)->isVisible());
    // "ios" is no longer used by any visible keyword, so only the presets are offered again.
    QCOMPARE(buttons(u"offeredTagButton"_s), TagSheet::offered(presets, {}, {}));
    QVERIFY(m_sheet->isVisible());
}

void TestTagSheet::severalKeywords()
{
    // The chosen pair has {b} and {a, b}, so the sheet lists the union a, b. The third keyword is
    // not chosen and must stay as it is.
    open({keyword(u"a"_s, {}, {}, {}, {}, QStringList{u"b"_s}),
          keyword(u"b"_s, {}, {}, {}, {}, QStringList{u"a"_s, u"b"_s}), keyword(u"c"_s)},
         {0, 1});
    QCOMPARE(m_sheet->findChild<QLabel *>(u"selectedCountLabel"_s)->text(), u"Seçili kelime: 2"_s);
    QCOMPARE(m_sheet->current(), (QStringList{u"a"_s, u"b"_s}));
    // One click removes "b" from both chosen keywords: the first loses its only tag and the second
    // keeps "a".
    button(u"removeTagButton"_s, u"b"_s)->click();
    QCOMPARE(tagsOf(0), QStringList{u"<absent>"_s});
    QCOMPARE(tagsOf(1), QStringList{u"a"_s});
    QCOMPARE(tagsOf(2), QStringList{u"<absent>"_s});
}

void TestTagSheet::noKeywordsChangesNothing()
{
    // With no ids the sheet still opens and offers tags, but it has no count label and no current
    // tags, and a click must not reach the unchosen keyword.
    open({keyword(u"a"_s, {}, {}, {}, {}, QStringList{u"ios"_s})}, {});
    QVERIFY(!m_sheet->findChild<QLabel *>(u"selectedCountLabel"_s));
    QVERIFY(m_sheet->current().isEmpty());
    button(u"offeredTagButton"_s, u"marka"_s)->click();
    QCOMPARE(tagsOf(0), QStringList{u"ios"_s});
}

QTEST_MAIN(TestTagSheet)
#include "tst_tag_sheet.moc"
