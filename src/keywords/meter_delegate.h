#pragma once

#include "widget_delegate.h"

#include <QColor>

#include <map>
#include <memory>

namespace Zarvel {

class Meter;

// Draws a column's cells as the shared meter, with the prefix and tint the model gives each cell.
class MeterDelegate : public WidgetDelegate
{
    Q_OBJECT

public:
    explicit MeterDelegate(QObject *parent = nullptr);
    ~MeterDelegate() override;

protected:
    QWidget *prepare(const QModelIndex &index, int width) const override;

private:
    // One meter per prefix and tint, set to each cell's value.
    mutable std::map<std::pair<QString, QRgb>, std::unique_ptr<Meter>> m_meters;
};

} // namespace Zarvel
