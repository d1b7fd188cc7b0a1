/*
 * Checks the tab that turns the tracked keywords of the selected app and country into a
 * comma-separated keyword field. start() fills the store and builds the tab, and must run before
 * copyButton() or any lookup in the tab. The tests then edit the subtitle or switch country and
 * watch the suggestion, its length and the copy button follow.
 */
#include "listing/char_bar.h"
#include "listing/keyword_field_tab.h"
#include "listing/word_chip.h"
#include "support/store_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Zarvel;
using namespace Qt::StringLiterals;

class TestKeywordFieldTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultTexts_data();
    void defaultTexts();
    void suggestionLeavesOutTitleWords();
    void copyUntilTheFieldChanges();
    void noKeywordsDisablesCopy();
    void droppedWordsAreStruck();

private:
    void start(const QString &name, const QList<TrackedKeyword> &keywords);
    QPushButton *copyButton() const { return m_tab->findChild<QPushButton *>(u"copyButton"_s); }

    StoreFixture m_fixture;
    std::unique_ptr<KeywordFieldTab> m_tab;
};

void TestKeywordFieldTab::defaultTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle");
    QTest::newRow("one separator") << u"Notely - Notes & Journal"_s << u"Notely"_s << u"Notes & Journal"_s;
    // The name is split at the first " - " only, so the rest keeps its own separator.
    QTest::newRow("two separators") << u"Alpha - Beta - Gamma"_s << u"Alpha"_s << u"Beta - Gamma"_s;
    // A hyphen without spaces around it does not split, and the subtitle stays empty.
    QTest::newRow("hyphen without spaces") << u"Note-Taker"_s << u"Note-Taker"_s << QString();
}

void TestKeywordFieldTab::defaultTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, subtitle);
    QCOMPARE(KeywordFieldTab::defaultTexts(name), (std::pair{title, subtitle}));
}

void TestKeywordFieldTab::start(const QString &name, const QList<TrackedKeyword> &keywords)
{
    // The old tab is built on the fixture's store, so it has to go before the fixture starts
    // again.
    m_tab.reset();
    AppData data;
    data.apps = {trackedApp(1, name)};
    data.keywords = keywords;
    QVERIFY(m_fixture.start(data, 1));
    m_tab = std::make_unique<KeywordFieldTab>(m_fixture.store());
    m_tab->resize(900, 700);
    m_tab->show();
}

void TestKeywordFieldTab::suggestionLeavesOutTitleWords()
{
    // "journal" is already in the subtitle, and "app" is left out as well. The last keyword
    // belongs to another country, so "daily,diary" remains, 5 + 1 + 5 = 11 characters.
    start(u"Notely - Notes & Journal"_s,
          {trackedKeyword(1, u"journal app"_s, u"us"_s), trackedKeyword(1, u"daily diary"_s, u"us"_s),
           trackedKeyword(1, u"diary"_s, u"gb"_s)});
    QCOMPARE(m_tab->findChild<QLineEdit *>(u"titleInput"_s)->text(), u"Notely"_s);
    QCOMPARE(m_tab->findChild<QLineEdit *>(u"subtitleInput"_s)->text(), u"Notes & Journal"_s);
    QCOMPARE(m_tab->suggestion().field, u"daily,diary"_s);
    QCOMPARE(m_tab->findChild<QLabel *>(u"suggestionLabel"_s)->text(), u"daily,diary"_s);
    QCOMPARE(m_tab->findChild<CharBar *>()->text(), u"11/100"_s);

    // Another country's keywords count there only.
    m_fixture.store().setCountry(u"gb"_s);
    QCOMPARE(m_tab->suggestion().field, u"diary"_s);
}

void TestKeywordFieldTab::copyUntilTheFieldChanges()
{
    start(u"Focus"_s, {trackedKeyword(1, u"deep work timer"_s, u"us"_s)});
    QCOMPARE(copyButton()->text(), u"Kopyala"_s);
    // Copying puts the suggestion on the clipboard and changes the button text, which stays until
    // the suggestion itself changes.
    copyButton()->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), u"deep,work,timer"_s);
    QCOMPARE(copyButton()->text(), u"Kopyalandı"_s);

    auto *subtitle = m_tab->findChild<QLineEdit *>(u"subtitleInput"_s);
    // A subtitle word outside the suggestion keeps the copied state.
    QTest::keyClicks(subtitle, u"Pro "_s);
    QCOMPARE(copyButton()->text(), u"Kopyalandı"_s);
    // "Timer" matches the keyword word "timer" despite the capital. The word leaves the
    // suggestion, what was copied is out of date, and the button offers copying again.
    QTest::keyClicks(subtitle, u"Timer"_s);
    QCOMPARE(m_tab->suggestion().field, u"deep,work"_s);
    QCOMPARE(copyButton()->text(), u"Kopyala"_s);
}

void TestKeywordFieldTab::noKeywordsDisablesCopy()
{
    // With nothing to suggest, the copy button is disabled and a label takes the place of the
    // words.
    start(u"Focus"_s, {});
    QVERIFY(!copyButton()->isEnabled());
    QVERIFY(m_tab->findChild<QLabel *>(u"emptyLabel"_s)->isVisible());
}

void TestKeywordFieldTab::droppedWordsAreStruck()
{
    // The 60 letters fit. Adding a comma and 50 more would make 111, over the limit of 100, so
    // that word is dropped. "zen" is still tried after it and fits at 60 + 1 + 3 = 64.
    const QString longWord(60, u'a');
    start(u"Focus"_s, {trackedKeyword(1, longWord + u" "_s + QString(50, u'b') + u" zen"_s, u"us"_s)});
    QCOMPARE(m_tab->suggestion().field, longWord + u",zen"_s);
    QStringList struck;
    for (WordChip *chip : m_tab->findChildren<WordChip *>())
        if (chip->isStruck())
            struck.append(chip->text());
    // A dropped word stays visible as a struck chip, so the user can see what did not fit.
    QCOMPARE(struck, QStringList{QString(50, u'b')});
}

QTEST_MAIN(TestKeywordFieldTab)
#include "tst_keyword_field_tab.moc"
