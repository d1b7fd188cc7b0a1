/*
 * Checks the foot of the sidebar: where the footer sits, when it gives up its space, and which
 * address its feedback button opens. The layout test shows a whole sidebar with screenshot mode
 * off and on, while the language test needs only a footer and an opener that records addresses
 * instead of a browser.
 */
#include "app/sidebar.h"
#include "app/sidebar_footer.h"
#include "core/app_info.h"
#include "core/l10n.h"
#include "core/store.h"
#include "support/fake_services.h"
#include "support/recording_opener.h"
#include "support/test_env.h"

#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QUrlQuery>

#include <memory>

using namespace Zarvel;
using namespace Zarvel::Test;

class TestSidebarFooter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void sidebarEndsWithTheFooter_data();
    void sidebarEndsWithTheFooter();
    void feedbackCarriesTheLanguage_data();
    void feedbackCarriesTheLanguage();

private:
    // Made first and gone last: the stores hold its client.
    FakeServices m_services;
    std::unique_ptr<TempHome> m_home;
};

void TestSidebarFooter::init()
{
    m_home = std::make_unique<TempHome>();
}

void TestSidebarFooter::cleanup()
{
    // The language test leaves its own language installed, so Turkish is restored after every row.
    L10n::install(QStringLiteral("tr"));
    m_home.reset();
}

void TestSidebarFooter::sidebarEndsWithTheFooter_data()
{
    QTest::addColumn<bool>("screenshotMode");
    QTest::newRow("normal") << false;
    QTest::newRow("screenshot mode") << true;
}

void TestSidebarFooter::sidebarEndsWithTheFooter()
{
    QFETCH(bool, screenshotMode);
    // The store and the opener are declared before the sidebar that uses them, so they are
    // destroyed after it.
    Store store(m_home->preferences(), screenshotMode);
    RecordingOpener opener;
    Sidebar sidebar(store, m_services.client(), opener, AppSection::today);
    sidebar.resize(260, 600);
    sidebar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sidebar));

    auto *footer = sidebar.findChild<SidebarFooter *>(QStringLiteral("sidebarFooter"));
    auto *list = sidebar.findChild<QScrollArea *>(QStringLiteral("sectionList"));
    // The footer must exist in both modes; screenshot mode hides it and leaves out its button.
    QVERIFY(footer && list);
    auto *button = footer->findChild<QPushButton *>(QStringLiteral("feedbackButton"));
    if (screenshotMode) {
        // No divider, no button, no space: the list of sections runs to the foot of the sidebar.
        QVERIFY(!footer->isVisible());
        QVERIFY(!button);
        // QRect::bottom() is top + height - 1, so in a sidebar 600 pixels high the list has to end
        // at 599.
        QCOMPARE(list->geometry().bottom(), sidebar.height() - 1);
    } else {
        QVERIFY(footer->isVisible());
        QVERIFY(button && button->isVisible());
        QVERIFY(footer->findChild<QWidget *>(QStringLiteral("footerDivider"))->isVisible());
        // Strictly less: the list's last row of pixels lies above the footer's first, so the two
        // do not overlap.
        QVERIFY(list->geometry().bottom() < footer->geometry().top());
    }
}

void TestSidebarFooter::feedbackCarriesTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lang");
    QTest::newRow("Turkish") << QStringLiteral("tr") << QStringLiteral("tr");
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("en");
    // Spanish has no value of its own in the address and is sent as "en".
    QTest::newRow("Spanish") << QStringLiteral("es") << QStringLiteral("en");
}

void TestSidebarFooter::feedbackCarriesTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, lang);
    // Installed before the footer is made, so that its texts and the address follow this language.
    L10n::install(language);
    RecordingOpener opener;

    SidebarFooter footer(opener);
    footer.show();
    auto *button = footer.findChild<QPushButton *>(QStringLiteral("feedbackButton"));
    QVERIFY(button);
    QCOMPARE(button->accessibleName(), tx("Geri bildirim gönder"));
    QTest::mouseClick(button, Qt::LeftButton);

    // Checked first because first() must not be called on an empty list; it also catches a click
    // that opens the address twice.
    QCOMPARE(opener.opened.size(), 1);
    QCOMPARE(opener.opened.first().path(), QStringLiteral("/feedback/zarvel"));
    const QUrlQuery query(opener.opened.first());
    QCOMPARE(query.queryItemValue(QStringLiteral("lang")), lang);
    // Compared with the program's own version, so a new release needs no change here.
    QCOMPARE(query.queryItemValue(QStringLiteral("v")), AppInfo::version());
}

QTEST_MAIN(TestSidebarFooter)
#include "tst_sidebar_footer.moc"
