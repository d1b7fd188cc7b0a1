/*
 * Hands its cards to an inner FlowGrid and tells the surrounding layout only that its own height
 * depends on its width.
 */
#include "card_row.h"

#include "flow_grid.h"

namespace Zarvel {

CardRow::CardRow(qreal minimum, qreal spacing, QWidget *parent)
    : QWidget(parent), m_grid(new FlowGrid(minimum, spacing, this))
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void CardRow::addCard(QWidget *card)
{
    m_grid->addWidget(card);
}

} // namespace Zarvel
