/*
 * Lays out one store app as a row: the icon, a text block that takes the spare width, the store
 * button, and at the end either the follow button or the tracked mark. The row acts on nothing
 * itself: clicks leave as signals, and following does not change its look. The owner calls
 * setTracked once the app is really tracked, and the constructor finishes with the same call, so
 * the two end widgets have one place that switches them.
 */
#include "add_app_row.h"

#include "core/l10n.h"
#include "core/number_format.h"
#include "ui/clamped_label.h"
#include "ui/ds.h"
#include "ui/hover_tip.h"
#include "ui/icons.h"
#include "ui/symbol_label.h"
#include "widgets/app_icon.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int iconSize = 40;
constexpr int rowSpacing = 10;
constexpr int verticalPadding = 2;
constexpr int textSpacing = 2;
constexpr int captionSpacing = 6;
constexpr int symbolSize = 14;
constexpr int markSymbolSize = 11;

// Read from the application's palette at the time of the call; the icon coloured with it is not
// updated here when the palette changes later.
QColor accent()
{
    return QApplication::palette().color(QPalette::Highlight);
}
} // namespace

// The row keeps its own copy of the record, so app() stays valid after the list it was built from
// is gone. The two member widgets start without a parent and get one when the layout takes them.
AddAppRow::AddAppRow(Http::Client &http, const StoreApp &app, bool tracked, QWidget *parent)
    : QWidget(parent), m_app(app), m_follow(new QPushButton(tx("Takip et"))), m_trackedMark(new QWidget)
{
    setObjectName(QStringLiteral("addAppRow"));
    setAccessibleName(app.trackName);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, verticalPadding, 0, verticalPadding);
    row->setSpacing(rowSpacing);
    row->addWidget(new AppIcon(http, app.artworkUrl100.value_or(QString()), iconSize));

    // The two lines stay together, centred beside the icon.
    auto *texts = new QVBoxLayout;
    texts->setSpacing(textSpacing);
    texts->addStretch(1);
    auto *name = new ClampedLabel(app.trackName, 1);
    name->setObjectName(QStringLiteral("nameLabel"));
    texts->addWidget(name);
    auto *caption = new QWidget;
    caption->setFont(DS::font(DS::TextStyle::Caption));
    DS::setForeground(caption, DS::secondary());
    auto *captionRow = new QHBoxLayout(caption);
    captionRow->setContentsMargins(0, 0, 0, 0);
    captionRow->setSpacing(captionSpacing);
    // Seller, genre and rating are each left out when the record lacks them, so the caption may
    // hold fewer labels or none.
    if (app.sellerName) {
        auto *seller = new ClampedLabel(*app.sellerName, 1);
        seller->setObjectName(QStringLiteral("sellerLabel"));
        captionRow->addWidget(seller);
    }
    if (app.primaryGenreName)
        captionRow->addWidget(
            DS::plainLabel(QStringLiteral("genreLabel"), fill(tx("· %@"), *app.primaryGenreName)));
    if (const QString rating = ratingText(app); !rating.isEmpty())
        captionRow->addWidget(DS::plainLabel(QStringLiteral("ratingLabel"), rating));
    captionRow->addStretch(1);
    // A fixed height keeps the caption at its natural size, leaving spare height to the stretches
    // above and below the two lines.
    caption->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    texts->addWidget(caption);
    texts->addStretch(1);
    row->addLayout(texts, 1);

    auto *open = new QToolButton;
    open->setObjectName(QStringLiteral("openInStoreButton"));
    open->setAutoRaise(true);
    open->setIconSize({symbolSize, symbolSize});
    open->setAccessibleName(tx("App Store'da aç"));
    Icons::apply(open, QStringLiteral("arrow.up.forward.app"), accent());
    tip(open, tx("App Store'da aç"));
    connect(open, &QToolButton::clicked, this, &AddAppRow::openRequested);
    row->addWidget(open);

    m_follow->setObjectName(QStringLiteral("followButton"));
    // Return belongs to the sheet's "Bitti", also while this button has the focus.
    m_follow->setAutoDefault(false);
    m_follow->setStyleSheet(QStringLiteral("QPushButton { background: palette(highlight); color: "
                                           "palette(highlighted-text); border: none; border-radius: 5px;"
                                           " padding: 3px 10px; }"
                                           "QPushButton:pressed { background: palette(dark); }"));
    connect(m_follow, &QPushButton::clicked, this, &AddAppRow::followRequested);
    row->addWidget(m_follow);

    m_trackedMark->setObjectName(QStringLiteral("trackedMark"));
    m_trackedMark->setFont(DS::font(DS::TextStyle::Callout));
    DS::setForeground(m_trackedMark, DS::secondary());
    auto *mark = new QHBoxLayout(m_trackedMark);
    mark->setContentsMargins(0, 0, 0, 0);
    mark->setSpacing(4);
    mark->addWidget(new SymbolLabel(QStringLiteral("checkmark"), markSymbolSize));
    mark->addWidget(DS::plainLabel(QStringLiteral("trackedLabel"), tx("Takipte")));
    row->addWidget(m_trackedMark);

    // Must come after both widgets are in the layout: showing a widget that has no parent yet
    // would open it as a window of its own.
    setTracked(tracked);
}

void AddAppRow::setTracked(bool tracked)
{
    m_tracked = tracked;
    m_follow->setVisible(!tracked);
    m_trackedMark->setVisible(tracked);
}

// A missing count reads as 0 and returns early, which is what allows the count to be dereferenced
// below. An average of 4.5 with no ratings gives an empty text, and the constructor then adds no
// label.
QString AddAppRow::ratingText(const StoreApp &app)
{
    if (!app.averageUserRating || app.userRatingCount.value_or(0) < 1)
        return {};
    return fill(tx("· ★ %.1f (%@)"), *app.averageUserRating, compact(*app.userRatingCount));
}

} // namespace Zarvel
