/*
 * Builds AddAppRow widgets from hand-made StoreApp values and inspects their child widgets, which
 * are found by object name. The tests cover which caption parts appear for which facts, that
 * markup in outside text is not rendered, the change from the follow button to the tracked mark,
 * and the names given to assistive technology. Renaming a child object in the row breaks these
 * lookups.
 */
#include "keywords/add_app_row.h"

#include "core/number_format.h"
#include "support/fake_services.h"
#include "ui/clamped_label.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>

#include <QTest>

using namespace Zarvel;
using namespace Qt::StringLiterals;

// The test table stores its columns as meta types, so these declarations must stand at global
// scope, ahead of the first addColumn() or QFETCH that uses them.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<qint64>)

class TestAddAppRow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void caption_data();
    void caption();
    void outsideTextIsPlain();
    void trackedMark();
    void readByAssistiveTechnology();

private:
    Test::FakeServices m_services;
};

namespace {
// The caption's texts in order, as the row shows them.
QStringList captions(const AddAppRow &row)
{
    // A label that does not exist is skipped, but a hidden one would still be listed, because
    // findChild() ignores visibility. The rows below therefore expect no label to be created for a
    // missing fact.
    QStringList texts;
    if (auto *seller = row.findChild<ClampedLabel *>(u"sellerLabel"_s))
        texts.append(seller->text());
    for (const QString &name : {u"genreLabel"_s, u"ratingLabel"_s}) {
        if (auto *label = row.findChild<QLabel *>(name))
            texts.append(label->text());
    }
    return texts;
}
} // namespace

void TestAddAppRow::caption_data()
{
    QTest::addColumn<std::optional<QString>>("seller");
    QTest::addColumn<std::optional<QString>>("genre");
    QTest::addColumn<std::optional<double>>("rating");
    QTest::addColumn<std::optional<qint64>>("count");
    QTest::addColumn<QStringList>("expected");
    const std::optional<QString> seller = u"Quiet Labs"_s;
    const std::optional<QString> genre = u"Health"_s;
    // 4.56 is expected to be rounded to one decimal. The count goes through compact() here too, so
    // its format is not fixed by this test.
    const QString rated = u"· ★ 4.6 ("_s + compact(1234) + u')';
    QTest::newRow("all three") << seller << genre << std::optional<double>(4.56)
                               << std::optional<qint64>(1234)
                               << QStringList{u"Quiet Labs"_s, u"· Health"_s, rated};
    // The dot belongs to the category's own text and stays even with nothing in front of it.
    QTest::newRow("no seller starts with the category")
        << std::optional<QString>() << genre << std::optional<double>(4.56) << std::optional<qint64>(1234)
        << QStringList{u"· Health"_s, rated};
    // The rating needs both facts: with no count, a count of zero or no average, the whole part is
    // left out.
    QTest::newRow("rating without a count")
        << seller << genre << std::optional<double>(4.5) << std::optional<qint64>()
        << QStringList{u"Quiet Labs"_s, u"· Health"_s};
    QTest::newRow("count of zero") << seller << std::optional<QString>() << std::optional<double>(4.5)
                                   << std::optional<qint64>(0) << QStringList{u"Quiet Labs"_s};
    QTest::newRow("count without a rating")
        << std::optional<QString>() << std::optional<QString>() << std::optional<double>()
        << std::optional<qint64>(12) << QStringList();
    // One rating is enough to show the part, and a whole number keeps its decimal: "5.0".
    QTest::newRow("one rating") << std::optional<QString>() << std::optional<QString>()
                                << std::optional<double>(5.0) << std::optional<qint64>(1)
                                << QStringList{u"· ★ 5.0 ("_s + compact(1) + u')'};
}

void TestAddAppRow::caption()
{
    QFETCH(std::optional<QString>, seller);
    QFETCH(std::optional<QString>, genre);
    QFETCH(std::optional<double>, rating);
    QFETCH(std::optional<qint64>, count);
    QFETCH(QStringList, expected);
    StoreApp app;
    app.trackId = 1;
    app.trackName = u"Sleep"_s;
    app.sellerName = seller;
    app.primaryGenreName = genre;
    app.averageUserRating = rating;
    app.userRatingCount = count;
    const AddAppRow row(m_services.client(), app, false);
    QCOMPARE(captions(row), expected);
}

void TestAddAppRow::outsideTextIsPlain()
{
    StoreApp app;
    app.trackId = 1;
    app.trackName = u"<b>Bold</b> & Co"_s;
    app.primaryGenreName = u"<i>Games</i>"_s;
    const AddAppRow row(m_services.client(), app, false);
    QCOMPARE(row.findChild<ClampedLabel *>(u"nameLabel"_s)->text(), app.trackName);
    auto *genre = row.findChild<QLabel *>(u"genreLabel"_s);
    QCOMPARE(genre->text(), u"· <i>Games</i>"_s);
    // text() returns the tags under any format, so this line is what shows they are not rendered:
    // a QLabel left on its automatic format would take "<i>" as rich text.
    QCOMPARE(genre->textFormat(), Qt::PlainText);
}

void TestAddAppRow::trackedMark()
{
    StoreApp app;
    app.trackId = 1;
    app.trackName = u"Sleep"_s;
    AddAppRow row(m_services.client(), app, false);
    auto *follow = row.findChild<QAbstractButton *>(u"followButton"_s);
    auto *mark = row.findChild<QLabel *>(u"trackedLabel"_s);
    QCOMPARE(follow->text(), u"Takip et"_s);
    // isVisibleTo() tells whether the child would show if the row did. The row has not been shown
    // yet, so isVisible() would be false for both widgets.
    QVERIFY(follow->isVisibleTo(&row));
    QVERIFY(!mark->isVisibleTo(&row));

    QSignalSpy asked(&row, &AddAppRow::followRequested);
    // Showing the row lays it out, which gives the button its real geometry before a click aimed
    // at its centre.
    row.show();
    QTest::mouseClick(follow, Qt::LeftButton);
    QCOMPARE(asked.size(), 1);
    // The click is only checked for its signal; the switch to the mark is checked after this
    // explicit call.
    row.setTracked(true);
    QVERIFY(!follow->isVisibleTo(&row));
    QVERIFY(mark->isVisibleTo(&row));
    QCOMPARE(mark->text(), u"Takipte"_s);
}

// A screen reader reads the app's name from the row and from its hand-drawn name.
void TestAddAppRow::readByAssistiveTechnology()
{
    StoreApp app;
    app.trackId = 1;
    app.trackName = u"Sleep Sounds"_s;
    AddAppRow row(m_services.client(), app, false);
    QCOMPARE(QAccessible::queryAccessibleInterface(&row)->text(QAccessible::Name), app.trackName);
    // The interface belongs to Qt's accessibility cache, so the test does not delete it.
    QAccessibleInterface *name =
        QAccessible::queryAccessibleInterface(row.findChild<ClampedLabel *>(u"nameLabel"_s));
    QCOMPARE(name->role(), QAccessible::StaticText);
    QCOMPARE(name->text(QAccessible::Name), app.trackName);
}

// Widgets need a QApplication, which the guiless main does not create.
QTEST_MAIN(TestAddAppRow)
#include "tst_add_app_row.moc"
