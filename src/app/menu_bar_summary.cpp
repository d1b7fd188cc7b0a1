/*
 * Lays out the tray popup's content in a fixed-width column and keeps it current from the store. A
 * change of the store's data rebuilds the mover rows and the last-check line, while a change of
 * the refresh state touches only the refresh button. Opening the popup rewrites the last-check
 * line once more, because its text ages without any signal. Apart from refresh, which goes
 * directly to the Refresher, the buttons only emit signals.
 */
#include "menu_bar_summary.h"

#include "core/l10n.h"
#include "core/ranks.h"
#include "core/relative_time.h"
#include "core/store.h"
#include "services/refresher.h"
#include "ui/change_badge.h"
#include "ui/clamped_label.h"
#include "ui/clear_layout.h"
#include "ui/divider.h"
#include "ui/ds.h"
#include "ui/hover_tip.h"
#include "ui/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace Zarvel {

namespace {
constexpr int itemSpacing = 8;
} // namespace

MenuBarSummary::MenuBarSummary(Store &store, Refresher &refresher, QWidget *parent)
    : QWidget(parent), m_store(store), m_refresher(refresher),
      m_noMovers(new QLabel(tx("Bugün değişim yok."), this)), m_movers(new QWidget(this)),
      m_moverRows(new QVBoxLayout(m_movers)), m_open(new QPushButton(tx("Aç"), this)),
      m_settings(new QToolButton(this)), m_refresh(new QPushButton(this)),
      m_quit(new QPushButton(tx("Çık"), this)), m_lastCheck(new QLabel(this))
{
    setObjectName(QStringLiteral("menuBarSummary"));
    // Only the height varies with the number of rows; long terms are cut to fit instead of
    // widening the popup.
    setFixedWidth(summaryWidth);
    auto *column = new QVBoxLayout(this);
    column->setSpacing(itemSpacing);

    auto *title = new QLabel(tx("Zarvel"), this);
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setFont(DS::font(DS::TextStyle::Headline));
    column->addWidget(title);

    m_noMovers->setObjectName(QStringLiteral("noMoversLabel"));
    DS::setForeground(m_noMovers, DS::secondary());
    column->addWidget(m_noMovers);

    m_movers->setObjectName(QStringLiteral("moversList"));
    m_moverRows->setContentsMargins(0, 0, 0, 0);
    m_moverRows->setSpacing(itemSpacing);
    column->addWidget(m_movers);

    column->addWidget(new Divider(Qt::Horizontal, this));

    auto *buttons = new QHBoxLayout;
    m_open->setObjectName(QStringLiteral("openButton"));
    connect(m_open, &QPushButton::clicked, this, &MenuBarSummary::openMainWindowRequested);
    buttons->addWidget(m_open);
    m_settings->setObjectName(QStringLiteral("settingsButton"));
    m_settings->setAutoRaise(true);
    Icons::apply(m_settings, QStringLiteral("gearshape"), DS::primary());
    m_settings->setAccessibleName(tx("Ayarlar"));
    tip(m_settings, tx("Ayarlar"));
    connect(m_settings, &QToolButton::clicked, this, &MenuBarSummary::settingsRequested);
    buttons->addWidget(m_settings);
    buttons->addStretch(1);
    m_refresh->setObjectName(QStringLiteral("refreshButton"));
    // A second start is also refused by the store itself.
    connect(m_refresh, &QPushButton::clicked, &m_refresher, &Refresher::refreshAll);
    buttons->addWidget(m_refresh);
    m_quit->setObjectName(QStringLiteral("quitButton"));
    connect(m_quit, &QPushButton::clicked, this, &MenuBarSummary::quitRequested);
    buttons->addWidget(m_quit);
    column->addLayout(buttons);

    m_lastCheck->setObjectName(QStringLiteral("lastCheckLabel"));
    m_lastCheck->setFont(DS::font(DS::TextStyle::Caption));
    DS::setForeground(m_lastCheck, DS::secondary());
    column->addWidget(m_lastCheck);

    connect(&m_store, &Store::changed, this, &MenuBarSummary::rebuildMovers);
    connect(&m_store, &Store::refreshStateChanged, this, &MenuBarSummary::followRefresh);
    // The signals report later changes only, so both parts are filled once here from the store's
    // present state.
    rebuildMovers();
    followRefresh();
}

// Works on copies and leaves the given list as it is. Changes of +3, -7, 0, none and -3 come out
// as -7, +3, -3: the zero and the missing one drop out, size counts without its sign, and the
// stable sort keeps +3 ahead of -3.
QList<TrackedKeyword> MenuBarSummary::movers(const QList<TrackedKeyword> &keywords)
{
    QList<TrackedKeyword> moved;
    for (const TrackedKeyword &keyword : keywords) {
        const std::optional<qint64> change = keyword.change();
        if (change && *change != 0)
            moved.append(keyword);
    }
    // Reading change() without a check is allowed here, because the loop above let in only
    // keywords that have one.
    std::stable_sort(moved.begin(), moved.end(), [](const TrackedKeyword &a, const TrackedKeyword &b) {
        return std::llabs(*a.change()) > std::llabs(*b.change());
    });
    // The test matters: resize() also grows a list, and would pad a short one with empty keywords.
    if (moved.size() > maxMovers)
        moved.resize(maxMovers);
    return moved;
}

void MenuBarSummary::rebuildMovers()
{
    // The old rows go first, or each store change would add another set below them.
    clearLayout(m_moverRows);
    const QList<TrackedKeyword> moved = movers(m_store.data().keywords);
    for (const TrackedKeyword &keyword : moved)
        m_moverRows->addWidget(moverRow(keyword));
    // Exactly one of the two is visible. The hidden one takes no room in the column, so the empty
    // list leaves no gap.
    m_noMovers->setVisible(moved.isEmpty());
    m_movers->setVisible(!moved.isEmpty());
    // The same store signal may announce a new refresh time, so the line is rewritten along with
    // the rows.
    updateLastCheck();
}

void MenuBarSummary::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The popup is kept between openings: "2 hours ago" is written anew each time it opens.
    updateLastCheck();
}

void MenuBarSummary::updateLastCheck()
{
    // Relative to the moment the popup is drawn; no timer keeps it current while it stays open.
    const std::optional<Date> last = m_store.data().lastRefresh;
    // Before the first refresh there is no time to tell: the line is hidden, and its old text is
    // cleared as well.
    m_lastCheck->setVisible(last.has_value());
    if (last)
        m_lastCheck->setText(fill(tx("Son kontrol: %@"), relativeTime(last->toDateTime(), m_store.now())));
    else
        m_lastCheck->clear();
}

// Runs at each refresh state signal, so the button doubles as the progress display; while a
// refresh runs it is disabled and cannot ask for a second one.
void MenuBarSummary::followRefresh()
{
    const bool refreshing = m_store.refreshing();
    m_refresh->setText(refreshing ? fill(tx("Yenileniyor: %@"), m_store.progress()) : tx("Yenile"));
    m_refresh->setEnabled(!refreshing);
}

// Everything in the row is a child of the row widget, so deleting that one widget removes it all.
// The row shows a snapshot of the keyword and is replaced, not updated, when the store changes.
QWidget *MenuBarSummary::moverRow(const TrackedKeyword &keyword)
{
    auto *row = new QWidget(m_movers);
    row->setObjectName(QStringLiteral("moverRow"));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);

    auto *texts = new QVBoxLayout;
    auto *term = new ClampedLabel(keyword.term, 1, row);
    term->setObjectName(QStringLiteral("termLabel"));
    // The label may show a shortened term; the accessible name keeps the whole of it for screen
    // readers.
    term->setAccessibleName(keyword.term);
    texts->addWidget(term);
    // Gives the app's name, the dot and "TR" for a stored "tr". QString::toUpper() ignores the
    // system language, so "it" becomes "IT" under a Turkish locale too, without a dotted capital.
    const QString appText =
        m_store.appName(keyword.appId) + QStringLiteral(" · ") + keyword.country.toUpper();
    auto *app = new ClampedLabel(appText, 1, row);
    app->setObjectName(QStringLiteral("appLabel"));
    app->setAccessibleName(appText);
    app->setFont(DS::font(DS::TextStyle::Caption));
    DS::setForeground(app, DS::secondary());
    texts->addWidget(app);
    // The stretch gives the texts all spare width and pushes the rank and the badge to the right
    // edge.
    line->addLayout(texts, 1);

    // A mover's newest point is always ranked.
    auto *rank = new QLabel(Ranks::text(keyword.currentRank()), row);
    rank->setObjectName(QStringLiteral("rankLabel"));
    rank->setFont(DS::monospacedDigits(rank->font()));
    line->addWidget(rank);
    auto *badge = new ChangeBadge(keyword.change(), row);
    badge->setObjectName(QStringLiteral("changeBadge"));
    line->addWidget(badge);
    return row;
}

} // namespace Zarvel
