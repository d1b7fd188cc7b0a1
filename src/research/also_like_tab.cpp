/*
 * Shows the apps similar to the selected one as a grid of cards, each with buttons to open the app
 * in the store or follow it. load() starts m_similar, whose loaded or failed signal clears
 * m_loading and calls refresh(), which chooses between spinner, empty card and grid. A new app or
 * country leads back to load() only when m_similar is stale. Any other change in the store just
 * rebuilds the cards from m_apps, without a request.
 */
#include "also_like_tab.h"

#include "services/onboarding.h"

#include "core/l10n.h"
#include "core/number_format.h"
#include "core/store.h"
#include "ui/card.h"
#include "ui/clear_layout.h"
#include "ui/ds.h"
#include "ui/empty_card.h"
#include "ui/failure_line.h"
#include "ui/flow_grid.h"
#include "ui/hover_tip.h"
#include "ui/icons.h"
#include "ui/page.h"
#include "ui/page_header.h"
#include "ui/spinner.h"
#include "ui/symbol_label.h"
#include "widgets/app_icon.h"
#include "widgets/open_in_store.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr int iconSize = 52;
constexpr qreal cardMinimum = 300;
constexpr qreal cardSpacing = 12;
constexpr int spinnerPadding = 40;
} // namespace

// The section widgets are created before the signals are connected and before the first refresh(),
// because refresh() and load() dereference their pointers, which have no initial value.
AlsoLikeTab::AlsoLikeTab(Store &store, Net net, Onboarding &onboarding, UrlOpener &opener, QWidget *parent)
    : QWidget(parent), m_store(store), m_http(net.http), m_onboarding(onboarding), m_opener(opener),
      m_similar(store, net)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new Page;
    layout->addWidget(page);

    page->addSection(
        new PageHeader(tx("Benzer uygulamalar"),
                       tx("App Store bu uygulamaları senin sayfanda öneriyor. En yakın rakiplerin bunlar.")));

    // The spinner sits in a padded wrapper, and refresh() hides that wrapper through
    // parentWidget(), so the padding disappears with it. Placing the spinner directly in the page
    // would make refresh() hide its new parent instead.
    auto *busy = new QWidget;
    auto *busyRow = new QHBoxLayout(busy);
    busyRow->setContentsMargins(spinnerPadding, spinnerPadding, spinnerPadding, spinnerPadding);
    m_spinner = new Spinner;
    busyRow->addWidget(m_spinner, 0, Qt::AlignCenter);
    page->addSection(busy);
    m_failure = new FailureLine;
    page->addSection(m_failure);
    m_empty = new EmptyCard(QStringLiteral("square.grid.2x2"), tx("Liste bulunamadı"),
                            tx("Apple bu uygulama için öneri göstermiyor ya da sayfa yapısı değişti."));
    page->addSection(m_empty);
    m_grid = new QWidget;
    m_grid->setObjectName(QStringLiteral("appGrid"));
    // No pointer to this layout is kept: fillCards() finds it again through m_grid->layout().
    new FlowGrid(cardMinimum, cardSpacing, m_grid);
    page->addSection(m_grid);

    // m_apps is replaced first because both calls read it, and the cards are built before
    // refresh() can reveal the grid.
    connect(&m_similar, &SimilarAppsLoad::loaded, this, [this](const QList<StoreApp> &apps) {
        m_apps = apps;
        m_loading = false;
        fillCards();
        refresh();
    });
    // m_apps is left alone, so below the message refresh() brings back the earlier cards, or the
    // empty card if there were none.
    connect(&m_similar, &SimilarAppsLoad::failed, this, [this](const QString &message) {
        m_loading = false;
        m_failure->setMessage(message);
        refresh();
    });
    connect(&m_store, &Store::selectedAppChanged, this, &AlsoLikeTab::reloadIfKeyChanged);
    connect(&m_store, &Store::countryChanged, this, &AlsoLikeTab::reloadIfKeyChanged);
    // Whether an app is followed is read only while its card is built, so a change in the store
    // needs new cards to show it.
    connect(&m_store, &Store::changed, this, &AlsoLikeTab::fillCards);
    refresh();
    load();
}

// Serves both the app and the country signal; asking stale() keeps a signal that leaves the list
// current from starting another load.
void AlsoLikeTab::reloadIfKeyChanged()
{
    if (m_similar.stale())
        load();
}

// Without a selected app m_loading is false, so no spinner is shown for a list that has no
// subject. An earlier failure message is cleared at once.
void AlsoLikeTab::load()
{
    // The list shown stays until the new one comes; the spinner covers it meanwhile.
    m_loading = m_store.selectedApp().has_value();
    m_failure->setMessage({});
    refresh();
    // Started last, so that a signal sent from inside start() would find the loading state already
    // set and could end it.
    m_similar.start();
}

bool AlsoLikeTab::isTracked(qint64 id) const
{
    return std::any_of(m_store.data().apps.cbegin(), m_store.data().apps.cend(),
                       [id](const TrackedApp &app) { return app.id == id; });
}

// Exactly one of the three is visible: the spinner while loading, otherwise the empty card or the
// grid, depending on m_apps. The failure line is separate and can stand beside either of the
// latter two.
void AlsoLikeTab::refresh()
{
    m_spinner->parentWidget()->setVisible(m_loading);
    m_empty->setVisible(!m_loading && m_apps.isEmpty());
    m_grid->setVisible(!m_loading && !m_apps.isEmpty());
}

// Throws the old cards away and builds all of them anew from m_apps, so running it again never
// doubles a card. It does not touch visibility; that is left to refresh().
void AlsoLikeTab::fillCards()
{
    QLayout *grid = m_grid->layout();
    clearLayout(grid);
    // as_const keeps the range loop from detaching the shared list.
    for (const StoreApp &app : std::as_const(m_apps)) {
        auto *content = new QWidget;
        auto *row = new QHBoxLayout(content);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(12);
        row->addWidget(new AppIcon(m_http, app.artworkUrl100.value_or(QString()), iconSize));
        auto *text = new QVBoxLayout;
        text->setSpacing(3);
        QFont semibold = DS::font(DS::TextStyle::Body);
        semibold.setWeight(QFont::DemiBold);
        auto *name = DS::plainLabel(QStringLiteral("nameLabel"), app.trackName);
        name->setFont(semibold);
        text->addWidget(name);
        // A missing seller gives an empty label, not a missing one, so each card has the same
        // rows.
        auto *seller = DS::plainLabel(QStringLiteral("sellerLabel"), app.sellerName.value_or(QString()));
        seller->setFont(DS::font(DS::TextStyle::Caption));
        DS::setForeground(seller, DS::secondary());
        text->addWidget(seller);
        auto *rating = new QHBoxLayout;
        rating->setSpacing(4);
        auto *star = new SymbolLabel(QStringLiteral("star.fill"), 11);
        DS::setForeground(star, DS::secondary());
        rating->addWidget(star);
        // A missing average is shown as zero with one decimal, and a missing count below as zero.
        auto *average =
            DS::plainLabel(QStringLiteral("ratingLabel"), fixedDecimal(app.averageUserRating.value_or(0), 1));
        average->setFont(DS::font(DS::TextStyle::Caption));
        rating->addWidget(average);
        auto *count = DS::plainLabel(QStringLiteral("countLabel"),
                                     fill(tx("Puan: %@"), compact(app.userRatingCount.value_or(0))));
        count->setFont(DS::font(DS::TextStyle::Caption));
        DS::setForeground(count, DS::secondary());
        rating->addWidget(count);
        rating->addStretch(1);
        text->addLayout(rating);
        row->addLayout(text, 1);

        auto *open = new QPushButton;
        open->setObjectName(QStringLiteral("openButton"));
        open->setFlat(true);
        Icons::apply(open, QStringLiteral("arrow.up.forward.app"), DS::primary());
        // The button has only an icon, so its meaning is given to assistive tools by this name and
        // to the pointer by the tip.
        open->setAccessibleName(tx("App Store'da aç"));
        tip(open, tx("App Store'da aç"));
        // The id is captured by value since the click comes long after the loop variable is gone.
        // The selected app and country are read at the click, so they are the current ones.
        connect(open, &QPushButton::clicked, this, [this, id = app.trackId] {
            const std::optional<TrackedApp> selected = m_store.selectedApp();
            openInStore(m_opener, m_http, id, m_store.country(),
                        selected && selected->platform == Platform::mac);
        });
        row->addWidget(open);
        // A followed app gets a mark in place of the button, so it cannot be followed a second
        // time from here.
        if (isTracked(app.trackId)) {
            auto *mark = new SymbolLabel(QStringLiteral("checkmark.circle.fill"), 20);
            mark->setObjectName(QStringLiteral("trackedMark"));
            mark->setAccessibleName(tx("Takipte"));
            DS::setForeground(mark, DS::secondary());
            tip(mark, tx("Takipte"));
            row->addWidget(mark);
        } else {
            auto *follow = new QPushButton(tx("Takip et"));
            follow->setObjectName(QStringLiteral("followButton"));
            // Copies the whole app record, because m_apps may have been replaced by the time of
            // the click. The new app takes the selected app's platform, or iPhone when nothing is
            // selected.
            connect(follow, &QPushButton::clicked, this, [this, app] {
                const std::optional<TrackedApp> selected = m_store.selectedApp();
                m_onboarding.addApp(app, selected ? selected->platform : Platform::iphone, false);
            });
            row->addWidget(follow);
        }
        auto *card = new Card(content);
        card->setObjectName(QStringLiteral("appCard"));
        grid->addWidget(card);
    }
}

} // namespace Zarvel
