#pragma once

#include "core/store_records.h"
#include "ui/card.h"

namespace Zarvel {

class ClampedLabel;

// A review's title on one line in the body font, semibold: a long one ends in an ellipsis and reads
// whole in its tooltip.
ClampedLabel *reviewTitleLabel(const QString &title);

// One public review: stars, title, a dot for its tone, version and date, the text and the author.
class ReviewCard : public Card
{
    Q_OBJECT

public:
    explicit ReviewCard(const Review &review, QWidget *parent = nullptr);
    QString reviewId() const { return m_id; }

private:
    QString m_id;
};

} // namespace Zarvel
