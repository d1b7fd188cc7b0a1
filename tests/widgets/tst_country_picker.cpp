/*
 * Checks the picker as a link between the store's country and a pop-up CountryList. The label
 * follows the store, a pick in the list writes to the store and closes the pop-up, and closing it
 * in another way writes nothing. Each test builds a picker on the store that init() has just
 * started, and list() is looked into only for its search field, query and highlight.
 */
#include "support/store_fixture.h"
#include "widgets/country_list.h"
#include "widgets/country_picker.h"

#include "core/countries.h"

#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Zarvel;

class TestCountryPicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void showsTheStoreCountry();
    void pickSetsTheCountryAndCloses();
    void closingWithoutPickKeepsTheCountry();

private:
    StoreFixture m_fixture;
};

namespace {
QLineEdit *field(CountryPicker &picker)
{
    return picker.list()->findChild<QLineEdit *>(QStringLiteral("searchField"));
}
} // namespace

// The tests rely on the country of a freshly started store being us.
void TestCountryPicker::init()
{
    QVERIFY(m_fixture.start(AppData()));
    QCursor::setPos(5000, 5000);
}

void TestCountryPicker::showsTheStoreCountry()
{
    CountryPicker picker(m_fixture.store());
    auto *label = picker.findChild<QLabel *>(QStringLiteral("countryLabel"));
    QCOMPARE(label->text(), countryName(QStringLiteral("us")));
    m_fixture.store().setCountry(QStringLiteral("jp"));
    QCOMPARE(label->text(), countryName(QStringLiteral("jp")));
    // A storefront outside the table shows its code.
    m_fixture.store().setCountry(QStringLiteral("xx"));
    QCOMPARE(label->text(), QStringLiteral("XX"));
    // The button must be wider than its label, or the text would have no room beside the rest.
    QVERIFY(picker.sizeHint().width() > label->sizeHint().width());
}

void TestCountryPicker::pickSetsTheCountryAndCloses()
{
    CountryPicker picker(m_fixture.store());
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QTest::mouseClick(&picker, Qt::LeftButton);
    QTRY_VERIFY(picker.isOpen());
    QCOMPARE(picker.list()->highlighted(), QStringLiteral("us"));
    QTRY_VERIFY(field(picker)->hasFocus());

    // The Turkish name of Germany, so Return picks de as the only country the test expects.
    field(picker)->setText(QStringLiteral("almanya"));
    QTest::keyClick(field(picker), Qt::Key_Return);
    QCOMPARE(m_fixture.store().country(), QStringLiteral("de"));
    QTRY_VERIFY(!picker.isOpen());
    QCOMPARE(picker.findChild<QLabel *>(QStringLiteral("countryLabel"))->text(),
             countryName(QStringLiteral("de")));

    // Every opening starts afresh on the new country.
    picker.click();
    QTRY_VERIFY(picker.isOpen());
    // The query typed before the pick must not survive into the next opening.
    QCOMPARE(picker.list()->query(), QString());
    QCOMPARE(picker.list()->highlighted(), QStringLiteral("de"));
}

void TestCountryPicker::closingWithoutPickKeepsTheCountry()
{
    CountryPicker picker(m_fixture.store());
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    picker.click();
    QTRY_VERIFY(picker.isOpen());
    // Moves the highlight off us, so Escape has a different country to discard; a highlight alone
    // must not reach the store.
    QTest::keyClick(field(picker), Qt::Key_Down);
    QTest::keyClick(field(picker), Qt::Key_Escape);
    QTRY_VERIFY(!picker.isOpen());

    // Pressing the button again closes the list too.
    picker.click();
    QTRY_VERIFY(picker.isOpen());
    picker.click();
    QTRY_VERIFY(!picker.isOpen());
    // Checked last, so it covers both Escape and the second press of the button.
    QCOMPARE(m_fixture.store().country(), QStringLiteral("us"));
}

QTEST_MAIN(TestCountryPicker)
#include "tst_country_picker.moc"
