/*
 * Lays out one review from top to bottom: stars, title, territory and date in a header row, then
 * the body, the published answer if there is one, and the reply button. The review is read once,
 * in the constructor, so a review that changes needs a new card. Only its id and the button are
 * kept. replyClicked carries no argument, so the receiver has to know which review the card stands
 * for.
 */
#include "asc_review_card.h"

#include "review_card.h"
#include "star_rating.h"

#include "core/date_format.h"
#include "core/l10n.h"
#include "ui/clamped_label.h"
#include "ui/ds.h"
#include "ui/symbol_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int responsePadding = 8;

QLabel *captionLabel(const QString &objectName, const QString &text)
{
    QLabel *label = DS::plainLabel(objectName, text);
    label->setFont(DS::font(DS::TextStyle::Caption));
    DS::setForeground(label, DS::secondary());
    return label;
}

// The style sheet selects the block by its object name, which keeps the background off the child
// labels; a new name has to be changed in both places.
QWidget *responseBlock(const QString &response)
{
    auto *block = new QWidget;
    block->setObjectName(QStringLiteral("responseBlock"));
    block->setAttribute(Qt::WA_StyledBackground);
    QColor fill = DS::primary();
    fill.setAlphaF(0.05f);
    // HexArgb writes the alpha value into the colour. The default form of name() drops it, and the
    // faint tint would become a solid fill.
    block->setStyleSheet(QStringLiteral("QWidget#responseBlock { background: %1; border-radius: 8px; }")
                             .arg(fill.name(QColor::HexArgb)));
    auto *row = new QHBoxLayout(block);
    row->setContentsMargins(responsePadding, responsePadding, responsePadding, responsePadding);
    row->setSpacing(6);
    auto *symbol = new SymbolLabel(QStringLiteral("arrowshape.turn.up.left"), 13);
    DS::setForeground(symbol, DS::secondary());
    row->addWidget(symbol, 0, Qt::AlignTop);
    QLabel *text = DS::plainLabel(QStringLiteral("responseLabel"), response);
    text->setFont(DS::font(DS::TextStyle::Callout));
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    row->addWidget(text, 1);
    return block;
}
} // namespace

// The base class is given an empty widget, and the layout is then set on what content() returns.
ASCReviewCard::ASCReviewCard(const ASCReview &review, QWidget *parent)
    : Card(new QWidget, parent), m_id(review.id)
{
    setObjectName(QStringLiteral("ascReviewCard"));
    auto *stack = new QVBoxLayout(content());
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(6);

    auto *header = new QHBoxLayout;
    header->addWidget(new StarRating(review.rating));
    // The title takes the spare width, which pushes the territory and the date to the right edge.
    header->addWidget(reviewTitleLabel(review.title), 1);
    header->addWidget(captionLabel(QStringLiteral("territoryLabel"), review.territory));
    // The date is optional; without one the header ends with the territory.
    if (review.date)
        header->addWidget(
            captionLabel(QStringLiteral("dateLabel"), DateFormat::abbreviated(review.date->toDateTime())));
    stack->addLayout(header);

    QLabel *body = DS::plainLabel(QStringLiteral("reviewBodyLabel"), review.body);
    body->setFont(DS::font(DS::TextStyle::Callout));
    body->setWordWrap(true);
    body->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    stack->addWidget(body);
    if (review.response)
        stack->addWidget(responseBlock(*review.response));

    auto *footer = new QHBoxLayout;
    footer->addStretch(1);
    // The label depends on whether an answer exists, not on its text: with one the button offers
    // to edit it, without one to reply.
    m_replyButton = new QPushButton(review.response ? tx("Cevabı düzenle") : tx("Cevapla"));
    m_replyButton->setObjectName(QStringLiteral("replyButton"));
    m_replyButton->setFont(DS::font(DS::TextStyle::Callout));
    connect(m_replyButton, &QPushButton::clicked, this, &ASCReviewCard::replyClicked);
    footer->addWidget(m_replyButton);
    stack->addLayout(footer);
}

} // namespace Zarvel
