#pragma once

#include "widget_delegate.h"

#include <memory>

namespace Zarvel {

class ChangeBadge;

// Draws the change column's cells as the shared change badge.
class ChangeBadgeDelegate : public WidgetDelegate
{
    Q_OBJECT

public:
    explicit ChangeBadgeDelegate(QObject *parent = nullptr);
    ~ChangeBadgeDelegate() override;

protected:
    QWidget *prepare(const QModelIndex &index, int width) const override;

private:
    std::unique_ptr<ChangeBadge> m_badge;
};

} // namespace Zarvel
