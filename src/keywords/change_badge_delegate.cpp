/*
 * Draws change cells with a single reused badge: prepare() loads the cell's change into it, or no
 * value for a null one, sizes it and returns it, still owned by the delegate.
 */
#include "change_badge_delegate.h"

#include "keyword_table_model.h"
#include "ui/change_badge.h"

namespace Zarvel {

ChangeBadgeDelegate::ChangeBadgeDelegate(QObject *parent)
    : WidgetDelegate(parent), m_badge(std::make_unique<ChangeBadge>())
{
}

// Defined here because unique_ptr needs the complete ChangeBadge to delete it.
ChangeBadgeDelegate::~ChangeBadgeDelegate() = default;

QWidget *ChangeBadgeDelegate::prepare(const QModelIndex &index, int) const
{
    const QVariant change = index.data(KeywordTableModel::ChangeRole);
    m_badge->setChange(change.isNull() ? std::nullopt : std::optional<qint64>(change.toLongLong()));
    m_badge->resize(m_badge->sizeHint());
    return m_badge.get();
}

} // namespace Zarvel
