/*
 * Builds the today page once and then keeps it in step with the store. The constructor creates the
 * cards, connects refresh() to the store's change signal and calls it for the first time.
 * refresh() rereads the visible keywords and runs a method for the summary and for each list,
 * whose rows come from TodayRules. Each list card is first reduced to a list of strings that
 * changedRows() compares with the last one, so its widgets are rebuilt only when that list
 * differs. Clicks leave the page as signals, apart from the refresh button, which calls the
 * refresher directly.
 */
#include "today_tab.h"

#include "core/date_format.h"
#include "core/l10n.h"
#include "core/relative_time.h"
#include "core/store.h"
#include "services/refresher.h"
#include "ui/adaptive_stack.h"
#include "ui/card.h"
#include "ui/card_row.h"
#include "ui/change_badge.h"
#include "ui/clear_layout.h"
#include "ui/divider.h"
#include "ui/ds.h"
#include "ui/empty_card.h"
#include "ui/page.h"
#include "ui/page_header.h"
#include "ui/stat_card.h"
#include "ui/symbol_label.h"
#include "weekly_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

namespace Zarvel {

namespace {
constexpr int moversShown = 6;
constexpr int rivalsShown = 6;
constexpr int changesShown = 8;
constexpr qreal statMinimum = 170;
constexpr qreal statSpacing = 12;
constexpr qreal columnsSpacing = 16;
constexpr qreal columnsBreakpoint = 640;
constexpr qint64 topTen = 10;
constexpr int iconColumn = 18;
// The values index m_shown, which needs an entry for each of them.
enum ListCard { jobsCard, moversCard, rivalsCard, changesCard };

Card *listCard(const QString &objectName, const QString &title, const QString &subtitle)
{
    auto *rows = new QWidget;
    auto *layout = new QVBoxLayout(rows);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto *card = new Card(title, subtitle, nullptr, rows);
    card->setObjectName(objectName);
    return card;
}

// The cast isn't checked, so this holds only for cards made by listCard(), whose content layout is
// a QVBoxLayout.
QVBoxLayout *rowsOf(Card *card)
{
    return static_cast<QVBoxLayout *>(card->content()->layout());
}

// The label goes into the rows' layout like a row, so the next clearLayout() there covers it as
// well.
void addEmptyText(Card *card, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("emptyLabel"));
    label->setWordWrap(true);
    DS::setForeground(label, DS::secondary());
    rowsOf(card)->addWidget(label);
}

QLabel *monoLabel(const QString &objectName, const QString &text, const QFont &font)
{
    QLabel *label = DS::plainLabel(objectName, text);
    label->setFont(DS::monospacedDigits(font));
    return label;
}

QString rankText(std::optional<qint64> rank)
{
    return rank ? QStringLiteral("#") + QString::number(*rank) : QStringLiteral("-");
}

// Identifies a job by what its row says and where its button leads. The id is left out because
// TodayRules makes a new one on every call, and with it the jobs card would be rebuilt on each
// refresh.
QString actionKey(const TodayRules::Action &action)
{
    QString target = action.refresh ? QStringLiteral("refresh") : QString();
    if (action.keyword)
        target = action.keyword->id.toString();
    // Here go would win over keyword, while actionRow() tests keyword first; the two agree as long
    // as an action sets only one of them.
    if (action.go)
        target = AppSections::rawValue(*action.go);
    // The separator keeps neighbouring fields apart: without it "ab" + "c" and "a" + "bc" would
    // give the same key.
    return action.title + u'\x1f' + action.text + u'\x1f' + target;
}
} // namespace

// The store and the refresher are kept by reference and have to outlive the tab. The order in
// which sections and blocks are added is their order on the page.
TodayTab::TodayTab(Store &store, Refresher &refresher, WeeklySummary &weekly, Keychain &keychain,
                   UrlOpener &opener, QWidget *parent)
    : QWidget(parent), m_store(store), m_refresher(refresher)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new Page;
    page->setObjectName(QStringLiteral("todayPage"));
    layout->addWidget(page);

    m_header = new PageHeader(tx("Bugün"));
    m_header->setTitleStyle(DS::TextStyle::LargeTitle);
    page->addSection(m_header);

    m_empty = new EmptyCard(QStringLiteral("text.magnifyingglass"), tx("Takip edilen kelime yok"),
                            tx("Kelimeler bölümünden kelime ekle. Bu ekran ilk yenilemeden sonra dolar."));
    m_empty->setObjectName(QStringLiteral("emptyCard"));
    page->addSection(m_empty);

    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("todayContent"));
    auto *blocks = new QVBoxLayout(m_content);
    blocks->setContentsMargins(0, 0, 0, 0);
    blocks->setSpacing(16);

    auto *summary = new CardRow(statMinimum, statSpacing);
    summary->setObjectName(QStringLiteral("summaryRow"));
    m_rising = new StatCard(QStringLiteral("arrow.up.right"), tx("Yükselen"), QString(), QString(), DS::up());
    m_rising->setObjectName(QStringLiteral("risingStat"));
    m_falling =
        new StatCard(QStringLiteral("arrow.down.right"), tx("Düşen"), QString(), QString(), DS::down());
    m_falling->setObjectName(QStringLiteral("fallingStat"));
    const QColor accent = palette().color(QPalette::Highlight);
    m_topTen = new StatCard(QStringLiteral("trophy"), tx("İlk 10"), QString(), QString(), accent);
    m_topTen->setObjectName(QStringLiteral("topTenStat"));
    m_mean = new StatCard(QStringLiteral("number"), tx("Ortalama sıra"), QString(), QString(), accent);
    m_mean->setObjectName(QStringLiteral("meanStat"));
    for (StatCard *card : {m_rising, m_falling, m_topTen, m_mean})
        summary->addCard(card);
    blocks->addWidget(summary);

    m_jobs = listCard(QStringLiteral("jobsCard"), tx("Bugünün işleri"), tx("Verine göre ilk 3 iş"));
    blocks->addWidget(m_jobs);
    m_weekly = new WeeklyCard(m_store, weekly, keychain, opener);
    m_weekly->setObjectName(QStringLiteral("weeklyCardView"));
    blocks->addWidget(m_weekly);

    m_movers = listCard(QStringLiteral("moversCard"), tx("Dünden bu yana"), tx("En çok oynayan kelimeler"));
    m_rivals = listCard(QStringLiteral("rivalsCard"), tx("Seni geçen rakipler"), QString());
    auto *columns = new QWidget;
    columns->setObjectName(QStringLiteral("columnsStack"));
    auto *stack = new AdaptiveStack(columnsSpacing, columnsBreakpoint, columns);
    stack->addWidget(m_movers);
    stack->addWidget(m_rivals);
    // The height of the two cards depends on the width they get, so the policy declares it. It is
    // set up before setSizePolicy(), which takes a copy.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    columns->setSizePolicy(policy);
    blocks->addWidget(columns);

    m_changes = listCard(QStringLiteral("changesCard"), tx("Son 7 gündeki metin değişiklikleri"),
                         tx("Senin ve rakiplerinin App Store sayfaları"));
    blocks->addWidget(m_changes);
    page->addSection(m_content);

    connect(&m_store, &Store::changed, this, &TodayTab::refresh);
    // Has to come last: refresh() uses the header, the cards and their layouts, which must all
    // exist by then.
    refresh();
}

// Keywords without a rank are left out of both sum and count. Ranks 3, 8 and 9 plus one unranked
// keyword give 20 / 3, shown as 7.
QString TodayTab::meanRank(const QList<TrackedKeyword> &keywords)
{
    qint64 sum = 0;
    qint64 count = 0;
    for (const TrackedKeyword &keyword : keywords) {
        if (const std::optional<qint64> rank = keyword.currentRank()) {
            sum += *rank;
            ++count;
        }
    }
    if (count == 0)
        return QStringLiteral("-");
    return fill(QStringLiteral("%.0f"), double(sum) / double(count));
}

void TodayTab::refresh()
{
    // Set before the early return, so the date is also brought up to date above the empty card.
    m_header->setOverline(DateFormat::weekdayDayMonth(m_store.now()));
    const QList<TrackedKeyword> visible = m_store.visibleKeywords();
    m_empty->setVisible(visible.isEmpty());
    m_content->setVisible(!visible.isEmpty());
    // The cards keep their rows and m_shown while hidden. Both still match when keywords return,
    // so changedRows() can compare as usual.
    if (visible.isEmpty())
        return;
    refreshSummary(visible);
    refreshJobs(visible);
    refreshMovers(visible);
    refreshRivals(visible);
    refreshChanges();
}

void TodayTab::refreshSummary(const QList<TrackedKeyword> &visible)
{
    qint64 rising = 0;
    qint64 falling = 0;
    qint64 top = 0;
    for (const TrackedKeyword &keyword : visible) {
        const std::optional<qint64> change = keyword.change();
        // The bool adds 1 or 0, and && guards the dereference. Changes of 3, -1, 0 and none give
        // one rising and one falling; the last two count for neither.
        rising += change && *change > 0;
        falling += change && *change < 0;
        const std::optional<qint64> rank = keyword.currentRank();
        top += rank && *rank <= topTen;
    }
    m_rising->setValue(QString::number(rising));
    m_falling->setValue(QString::number(falling));
    m_topTen->setValue(QString::number(top));
    m_topTen->setNote(fill(tx("Toplam kelime: %lld"), qint64(visible.size())));
    m_mean->setValue(meanRank(visible));
}

// Returns true after emptying the card, so the caller must then add the rows or the empty text;
// skipping that would leave the card blank until its list changes again. On false the existing
// widgets stay as they are.
bool TodayTab::changedRows(int card, const QStringList &shown)
{
    if (m_shown[card] == shown)
        return false;
    m_shown[card] = shown;
    // m_changes is the fallback, so a new ListCard value needs a branch here or it would clear the
    // wrong card.
    Card *target = card == jobsCard     ? m_jobs
                   : card == moversCard ? m_movers
                   : card == rivalsCard ? m_rivals
                                        : m_changes;
    QVBoxLayout *rows = rowsOf(target);
    clearLayout(rows);
    return true;
}

void TodayTab::refreshJobs(const QList<TrackedKeyword> &visible)
{
    const QList<TodayRules::Action> actions = TodayRules::actions(visible, m_store.data(), m_store.now());
    // The refreshing state belongs to the key because actionRow() disables the refresh button by
    // it. Without it, an unchanged job list would keep the button in its old state after a run
    // starts or ends.
    QStringList shown{m_store.refreshing() ? QStringLiteral("refreshing") : QStringLiteral("idle")};
    for (const TodayRules::Action &action : actions)
        shown.append(actionKey(action));
    if (!changedRows(jobsCard, shown))
        return;
    if (actions.isEmpty())
        addEmptyText(m_jobs, tx("Bugün acil iş yok."));
    for (qsizetype index = 0; index < actions.size(); ++index) {
        if (index > 0) {
            auto *divider = new Divider;
            divider->setObjectName(QStringLiteral("rowDivider"));
            rowsOf(m_jobs)->addWidget(divider);
        }
        rowsOf(m_jobs)->addWidget(actionRow(actions.at(index)));
    }
}

QWidget *TodayTab::actionRow(const TodayRules::Action &action)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("actionRow"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(12);
    auto *icon = new SymbolLabel(action.icon, 16);
    icon->setObjectName(QStringLiteral("actionSymbol"));
    // A fixed width lines up the titles of all rows, whatever the width of their icons.
    icon->setFixedWidth(iconColumn);
    DS::setForeground(icon, action.tint);
    layout->addWidget(icon, 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    QLabel *title = DS::plainLabel(QStringLiteral("actionTitleLabel"), action.title);
    QFont semibold = title->font();
    semibold.setWeight(QFont::DemiBold);
    title->setFont(semibold);
    title->setWordWrap(true);
    QLabel *text = DS::plainLabel(QStringLiteral("actionTextLabel"), action.text);
    text->setFont(DS::font(DS::TextStyle::Callout));
    text->setWordWrap(true);
    DS::setForeground(text, DS::secondary());
    column->addWidget(title);
    column->addWidget(text);
    layout->addLayout(column, 1);

    // An action with none of the three fields set gets no button.
    QPushButton *button = nullptr;
    if (action.refresh) {
        button = new QPushButton(tx("Yenile"));
        button->setEnabled(!m_store.refreshing());
        connect(button, &QPushButton::clicked, &m_refresher, &Refresher::refreshAll);
    } else if (action.keyword) {
        button = new QPushButton(tx("Ayrıntı"));
        // A copy, because action refers into a list that is gone once refreshJobs() returns, long
        // before a click.
        const TrackedKeyword keyword = *action.keyword;
        connect(button, &QPushButton::clicked, this, [this, keyword] { Q_EMIT detailRequested(keyword); });
    } else if (action.go) {
        button = new QPushButton(tx("Aç"));
        const AppSection section = *action.go;
        connect(button, &QPushButton::clicked, this, [this, section] { Q_EMIT sectionRequested(section); });
    }
    if (button) {
        button->setObjectName(QStringLiteral("actionButton"));
        layout->addWidget(button, 0, Qt::AlignTop);
    }
    return row;
}

void TodayTab::refreshMovers(const QList<TrackedKeyword> &visible)
{
    // movers() has sorted by size, so mid() keeps the six largest moves.
    const QList<TrackedKeyword> movers = TodayRules::movers(visible).mid(0, moversShown);
    // The leading word makes the list non-empty even without movers, so it differs from an m_shown
    // entry that is still empty and the empty text gets drawn.
    QStringList shown{QStringLiteral("movers")};
    for (const TrackedKeyword &keyword : movers)
        shown.append(keyword.id.toString() + keyword.term + rankText(keyword.currentRank()) +
                     QString::number(keyword.change().value_or(0)));
    if (!changedRows(moversCard, shown))
        return;
    if (movers.isEmpty())
        addEmptyText(m_movers, tx("Değişiklik yok."));
    for (const TrackedKeyword &keyword : movers) {
        auto *button = new QPushButton;
        button->setObjectName(QStringLiteral("moverButton"));
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setAccessibleName(keyword.term);
        auto *layout = new QHBoxLayout(button);
        layout->setContentsMargins(0, 2, 0, 2);
        QLabel *term = DS::plainLabel(QStringLiteral("termLabel"), keyword.term);
        QLabel *rank = monoLabel(QStringLiteral("rankLabel"), rankText(keyword.currentRank()), font());
        DS::setForeground(rank, DS::secondary());
        auto *badge = new ChangeBadge(keyword.change());
        // Clicks on the labels and the badge have to reach the button beneath them. The casts give
        // the braced list one element type, without which the loop couldn't deduce it.
        for (QWidget *part :
             {static_cast<QWidget *>(term), static_cast<QWidget *>(rank), static_cast<QWidget *>(badge)})
            part->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(term);
        layout->addStretch(1);
        layout->addWidget(rank);
        layout->addWidget(badge);
        // QPushButton derives its size hint from its own text and icon, not from a layout inside
        // it, so without this the row could be too low for the labels. Runs after the parts were
        // added, as the layout's hint depends on them.
        button->setMinimumHeight(layout->sizeHint().height());
        // Captures a copy of the keyword, since movers ends with this method.
        connect(button, &QPushButton::clicked, this, [this, keyword] { Q_EMIT detailRequested(keyword); });
        rowsOf(m_movers)->addWidget(button);
    }
}

void TodayTab::refreshRivals(const QList<TrackedKeyword> &visible)
{
    // One entry per keyword and rival, so a term can fill several rows; the six largest leads
    // remain.
    const QList<TodayRules::Passed> passed = TodayRules::passed(visible, m_store.data()).mid(0, rivalsShown);
    QStringList shown{QStringLiteral("rivals")};
    for (const TodayRules::Passed &entry : passed)
        shown.append(entry.keyword.term + u'\x1f' + entry.rivalName + u'\x1f' +
                     QString::number(entry.rivalRank) + u'\x1f' + rankText(entry.ownRank));
    if (!changedRows(rivalsCard, shown))
        return;
    if (passed.isEmpty())
        addEmptyText(m_rivals, tx("Takip ettiğin rakipler hiçbir kelimede önünde değil."));
    const QFont caption = DS::font(DS::TextStyle::Caption);
    for (const TodayRules::Passed &entry : passed) {
        auto *row = new QWidget;
        row->setObjectName(QStringLiteral("rivalRow"));
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *names = new QVBoxLayout;
        names->setSpacing(1);
        names->addWidget(DS::plainLabel(QStringLiteral("termLabel"), entry.keyword.term));
        QLabel *rival = DS::plainLabel(QStringLiteral("rivalLabel"), entry.rivalName);
        rival->setFont(caption);
        DS::setForeground(rival, DS::secondary());
        names->addWidget(rival);
        layout->addLayout(names);
        layout->addStretch(1);
        QLabel *rivalRank = monoLabel(QStringLiteral("rivalRankLabel"), rankText(entry.rivalRank), font());
        DS::setForeground(rivalRank, DS::caution());
        layout->addWidget(rivalRank);
        // With the rival at 12 and the app at 30 the row ends in #12 and Sen: #30; an app without
        // a rank shows a dash instead.
        QLabel *own =
            monoLabel(QStringLiteral("ownRankLabel"), fill(tx("Sen: %@"), rankText(entry.ownRank)), caption);
        DS::setForeground(own, DS::secondary());
        layout->addWidget(own);
        rowsOf(m_rivals)->addWidget(row);
    }
}

void TodayTab::refreshChanges()
{
    // Read once so that the seven-day limit, the key and the relative times share one moment.
    const QDateTime now = m_store.now();
    const QList<TodayRules::ListingEdit> edits =
        TodayRules::rivalChanges(m_store.data(), now).mid(0, changesShown);
    // Today's date is in the key because the rows show relative times: once the day turns, the
    // next refresh rebuilds them even if the edits are the same.
    QStringList shown{QStringLiteral("changes"), now.date().toString(Qt::ISODate)};
    // Fixed notation with three decimals keeps the timestamp whole; QString::number() otherwise
    // writes six significant digits, which would make edits minutes apart look alike.
    for (const TodayRules::ListingEdit &edit : edits)
        shown.append(edit.appName + u'\x1f' + edit.label + u'\x1f' +
                     QString::number(edit.date.seconds, 'f', 3));
    if (!changedRows(changesCard, shown))
        return;
    if (edits.isEmpty())
        addEmptyText(m_changes, tx("Son 7 günde değişiklik yok."));
    const QFont caption = DS::font(DS::TextStyle::Caption);
    for (const TodayRules::ListingEdit &edit : edits) {
        auto *row = new QWidget;
        row->setObjectName(QStringLiteral("changeRow"));
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        QLabel *name = DS::plainLabel(QStringLiteral("appNameLabel"), edit.appName);
        QFont medium = name->font();
        medium.setWeight(QFont::Medium);
        name->setFont(medium);
        QLabel *label = DS::plainLabel(QStringLiteral("changeLabel"), edit.label);
        DS::setForeground(label, DS::secondary());
        // Measured from the store's now, the same moment that set the seven-day window.
        QLabel *when = DS::plainLabel(QStringLiteral("whenLabel"), relativeTime(edit.date.toDateTime(), now));
        when->setFont(caption);
        DS::setForeground(when, DS::secondary());
        layout->addWidget(name);
        layout->addWidget(label);
        layout->addStretch(1);
        layout->addWidget(when);
        rowsOf(m_changes)->addWidget(row);
    }
}

} // namespace Zarvel
