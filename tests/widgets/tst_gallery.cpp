/*
 * Builds sample widgets, shows each one and saves its picture as a PNG in the gallery folder. Most
 * tests put their widgets together with text(), block(), column() and row() and hand the result to
 * save(), which also deletes it. Pictures with loaded icons get them from a fake HTTP server, and
 * the test waits for them before it saves. The checks cover loading, showing and saving; how a
 * picture looks is left to the person viewing it.
 */
#include "core/snapshot.h"
#include "support/fake_http_server.h"
#include "support/recording_opener.h"
#include "support/store_fixture.h"
#include "ui/adaptive_stack.h"
#include "ui/badge.h"
#include "ui/card.h"
#include "ui/card_row.h"
#include "ui/change_badge.h"
#include "ui/ds.h"
#include "ui/empty_card.h"
#include "ui/flow_chips.h"
#include "ui/icons.h"
#include "ui/meter.h"
#include "ui/page.h"
#include "ui/stat_card.h"
#include "ui/sub_tabs.h"
#include "ui/symbol_label.h"
#include "ui/tip_bubble.h"
#include "widgets/app_icon.h"
#include "widgets/app_switcher.h"
#include "widgets/country_list.h"
#include "widgets/country_picker.h"
#include "widgets/status_bar.h"

#include "core/l10n.h"

#include <QBuffer>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace Zarvel;

// Renders every shared component with typical content into the build folder's gallery, so
// that a person can look at them; each picture must come out non-empty.
class TestGallery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cards();
    void statCards();
    void smallWidgets();
    void subTabs();
    void layouts();
    void appIcons();
    void tooltips();
    void symbols();
    void navigation();

private:
    // Takes ownership of the widget and deletes it, so neither it nor its children may be used
    // after the call. Without a size the widget gets its preferred one.
    void save(QWidget *widget, const QString &name, QSize size = {});
    QDir m_dir;
};

namespace {
// The label has no parent yet; the layout it is added to gives it one.
QLabel *text(const QString &content)
{
    auto *label = new QLabel(content);
    label->setWordWrap(true);
    return label;
}

QWidget *block(const QColor &color, int height)
{
    auto *widget = new QWidget;
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setMinimumHeight(height);
    return widget;
}

// Adding a child to the layout makes the new widget its parent, so deleting the column frees
// everything in it.
QWidget *column(const QList<QWidget *> &children, int spacing = 12)
{
    auto *widget = new QWidget;
    auto *layout = new QVBoxLayout(widget);
    layout->setSpacing(spacing);
    for (QWidget *child : children)
        layout->addWidget(child);
    // Takes up spare height, so the children stay together at the top instead of spreading out.
    layout->addStretch(1);
    return widget;
}

QWidget *row(const QList<QWidget *> &children, int spacing = 12)
{
    auto *widget = new QWidget;
    auto *layout = new QHBoxLayout(widget);
    layout->setSpacing(spacing);
    for (QWidget *child : children)
        layout->addWidget(child);
    // Keeps the children together at the left, as the stretch in column() keeps them at the top.
    layout->addStretch(1);
    return widget;
}

// Makes the icon that the fake servers hand out, encoded in memory so that no image file is
// needed.
QByteArray gradientPng()
{
    QImage image(128, 128, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, 128);
    gradient.setColorAt(0, QColor(255, 107, 84));
    gradient.setColorAt(1, QColor(217, 51, 92));
    // Covers the whole image, which matters because a new QImage starts with undefined pixels.
    painter.fillRect(image.rect(), gradient);
    // The painter has to let go of the image before it is encoded.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
} // namespace

void TestGallery::initTestCase()
{
    m_dir = QDir(QStringLiteral(ZARVEL_GALLERY_DIR));
    // Creates the folder itself with any missing parents, and succeeds if it is already there.
    QVERIFY(m_dir.mkpath(QStringLiteral(".")));
}

void TestGallery::save(QWidget *widget, const QString &name, QSize size)
{
    // Deletes the widget on every way out, including the early return of a failed check.
    std::unique_ptr<QWidget> owner(widget);
    widget->setPalette(widget->palette()); // keep the application palette
    // The default QSize is -1 by -1 and therefore invalid, which selects the preferred size.
    if (size.isValid())
        widget->resize(size);
    else
        widget->adjustSize();
    widget->show();
    // Waits until the window is on screen, so the layouts have been applied before the picture is
    // taken.
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    const QImage picture = widget->grab().toImage();
    QVERIFY(!picture.isNull());
    // The name is the file name without its ending; using one twice would replace the earlier
    // picture.
    QVERIFY(picture.save(m_dir.filePath(name + QStringLiteral(".png"))));
}

// Goes through the heading variants of a card: title, subtitle and accessory together, then each
// of them alone, and last the card for an empty page.
void TestGallery::cards()
{
    auto *page = new Page;
    auto *refresh = new QPushButton(QStringLiteral("Refresh"));
    page->addSection(new Card(QStringLiteral("Rank history"), QStringLiteral("Last 30 days, United States"),
                              refresh, block(QColor(52, 120, 246, 60), 80)));
    page->addSection(new Card(QStringLiteral("Only a title"),
                              text(QStringLiteral("The content sits 12 points under the heading row."))));
    page->addSection(new Card({}, QStringLiteral("A subtitle alone makes no heading row"), nullptr,
                              text(QStringLiteral("So this text is the card's first and only item."))));
    page->addSection(new Card({}, {}, new Badge(QStringLiteral("New"), DS::up(), QStringLiteral("sparkles")),
                              text(QStringLiteral("Only an accessory: it sits at the right edge."))));
    page->addSection(new EmptyCard(QStringLiteral("magnifyingglass"), QStringLiteral("No keywords yet"),
                                   QStringLiteral("Add the words people type when they look for an app like "
                                                  "yours. Every word is checked once a day in every country "
                                                  "you track, and its history starts today.")));
    save(page, QStringLiteral("cards"), {900, 760});
}

// Mixes short values with a long range, a long note and an overlong title, so the picture shows
// how cards of unequal content share a row.
void TestGallery::statCards()
{
    auto *cards = new CardRow(160, 12);
    cards->addCard(new StatCard(QStringLiteral("number"), QStringLiteral("Keywords"), QStringLiteral("24")));
    cards->addCard(new StatCard(QStringLiteral("trophy"), QStringLiteral("In the top ten"),
                                QStringLiteral("7"), QStringLiteral("Three more than last week"), DS::up()));
    cards->addCard(new StatCard(QStringLiteral("arrow.down"), QStringLiteral("Downloads per day"),
                                QStringLiteral("1,2 B – 3,4 B – 5,6 B"),
                                QStringLiteral("An estimate from ratings and chart positions; it can be off "
                                               "by a wide margin for new apps."),
                                DS::down()));
    cards->addCard(new StatCard(QStringLiteral("star"),
                                QStringLiteral("A title that is far too long for one line"),
                                QStringLiteral("4.8")));
    cards->addCard(
        new StatCard(QStringLiteral("clock"), QStringLiteral("Last refresh"), QStringLiteral("09:41")));
    auto *page = new Page;
    page->addSection(cards);
    save(page, QStringLiteral("stat_cards"), {820, 360});
}

void TestGallery::smallWidgets()
{
    auto *chips = new FlowChips({QStringLiteral("habit tracker"), QStringLiteral("pomodoro"),
                                 QStringLiteral("focus timer"), QStringLiteral("study & work"),
                                 QStringLiteral("deep work"), QStringLiteral("time blocking"),
                                 QStringLiteral("productivity planner")});
    // Well below the 560 points of the picture, so that the chips have to break into several
    // lines.
    chips->setMaximumWidth(380);
    // Besides ordinary values this shows the edge cases: a change of zero, a change and a meter
    // without a value, and a meter at 150, above a full hundred.
    auto *widget = column({
        row({new Badge(QStringLiteral("Rising"), DS::up(), QStringLiteral("arrow.up.right")),
             new Badge(QStringLiteral("Removed"), DS::down(), QStringLiteral("trash")),
             new Badge(QStringLiteral("#12"), QColor(52, 120, 246)),
             new Badge(QStringLiteral("Mac"), QColor(142, 142, 147))}),
        row({new ChangeBadge(5), new ChangeBadge(-3), new ChangeBadge(0), new ChangeBadge(std::nullopt),
             new ChangeBadge(128)}),
        row({new Meter(42, QStringLiteral("P"), QColor(52, 120, 246)), new Meter(std::nullopt, {}, DS::up()),
             new Meter(87, {}, DS::down()), new Meter(150, {}, DS::up())}),
        chips,
    });
    save(widget, QStringLiteral("small_widgets"), {560, 260});
}

void TestGallery::subTabs()
{
    const QStringList items{QStringLiteral("List"), QStringLiteral("Opportunities"),
                            QStringLiteral("Discover"), QStringLiteral("Category rank"),
                            QStringLiteral("Countries")};
    // The function turns an item into its caption. The items are strings already, so it returns
    // them as they are.
    auto *tabs = new SubTabs(items, [](const QString &item) { return item; });
    tabs->setSelection(items[2]);
    // A bar with a single tab, to be seen next to the full one.
    auto *single = new SubTabs({QStringLiteral("Only")}, [](const QString &item) { return item; });
    single->setSelection(QStringLiteral("Only"));
    save(column({tabs, single}, 0), QStringLiteral("sub_tabs"), {640, 120});
}

void TestGallery::layouts()
{
    // Three blocks of 60, 100 and 40 points show how unequal heights are lined up. The host's
    // width is fixed because it decides between the two arrangements.
    auto makeStack = [](int width) {
        auto *host = new QWidget;
        auto *stack = new AdaptiveStack(12, 600, host);
        stack->addWidget(block(QColor(52, 120, 246, 90), 60));
        stack->addWidget(block(QColor(52, 199, 89, 90), 100));
        stack->addWidget(block(QColor(255, 59, 48, 90), 40));
        host->setFixedWidth(width);
        return host;
    };
    auto *grid = new CardRow(200, 12);
    for (int i = 0; i < 5; ++i)
        grid->addCard(Surface::wrap(text(QString(i + 1, u'•') + QStringLiteral(" cell %1").arg(i + 1)), 14));
    // Four cells of at least 200 would need 800 points, so at most three fit in a row and the five
    // cells take more than one.
    grid->setFixedWidth(700);
    // The widths 700 and 599 lie on both sides of the 600 given to the stack, the second by a
    // single point.
    save(column({text(QStringLiteral("AdaptiveStack at 700 (side by side)")), makeStack(700),
                 text(QStringLiteral("AdaptiveStack at 599 (stacked)")), makeStack(599),
                 text(QStringLiteral("FlowGrid, minimum 200, five cells at 700")), grid}),
         QStringLiteral("layouts"), {740, 720});
}

void TestGallery::appIcons()
{
    // Declared first so that it outlives the icons using its client; save() deletes them before
    // this function returns.
    Test::FakeServices services;
    Test::FakeHttpServer &server = services.server();
    // The answer is in place before the first icon asks for it.
    server.on(QStringLiteral("/icon.png"), 200, gradientPng());
    const QString url = server.baseUrl() + QStringLiteral("/icon.png");
    Http::Client &http = services.client();
    // One address at three sizes. The pointers are kept for the wait below and are dangling once
    // save() has run.
    QList<AppIcon *> loaded{new AppIcon(http, url, 64), new AppIcon(http, url, 40),
                            new AppIcon(http, url, 20)};
    // Last the screenshot mode's demo icon, which is drawn rather than loaded.
    auto *widget = row({loaded[0], loaded[1], loaded[2], new AppIcon(http, {}, 64), new AppIcon(http, {}, 40),
                        new AppIcon(http, Snapshot::demoIconURL(), 64)});
    // Without the wait the picture could show icons whose image has not arrived. The icons with an
    // empty address are not waited for, having nothing to load.
    for (AppIcon *icon : loaded)
        QTRY_VERIFY(icon->hasImage());
    save(widget, QStringLiteral("app_icons"));
}

// Shows a one-line bubble with its arrow up and one with a long text and its arrow down.
void TestGallery::tooltips()
{
    auto bubble = [](const QString &content, bool up) {
        auto *tip = new TipBubble;
        tip->setText(content);
        tip->setArrowUp(up);
        return tip;
    };
    auto *widget = column({bubble(QStringLiteral("Clear the search"), true),
                           bubble(QStringLiteral("Remove the app. Its keywords and their whole rank history "
                                                 "are deleted with it; this cannot be undone."),
                                  false)});
    QPalette palette = widget->palette();
    // A fixed light gray behind the bubbles instead of the theme's window colour. save() sets the
    // widget's own palette again, so the colour stays.
    palette.setColor(QPalette::Window, QColor(236, 236, 236));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    save(widget, QStringLiteral("tooltips"));
}

void TestGallery::symbols()
{
    auto *widget = new QWidget;
    auto *grid = new QGridLayout(widget);
    // Taken from the icon set itself, so a new symbol appears in the picture without a change
    // here.
    const QStringList names = Icons::symbols();
    // An empty set would otherwise still produce a picture and pass.
    QVERIFY(!names.isEmpty());
    constexpr int perRow = 6;
    for (qsizetype i = 0; i < names.size(); ++i) {
        auto *cell = new QWidget;
        auto *cellLayout = new QVBoxLayout(cell);
        cellLayout->addWidget(new SymbolLabel(names[i], 24), 0, Qt::AlignHCenter);
        auto *name = new QLabel(names[i]);
        QFont small = name->font();
        // Small enough for the longer symbol names to sit under their icons.
        small.setPointSizeF(6.5);
        name->setFont(small);
        name->setAlignment(Qt::AlignHCenter);
        cellLayout->addWidget(name);
        // Fills the grid row by row: with six to a row, index 8 lands in row 1, column 2, both
        // counted from 0.
        grid->addWidget(cell, int(i / perRow), int(i % perRow));
    }
    save(widget, QStringLiteral("symbols"));
}

// Pictures the switcher, the picker and the status bar on one store with realistic data, then the
// open app list, the country list and the bar during a refresh.
void TestGallery::navigation()
{
    L10n::install(QStringLiteral("tr"));
    Test::FakeHttpServer server;
    // The server has to be listening before its base URL goes into the icon address of the first
    // app.
    QVERIFY(server.listen());
    server.on(QStringLiteral("/icon.png"), 200, gradientPng());
    AppData data;
    data.apps = {trackedApp(1, QStringLiteral("Pocket Budget: Money & Bills")),
                 trackedApp(2, QStringLiteral("Ledgerly"), Platform::mac),
                 trackedApp(3, QStringLiteral("Rival"))};
    data.apps[0].iconURL = server.baseUrl() + QStringLiteral("/icon.png");
    data.keywords = {trackedKeyword(1, QStringLiteral("budget"), QStringLiteral("de")),
                     trackedKeyword(1, QStringLiteral("bütçe"), QStringLiteral("tr")),
                     trackedKeyword(1, QStringLiteral("money"), QStringLiteral("us"))};
    StoreFixture fixture;
    QVERIFY(fixture.start(data, 1));
    Store &store = fixture.store();
    // Two hours, 7200 seconds, before the store's own clock, so the age of the refresh does not
    // depend on when the test runs. Set before the status bars are built.
    store.mutableData().lastRefresh = Date::fromDateTime(store.now().addSecs(-2 * 3600));

    Test::RecordingOpener opener;
    auto *switcher = new AppSwitcher(store, fixture.services().client(), opener);
    switcher->setFixedWidth(240);
    // The icon loads while the switcher is still hidden; waiting here keeps a placeholder out of
    // the picture.
    QTRY_VERIFY(switcher->findChild<AppIcon *>(QStringLiteral("appIcon"))->hasImage());
    auto *picker = new CountryPicker(store);
    auto *bar = new StatusBar(store);
    bar->setFixedWidth(640);
    // Built while the store is idle and saved only at the end, so its picture also relies on the
    // bar following later changes of the store.
    auto *refreshing = new StatusBar(store);
    refreshing->setFixedWidth(640);
    // Deletes the switcher, the picker and the first bar, which is why the open list below needs a
    // switcher of its own.
    save(column({switcher, picker, bar}), QStringLiteral("navigation"));

    // The open lists, each drawn on its own.
    AppSwitcher open(store, fixture.services().client(), opener);
    open.show();
    QTest::mouseClick(&open, Qt::LeftButton);
    QTRY_VERIFY(open.isOpen());
    QWidget *panel = open.findChild<QWidget *>(QStringLiteral("appSwitcherPanel"));
    QTRY_VERIFY(panel->isVisible());
    // Grabbed directly and not through save(), which would delete a panel that belongs to the
    // switcher.
    QVERIFY(panel->grab().save(m_dir.filePath(QStringLiteral("app_switcher_list.png"))));

    auto *list = new CountryList(store);
    save(list, QStringLiteral("country_list"));

    // The bar kept from above must now show the progress text instead of the time of the last
    // refresh.
    store.setRefreshing(true);
    store.setProgress(QStringLiteral("budget (de) 1/3"));
    save(refreshing, QStringLiteral("status_bar_refreshing"));
    // Leaves the store idle again before the fixture goes out of scope.
    store.setRefreshing(false);
}

QTEST_MAIN(TestGallery)
#include "tst_gallery.moc"
