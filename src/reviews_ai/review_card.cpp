/*
 * Lays out one public review as a card: a header row of stars, title, tone dot, version and, if
 * known, date, then the text and the author. The whole card is built once in the constructor and
 * keeps only the review's id, so a changed review needs a new card. The dot's colour comes from
 * the same tone classes as the statistics on the reviews page.
 */
#include "review_card.h"

#include "review_stats.h"
#include "star_rating.h"

#include "core/date_format.h"
#include "core/l10n.h"
#include "ui/clamped_label.h"
#include "ui/ds.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int dotSize = 8;

// The review's tone as a small coloured circle; the score is its tooltip and accessible name.
class SentimentDot : public QWidget
{
public:
    // The colour is settled here, so painting never scores the text again. A score of 0.5 gives
    // the positive colour and reads "+0.50" in the tooltip.
    explicit SentimentDot(double score, QWidget *parent = nullptr)
        : QWidget(parent), m_color(SentimentClass::of(score).color)
    {
        setObjectName(QStringLiteral("sentimentDot"));
        setFixedSize(dotSize, dotSize);
        const QString text = fill(tx("Duygu: %@"), signedDecimal2(score));
        setToolTip(text);
        setAccessibleName(text);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_color);
        painter.drawEllipse(rect());
    }

private:
    QColor m_color;
};

QLabel *captionLabel(const QString &objectName, const QString &text)
{
    QLabel *label = DS::plainLabel(objectName, text);
    label->setFont(DS::font(DS::TextStyle::Caption));
    DS::setForeground(label, DS::secondary());
    return label;
}
} // namespace

ClampedLabel *reviewTitleLabel(const QString &title)
{
    auto *label = new ClampedLabel(title, 1);
    label->setObjectName(QStringLiteral("reviewTitleLabel"));
    QFont bold = DS::font(DS::TextStyle::Body);
    bold.setWeight(QFont::DemiBold);
    label->setFont(bold);
    label->setToolTip(title);
    // With an ignored width the title's length can't widen the card. The title takes what the
    // header has left, through its stretch of 1, and is cut there.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

ReviewCard::ReviewCard(const Review &review, QWidget *parent) : Card(new QWidget, parent), m_id(review.id)
{
    setObjectName(QStringLiteral("reviewCard"));
    auto *stack = new QVBoxLayout(content());
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(6);

    auto *header = new QHBoxLayout;
    header->addWidget(new StarRating(review.rating));
    header->addWidget(reviewTitleLabel(review.title), 1);
    header->addWidget(new SentimentDot(reviewSentiment(review)));
    header->addWidget(captionLabel(QStringLiteral("versionLabel"), u'v' + review.version));
    // A review without a date gets no label at all, not an empty one.
    if (review.date)
        header->addWidget(
            captionLabel(QStringLiteral("dateLabel"), DateFormat::abbreviated(review.date->toDateTime())));
    stack->addLayout(header);

    QLabel *body = DS::plainLabel(QStringLiteral("reviewBodyLabel"), review.body);
    body->setFont(DS::font(DS::TextStyle::Callout));
    QColor bodyColor = DS::primary();
    // The alpha is set on a local copy, which leaves the shared primary colour as it is.
    bodyColor.setAlphaF(0.85f);
    DS::setForeground(body, bodyColor);
    body->setWordWrap(true);
    body->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    stack->addWidget(body);
    stack->addWidget(captionLabel(QStringLiteral("authorLabel"), review.author));
}

} // namespace Zarvel
