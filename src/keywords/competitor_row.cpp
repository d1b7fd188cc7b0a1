/*
 * Lays out one store result as a single line of labels with two buttons, and keeps a copy of the
 * app for its owner to read back. The row does not act on a click itself: both buttons are
 * forwarded as signals, and the sheet that created the row decides what happens. The rating and
 * review texts come from static helpers that need no widget.
 */
#include "competitor_row.h"

#include "core/l10n.h"
#include "core/ranks.h"
#include "ui/ds.h"
#include "ui/hover_tip.h"
#include "ui/icons.h"
#include "widgets/app_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <charconv>

namespace Zarvel {

namespace {
constexpr int positionWidth = 36;
constexpr int iconSize = 36;
constexpr int reviewsWidth = 110;
constexpr int openIconSize = 16;
} // namespace

CompetitorRow::CompetitorRow(Http::Client &http, int position, const StoreApp &app, QWidget *parent)
    : QWidget(parent), m_app(app)
{
    setObjectName(QStringLiteral("competitorRow"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 2);
    auto *rank = DS::plainLabel(QStringLiteral("positionLabel"), Ranks::text(position));
    rank->setFont(DS::monospacedDigits(rank->font()));
    // Each row is a layout of its own, so fixed widths here and on the reviews label are what line
    // the columns up from row to row.
    rank->setFixedWidth(positionWidth);
    rank->setAlignment(Qt::AlignCenter);
    row->addWidget(rank);
    row->addWidget(new AppIcon(http, app.artworkUrl100.value_or(QString()), iconSize));

    auto *lines = new QVBoxLayout;
    lines->setSpacing(0);
    m_name = DS::plainLabel(QStringLiteral("nameLabel"), app.trackName);
    lines->addWidget(m_name);
    auto *seller = DS::plainLabel(QStringLiteral("sellerLabel"), app.sellerName.value_or(QString()));
    seller->setFont(DS::font(DS::TextStyle::Caption));
    DS::setForeground(seller, DS::secondary());
    lines->addWidget(seller);
    // The names take all the spare width, which pushes the rating, reviews and buttons to the
    // right edge.
    row->addLayout(lines, 1);

    row->addWidget(DS::plainLabel(QStringLiteral("ratingLabel"), ratingText(app)));
    auto *reviews = DS::plainLabel(QStringLiteral("reviewsLabel"), reviewsText(app));
    reviews->setFixedWidth(reviewsWidth);
    reviews->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DS::setForeground(reviews, DS::secondary());
    row->addWidget(reviews);

    auto *open = new QToolButton;
    open->setObjectName(QStringLiteral("openButton"));
    open->setAutoRaise(true);
    open->setIconSize({openIconSize, openIconSize});
    Icons::apply(open, QStringLiteral("arrow.up.forward.app"), DS::primary());
    open->setAccessibleName(tx("App Store'da aç"));
    tip(open, tx("App Store'da aç"));
    connect(open, &QToolButton::clicked, this, &CompetitorRow::openRequested);
    row->addWidget(open);
    auto *follow = new QPushButton(tx("Takip et"));
    follow->setObjectName(QStringLiteral("followButton"));
    // Inside a dialog a push button would otherwise be a candidate for the Enter key, and Enter
    // could follow an app unasked.
    follow->setAutoDefault(false);
    connect(follow, &QPushButton::clicked, this, &CompetitorRow::followRequested);
    row->addWidget(follow);
}

// Can be called again with either value, since rows stay in place while the selected app changes.
// Only the weight of the label's current font is altered.
void CompetitorRow::setOwn(bool own)
{
    m_own = own;
    QFont font = m_name->font();
    font.setBold(own);
    m_name->setFont(font);
}

QString CompetitorRow::ratingText(const StoreApp &app)
{
    // Plain text, not looked up: one decimal rounded as printf rounds (4.25 reads 4.2), with a point
    // whatever the system's numeric locale says; room for any double written out in full.
    char digits[320];
    // The longest finite value takes a sign, 309 digits, a point and one decimal, 312 characters,
    // so the buffer cannot run out.
    const auto end = std::to_chars(digits, digits + sizeof digits, app.averageUserRating.value_or(0),
                                   std::chars_format::fixed, 1)
                         .ptr;
    // to_chars writes no terminating null, so the length has to be passed: for "4.2" the pointer
    // difference is 3.
    return QStringLiteral("★ ") + QString::fromLatin1(digits, end - digits);
}

QString CompetitorRow::reviewsText(const StoreApp &app)
{
    return fill(tx("Yorum: %@"), QLocale().toString(app.userRatingCount.value_or(0)));
}

} // namespace Zarvel
